<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>AboutDialog</name>
    <message>
        <source>About LinkPanel</source>
        <translation>Acerca de LinkPanel</translation>
    </message>
    <message>
        <source>LinkPanel Version 1.6.4.1</source>
        <extracomment>The version number stays as it is.</extracomment>
        <translation>LinkPanel versión 1.6.4.1</translation>
    </message>
    <message>
        <source>(C) LinkPanel developers</source>
        <translation>(C) Los desarrolladores de LinkPanel</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
</context>
<context>
    <name>Accessibility</name>
    <message>
        <source>Logo</source>
        <translation>Logotipo</translation>
    </message>
    <message>
        <source>PC</source>
        <translation>PC</translation>
    </message>
    <message>
        <source>Router</source>
        <translation>Router</translation>
    </message>
    <message>
        <source>ISP</source>
        <translation>Proveedor de Internet</translation>
    </message>
    <message>
        <source>PC to router link</source>
        <translation>Enlace PC-router</translation>
    </message>
    <message>
        <source>Router to Internet link</source>
        <translation>Enlace router-Internet</translation>
    </message>
    <message>
        <source>connected</source>
        <translation>conectado</translation>
    </message>
    <message>
        <source>not connected</source>
        <translation>no conectado</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>A link and its state as a screen reader says them: &quot;PC to router link: connected&quot;.</extracomment>
        <translation>%1: %2</translation>
    </message>
</context>
<context>
    <name>DataExchange</name>
    <message>
        <source>Please enter no more than %1 characters.</source>
        <translation>Introduzca como máximo %1 caracteres.</translation>
    </message>
</context>
<context>
    <name>LinkState</name>
    <message>
        <source>Connected</source>
        <translation>Conectado</translation>
    </message>
    <message>
        <source>Not connected</source>
        <translation>No conectado</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Desactivado</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>Activado</translation>
    </message>
    <message>
        <source>IP connection type specified.</source>
        <translation>Tipo de conexión IP especificado.</translation>
    </message>
    <message>
        <source>PPPoE connection type specified.</source>
        <translation>Tipo de conexión PPPoE especificado.</translation>
    </message>
    <message>
        <source>Dynamic IP connection type specified.</source>
        <translation>Tipo de conexión IP dinámica especificado.</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Wavecastor 6851 Control Utility</source>
        <translation>Utilidad de control de Wavecastor 6851</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opciones</translation>
    </message>
    <message>
        <source>Connection Status</source>
        <translation>Estado de la conexión</translation>
    </message>
    <message>
        <source>PC</source>
        <translation>PC</translation>
    </message>
    <message>
        <source>ISP</source>
        <translation>ISP</translation>
    </message>
    <message>
        <source>Router</source>
        <translation>Router</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Nombre:</translation>
    </message>
    <message>
        <source>Network name:</source>
        <translation>Nombre de red:</translation>
    </message>
    <message>
        <source>Channel:</source>
        <translation>Canal:</translation>
    </message>
    <message>
        <source>WEP Encryption:</source>
        <translation>Cifrado WEP:</translation>
    </message>
    <message>
        <source>IP Address:</source>
        <translation>Dirección IP:</translation>
    </message>
    <message>
        <source>Router Information</source>
        <translation>Información del router</translation>
    </message>
    <message>
        <source>Connection Type:</source>
        <translation>Tipo de conexión:</translation>
    </message>
    <message>
        <source>TroubleShooting Tips</source>
        <translation>Solución de problemas</translation>
    </message>
    <message>
        <source>&amp;About LinkPanel...</source>
        <translation>&amp;Acerca de LinkPanel...</translation>
    </message>
    <message>
        <source>&amp;Notify of Link Changes</source>
        <translation>&amp;Notificar los cambios de enlace</translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>Create mutex error! Application will terminate!</source>
        <translation>¡Error al crear el mutex! ¡La aplicación se cerrará!</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Application is already exist, please double-click the icon in the system tray.</source>
        <translation>La aplicación ya se está ejecutando. Haga doble clic en el icono de la bandeja del sistema.</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Advertencia</translation>
    </message>
    <message>
        <source>Load Winsock DLL fail!</source>
        <translation>¡Error al cargar la DLL de Winsock!</translation>
    </message>
    <message>
        <source>Warring! Can not set timer!</source>
        <translation>¡Advertencia! ¡No se puede establecer el temporizador!</translation>
    </message>
    <message>
        <source>hi</source>
        <translation>Hola</translation>
    </message>
    <message>
        <source>Old Password incorrect. Please try again.</source>
        <translation>La contraseña anterior es incorrecta. Inténtelo de nuevo.</translation>
    </message>
    <message>
        <source>Can not launch WEB Configuration...</source>
        <translation>No se puede iniciar la configuración web...</translation>
    </message>
    <message>
        <source>ERROR</source>
        <translation>ERROR</translation>
    </message>
    <message>
        <source>New passwords do not match. Please try again.</source>
        <translation>Las contraseñas nuevas no coinciden. Inténtelo de nuevo.</translation>
    </message>
    <message>
        <source>PPPoE server has no response.

Please check your DSL connection or reset the DSL modem.</source>
        <translation>El servidor PPPoE no responde.

Compruebe la conexión DSL o reinicie el módem DSL.</translation>
    </message>
    <message>
        <source>The new password takes more than %1 bytes, more than the router can hold. Nothing was sent.</source>
        <translation>La contraseña nueva ocupa más de %1 bytes, más de lo que admite el router. No se ha enviado nada.</translation>
    </message>
    <message>
        <source>The SSID takes more than %1 bytes, more than the router can hold. Nothing was sent.</source>
        <translation>El SSID ocupa más de %1 bytes, más de lo que admite el router. No se ha enviado nada.</translation>
    </message>
    <message>
        <source>Not taken: this box holds at most %1 bytes, and a letter outside ASCII takes 2 to 4.</source>
        <translation>No aceptado: este campo admite como máximo %1 bytes, y una letra fuera de ASCII ocupa de 2 a 4.</translation>
    </message>
</context>
<context>
    <name>PasswordDialog</name>
    <message>
        <source>Input Password</source>
        <translation>Introducir contraseña</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Input Old Password:</source>
        <translation>Contraseña anterior:</translation>
    </message>
</context>
<context>
    <name>SettingsDialog</name>
    <message>
        <source>Settings</source>
        <translation>Configuración</translation>
    </message>
    <message>
        <source>Save / Restart</source>
        <translation>Guardar / Reiniciar</translation>
    </message>
    <message>
        <source>Launch WEB Configuration</source>
        <translation>Abrir configuración web</translation>
    </message>
    <message>
        <source>New Password:</source>
        <translation>Contraseña nueva:</translation>
    </message>
    <message>
        <source>SSID:</source>
        <translation>SSID:</translation>
    </message>
    <message>
        <source>Channel:</source>
        <translation>Canal:</translation>
    </message>
    <message>
        <source>ReType New Password:</source>
        <translation>Repita la contraseña nueva:</translation>
    </message>
    <message>
        <source>Please input data that you want to modify.</source>
        <translation>Introduzca los datos que desea modificar.</translation>
    </message>
</context>
<context>
    <name>TipsDialog</name>
    <message>
        <source>TroubleShooting Tips</source>
        <translation>Solución de problemas</translation>
    </message>
    <message>
        <source> Tips to recover from not being connected to the router.</source>
        <extracomment>Each line of the tips is a label of its own, one line high. A sentence that runs over several lines may be translated across them in any way that reads well, as long as each line stays one line.</extracomment>
        <translation> Consejos si no hay conexión con el router.</translation>
    </message>
    <message>
        <source>1. Check the LAN (Ethernet) cable and make sure you have inserted</source>
        <translation>1. Compruebe el cable LAN (Ethernet) y asegúrese de que está bien</translation>
    </message>
    <message>
        <source>    it correctly in the router. Please refer to the Quick Start Guide</source>
        <translation>    conectado al router. Consulte la guía de inicio rápido</translation>
    </message>
    <message>
        <source>    documentation that came with the router, for reference.</source>
        <translation>    incluida con el router.</translation>
    </message>
    <message>
        <source>2. Make sure your web browser is not configured to access the Internet</source>
        <translation>2. Asegúrese de que el navegador web no esté configurado para acceder</translation>
    </message>
    <message>
        <source>    via a proxy server. To do this in Internet Explorer, click Tools, click </source>
        <translation>    a Internet a través de un servidor proxy. En Internet Explorer, haga clic en</translation>
    </message>
    <message>
        <source>    Internet Options. Click the Connections tab. Click the LAN Settings</source>
        <translation>    Herramientas, Opciones de Internet, la pestaña Conexiones y el botón</translation>
    </message>
    <message>
        <source>    button. Make sure all boxes are unchecked.</source>
        <translation>    Configuración de LAN. Asegúrese de que no haya casillas marcadas.</translation>
    </message>
    <message>
        <source>3. Unplug the power cable from the rear of the router. Wait 5 seconds.</source>
        <translation>3. Desconecte el cable de alimentación de la parte trasera del router.</translation>
    </message>
    <message>
        <source>    Plug the power cable back in.</source>
        <translation>    Espere 5 segundos y vuelva a conectarlo.</translation>
    </message>
    <message>
        <source>4. If you are connected by a wireless network, then make sure that you</source>
        <translation>4. Si está conectado por una red inalámbrica, asegúrese de que el equipo</translation>
    </message>
    <message>
        <source>    have the same SSID (network name) on your computer and the Tavo</source>
        <translation>    y el router de banda ancha Tavo Wavecastor 6851 tengan el mismo</translation>
    </message>
    <message>
        <source>    Wavecastor 6851 Broadband Router. The default SSID(network name)</source>
        <translation>    SSID (nombre de red). El SSID (nombre de red) predeterminado</translation>
    </message>
    <message>
        <source>     is wireless (the name is case sensitive).</source>
        <translation>     es wireless (se distinguen mayúsculas y minúsculas).</translation>
    </message>
    <message>
        <source>Tips to recover from not being connected to Internet.</source>
        <translation>Consejos si no hay conexión a Internet.</translation>
    </message>
    <message>
        <source>1. Check the connection between the router and the cable/DSL </source>
        <translation>1. Compruebe la conexión entre el router y el módem de cable/DSL</translation>
    </message>
    <message>
        <source>    modem to make sure it is properly connected.</source>
        <translation>    para asegurarse de que está bien conectado.</translation>
    </message>
    <message>
        <source>2. Double-check the information you entered in the cable/DSL</source>
        <translation>2. Revise la información que introdujo en la configuración de</translation>
    </message>
    <message>
        <source>    settings.</source>
        <translation>    cable/DSL.</translation>
    </message>
    <message>
        <source>3. Unplug the power cable from the rear of the cable/DSL modem.</source>
        <translation>3. Desconecte el cable de alimentación de la parte trasera del</translation>
    </message>
    <message>
        <source>    Wait 5 seconds. Plug the power cable back in.</source>
        <translation>    módem de cable/DSL. Espere 5 segundos y vuelva a conectarlo.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
</context>
<context>
    <name>Tooltip</name>
    <message>
        <source>Router : %1
ISP : %2
Network name : %3</source>
        <extracomment>The tooltip when the icon first shows. %1 is the router&apos;s status, %2 the Internet&apos;s, %3 the wireless network name. The whole tip is cut after 63 bytes of UTF-8, so keep it short: what is cut is the network name.</extracomment>
        <translation>Router: %1
ISP: %2
Red: %3</translation>
    </message>
    <message>
        <source> Router : %1 
 ISP : %2 
 Network name : %3</source>
        <extracomment>The tooltip from then on; as above. The spaces around the line breaks are the English text&apos;s own and need not be kept.</extracomment>
        <translation>Router: %1
ISP: %2
Red: %3</translation>
    </message>
</context>
<context>
    <name>TrayMenu</name>
    <message>
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Salir</translation>
    </message>
</context>
</TS>
