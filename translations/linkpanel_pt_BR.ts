<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>AboutDialog</name>
    <message>
        <source>About LinkPanel</source>
        <translation>Sobre o LinkPanel</translation>
    </message>
    <message>
        <source>LinkPanel Version 1.6.4.1</source>
        <extracomment>The version number stays as it is.</extracomment>
        <translation>LinkPanel versão 1.6.4.1</translation>
    </message>
    <message>
        <source>(C) LinkPanel developers</source>
        <translation>(C) Os desenvolvedores do LinkPanel</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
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
        <translation>Roteador</translation>
    </message>
    <message>
        <source>ISP</source>
        <translation>Provedor de Internet</translation>
    </message>
    <message>
        <source>PC to router link</source>
        <translation>Conexão PC-roteador</translation>
    </message>
    <message>
        <source>Router to Internet link</source>
        <translation>Conexão roteador-Internet</translation>
    </message>
    <message>
        <source>connected</source>
        <translation>conectado</translation>
    </message>
    <message>
        <source>not connected</source>
        <translation>não conectado</translation>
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
        <translation>Digite no máximo %1 caracteres.</translation>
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
        <translation>Não conectado</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Desativado</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>Ativado</translation>
    </message>
    <message>
        <source>IP connection type specified.</source>
        <translation>Tipo de conexão IP especificado.</translation>
    </message>
    <message>
        <source>PPPoE connection type specified.</source>
        <translation>Tipo de conexão PPPoE especificado.</translation>
    </message>
    <message>
        <source>Dynamic IP connection type specified.</source>
        <translation>Tipo de conexão IP dinâmico especificado.</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Wavecastor 6851 Control Utility</source>
        <translation>Utilitário de controle do Wavecastor 6851</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opções</translation>
    </message>
    <message>
        <source>Connection Status</source>
        <translation>Status da conexão</translation>
    </message>
    <message>
        <source>PC</source>
        <translation>PC</translation>
    </message>
    <message>
        <source>ISP</source>
        <translation>Provedor</translation>
    </message>
    <message>
        <source>Router</source>
        <translation>Roteador</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Nome:</translation>
    </message>
    <message>
        <source>Network name:</source>
        <translation>Nome da rede:</translation>
    </message>
    <message>
        <source>Channel:</source>
        <translation>Canal:</translation>
    </message>
    <message>
        <source>WEP Encryption:</source>
        <translation>Criptografia WEP:</translation>
    </message>
    <message>
        <source>IP Address:</source>
        <translation>Endereço IP:</translation>
    </message>
    <message>
        <source>Router Information</source>
        <translation>Informações do roteador</translation>
    </message>
    <message>
        <source>Connection Type:</source>
        <translation>Tipo de conexão:</translation>
    </message>
    <message>
        <source>TroubleShooting Tips</source>
        <translation>Solução de problemas</translation>
    </message>
    <message>
        <source>&amp;About LinkPanel...</source>
        <translation>&amp;Sobre o LinkPanel...</translation>
    </message>
    <message>
        <source>&amp;Notify of Link Changes</source>
        <translation>&amp;Notificar mudanças de conexão</translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>Create mutex error! Application will terminate!</source>
        <translation>Erro ao criar o mutex! O aplicativo será encerrado!</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erro</translation>
    </message>
    <message>
        <source>Application is already exist, please double-click the icon in the system tray.</source>
        <translation>O aplicativo já está em execução. Clique duas vezes no ícone na bandeja do sistema.</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>Load Winsock DLL fail!</source>
        <translation>Falha ao carregar a DLL do Winsock!</translation>
    </message>
    <message>
        <source>Warring! Can not set timer!</source>
        <translation>Aviso! Não é possível definir o temporizador!</translation>
    </message>
    <message>
        <source>hi</source>
        <translation>Olá</translation>
    </message>
    <message>
        <source>Old Password incorrect. Please try again.</source>
        <translation>Senha antiga incorreta. Tente novamente.</translation>
    </message>
    <message>
        <source>Can not launch WEB Configuration...</source>
        <translation>Não é possível abrir a configuração web...</translation>
    </message>
    <message>
        <source>ERROR</source>
        <translation>ERRO</translation>
    </message>
    <message>
        <source>New passwords do not match. Please try again.</source>
        <translation>As novas senhas não coincidem. Tente novamente.</translation>
    </message>
    <message>
        <source>PPPoE server has no response.

Please check your DSL connection or reset the DSL modem.</source>
        <translation>O servidor PPPoE não responde.

Verifique sua conexão DSL ou reinicie o modem DSL.</translation>
    </message>
    <message>
        <source>The new password takes more than %1 bytes, more than the router can hold. Nothing was sent.</source>
        <translation>A nova senha ocupa mais de %1 bytes, mais do que o roteador comporta. Nada foi enviado.</translation>
    </message>
    <message>
        <source>The SSID takes more than %1 bytes, more than the router can hold. Nothing was sent.</source>
        <translation>O SSID ocupa mais de %1 bytes, mais do que o roteador comporta. Nada foi enviado.</translation>
    </message>
    <message>
        <source>Not taken: this box holds at most %1 bytes, and a letter outside ASCII takes 2 to 4.</source>
        <translation>Não aceito: este campo comporta no máximo %1 bytes, e uma letra fora do ASCII ocupa de 2 a 4.</translation>
    </message>
</context>
<context>
    <name>PasswordDialog</name>
    <message>
        <source>Input Password</source>
        <translation>Digite a senha</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Input Old Password:</source>
        <translation>Senha antiga:</translation>
    </message>
</context>
<context>
    <name>SettingsDialog</name>
    <message>
        <source>Settings</source>
        <translation>Configurações</translation>
    </message>
    <message>
        <source>Save / Restart</source>
        <translation>Salvar / Reiniciar</translation>
    </message>
    <message>
        <source>Launch WEB Configuration</source>
        <translation>Abrir configuração web</translation>
    </message>
    <message>
        <source>New Password:</source>
        <translation>Nova senha:</translation>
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
        <translation>Repita a nova senha:</translation>
    </message>
    <message>
        <source>Please input data that you want to modify.</source>
        <translation>Digite os dados que deseja alterar.</translation>
    </message>
</context>
<context>
    <name>TipsDialog</name>
    <message>
        <source>TroubleShooting Tips</source>
        <translation>Solução de problemas</translation>
    </message>
    <message>
        <source> Tips to recover from not being connected to the router.</source>
        <extracomment>Each line of the tips is a label of its own, one line high. A sentence that runs over several lines may be translated across them in any way that reads well, as long as each line stays one line.</extracomment>
        <translation> Dicas para quando não houver conexão com o roteador.</translation>
    </message>
    <message>
        <source>1. Check the LAN (Ethernet) cable and make sure you have inserted</source>
        <translation>1. Verifique o cabo de rede (Ethernet) e confira se ele está</translation>
    </message>
    <message>
        <source>    it correctly in the router. Please refer to the Quick Start Guide</source>
        <translation>    conectado corretamente ao roteador. Consulte o Guia de Início Rápido</translation>
    </message>
    <message>
        <source>    documentation that came with the router, for reference.</source>
        <translation>    que acompanha o roteador.</translation>
    </message>
    <message>
        <source>2. Make sure your web browser is not configured to access the Internet</source>
        <translation>2. Verifique se o navegador não está configurado para acessar a Internet</translation>
    </message>
    <message>
        <source>    via a proxy server. To do this in Internet Explorer, click Tools, click </source>
        <translation>    por meio de um servidor proxy. No Internet Explorer, clique em Ferramentas,</translation>
    </message>
    <message>
        <source>    Internet Options. Click the Connections tab. Click the LAN Settings</source>
        <translation>    Opções da Internet, na guia Conexões e no botão Configurações da LAN.</translation>
    </message>
    <message>
        <source>    button. Make sure all boxes are unchecked.</source>
        <translation>    Verifique se todas as caixas estão desmarcadas.</translation>
    </message>
    <message>
        <source>3. Unplug the power cable from the rear of the router. Wait 5 seconds.</source>
        <translation>3. Desconecte o cabo de energia da parte traseira do roteador.</translation>
    </message>
    <message>
        <source>    Plug the power cable back in.</source>
        <translation>    Aguarde 5 segundos e conecte o cabo de energia novamente.</translation>
    </message>
    <message>
        <source>4. If you are connected by a wireless network, then make sure that you</source>
        <translation>4. Se estiver conectado por uma rede sem fio, verifique se o computador</translation>
    </message>
    <message>
        <source>    have the same SSID (network name) on your computer and the Tavo</source>
        <translation>    e o roteador de banda larga Tavo Wavecastor 6851 usam o mesmo</translation>
    </message>
    <message>
        <source>    Wavecastor 6851 Broadband Router. The default SSID(network name)</source>
        <translation>    SSID (nome da rede). O SSID (nome da rede) padrão</translation>
    </message>
    <message>
        <source>     is wireless (the name is case sensitive).</source>
        <translation>     é wireless (o nome diferencia maiúsculas de minúsculas).</translation>
    </message>
    <message>
        <source>Tips to recover from not being connected to Internet.</source>
        <translation>Dicas para quando não houver conexão com a Internet.</translation>
    </message>
    <message>
        <source>1. Check the connection between the router and the cable/DSL </source>
        <translation>1. Verifique a conexão entre o roteador e o modem a cabo/DSL</translation>
    </message>
    <message>
        <source>    modem to make sure it is properly connected.</source>
        <translation>    para ter certeza de que está conectado corretamente.</translation>
    </message>
    <message>
        <source>2. Double-check the information you entered in the cable/DSL</source>
        <translation>2. Verifique novamente as informações inseridas nas configurações</translation>
    </message>
    <message>
        <source>    settings.</source>
        <translation>    de cabo/DSL.</translation>
    </message>
    <message>
        <source>3. Unplug the power cable from the rear of the cable/DSL modem.</source>
        <translation>3. Desconecte o cabo de energia da parte traseira do modem a cabo/DSL.</translation>
    </message>
    <message>
        <source>    Wait 5 seconds. Plug the power cable back in.</source>
        <translation>    Aguarde 5 segundos e conecte o cabo de energia novamente.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>Tooltip</name>
    <message>
        <source>Router : %1
ISP : %2
Network name : %3</source>
        <extracomment>The tooltip when the icon first shows. %1 is the router&apos;s status, %2 the Internet&apos;s, %3 the wireless network name. The whole tip is cut after 63 bytes of UTF-8, so keep it short: what is cut is the network name.</extracomment>
        <translation>Roteador: %1
Provedor: %2
Rede: %3</translation>
    </message>
    <message>
        <source> Router : %1 
 ISP : %2 
 Network name : %3</source>
        <extracomment>The tooltip from then on; as above. The spaces around the line breaks are the English text&apos;s own and need not be kept.</extracomment>
        <translation>Roteador: %1
Provedor: %2
Rede: %3</translation>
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
        <translation>Sair</translation>
    </message>
</context>
</TS>
