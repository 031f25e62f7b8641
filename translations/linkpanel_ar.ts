<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar">
<context>
    <name>AboutDialog</name>
    <message>
        <source>About LinkPanel</source>
        <translation>حول LinkPanel</translation>
    </message>
    <message>
        <source>LinkPanel Version 1.6.4.1</source>
        <extracomment>The version number stays as it is.</extracomment>
        <translation>LinkPanel الإصدار 1.6.4.1</translation>
    </message>
    <message>
        <source>(C) LinkPanel developers</source>
        <translation>(C) مطورو LinkPanel</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>موافق</translation>
    </message>
</context>
<context>
    <name>Accessibility</name>
    <message>
        <source>Logo</source>
        <translation>الشعار</translation>
    </message>
    <message>
        <source>PC</source>
        <translation>الحاسوب</translation>
    </message>
    <message>
        <source>Router</source>
        <translation>الموجه</translation>
    </message>
    <message>
        <source>ISP</source>
        <translation>الإنترنت</translation>
    </message>
    <message>
        <source>PC to router link</source>
        <translation>الاتصال بين الحاسوب والموجه</translation>
    </message>
    <message>
        <source>Router to Internet link</source>
        <translation>الاتصال بين الموجه والإنترنت</translation>
    </message>
    <message>
        <source>connected</source>
        <translation>متصل</translation>
    </message>
    <message>
        <source>not connected</source>
        <translation>غير متصل</translation>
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
        <translation>يرجى ألا يزيد عدد الأحرف عن %1.</translation>
    </message>
</context>
<context>
    <name>LinkState</name>
    <message>
        <source>Connected</source>
        <translation>متصل</translation>
    </message>
    <message>
        <source>Not connected</source>
        <translation>غير متصل</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>معطّل</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>مفعّل</translation>
    </message>
    <message>
        <source>IP connection type specified.</source>
        <translation>تم تحديد نوع الاتصال IP.</translation>
    </message>
    <message>
        <source>PPPoE connection type specified.</source>
        <translation>تم تحديد نوع الاتصال PPPoE.</translation>
    </message>
    <message>
        <source>Dynamic IP connection type specified.</source>
        <translation>تم تحديد نوع الاتصال IP الديناميكي.</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Wavecastor 6851 Control Utility</source>
        <translation>أداة التحكم Wavecastor 6851</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>خيارات</translation>
    </message>
    <message>
        <source>Connection Status</source>
        <translation>حالة الاتصال</translation>
    </message>
    <message>
        <source>PC</source>
        <translation>الحاسوب</translation>
    </message>
    <message>
        <source>ISP</source>
        <translation>الإنترنت</translation>
    </message>
    <message>
        <source>Router</source>
        <translation>الموجه</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>الاسم:</translation>
    </message>
    <message>
        <source>Network name:</source>
        <translation>اسم الشبكة:</translation>
    </message>
    <message>
        <source>Channel:</source>
        <translation>القناة:</translation>
    </message>
    <message>
        <source>WEP Encryption:</source>
        <translation>تشفير WEP:</translation>
    </message>
    <message>
        <source>IP Address:</source>
        <translation>عنوان IP:</translation>
    </message>
    <message>
        <source>Router Information</source>
        <translation>معلومات الموجه</translation>
    </message>
    <message>
        <source>Connection Type:</source>
        <translation>نوع الاتصال:</translation>
    </message>
    <message>
        <source>TroubleShooting Tips</source>
        <translation>استكشاف الأخطاء</translation>
    </message>
    <message>
        <source>&amp;About LinkPanel...</source>
        <translation>&amp;حول LinkPanel...</translation>
    </message>
    <message>
        <source>&amp;Notify of Link Changes</source>
        <translation>&amp;إشعار عند تغير الاتصال</translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>Create mutex error! Application will terminate!</source>
        <translation>خطأ في إنشاء كائن المزامنة! سيتم إنهاء التطبيق!</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>خطأ</translation>
    </message>
    <message>
        <source>Application is already exist, please double-click the icon in the system tray.</source>
        <translation>التطبيق قيد التشغيل بالفعل، يرجى النقر نقرًا مزدوجًا على الأيقونة في علبة النظام.</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>تحذير</translation>
    </message>
    <message>
        <source>Load Winsock DLL fail!</source>
        <translation>فشل تحميل مكتبة Winsock DLL!</translation>
    </message>
    <message>
        <source>Warring! Can not set timer!</source>
        <translation>تحذير! تعذر ضبط المؤقت!</translation>
    </message>
    <message>
        <source>hi</source>
        <translation>مرحبًا</translation>
    </message>
    <message>
        <source>Old Password incorrect. Please try again.</source>
        <translation>كلمة المرور القديمة غير صحيحة. يرجى المحاولة مرة أخرى.</translation>
    </message>
    <message>
        <source>Can not launch WEB Configuration...</source>
        <translation>تعذر تشغيل إعدادات الويب...</translation>
    </message>
    <message>
        <source>ERROR</source>
        <translation>خطأ</translation>
    </message>
    <message>
        <source>New passwords do not match. Please try again.</source>
        <translation>كلمتا المرور الجديدتان غير متطابقتين. يرجى المحاولة مرة أخرى.</translation>
    </message>
    <message>
        <source>PPPoE server has no response.

Please check your DSL connection or reset the DSL modem.</source>
        <translation>خادم PPPoE لا يستجيب.

يرجى التحقق من اتصال DSL أو إعادة تشغيل مودم DSL.</translation>
    </message>
    <message>
        <source>The new password takes more than %1 bytes, more than the router can hold. Nothing was sent.</source>
        <translation>تشغل كلمة المرور الجديدة أكثر من %1 بايت، وهو أكثر مما يتسع له الموجه. لم يُرسَل شيء.</translation>
    </message>
    <message>
        <source>The SSID takes more than %1 bytes, more than the router can hold. Nothing was sent.</source>
        <translation>يشغل SSID أكثر من %1 بايت، وهو أكثر مما يتسع له الموجه. لم يُرسَل شيء.</translation>
    </message>
    <message>
        <source>Not taken: this box holds at most %1 bytes, and a letter outside ASCII takes 2 to 4.</source>
        <translation>لم يُقبل: يتسع هذا الحقل لـ %1 بايت على الأكثر، والحرف خارج ASCII يشغل من 2 إلى 4 بايت.</translation>
    </message>
</context>
<context>
    <name>PasswordDialog</name>
    <message>
        <source>Input Password</source>
        <translation>إدخال كلمة المرور</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>موافق</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>Input Old Password:</source>
        <translation>كلمة المرور القديمة:</translation>
    </message>
</context>
<context>
    <name>SettingsDialog</name>
    <message>
        <source>Settings</source>
        <translation>الإعدادات</translation>
    </message>
    <message>
        <source>Save / Restart</source>
        <translation>حفظ / إعادة تشغيل</translation>
    </message>
    <message>
        <source>Launch WEB Configuration</source>
        <translation>فتح إعدادات الويب</translation>
    </message>
    <message>
        <source>New Password:</source>
        <translation>كلمة المرور الجديدة:</translation>
    </message>
    <message>
        <source>SSID:</source>
        <translation>SSID:</translation>
    </message>
    <message>
        <source>Channel:</source>
        <translation>القناة:</translation>
    </message>
    <message>
        <source>ReType New Password:</source>
        <translation>أعد كتابة كلمة المرور الجديدة:</translation>
    </message>
    <message>
        <source>Please input data that you want to modify.</source>
        <translation>يرجى إدخال البيانات التي تريد تعديلها.</translation>
    </message>
</context>
<context>
    <name>TipsDialog</name>
    <message>
        <source>TroubleShooting Tips</source>
        <translation>استكشاف الأخطاء</translation>
    </message>
    <message>
        <source> Tips to recover from not being connected to the router.</source>
        <extracomment>Each line of the tips is a label of its own, one line high. A sentence that runs over several lines may be translated across them in any way that reads well, as long as each line stays one line.</extracomment>
        <translation> نصائح عند تعذر الاتصال بالموجه.</translation>
    </message>
    <message>
        <source>1. Check the LAN (Ethernet) cable and make sure you have inserted</source>
        <translation>1. افحص كابل الشبكة المحلية (إيثرنت) وتأكد من توصيله</translation>
    </message>
    <message>
        <source>    it correctly in the router. Please refer to the Quick Start Guide</source>
        <translation>    بالموجه بشكل صحيح. راجع دليل البدء السريع</translation>
    </message>
    <message>
        <source>    documentation that came with the router, for reference.</source>
        <translation>    المرفق مع الموجه.</translation>
    </message>
    <message>
        <source>2. Make sure your web browser is not configured to access the Internet</source>
        <translation>2. تأكد من أن مستعرض الويب غير معدّ للوصول إلى الإنترنت</translation>
    </message>
    <message>
        <source>    via a proxy server. To do this in Internet Explorer, click Tools, click </source>
        <translation>    عبر خادم وكيل. للقيام بذلك في Internet Explorer، انقر فوق أدوات، ثم</translation>
    </message>
    <message>
        <source>    Internet Options. Click the Connections tab. Click the LAN Settings</source>
        <translation>    خيارات إنترنت. انقر فوق علامة التبويب اتصالات، ثم زر</translation>
    </message>
    <message>
        <source>    button. Make sure all boxes are unchecked.</source>
        <translation>    إعدادات LAN. تأكد من إلغاء تحديد كل الخانات.</translation>
    </message>
    <message>
        <source>3. Unplug the power cable from the rear of the router. Wait 5 seconds.</source>
        <translation>3. افصل كابل الطاقة من الجهة الخلفية للموجه. انتظر 5 ثوانٍ.</translation>
    </message>
    <message>
        <source>    Plug the power cable back in.</source>
        <translation>    ثم أعد توصيل كابل الطاقة.</translation>
    </message>
    <message>
        <source>4. If you are connected by a wireless network, then make sure that you</source>
        <translation>4. إذا كنت متصلاً عبر شبكة لاسلكية، فتأكد من استخدام</translation>
    </message>
    <message>
        <source>    have the same SSID (network name) on your computer and the Tavo</source>
        <translation>    SSID نفسه (اسم الشبكة) على الكمبيوتر وعلى موجه النطاق العريض</translation>
    </message>
    <message>
        <source>    Wavecastor 6851 Broadband Router. The default SSID(network name)</source>
        <translation>    Tavo Wavecastor 6851. إن SSID الافتراضي (اسم الشبكة)</translation>
    </message>
    <message>
        <source>     is wireless (the name is case sensitive).</source>
        <translation>     هو wireless (الاسم حساس لحالة الأحرف).</translation>
    </message>
    <message>
        <source>Tips to recover from not being connected to Internet.</source>
        <translation>نصائح عند تعذر الاتصال بالإنترنت.</translation>
    </message>
    <message>
        <source>1. Check the connection between the router and the cable/DSL </source>
        <translation>1. افحص الاتصال بين الموجه ومودم الكابل/DSL</translation>
    </message>
    <message>
        <source>    modem to make sure it is properly connected.</source>
        <translation>    للتأكد من توصيله بشكل صحيح.</translation>
    </message>
    <message>
        <source>2. Double-check the information you entered in the cable/DSL</source>
        <translation>2. تحقق مرة أخرى من المعلومات التي أدخلتها في إعدادات</translation>
    </message>
    <message>
        <source>    settings.</source>
        <translation>    الكابل/DSL.</translation>
    </message>
    <message>
        <source>3. Unplug the power cable from the rear of the cable/DSL modem.</source>
        <translation>3. افصل كابل الطاقة من الجهة الخلفية لمودم الكابل/DSL.</translation>
    </message>
    <message>
        <source>    Wait 5 seconds. Plug the power cable back in.</source>
        <translation>    انتظر 5 ثوانٍ، ثم أعد توصيل كابل الطاقة.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>موافق</translation>
    </message>
</context>
<context>
    <name>Tooltip</name>
    <message>
        <source>Router : %1
ISP : %2
Network name : %3</source>
        <extracomment>The tooltip when the icon first shows. %1 is the router&apos;s status, %2 the Internet&apos;s, %3 the wireless network name. The whole tip is cut after 63 bytes of UTF-8, so keep it short: what is cut is the network name.</extracomment>
        <translation>موجه: %1
إنترنت: %2
شبكة: %3</translation>
    </message>
    <message>
        <source> Router : %1 
 ISP : %2 
 Network name : %3</source>
        <extracomment>The tooltip from then on; as above. The spaces around the line breaks are the English text&apos;s own and need not be kept.</extracomment>
        <translation>موجه: %1
إنترنت: %2
شبكة: %3</translation>
    </message>
</context>
<context>
    <name>TrayMenu</name>
    <message>
        <source>Open</source>
        <translation>فتح</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>خروج</translation>
    </message>
</context>
</TS>
