<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl">
<context>
    <name>AboutDialog</name>
    <message>
        <source>About LinkPanel</source>
        <translation>O programie LinkPanel</translation>
    </message>
    <message>
        <source>LinkPanel Version 1.6.4.1</source>
        <extracomment>The version number stays as it is.</extracomment>
        <translation>LinkPanel wersja 1.6.4.1</translation>
    </message>
    <message>
        <source>(C) LinkPanel developers</source>
        <translation>(C) Twórcy programu LinkPanel</translation>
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
        <translation>Komputer</translation>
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
        <translation>Połączenie komputer–router</translation>
    </message>
    <message>
        <source>Router to Internet link</source>
        <translation>Połączenie router–Internet</translation>
    </message>
    <message>
        <source>connected</source>
        <translation>połączono</translation>
    </message>
    <message>
        <source>not connected</source>
        <translation>brak połączenia</translation>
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
        <translation>Maksymalna liczba znaków to %1.</translation>
    </message>
</context>
<context>
    <name>LinkState</name>
    <message>
        <source>Connected</source>
        <translation>Połączono</translation>
    </message>
    <message>
        <source>Not connected</source>
        <translation>Brak połączenia</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Wyłączone</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>Włączone</translation>
    </message>
    <message>
        <source>IP connection type specified.</source>
        <translation>Określono typ połączenia IP.</translation>
    </message>
    <message>
        <source>PPPoE connection type specified.</source>
        <translation>Określono typ połączenia PPPoE.</translation>
    </message>
    <message>
        <source>Dynamic IP connection type specified.</source>
        <translation>Określono typ połączenia z dynamicznym IP.</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Wavecastor 6851 Control Utility</source>
        <translation>Narzędzie sterujące Wavecastor 6851</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opcje</translation>
    </message>
    <message>
        <source>Connection Status</source>
        <translation>Stan połączenia</translation>
    </message>
    <message>
        <source>PC</source>
        <translation>Komputer</translation>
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
        <translation>Nazwa:</translation>
    </message>
    <message>
        <source>Network name:</source>
        <translation>Nazwa sieci:</translation>
    </message>
    <message>
        <source>Channel:</source>
        <translation>Kanał:</translation>
    </message>
    <message>
        <source>WEP Encryption:</source>
        <translation>Szyfrowanie WEP:</translation>
    </message>
    <message>
        <source>IP Address:</source>
        <translation>Adres IP:</translation>
    </message>
    <message>
        <source>Router Information</source>
        <translation>Informacje o routerze</translation>
    </message>
    <message>
        <source>Connection Type:</source>
        <translation>Typ połączenia:</translation>
    </message>
    <message>
        <source>TroubleShooting Tips</source>
        <translation>Rozwiązywanie problemów</translation>
    </message>
    <message>
        <source>&amp;About LinkPanel...</source>
        <translation>&amp;O programie LinkPanel...</translation>
    </message>
    <message>
        <source>&amp;Notify of Link Changes</source>
        <translation>&amp;Powiadamiaj o zmianach połączeń</translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>Create mutex error! Application will terminate!</source>
        <translation>Błąd tworzenia muteksu! Aplikacja zostanie zamknięta!</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Błąd</translation>
    </message>
    <message>
        <source>Application is already exist, please double-click the icon in the system tray.</source>
        <translation>Aplikacja jest już uruchomiona. Kliknij dwukrotnie ikonę w zasobniku systemowym.</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Ostrzeżenie</translation>
    </message>
    <message>
        <source>Load Winsock DLL fail!</source>
        <translation>Nie udało się załadować biblioteki DLL Winsock!</translation>
    </message>
    <message>
        <source>Warring! Can not set timer!</source>
        <translation>Ostrzeżenie! Nie można ustawić licznika czasu!</translation>
    </message>
    <message>
        <source>hi</source>
        <translation>Cześć</translation>
    </message>
    <message>
        <source>Old Password incorrect. Please try again.</source>
        <translation>Stare hasło jest nieprawidłowe. Spróbuj ponownie.</translation>
    </message>
    <message>
        <source>Can not launch WEB Configuration...</source>
        <translation>Nie można uruchomić konfiguracji WWW...</translation>
    </message>
    <message>
        <source>ERROR</source>
        <translation>BŁĄD</translation>
    </message>
    <message>
        <source>New passwords do not match. Please try again.</source>
        <translation>Nowe hasła nie są zgodne. Spróbuj ponownie.</translation>
    </message>
    <message>
        <source>PPPoE server has no response.

Please check your DSL connection or reset the DSL modem.</source>
        <translation>Serwer PPPoE nie odpowiada.

Sprawdź połączenie DSL lub uruchom ponownie modem DSL.</translation>
    </message>
    <message>
        <source>The new password takes more than %1 bytes, more than the router can hold. Nothing was sent.</source>
        <translation>Nowe hasło zajmuje więcej bajtów, niż router może przyjąć (maksymalnie %1). Nic nie zostało wysłane.</translation>
    </message>
    <message>
        <source>The SSID takes more than %1 bytes, more than the router can hold. Nothing was sent.</source>
        <translation>SSID zajmuje więcej bajtów, niż router może przyjąć (maksymalnie %1). Nic nie zostało wysłane.</translation>
    </message>
    <message>
        <source>Not taken: this box holds at most %1 bytes, and a letter outside ASCII takes 2 to 4.</source>
        <translation>Nie przyjęto: to pole mieści ograniczoną liczbę bajtów (maksymalnie %1), a litera spoza ASCII zajmuje od 2 do 4 bajtów.</translation>
    </message>
</context>
<context>
    <name>PasswordDialog</name>
    <message>
        <source>Input Password</source>
        <translation>Wprowadź hasło</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Input Old Password:</source>
        <translation>Stare hasło:</translation>
    </message>
</context>
<context>
    <name>SettingsDialog</name>
    <message>
        <source>Settings</source>
        <translation>Ustawienia</translation>
    </message>
    <message>
        <source>Save / Restart</source>
        <translation>Zapisz / Restartuj</translation>
    </message>
    <message>
        <source>Launch WEB Configuration</source>
        <translation>Otwórz konfigurację WWW</translation>
    </message>
    <message>
        <source>New Password:</source>
        <translation>Nowe hasło:</translation>
    </message>
    <message>
        <source>SSID:</source>
        <translation>SSID:</translation>
    </message>
    <message>
        <source>Channel:</source>
        <translation>Kanał:</translation>
    </message>
    <message>
        <source>ReType New Password:</source>
        <translation>Powtórz nowe hasło:</translation>
    </message>
    <message>
        <source>Please input data that you want to modify.</source>
        <translation>Wprowadź dane, które chcesz zmienić.</translation>
    </message>
</context>
<context>
    <name>TipsDialog</name>
    <message>
        <source>TroubleShooting Tips</source>
        <translation>Rozwiązywanie problemów</translation>
    </message>
    <message>
        <source> Tips to recover from not being connected to the router.</source>
        <extracomment>Each line of the tips is a label of its own, one line high. A sentence that runs over several lines may be translated across them in any way that reads well, as long as each line stays one line.</extracomment>
        <translation> Wskazówki, gdy nie ma połączenia z routerem.</translation>
    </message>
    <message>
        <source>1. Check the LAN (Ethernet) cable and make sure you have inserted</source>
        <translation>1. Sprawdź kabel LAN (Ethernet) i upewnij się, że jest prawidłowo</translation>
    </message>
    <message>
        <source>    it correctly in the router. Please refer to the Quick Start Guide</source>
        <translation>    podłączony do routera. Zapoznaj się z instrukcją szybkiej instalacji</translation>
    </message>
    <message>
        <source>    documentation that came with the router, for reference.</source>
        <translation>    dołączoną do routera.</translation>
    </message>
    <message>
        <source>2. Make sure your web browser is not configured to access the Internet</source>
        <translation>2. Upewnij się, że przeglądarka nie łączy się z Internetem przez</translation>
    </message>
    <message>
        <source>    via a proxy server. To do this in Internet Explorer, click Tools, click </source>
        <translation>    serwer proxy. W programie Internet Explorer kliknij Narzędzia,</translation>
    </message>
    <message>
        <source>    Internet Options. Click the Connections tab. Click the LAN Settings</source>
        <translation>    Opcje internetowe, kartę Połączenia i przycisk Ustawienia sieci LAN.</translation>
    </message>
    <message>
        <source>    button. Make sure all boxes are unchecked.</source>
        <translation>    Upewnij się, że żadne pole nie jest zaznaczone.</translation>
    </message>
    <message>
        <source>3. Unplug the power cable from the rear of the router. Wait 5 seconds.</source>
        <translation>3. Odłącz kabel zasilający z tyłu routera. Odczekaj 5 sekund.</translation>
    </message>
    <message>
        <source>    Plug the power cable back in.</source>
        <translation>    Podłącz ponownie kabel zasilający.</translation>
    </message>
    <message>
        <source>4. If you are connected by a wireless network, then make sure that you</source>
        <translation>4. Jeśli łączysz się przez sieć bezprzewodową, upewnij się, że komputer</translation>
    </message>
    <message>
        <source>    have the same SSID (network name) on your computer and the Tavo</source>
        <translation>    i router szerokopasmowy Tavo Wavecastor 6851 mają ten sam</translation>
    </message>
    <message>
        <source>    Wavecastor 6851 Broadband Router. The default SSID(network name)</source>
        <translation>    identyfikator SSID (nazwę sieci). Domyślny SSID (nazwa sieci) to</translation>
    </message>
    <message>
        <source>     is wireless (the name is case sensitive).</source>
        <translation>     wireless (wielkość liter ma znaczenie).</translation>
    </message>
    <message>
        <source>Tips to recover from not being connected to Internet.</source>
        <translation>Wskazówki, gdy nie ma połączenia z Internetem.</translation>
    </message>
    <message>
        <source>1. Check the connection between the router and the cable/DSL </source>
        <translation>1. Sprawdź połączenie między routerem a modemem kablowym/DSL,</translation>
    </message>
    <message>
        <source>    modem to make sure it is properly connected.</source>
        <translation>    aby upewnić się, że jest prawidłowe.</translation>
    </message>
    <message>
        <source>2. Double-check the information you entered in the cable/DSL</source>
        <translation>2. Sprawdź ponownie informacje wprowadzone w ustawieniach</translation>
    </message>
    <message>
        <source>    settings.</source>
        <translation>    kabla/DSL.</translation>
    </message>
    <message>
        <source>3. Unplug the power cable from the rear of the cable/DSL modem.</source>
        <translation>3. Odłącz kabel zasilający z tyłu modemu kablowego/DSL.</translation>
    </message>
    <message>
        <source>    Wait 5 seconds. Plug the power cable back in.</source>
        <translation>    Odczekaj 5 sekund. Podłącz ponownie kabel zasilający.</translation>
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
Sieć: %3</translation>
    </message>
    <message>
        <source> Router : %1 
 ISP : %2 
 Network name : %3</source>
        <extracomment>The tooltip from then on; as above. The spaces around the line breaks are the English text&apos;s own and need not be kept.</extracomment>
        <translation>Router: %1
Internet: %2
Sieć: %3</translation>
    </message>
</context>
<context>
    <name>TrayMenu</name>
    <message>
        <source>Open</source>
        <translation>Otwórz</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Zakończ</translation>
    </message>
</context>
</TS>
