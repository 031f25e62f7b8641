<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>AboutDialog</name>
    <message>
        <source>About LinkPanel</source>
        <translation>Über LinkPanel</translation>
    </message>
    <message>
        <source>LinkPanel Version 1.6.4.1</source>
        <extracomment>The version number stays as it is.</extracomment>
        <translation>LinkPanel Version 1.6.4.1</translation>
    </message>
    <message>
        <source>(C) LinkPanel developers</source>
        <translation>(C) Die LinkPanel-Entwickler</translation>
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
        <translation>Logo</translation>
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
        <translation>Internet</translation>
    </message>
    <message>
        <source>PC to router link</source>
        <translation>Verbindung PC–Router</translation>
    </message>
    <message>
        <source>Router to Internet link</source>
        <translation>Verbindung Router–Internet</translation>
    </message>
    <message>
        <source>connected</source>
        <translation>verbunden</translation>
    </message>
    <message>
        <source>not connected</source>
        <translation>nicht verbunden</translation>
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
        <translation>Bitte geben Sie höchstens %1 Zeichen ein.</translation>
    </message>
</context>
<context>
    <name>LinkState</name>
    <message>
        <source>Connected</source>
        <translation>Verbunden</translation>
    </message>
    <message>
        <source>Not connected</source>
        <translation>Nicht verbunden</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Deaktiviert</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>Aktiviert</translation>
    </message>
    <message>
        <source>IP connection type specified.</source>
        <translation>Verbindungstyp IP festgelegt.</translation>
    </message>
    <message>
        <source>PPPoE connection type specified.</source>
        <translation>Verbindungstyp PPPoE festgelegt.</translation>
    </message>
    <message>
        <source>Dynamic IP connection type specified.</source>
        <translation>Verbindungstyp dynamische IP festgelegt.</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Wavecastor 6851 Control Utility</source>
        <translation>Wavecastor 6851 Steuerprogramm</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Optionen</translation>
    </message>
    <message>
        <source>Connection Status</source>
        <translation>Verbindungsstatus</translation>
    </message>
    <message>
        <source>PC</source>
        <translation>PC</translation>
    </message>
    <message>
        <source>ISP</source>
        <translation>Internet</translation>
    </message>
    <message>
        <source>Router</source>
        <translation>Router</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>Network name:</source>
        <translation>Netzwerkname:</translation>
    </message>
    <message>
        <source>Channel:</source>
        <translation>Kanal:</translation>
    </message>
    <message>
        <source>WEP Encryption:</source>
        <translation>WEP-Verschlüsselung:</translation>
    </message>
    <message>
        <source>IP Address:</source>
        <translation>IP-Adresse:</translation>
    </message>
    <message>
        <source>Router Information</source>
        <translation>Routerinformationen</translation>
    </message>
    <message>
        <source>Connection Type:</source>
        <translation>Verbindungstyp:</translation>
    </message>
    <message>
        <source>TroubleShooting Tips</source>
        <translation>Tipps zur Fehlerbehebung</translation>
    </message>
    <message>
        <source>&amp;About LinkPanel...</source>
        <translation>Ü&amp;ber LinkPanel...</translation>
    </message>
    <message>
        <source>&amp;Notify of Link Changes</source>
        <translation>Bei Verbindungsänderungen &amp;benachrichtigen</translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>Create mutex error! Application will terminate!</source>
        <translation>Fehler beim Erstellen des Mutex! Die Anwendung wird beendet!</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>Application is already exist, please double-click the icon in the system tray.</source>
        <translation>Die Anwendung läuft bereits. Bitte doppelklicken Sie auf das Symbol im Infobereich.</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Warnung</translation>
    </message>
    <message>
        <source>Load Winsock DLL fail!</source>
        <translation>Winsock-DLL konnte nicht geladen werden!</translation>
    </message>
    <message>
        <source>Warring! Can not set timer!</source>
        <translation>Warnung! Der Timer kann nicht gesetzt werden!</translation>
    </message>
    <message>
        <source>hi</source>
        <translation>Hallo</translation>
    </message>
    <message>
        <source>Old Password incorrect. Please try again.</source>
        <translation>Das alte Kennwort ist falsch. Bitte versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>Can not launch WEB Configuration...</source>
        <translation>Die Web-Konfiguration kann nicht geöffnet werden...</translation>
    </message>
    <message>
        <source>ERROR</source>
        <translation>FEHLER</translation>
    </message>
    <message>
        <source>New passwords do not match. Please try again.</source>
        <translation>Die neuen Kennwörter stimmen nicht überein. Bitte versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>PPPoE server has no response.

Please check your DSL connection or reset the DSL modem.</source>
        <translation>Der PPPoE-Server antwortet nicht.

Bitte überprüfen Sie Ihre DSL-Verbindung oder starten Sie das DSL-Modem neu.</translation>
    </message>
    <message>
        <source>The new password takes more than %1 bytes, more than the router can hold. Nothing was sent.</source>
        <translation>Das neue Kennwort belegt mehr als %1 Bytes, mehr als der Router aufnehmen kann. Es wurde nichts gesendet.</translation>
    </message>
    <message>
        <source>The SSID takes more than %1 bytes, more than the router can hold. Nothing was sent.</source>
        <translation>Die SSID belegt mehr als %1 Bytes, mehr als der Router aufnehmen kann. Es wurde nichts gesendet.</translation>
    </message>
    <message>
        <source>Not taken: this box holds at most %1 bytes, and a letter outside ASCII takes 2 to 4.</source>
        <translation>Nicht übernommen: Dieses Feld fasst höchstens %1 Bytes, und ein Zeichen außerhalb von ASCII belegt 2 bis 4.</translation>
    </message>
</context>
<context>
    <name>PasswordDialog</name>
    <message>
        <source>Input Password</source>
        <translation>Kennwort eingeben</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Input Old Password:</source>
        <translation>Altes Kennwort:</translation>
    </message>
</context>
<context>
    <name>SettingsDialog</name>
    <message>
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Save / Restart</source>
        <translation>Speichern / Neustart</translation>
    </message>
    <message>
        <source>Launch WEB Configuration</source>
        <translation>Web-Konfiguration öffnen</translation>
    </message>
    <message>
        <source>New Password:</source>
        <translation>Neues Kennwort:</translation>
    </message>
    <message>
        <source>SSID:</source>
        <translation>SSID:</translation>
    </message>
    <message>
        <source>Channel:</source>
        <translation>Kanal:</translation>
    </message>
    <message>
        <source>ReType New Password:</source>
        <translation>Neues Kennwort wiederholen:</translation>
    </message>
    <message>
        <source>Please input data that you want to modify.</source>
        <translation>Bitte geben Sie die Daten ein, die Sie ändern möchten.</translation>
    </message>
</context>
<context>
    <name>TipsDialog</name>
    <message>
        <source>TroubleShooting Tips</source>
        <translation>Tipps zur Fehlerbehebung</translation>
    </message>
    <message>
        <source> Tips to recover from not being connected to the router.</source>
        <extracomment>Each line of the tips is a label of its own, one line high. A sentence that runs over several lines may be translated across them in any way that reads well, as long as each line stays one line.</extracomment>
        <translation> Tipps, wenn keine Verbindung zum Router besteht.</translation>
    </message>
    <message>
        <source>1. Check the LAN (Ethernet) cable and make sure you have inserted</source>
        <translation>1. Prüfen Sie das LAN-Kabel (Ethernet) und ob es richtig im Router</translation>
    </message>
    <message>
        <source>    it correctly in the router. Please refer to the Quick Start Guide</source>
        <translation>    steckt. Lesen Sie dazu auch die Kurzanleitung, die dem Router</translation>
    </message>
    <message>
        <source>    documentation that came with the router, for reference.</source>
        <translation>    beiliegt.</translation>
    </message>
    <message>
        <source>2. Make sure your web browser is not configured to access the Internet</source>
        <translation>2. Stellen Sie sicher, dass Ihr Webbrowser nicht über einen Proxyserver</translation>
    </message>
    <message>
        <source>    via a proxy server. To do this in Internet Explorer, click Tools, click </source>
        <translation>    auf das Internet zugreift. Klicken Sie dazu im Internet Explorer auf</translation>
    </message>
    <message>
        <source>    Internet Options. Click the Connections tab. Click the LAN Settings</source>
        <translation>    Extras, Internetoptionen, die Registerkarte Verbindungen und dann</translation>
    </message>
    <message>
        <source>    button. Make sure all boxes are unchecked.</source>
        <translation>    LAN-Einstellungen. Alle Kontrollkästchen müssen leer sein.</translation>
    </message>
    <message>
        <source>3. Unplug the power cable from the rear of the router. Wait 5 seconds.</source>
        <translation>3. Ziehen Sie das Netzkabel hinten am Router ab. Warten Sie 5 Sekunden.</translation>
    </message>
    <message>
        <source>    Plug the power cable back in.</source>
        <translation>    Stecken Sie das Netzkabel wieder ein.</translation>
    </message>
    <message>
        <source>4. If you are connected by a wireless network, then make sure that you</source>
        <translation>4. Wenn Sie über ein Drahtlosnetzwerk verbunden sind, stellen Sie sicher,</translation>
    </message>
    <message>
        <source>    have the same SSID (network name) on your computer and the Tavo</source>
        <translation>    dass Ihr Computer und der Tavo Wavecastor 6851 Breitband-Router</translation>
    </message>
    <message>
        <source>    Wavecastor 6851 Broadband Router. The default SSID(network name)</source>
        <translation>    dieselbe SSID (Netzwerkname) verwenden. Die Standard-SSID lautet</translation>
    </message>
    <message>
        <source>     is wireless (the name is case sensitive).</source>
        <translation>     wireless (Groß-/Kleinschreibung wird beachtet).</translation>
    </message>
    <message>
        <source>Tips to recover from not being connected to Internet.</source>
        <translation>Tipps, wenn keine Verbindung zum Internet besteht.</translation>
    </message>
    <message>
        <source>1. Check the connection between the router and the cable/DSL </source>
        <translation>1. Prüfen Sie die Verbindung zwischen dem Router und dem Kabel-/DSL-</translation>
    </message>
    <message>
        <source>    modem to make sure it is properly connected.</source>
        <translation>    Modem, um sicherzustellen, dass sie richtig hergestellt ist.</translation>
    </message>
    <message>
        <source>2. Double-check the information you entered in the cable/DSL</source>
        <translation>2. Überprüfen Sie die Angaben, die Sie in den Kabel-/DSL-Einstellungen</translation>
    </message>
    <message>
        <source>    settings.</source>
        <translation>    eingegeben haben.</translation>
    </message>
    <message>
        <source>3. Unplug the power cable from the rear of the cable/DSL modem.</source>
        <translation>3. Ziehen Sie das Netzkabel hinten am Kabel-/DSL-Modem ab.</translation>
    </message>
    <message>
        <source>    Wait 5 seconds. Plug the power cable back in.</source>
        <translation>    Warten Sie 5 Sekunden. Stecken Sie das Netzkabel wieder ein.</translation>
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
        <translation>Router: %1
Internet: %2
WLAN: %3</translation>
    </message>
    <message>
        <source> Router : %1 
 ISP : %2 
 Network name : %3</source>
        <extracomment>The tooltip from then on; as above. The spaces around the line breaks are the English text&apos;s own and need not be kept.</extracomment>
        <translation>Router: %1
Internet: %2
WLAN: %3</translation>
    </message>
</context>
<context>
    <name>TrayMenu</name>
    <message>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Beenden</translation>
    </message>
</context>
</TS>
