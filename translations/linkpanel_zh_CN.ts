<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>AboutDialog</name>
    <message>
        <source>About LinkPanel</source>
        <translation>关于 LinkPanel</translation>
    </message>
    <message>
        <source>LinkPanel Version 1.6.4.1</source>
        <extracomment>The version number stays as it is.</extracomment>
        <translation>LinkPanel 版本 1.6.4.1</translation>
    </message>
    <message>
        <source>(C) LinkPanel developers</source>
        <translation>(C) LinkPanel 开发者</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
</context>
<context>
    <name>Accessibility</name>
    <message>
        <source>Logo</source>
        <translation>标志</translation>
    </message>
    <message>
        <source>PC</source>
        <translation>电脑</translation>
    </message>
    <message>
        <source>Router</source>
        <translation>路由器</translation>
    </message>
    <message>
        <source>ISP</source>
        <translation>互联网</translation>
    </message>
    <message>
        <source>PC to router link</source>
        <translation>电脑到路由器的连接</translation>
    </message>
    <message>
        <source>Router to Internet link</source>
        <translation>路由器到互联网的连接</translation>
    </message>
    <message>
        <source>connected</source>
        <translation>已连接</translation>
    </message>
    <message>
        <source>not connected</source>
        <translation>未连接</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>A link and its state as a screen reader says them: &quot;PC to router link: connected&quot;.</extracomment>
        <translation>%1：%2</translation>
    </message>
</context>
<context>
    <name>DataExchange</name>
    <message>
        <source>Please enter no more than %1 characters.</source>
        <translation>请输入不超过 %1 个字符。</translation>
    </message>
</context>
<context>
    <name>LinkState</name>
    <message>
        <source>Connected</source>
        <translation>已连接</translation>
    </message>
    <message>
        <source>Not connected</source>
        <translation>未连接</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>已禁用</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>已启用</translation>
    </message>
    <message>
        <source>IP connection type specified.</source>
        <translation>已指定 IP 连接类型。</translation>
    </message>
    <message>
        <source>PPPoE connection type specified.</source>
        <translation>已指定 PPPoE 连接类型。</translation>
    </message>
    <message>
        <source>Dynamic IP connection type specified.</source>
        <translation>已指定动态 IP 连接类型。</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Wavecastor 6851 Control Utility</source>
        <translation>Wavecastor 6851 控制工具</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>选项</translation>
    </message>
    <message>
        <source>Connection Status</source>
        <translation>连接状态</translation>
    </message>
    <message>
        <source>PC</source>
        <translation>电脑</translation>
    </message>
    <message>
        <source>ISP</source>
        <translation>互联网</translation>
    </message>
    <message>
        <source>Router</source>
        <translation>路由器</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>名称：</translation>
    </message>
    <message>
        <source>Network name:</source>
        <translation>网络名称：</translation>
    </message>
    <message>
        <source>Channel:</source>
        <translation>信道：</translation>
    </message>
    <message>
        <source>WEP Encryption:</source>
        <translation>WEP 加密：</translation>
    </message>
    <message>
        <source>IP Address:</source>
        <translation>IP 地址：</translation>
    </message>
    <message>
        <source>Router Information</source>
        <translation>路由器信息</translation>
    </message>
    <message>
        <source>Connection Type:</source>
        <translation>连接类型：</translation>
    </message>
    <message>
        <source>TroubleShooting Tips</source>
        <translation>故障排除提示</translation>
    </message>
    <message>
        <source>&amp;About LinkPanel...</source>
        <translation>关于 LinkPanel(&amp;A)...</translation>
    </message>
    <message>
        <source>&amp;Notify of Link Changes</source>
        <translation>连接变化时通知(&amp;N)</translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>Create mutex error! Application will terminate!</source>
        <translation>创建互斥体出错！应用程序将终止！</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>错误</translation>
    </message>
    <message>
        <source>Application is already exist, please double-click the icon in the system tray.</source>
        <translation>应用程序已在运行，请双击系统托盘中的图标。</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>Load Winsock DLL fail!</source>
        <translation>加载 Winsock DLL 失败！</translation>
    </message>
    <message>
        <source>Warring! Can not set timer!</source>
        <translation>警告！无法设置定时器！</translation>
    </message>
    <message>
        <source>hi</source>
        <translation>你好</translation>
    </message>
    <message>
        <source>Old Password incorrect. Please try again.</source>
        <translation>旧密码不正确，请重试。</translation>
    </message>
    <message>
        <source>Can not launch WEB Configuration...</source>
        <translation>无法启动 Web 配置...</translation>
    </message>
    <message>
        <source>ERROR</source>
        <translation>错误</translation>
    </message>
    <message>
        <source>New passwords do not match. Please try again.</source>
        <translation>两次输入的新密码不一致，请重试。</translation>
    </message>
    <message>
        <source>PPPoE server has no response.

Please check your DSL connection or reset the DSL modem.</source>
        <translation>PPPoE 服务器没有响应。

请检查 DSL 连接或重启 DSL 调制解调器。</translation>
    </message>
    <message>
        <source>The new password takes more than %1 bytes, more than the router can hold. Nothing was sent.</source>
        <translation>新密码超过 %1 个字节，超出路由器所能容纳的长度。未发送任何内容。</translation>
    </message>
    <message>
        <source>The SSID takes more than %1 bytes, more than the router can hold. Nothing was sent.</source>
        <translation>SSID 超过 %1 个字节，超出路由器所能容纳的长度。未发送任何内容。</translation>
    </message>
    <message>
        <source>Not taken: this box holds at most %1 bytes, and a letter outside ASCII takes 2 to 4.</source>
        <translation>未接受：此框最多容纳 %1 个字节，ASCII 以外的字符占 2 到 4 个字节。</translation>
    </message>
</context>
<context>
    <name>PasswordDialog</name>
    <message>
        <source>Input Password</source>
        <translation>输入密码</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Input Old Password:</source>
        <translation>输入旧密码：</translation>
    </message>
</context>
<context>
    <name>SettingsDialog</name>
    <message>
        <source>Settings</source>
        <translation>设置</translation>
    </message>
    <message>
        <source>Save / Restart</source>
        <translation>保存 / 重启</translation>
    </message>
    <message>
        <source>Launch WEB Configuration</source>
        <translation>打开 Web 配置</translation>
    </message>
    <message>
        <source>New Password:</source>
        <translation>新密码：</translation>
    </message>
    <message>
        <source>SSID:</source>
        <translation>SSID：</translation>
    </message>
    <message>
        <source>Channel:</source>
        <translation>信道：</translation>
    </message>
    <message>
        <source>ReType New Password:</source>
        <translation>再次输入新密码：</translation>
    </message>
    <message>
        <source>Please input data that you want to modify.</source>
        <translation>请输入要修改的数据。</translation>
    </message>
</context>
<context>
    <name>TipsDialog</name>
    <message>
        <source>TroubleShooting Tips</source>
        <translation>故障排除提示</translation>
    </message>
    <message>
        <source> Tips to recover from not being connected to the router.</source>
        <extracomment>Each line of the tips is a label of its own, one line high. A sentence that runs over several lines may be translated across them in any way that reads well, as long as each line stays one line.</extracomment>
        <translation> 无法连接到路由器时的解决方法。</translation>
    </message>
    <message>
        <source>1. Check the LAN (Ethernet) cable and make sure you have inserted</source>
        <translation>1. 检查 LAN（以太网）线缆，确认已正确插入</translation>
    </message>
    <message>
        <source>    it correctly in the router. Please refer to the Quick Start Guide</source>
        <translation>    路由器。请参阅路由器随附的快速入门指南</translation>
    </message>
    <message>
        <source>    documentation that came with the router, for reference.</source>
        <translation>    文档。</translation>
    </message>
    <message>
        <source>2. Make sure your web browser is not configured to access the Internet</source>
        <translation>2. 确保 Web 浏览器没有配置为通过代理服务器访问 Internet。</translation>
    </message>
    <message>
        <source>    via a proxy server. To do this in Internet Explorer, click Tools, click </source>
        <translation>    在 Internet Explorer 中，单击“工具”，然后单击</translation>
    </message>
    <message>
        <source>    Internet Options. Click the Connections tab. Click the LAN Settings</source>
        <translation>    “Internet 选项”。单击“连接”选项卡，然后单击“局域网设置”</translation>
    </message>
    <message>
        <source>    button. Make sure all boxes are unchecked.</source>
        <translation>    按钮。确保所有复选框都未选中。</translation>
    </message>
    <message>
        <source>3. Unplug the power cable from the rear of the router. Wait 5 seconds.</source>
        <translation>3. 从路由器背面拔下电源线，等待 5 秒钟。</translation>
    </message>
    <message>
        <source>    Plug the power cable back in.</source>
        <translation>    重新插上电源线。</translation>
    </message>
    <message>
        <source>4. If you are connected by a wireless network, then make sure that you</source>
        <translation>4. 如果通过无线网络连接，请确保计算机与 Tavo</translation>
    </message>
    <message>
        <source>    have the same SSID (network name) on your computer and the Tavo</source>
        <translation>    Wavecastor 6851 宽带路由器使用相同的 SSID（网络名称）。</translation>
    </message>
    <message>
        <source>    Wavecastor 6851 Broadband Router. The default SSID(network name)</source>
        <translation>    默认 SSID（网络名称）为</translation>
    </message>
    <message>
        <source>     is wireless (the name is case sensitive).</source>
        <translation>     wireless（名称区分大小写）。</translation>
    </message>
    <message>
        <source>Tips to recover from not being connected to Internet.</source>
        <translation>无法连接到 Internet 时的解决方法。</translation>
    </message>
    <message>
        <source>1. Check the connection between the router and the cable/DSL </source>
        <translation>1. 检查路由器与线缆/DSL 调制解调器之间的连接，</translation>
    </message>
    <message>
        <source>    modem to make sure it is properly connected.</source>
        <translation>    确保连接正确。</translation>
    </message>
    <message>
        <source>2. Double-check the information you entered in the cable/DSL</source>
        <translation>2. 仔细检查您在线缆/DSL 设置中输入的</translation>
    </message>
    <message>
        <source>    settings.</source>
        <translation>    信息。</translation>
    </message>
    <message>
        <source>3. Unplug the power cable from the rear of the cable/DSL modem.</source>
        <translation>3. 从线缆/DSL 调制解调器背面拔下电源线。</translation>
    </message>
    <message>
        <source>    Wait 5 seconds. Plug the power cable back in.</source>
        <translation>    等待 5 秒钟，然后重新插上电源线。</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
</context>
<context>
    <name>Tooltip</name>
    <message>
        <source>Router : %1
ISP : %2
Network name : %3</source>
        <extracomment>The tooltip when the icon first shows. %1 is the router&apos;s status, %2 the Internet&apos;s, %3 the wireless network name. The whole tip is cut after 63 bytes of UTF-8, so keep it short: what is cut is the network name.</extracomment>
        <translation>路由器：%1
互联网：%2
网络：%3</translation>
    </message>
    <message>
        <source> Router : %1 
 ISP : %2 
 Network name : %3</source>
        <extracomment>The tooltip from then on; as above. The spaces around the line breaks are the English text&apos;s own and need not be kept.</extracomment>
        <translation>路由器：%1
互联网：%2
网络：%3</translation>
    </message>
</context>
<context>
    <name>TrayMenu</name>
    <message>
        <source>Open</source>
        <translation>打开</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>退出</translation>
    </message>
</context>
</TS>
