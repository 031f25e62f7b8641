<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>AboutDialog</name>
    <message>
        <source>About LinkPanel</source>
        <translation>À propos de LinkPanel</translation>
    </message>
    <message>
        <source>LinkPanel Version 1.6.4.1</source>
        <extracomment>The version number stays as it is.</extracomment>
        <translation>LinkPanel version 1.6.4.1</translation>
    </message>
    <message>
        <source>(C) LinkPanel developers</source>
        <translation>(C) Les développeurs de LinkPanel</translation>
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
        <translation>Routeur</translation>
    </message>
    <message>
        <source>ISP</source>
        <translation>Fournisseur d&apos;accès à Internet</translation>
    </message>
    <message>
        <source>PC to router link</source>
        <translation>Liaison PC-routeur</translation>
    </message>
    <message>
        <source>Router to Internet link</source>
        <translation>Liaison routeur-Internet</translation>
    </message>
    <message>
        <source>connected</source>
        <translation>connecté</translation>
    </message>
    <message>
        <source>not connected</source>
        <translation>non connecté</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>A link and its state as a screen reader says them: &quot;PC to router link: connected&quot;.</extracomment>
        <translation>%1 : %2</translation>
    </message>
</context>
<context>
    <name>DataExchange</name>
    <message>
        <source>Please enter no more than %1 characters.</source>
        <translation>Veuillez saisir au plus %1 caractères.</translation>
    </message>
</context>
<context>
    <name>LinkState</name>
    <message>
        <source>Connected</source>
        <translation>Connecté</translation>
    </message>
    <message>
        <source>Not connected</source>
        <translation>Non connecté</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Désactivé</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>Activé</translation>
    </message>
    <message>
        <source>IP connection type specified.</source>
        <translation>Type de connexion IP défini.</translation>
    </message>
    <message>
        <source>PPPoE connection type specified.</source>
        <translation>Type de connexion PPPoE défini.</translation>
    </message>
    <message>
        <source>Dynamic IP connection type specified.</source>
        <translation>Type de connexion IP dynamique défini.</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Wavecastor 6851 Control Utility</source>
        <translation>Utilitaire de contrôle Wavecastor 6851</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Options</translation>
    </message>
    <message>
        <source>Connection Status</source>
        <translation>État de la connexion</translation>
    </message>
    <message>
        <source>PC</source>
        <translation>PC</translation>
    </message>
    <message>
        <source>ISP</source>
        <translation>FAI</translation>
    </message>
    <message>
        <source>Router</source>
        <translation>Routeur</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Nom :</translation>
    </message>
    <message>
        <source>Network name:</source>
        <translation>Nom du réseau :</translation>
    </message>
    <message>
        <source>Channel:</source>
        <translation>Canal :</translation>
    </message>
    <message>
        <source>WEP Encryption:</source>
        <translation>Chiffrement WEP :</translation>
    </message>
    <message>
        <source>IP Address:</source>
        <translation>Adresse IP :</translation>
    </message>
    <message>
        <source>Router Information</source>
        <translation>Informations du routeur</translation>
    </message>
    <message>
        <source>Connection Type:</source>
        <translation>Type de connexion :</translation>
    </message>
    <message>
        <source>TroubleShooting Tips</source>
        <translation>Conseils de dépannage</translation>
    </message>
    <message>
        <source>&amp;About LinkPanel...</source>
        <translation>À &amp;propos de LinkPanel...</translation>
    </message>
    <message>
        <source>&amp;Notify of Link Changes</source>
        <translation>&amp;Notifier les changements de liaison</translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>Create mutex error! Application will terminate!</source>
        <translation>Erreur lors de la création du mutex ! L&apos;application va se fermer !</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>Application is already exist, please double-click the icon in the system tray.</source>
        <translation>L&apos;application est déjà lancée. Double-cliquez sur l&apos;icône dans la zone de notification.</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Avertissement</translation>
    </message>
    <message>
        <source>Load Winsock DLL fail!</source>
        <translation>Échec du chargement de la DLL Winsock !</translation>
    </message>
    <message>
        <source>Warring! Can not set timer!</source>
        <translation>Attention ! Impossible de définir le minuteur !</translation>
    </message>
    <message>
        <source>hi</source>
        <translation>Bonjour</translation>
    </message>
    <message>
        <source>Old Password incorrect. Please try again.</source>
        <translation>Ancien mot de passe incorrect. Veuillez réessayer.</translation>
    </message>
    <message>
        <source>Can not launch WEB Configuration...</source>
        <translation>Impossible de lancer la configuration web...</translation>
    </message>
    <message>
        <source>ERROR</source>
        <translation>ERREUR</translation>
    </message>
    <message>
        <source>New passwords do not match. Please try again.</source>
        <translation>Les nouveaux mots de passe ne correspondent pas. Veuillez réessayer.</translation>
    </message>
    <message>
        <source>PPPoE server has no response.

Please check your DSL connection or reset the DSL modem.</source>
        <translation>Le serveur PPPoE ne répond pas.

Vérifiez votre connexion DSL ou redémarrez le modem DSL.</translation>
    </message>
    <message>
        <source>The new password takes more than %1 bytes, more than the router can hold. Nothing was sent.</source>
        <translation>Le nouveau mot de passe occupe plus de %1 octets, plus que le routeur ne peut en contenir. Rien n&apos;a été envoyé.</translation>
    </message>
    <message>
        <source>The SSID takes more than %1 bytes, more than the router can hold. Nothing was sent.</source>
        <translation>Le SSID occupe plus de %1 octets, plus que le routeur ne peut en contenir. Rien n&apos;a été envoyé.</translation>
    </message>
    <message>
        <source>Not taken: this box holds at most %1 bytes, and a letter outside ASCII takes 2 to 4.</source>
        <translation>Refusé : ce champ contient au plus %1 octets, et une lettre hors ASCII en occupe 2 à 4.</translation>
    </message>
</context>
<context>
    <name>PasswordDialog</name>
    <message>
        <source>Input Password</source>
        <translation>Saisie du mot de passe</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Input Old Password:</source>
        <translation>Ancien mot de passe :</translation>
    </message>
</context>
<context>
    <name>SettingsDialog</name>
    <message>
        <source>Settings</source>
        <translation>Paramètres</translation>
    </message>
    <message>
        <source>Save / Restart</source>
        <translation>Enregistrer / Redémarrer</translation>
    </message>
    <message>
        <source>Launch WEB Configuration</source>
        <translation>Ouvrir la configuration web</translation>
    </message>
    <message>
        <source>New Password:</source>
        <translation>Nouveau mot de passe :</translation>
    </message>
    <message>
        <source>SSID:</source>
        <translation>SSID :</translation>
    </message>
    <message>
        <source>Channel:</source>
        <translation>Canal :</translation>
    </message>
    <message>
        <source>ReType New Password:</source>
        <translation>Confirmer le mot de passe :</translation>
    </message>
    <message>
        <source>Please input data that you want to modify.</source>
        <translation>Saisissez les données que vous souhaitez modifier.</translation>
    </message>
</context>
<context>
    <name>TipsDialog</name>
    <message>
        <source>TroubleShooting Tips</source>
        <translation>Conseils de dépannage</translation>
    </message>
    <message>
        <source> Tips to recover from not being connected to the router.</source>
        <extracomment>Each line of the tips is a label of its own, one line high. A sentence that runs over several lines may be translated across them in any way that reads well, as long as each line stays one line.</extracomment>
        <translation> Conseils en l&apos;absence de connexion au routeur.</translation>
    </message>
    <message>
        <source>1. Check the LAN (Ethernet) cable and make sure you have inserted</source>
        <translation>1. Vérifiez le câble LAN (Ethernet) et assurez-vous qu&apos;il est bien</translation>
    </message>
    <message>
        <source>    it correctly in the router. Please refer to the Quick Start Guide</source>
        <translation>    branché sur le routeur. Consultez le guide de démarrage rapide</translation>
    </message>
    <message>
        <source>    documentation that came with the router, for reference.</source>
        <translation>    fourni avec le routeur.</translation>
    </message>
    <message>
        <source>2. Make sure your web browser is not configured to access the Internet</source>
        <translation>2. Vérifiez que votre navigateur web n&apos;accède pas à Internet par</translation>
    </message>
    <message>
        <source>    via a proxy server. To do this in Internet Explorer, click Tools, click </source>
        <translation>    un serveur proxy. Dans Internet Explorer, cliquez sur Outils, puis sur</translation>
    </message>
    <message>
        <source>    Internet Options. Click the Connections tab. Click the LAN Settings</source>
        <translation>    Options Internet. Cliquez sur l&apos;onglet Connexions, puis sur le bouton</translation>
    </message>
    <message>
        <source>    button. Make sure all boxes are unchecked.</source>
        <translation>    Paramètres réseau. Vérifiez qu&apos;aucune case n&apos;est cochée.</translation>
    </message>
    <message>
        <source>3. Unplug the power cable from the rear of the router. Wait 5 seconds.</source>
        <translation>3. Débranchez le câble d&apos;alimentation à l&apos;arrière du routeur. Attendez</translation>
    </message>
    <message>
        <source>    Plug the power cable back in.</source>
        <translation>    5 secondes, puis rebranchez le câble d&apos;alimentation.</translation>
    </message>
    <message>
        <source>4. If you are connected by a wireless network, then make sure that you</source>
        <translation>4. Si vous êtes connecté par un réseau sans fil, vérifiez que votre</translation>
    </message>
    <message>
        <source>    have the same SSID (network name) on your computer and the Tavo</source>
        <translation>    ordinateur et le routeur haut débit Tavo Wavecastor 6851 utilisent</translation>
    </message>
    <message>
        <source>    Wavecastor 6851 Broadband Router. The default SSID(network name)</source>
        <translation>    le même SSID (nom du réseau). Le SSID (nom du réseau) par défaut</translation>
    </message>
    <message>
        <source>     is wireless (the name is case sensitive).</source>
        <translation>     est wireless (le nom respecte la casse).</translation>
    </message>
    <message>
        <source>Tips to recover from not being connected to Internet.</source>
        <translation>Conseils en l&apos;absence de connexion à Internet.</translation>
    </message>
    <message>
        <source>1. Check the connection between the router and the cable/DSL </source>
        <translation>1. Vérifiez la connexion entre le routeur et le modem câble/DSL</translation>
    </message>
    <message>
        <source>    modem to make sure it is properly connected.</source>
        <translation>    pour vous assurer qu&apos;elle est correcte.</translation>
    </message>
    <message>
        <source>2. Double-check the information you entered in the cable/DSL</source>
        <translation>2. Vérifiez à nouveau les informations saisies dans les paramètres</translation>
    </message>
    <message>
        <source>    settings.</source>
        <translation>    câble/DSL.</translation>
    </message>
    <message>
        <source>3. Unplug the power cable from the rear of the cable/DSL modem.</source>
        <translation>3. Débranchez le câble d&apos;alimentation à l&apos;arrière du modem câble/DSL.</translation>
    </message>
    <message>
        <source>    Wait 5 seconds. Plug the power cable back in.</source>
        <translation>    Attendez 5 secondes, puis rebranchez le câble d&apos;alimentation.</translation>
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
        <translation>Routeur : %1
FAI : %2
Réseau : %3</translation>
    </message>
    <message>
        <source> Router : %1 
 ISP : %2 
 Network name : %3</source>
        <extracomment>The tooltip from then on; as above. The spaces around the line breaks are the English text&apos;s own and need not be kept.</extracomment>
        <translation>Routeur : %1
FAI : %2
Réseau : %3</translation>
    </message>
</context>
<context>
    <name>TrayMenu</name>
    <message>
        <source>Open</source>
        <translation>Ouvrir</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Quitter</translation>
    </message>
</context>
</TS>
