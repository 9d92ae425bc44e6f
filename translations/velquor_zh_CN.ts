<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN" sourcelanguage="en_US">
<context>
    <name>AboutVelquor</name>
    <message>
        <source>Apps added in the Last Month</source>
        <translation>上月新增应用</translation>
    </message>
    <message>
        <source>Total apps Supported</source>
        <translation>支持的应用总数</translation>
    </message>
    <message>
        <source>Total Connections This Week</source>
        <translation>本周连接总数</translation>
    </message>
    <message>
        <source>Number of Servers</source>
        <translation>节点数量</translation>
    </message>
    <message>
        <source>About Velquor</source>
        <translation>关于 Velquor</translation>
    </message>
</context>
<context>
    <name>AddAppDrawer</name>
    <message>
        <source>Allow list updated!</source>
        <translation>白名单已更新！</translation>
    </message>
    <message>
        <source>%1 %2 added in allow list.</source>
        <translation>已将 %1 个%2加入白名单。</translation>
    </message>
    <message>
        <source>App</source>
        <translation>应用</translation>
    </message>
    <message>
        <source>Apps</source>
        <translation>应用</translation>
    </message>
    <message>
        <source>Already in the allow list</source>
        <translation>已在白名单中</translation>
    </message>
    <message>
        <source>This app is already in the allow list.</source>
        <translation>该应用已在白名单中。</translation>
    </message>
    <message>
        <source>These apps are already in the allow list.</source>
        <translation>这些应用已在白名单中。</translation>
    </message>
    <message>
        <source>Add app</source>
        <translation>添加应用</translation>
    </message>
    <message>
        <source>Keep your essential apps untouched</source>
        <translation>让你的重要应用不受影响</translation>
    </message>
    <message>
        <source>Running process</source>
        <translation>运行中的进程</translation>
    </message>
    <message>
        <source>Browse file</source>
        <translation>浏览文件</translation>
    </message>
    <message>
        <source>Choose from active processes</source>
        <translation>从运行中的进程中选择</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>搜索</translation>
    </message>
    <message>
        <source>Select an .exe file or drag &amp; drop it here</source>
        <translation>选择 .exe 文件，或将其拖放到此处</translation>
    </message>
    <message>
        <source>Select a program file or drag &amp; drop it here</source>
        <translation>选择程序文件，或将其拖放到此处</translation>
    </message>
    <message>
        <source>Select a program file</source>
        <translation>选择程序文件</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Add to allow list</source>
        <translation>加入白名单</translation>
    </message>
    <message>
        <source>Not a program</source>
        <translation>不是程序</translation>
    </message>
    <message>
        <source>Only .exe files can be added to the allow list.</source>
        <translation>只能将 .exe 文件添加到白名单。</translation>
    </message>
    <message>
        <source>Only program files can be added to the allow list.</source>
        <translation>只能将程序文件添加到白名单。</translation>
    </message>
    <message>
        <source>Allow list not updated</source>
        <translation>允许列表未更新</translation>
    </message>
</context>
<context>
    <name>AdvancedConfigurationPopUp</name>
    <message>
        <source>Use local routes first</source>
        <translation>优先使用本地线路</translation>
    </message>
    <message>
        <source>Velquor will give preference to routes from your location</source>
        <translation>Velquor 将优先使用你所在地区的线路</translation>
    </message>
    <message>
        <source>Prefer IPv6 routes</source>
        <translation>优先使用 IPv6 线路</translation>
    </message>
    <message>
        <source>Velquor will give preference to IPv6 routes</source>
        <translation>Velquor 将优先使用 IPv6 线路</translation>
    </message>
    <message>
        <source>Download from Velquor CDN</source>
        <translation>从 Velquor CDN 下载</translation>
    </message>
    <message>
        <source>Use specific game server</source>
        <translation>使用指定游戏服务器</translation>
    </message>
    <message>
        <source>Routes through bridges</source>
        <translation>经中转节点的线路</translation>
    </message>
    <message>
        <source>TCP Routes</source>
        <translation>TCP 线路</translation>
    </message>
    <message>
        <source>UDP Routes</source>
        <translation>UDP 线路</translation>
    </message>
</context>
<context>
    <name>AmazonServersListModel</name>
    <message>
        <source>US East 1</source>
        <translation>美国东部 1</translation>
    </message>
    <message>
        <source>NA</source>
        <translation>NA</translation>
    </message>
    <message>
        <source>N. Virginia / us-east-1</source>
        <translation>弗吉尼亚北部 / us-east-1</translation>
    </message>
    <message>
        <source>US East 2</source>
        <translation>美国东部 2</translation>
    </message>
    <message>
        <source>Ohio / us-east-2</source>
        <translation>俄亥俄 / us-east-2</translation>
    </message>
    <message>
        <source>US West 1</source>
        <translation>美国西部 1</translation>
    </message>
    <message>
        <source>N. California / us-west-1</source>
        <translation>加利福尼亚北部 / us-west-1</translation>
    </message>
    <message>
        <source>US West 2</source>
        <translation>美国西部 2</translation>
    </message>
    <message>
        <source>Oregon / us-west-2</source>
        <translation>俄勒冈 / us-west-2</translation>
    </message>
    <message>
        <source>Canada</source>
        <translation>加拿大</translation>
    </message>
    <message>
        <source>Central / ca-central-1</source>
        <translation>中部 / ca-central-1</translation>
    </message>
    <message>
        <source>Canada West</source>
        <translation>加拿大西部</translation>
    </message>
    <message>
        <source>Calgary / ca-west-1</source>
        <translation>卡尔加里 / ca-west-1</translation>
    </message>
    <message>
        <source>Mexico</source>
        <translation>墨西哥</translation>
    </message>
    <message>
        <source>Central / mx-central-1</source>
        <translation>中部 / mx-central-1</translation>
    </message>
    <message>
        <source>GovCloud East</source>
        <translation>GovCloud 东部</translation>
    </message>
    <message>
        <source>US-East / us-gov-east-1</source>
        <translation>美国东部 / us-gov-east-1</translation>
    </message>
    <message>
        <source>GovCloud West</source>
        <translation>GovCloud 西部</translation>
    </message>
    <message>
        <source>US-West / us-gov-west-1</source>
        <translation>美国西部 / us-gov-west-1</translation>
    </message>
    <message>
        <source>Europe Central 1</source>
        <translation>欧洲中部 1</translation>
    </message>
    <message>
        <source>EU</source>
        <translation>EU</translation>
    </message>
    <message>
        <source>Frankfurt / eu-central-1</source>
        <translation>法兰克福 / eu-central-1</translation>
    </message>
    <message>
        <source>Europe Central 2</source>
        <translation>欧洲中部 2</translation>
    </message>
    <message>
        <source>Zurich / eu-central-2</source>
        <translation>苏黎世 / eu-central-2</translation>
    </message>
    <message>
        <source>Europe North</source>
        <translation>欧洲北部</translation>
    </message>
    <message>
        <source>Stockholm / eu-north-1</source>
        <translation>斯德哥尔摩 / eu-north-1</translation>
    </message>
    <message>
        <source>Europe South 1</source>
        <translation>欧洲南部 1</translation>
    </message>
    <message>
        <source>Milan / eu-south-1</source>
        <translation>米兰 / eu-south-1</translation>
    </message>
    <message>
        <source>Europe South 2</source>
        <translation>欧洲南部 2</translation>
    </message>
    <message>
        <source>Spain / eu-south-2</source>
        <translation>西班牙 / eu-south-2</translation>
    </message>
    <message>
        <source>Europe West 1</source>
        <translation>欧洲西部 1</translation>
    </message>
    <message>
        <source>Ireland / eu-west-1</source>
        <translation>爱尔兰 / eu-west-1</translation>
    </message>
    <message>
        <source>Europe West 2</source>
        <translation>欧洲西部 2</translation>
    </message>
    <message>
        <source>London / eu-west-2</source>
        <translation>伦敦 / eu-west-2</translation>
    </message>
    <message>
        <source>Europe West 3</source>
        <translation>欧洲西部 3</translation>
    </message>
    <message>
        <source>Paris / eu-west-3</source>
        <translation>巴黎 / eu-west-3</translation>
    </message>
    <message>
        <source>South America</source>
        <translation>南美洲</translation>
    </message>
    <message>
        <source>SA</source>
        <translation>SA</translation>
    </message>
    <message>
        <source>Africa</source>
        <translation>非洲</translation>
    </message>
    <message>
        <source>AF</source>
        <translation>AF</translation>
    </message>
    <message>
        <source>Cape Town / af-south-1</source>
        <translation>开普敦 / af-south-1</translation>
    </message>
    <message>
        <source>Israel</source>
        <translation>以色列</translation>
    </message>
    <message>
        <source>AS</source>
        <translation>AS</translation>
    </message>
    <message>
        <source>Tel Aviv / il-central-1</source>
        <translation>特拉维夫 / il-central-1</translation>
    </message>
    <message>
        <source>Middle East Central</source>
        <translation>中东中部</translation>
    </message>
    <message>
        <source>UAE / me-central-1</source>
        <translation>阿联酋 / me-central-1</translation>
    </message>
    <message>
        <source>Middle East South</source>
        <translation>中东南部</translation>
    </message>
    <message>
        <source>Bahrain / me-south-1</source>
        <translation>巴林 / me-south-1</translation>
    </message>
    <message>
        <source>Asia Pacific E 1</source>
        <translation>亚太东部 1</translation>
    </message>
    <message>
        <source>Hong Kong / ap-east-1</source>
        <translation>香港 / ap-east-1</translation>
    </message>
    <message>
        <source>Asia Pacific E 2</source>
        <translation>亚太东部 2</translation>
    </message>
    <message>
        <source>Taipei / ap-east-2</source>
        <translation>台北 / ap-east-2</translation>
    </message>
    <message>
        <source>Asia Pacific NE 1</source>
        <translation>亚太东北部 1</translation>
    </message>
    <message>
        <source>Tokyo / ap-northeast-1</source>
        <translation>东京 / ap-northeast-1</translation>
    </message>
    <message>
        <source>Asia Pacific NE 2</source>
        <translation>亚太东北部 2</translation>
    </message>
    <message>
        <source>Seoul / ap-northeast-2</source>
        <translation>首尔 / ap-northeast-2</translation>
    </message>
    <message>
        <source>Asia Pacific NE 3</source>
        <translation>亚太东北部 3</translation>
    </message>
    <message>
        <source>Osaka / ap-northeast-3</source>
        <translation>大阪 / ap-northeast-3</translation>
    </message>
    <message>
        <source>Asia Pacific S 1</source>
        <translation>亚太南部 1</translation>
    </message>
    <message>
        <source>Mumbai / ap-south-1</source>
        <translation>孟买 / ap-south-1</translation>
    </message>
    <message>
        <source>Asia Pacific S 2</source>
        <translation>亚太南部 2</translation>
    </message>
    <message>
        <source>Hyderabad / ap-south-2</source>
        <translation>海得拉巴 / ap-south-2</translation>
    </message>
    <message>
        <source>Asia Pacific SE 1</source>
        <translation>亚太东南部 1</translation>
    </message>
    <message>
        <source>Singapore / ap-southeast-1</source>
        <translation>新加坡 / ap-southeast-1</translation>
    </message>
    <message>
        <source>Asia Pacific SE 2</source>
        <translation>亚太东南部 2</translation>
    </message>
    <message>
        <source>Sydney / ap-southeast-2</source>
        <translation>悉尼 / ap-southeast-2</translation>
    </message>
    <message>
        <source>Asia Pacific SE 3</source>
        <translation>亚太东南部 3</translation>
    </message>
    <message>
        <source>Jakarta / ap-southeast-3</source>
        <translation>雅加达 / ap-southeast-3</translation>
    </message>
    <message>
        <source>Asia Pacific SE 4</source>
        <translation>亚太东南部 4</translation>
    </message>
    <message>
        <source>Melbourne / ap-southeast-4</source>
        <translation>墨尔本 / ap-southeast-4</translation>
    </message>
    <message>
        <source>Asia Pacific SE 5</source>
        <translation>亚太东南部 5</translation>
    </message>
    <message>
        <source>Malaysia / ap-southeast-5</source>
        <translation>马来西亚 / ap-southeast-5</translation>
    </message>
    <message>
        <source>Asia Pacific SE 6</source>
        <translation>亚太东南部 6</translation>
    </message>
    <message>
        <source>New Zealand / ap-southeast-6</source>
        <translation>新西兰 / ap-southeast-6</translation>
    </message>
    <message>
        <source>Asia Pacific SE 7</source>
        <translation>亚太东南部 7</translation>
    </message>
    <message>
        <source>Thailand / ap-southeast-7</source>
        <translation>泰国 / ap-southeast-7</translation>
    </message>
</context>
<context>
    <name>AnimationFallingIcons</name>
    <message>
        <source>Launch any application and enjoy</source>
        <translation>启动任意应用，尽情畅玩</translation>
    </message>
    <message>
        <source>When you start any of your optimized apps, you’ll see their data here</source>
        <translation>启动任意已优化的应用后，其数据将显示在这里</translation>
    </message>
</context>
<context>
    <name>AppController</name>
    <message>
        <source>no file was chosen</source>
        <translation>未选择文件</translation>
    </message>
    <message>
        <source>No web browser was found to open the page with. Open this address in a browser by hand:

%1</source>
        <translation>未找到可打开该页面的网页浏览器。请在浏览器中手动打开此地址：

%1</translation>
    </message>
    <message>
        <source>Velquor could not save its settings, so the language stays as it was.</source>
        <translation>Velquor 无法保存其设置，因此语言保持不变。</translation>
    </message>
    <message>
        <source>No survey service is available in this session.</source>
        <translation>此会话中没有可用的调查服务。</translation>
    </message>
</context>
<context>
    <name>AppUpdater</name>
    <message>
        <source>The update folder &quot;%1&quot; cannot be made</source>
        <translation>无法创建更新文件夹“%1”</translation>
    </message>
    <message>
        <source>Update failed</source>
        <translation>更新失败</translation>
    </message>
</context>
<context>
    <name>AppsRegistry</name>
    <message>
        <source>Apps registry error</source>
        <translation>应用数据库错误</translation>
    </message>
</context>
<context>
    <name>BandwidthDrawer</name>
    <message>
        <source>Bandwidth not saved</source>
        <translation>带宽未保存</translation>
    </message>
    <message>
        <source>The bandwidth could not be stored. Check the values and try again.</source>
        <translation>无法保存带宽。请检查数值后重试。</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Ok, start test</source>
        <translation>好的，开始测试</translation>
    </message>
    <message>
        <source>View results</source>
        <translation>查看结果</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>应用</translation>
    </message>
    <message>
        <source>Get ready to test your connection</source>
        <translation>准备测试你的连接</translation>
    </message>
    <message>
        <source>During the test, your internet may experience temporary instability.</source>
        <translation>测试期间，你的网络可能会暂时不稳定。</translation>
    </message>
    <message>
        <source>For more accurate results, pause downloads and avoid using other devices on the network.</source>
        <translation>为获得更准确的结果，请暂停下载，并避免同一网络中的其他设备使用网络。</translation>
    </message>
    <message>
        <source>This test helps us define the best bandwidth to optimize your connection.</source>
        <translation>此测试可帮助我们确定最适合的带宽，以优化你的连接。</translation>
    </message>
    <message>
        <source>Test completed</source>
        <translation>测试完成</translation>
    </message>
    <message>
        <source>Testing your connection...</source>
        <translation>正在测试你的连接……</translation>
    </message>
    <message>
        <source>This is the detected bandwidth for your connection.</source>
        <translation>这是检测到的连接带宽。</translation>
    </message>
    <message>
        <source>Please wait while we measure the maximum bandwidth of your connection.</source>
        <translation>正在测量你的连接的最大带宽，请稍候。</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>下载</translation>
    </message>
    <message>
        <source>Upload</source>
        <translation>上传</translation>
    </message>
    <message>
        <source>Test failed</source>
        <translation>测试失败</translation>
    </message>
    <message>
        <source>It could be a network issue or a temporary error.</source>
        <translation>可能是网络问题或临时错误。</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>重试</translation>
    </message>
    <message>
        <source>Primary network</source>
        <translation>主要网络</translation>
    </message>
    <message>
        <source>Do you want to set it manually?</source>
        <translation>要手动设置吗？</translation>
    </message>
    <message>
        <source>Inaccurate data?</source>
        <translation>数据不准确？</translation>
    </message>
    <message>
        <source>The test failed. You can manually set your download and upload to continue.</source>
        <translation>测试失败。你可以手动设置下载和上传带宽以继续。</translation>
    </message>
    <message>
        <source>You can manually set the download and upload bandwidth for your connection.</source>
        <translation>你可以手动设置连接的下载和上传带宽。</translation>
    </message>
    <message>
        <source>Download (Mbps)</source>
        <translation>下载（Mbps）</translation>
    </message>
    <message>
        <source>Upload (Mbps)</source>
        <translation>上传（Mbps）</translation>
    </message>
    <message>
        <source>Do not enter values higher than your real bandwidth. This may negatively affect prioritization.</source>
        <translation>请勿输入高于实际带宽的数值，否则可能影响优先级调控的效果。</translation>
    </message>
</context>
<context>
    <name>BandwidthMonitorCard</name>
    <message>
        <source>Based on speed test on %1</source>
        <translation>基于 %1 的测速结果</translation>
    </message>
    <message>
        <source>Manually set on %1</source>
        <translation>于 %1 手动设置</translation>
    </message>
    <message>
        <source>Bandwidth monitor</source>
        <translation>带宽监测</translation>
    </message>
    <message>
        <source>Run speed test</source>
        <translation>开始测速</translation>
    </message>
    <message>
        <source>%1 Mbps</source>
        <translation>%1 Mbps</translation>
    </message>
</context>
<context>
    <name>BannerCarousel</name>
    <message>
        <source>Start the tour</source>
        <translation>开始导览</translation>
    </message>
    <message>
        <source>Analyze my network</source>
        <translation>分析我的网络</translation>
    </message>
    <message>
        <source>For you</source>
        <translation>为你推荐</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 / %2</translation>
    </message>
    <message>
        <source>Your first optimized match starts here</source>
        <translation>你的第一场优化对战从这里开始</translation>
    </message>
    <message>
        <source>Find what slows your connection down</source>
        <translation>找出拖慢你连接的原因</translation>
    </message>
</context>
<context>
    <name>CardServerSelection</name>
    <message>
        <source>Recommended</source>
        <translation>推荐</translation>
    </message>
    <message>
        <source>Not Available</source>
        <translation>不可用</translation>
    </message>
    <message>
        <source>This Game does not have automatic server selection.</source>
        <translation>该游戏不支持自动选择服务器。</translation>
    </message>
    <message>
        <source>This Game does not have manual server selection.</source>
        <translation>该游戏不支持手动选择服务器。</translation>
    </message>
    <message>
        <source>This Game does not have community server selection.</source>
        <translation>该游戏不支持选择社区服务器。</translation>
    </message>
    <message>
        <source>This Game does not have this server selection.</source>
        <translation>该游戏不支持此服务器选择方式。</translation>
    </message>
</context>
<context>
    <name>CardsConnectionDelegate</name>
    <message>
        <source>Automatic</source>
        <translation>自动</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>手动</translation>
    </message>
    <message>
        <source>Community Server</source>
        <translation>社区服务器</translation>
    </message>
    <message>
        <source>Choose another server</source>
        <translation>选择其他服务器</translation>
    </message>
    <message>
        <source>Not routed now</source>
        <translation>当前未路由</translation>
    </message>
</context>
<context>
    <name>ClientCore</name>
    <message>
        <source>Velquor %1 is available</source>
        <translation>Velquor %1 已推出</translation>
    </message>
    <message>
        <source>Install it through your system&apos;s software updates.</source>
        <translation>请通过系统的软件更新进行安装。</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>错误</translation>
    </message>
    <message>
        <source>Restart needed</source>
        <translation>需要重启</translation>
    </message>
    <message>
        <source>Please restart the system to use the NDIS driver</source>
        <translation>请重启系统以使用 NDIS 驱动</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>重启</translation>
    </message>
    <message>
        <source>Proxy error</source>
        <translation>代理错误</translation>
    </message>
    <message>
        <source>No packet redirection methods available</source>
        <translation>没有可用的数据包重定向方式</translation>
    </message>
    <message>
        <source>Starting Proxy</source>
        <translation>正在启动代理</translation>
    </message>
    <message>
        <source>Stopping Proxy</source>
        <translation>正在停止代理</translation>
    </message>
    <message>
        <source>Closing Velquor</source>
        <translation>正在关闭 Velquor</translation>
    </message>
    <message>
        <source>Your password has expired. Please log in again and change it.</source>
        <translation>你的密码已过期。请重新登录并修改密码。</translation>
    </message>
    <message>
        <source>Changing Packet Redirection</source>
        <translation>正在切换数据包重定向方式</translation>
    </message>
    <message>
        <source>to %1</source>
        <translation>切换为 %1</translation>
    </message>
    <message>
        <source>Velquor driver is not installed or failed to load. Please reboot your machine and reinstall Velquor, if the error persists, contact our support.</source>
        <translation>Velquor 驱动未安装或加载失败。请重启电脑并重新安装 Velquor；如果问题仍然存在，请联系客服。</translation>
    </message>
    <message>
        <source>Games cannot be routed: %1</source>
        <translation>无法为游戏分配线路：%1</translation>
    </message>
    <message>
        <source>Proxy is inactive</source>
        <translation>代理未运行</translation>
    </message>
    <message>
        <source>Seems that a Firewall is blocking Velquor driver. The packet redirection method will be changed in an attempt to solve the problem.</source>
        <translation>防火墙似乎拦截了 Velquor 驱动。将尝试更换数据包重定向方式来解决此问题。</translation>
    </message>
    <message>
        <source>Firewall blocked Velquor.</source>
        <translation>防火墙拦截了 Velquor。</translation>
    </message>
    <message>
        <source>Please disable Firewall or add Velquor to exceptions. If error persist contact our support.</source>
        <translation>请关闭防火墙，或将 Velquor 添加到例外列表。如果问题仍然存在，请联系客服。</translation>
    </message>
    <message>
        <source>Proxy</source>
        <translation>代理</translation>
    </message>
    <message>
        <source>A bad driver version was detected. Please reinstall Velquor, and if the problem persists, contact our support.</source>
        <translation>检测到驱动版本异常。请重新安装 Velquor；如果问题仍然存在，请联系客服。</translation>
    </message>
    <message>
        <source>Turn off Velquor optimization</source>
        <translation>关闭 Velquor 优化</translation>
    </message>
    <message>
        <source>All active connections will be stopped. You won’t be able to optimize any applications until the toggle is turned back on.</source>
        <translation>所有活动连接都将停止。在重新打开开关之前，你将无法优化任何应用。</translation>
    </message>
    <message>
        <source>Yes, turn off</source>
        <translation>是，关闭</translation>
    </message>
    <message>
        <source>Do you want to continue?</source>
        <translation>要继续吗？</translation>
    </message>
    <message>
        <source>Running: %1 (%2)</source>
        <translation>运行中：%1（%2）</translation>
    </message>
    <message>
        <source>Password needed</source>
        <translation>需要密码</translation>
    </message>
    <message>
        <source>Games are not routed</source>
        <translation>游戏未被路由</translation>
    </message>
    <message>
        <source>Games are routed again</source>
        <translation>游戏已重新路由</translation>
    </message>
    <message>
        <source>Velquor will then close.</source>
        <translation>随后 Velquor 将关闭。</translation>
    </message>
    <message>
        <source>Velquor is signing out.</source>
        <translation>Velquor 正在退出登录。</translation>
    </message>
    <message>
        <source>Velquor has not finished starting yet.</source>
        <translation>Velquor 尚未完成启动。</translation>
    </message>
    <message>
        <source>No event service is available.</source>
        <translation>没有可用的事件服务。</translation>
    </message>
</context>
<context>
    <name>ComboboxRoutes</name>
    <message>
        <source>TCP Protocol</source>
        <translation>TCP 协议</translation>
    </message>
    <message>
        <source>UDP Protocol</source>
        <translation>UDP 协议</translation>
    </message>
    <message>
        <source>The connection-oriented protocol provides reliable communication with many features.</source>
        <translation>面向连接的协议，通信可靠，功能丰富。</translation>
    </message>
    <message>
        <source>Connectionless real-time transport protocol offers faster communication process but poor reliability.</source>
        <translation>无连接的实时传输协议，通信更快，但可靠性较差。</translation>
    </message>
</context>
<context>
    <name>CommunityServerCard</name>
    <message>
        <source>Official website</source>
        <translation>官方网站</translation>
    </message>
    <message>
        <source>Optimize server</source>
        <translation>优化服务器</translation>
    </message>
    <message>
        <source>Configure</source>
        <translation>配置</translation>
    </message>
</context>
<context>
    <name>CommunityServers</name>
    <message>
        <source>All</source>
        <translation>全部</translation>
    </message>
    <message>
        <source>Adventure</source>
        <translation>冒险</translation>
    </message>
    <message>
        <source>Arcade</source>
        <translation>街机</translation>
    </message>
    <message>
        <source>ARPG</source>
        <translation>ARPG</translation>
    </message>
    <message>
        <source>Battle Royale</source>
        <translation>大逃杀</translation>
    </message>
    <message>
        <source>Card</source>
        <translation>卡牌</translation>
    </message>
    <message>
        <source>Co-Op</source>
        <translation>合作</translation>
    </message>
    <message>
        <source>FPS</source>
        <translation>FPS</translation>
    </message>
    <message>
        <source>Fight</source>
        <translation>格斗</translation>
    </message>
    <message>
        <source>Hack and Slash</source>
        <translation>砍杀</translation>
    </message>
    <message>
        <source>Horror</source>
        <translation>恐怖</translation>
    </message>
    <message>
        <source>MMORPG</source>
        <translation>MMORPG</translation>
    </message>
    <message>
        <source>Moba</source>
        <translation>MOBA</translation>
    </message>
    <message>
        <source>Racing</source>
        <translation>竞速</translation>
    </message>
    <message>
        <source>RPG</source>
        <translation>RPG</translation>
    </message>
    <message>
        <source>RTS</source>
        <translation>RTS</translation>
    </message>
    <message>
        <source>Sandbox</source>
        <translation>沙盒</translation>
    </message>
    <message>
        <source>Shooter</source>
        <translation>射击</translation>
    </message>
    <message>
        <source>Simulation</source>
        <translation>模拟</translation>
    </message>
    <message>
        <source>Soulslike</source>
        <translation>类魂</translation>
    </message>
    <message>
        <source>Sport</source>
        <translation>体育</translation>
    </message>
    <message>
        <source>Strategy</source>
        <translation>策略</translation>
    </message>
    <message>
        <source>Survivor</source>
        <translation>生存</translation>
    </message>
    <message>
        <source>Tower Defense</source>
        <translation>塔防</translation>
    </message>
    <message>
        <source>TCG</source>
        <translation>TCG</translation>
    </message>
    <message>
        <source>TPS</source>
        <translation>TPS</translation>
    </message>
    <message>
        <source>Turn</source>
        <translation>回合制</translation>
    </message>
    <message>
        <source>VR</source>
        <translation>VR</translation>
    </message>
    <message>
        <source>Community Servers</source>
        <translation>社区服务器</translation>
    </message>
    <message>
        <source>Want your server here?</source>
        <translation>想让你的服务器出现在这里？</translation>
    </message>
    <message>
        <source>Explore and play</source>
        <translation>探索并畅玩</translation>
    </message>
    <message>
        <source>Play on the best community servers with free Velquor optimization, ensuring better network performance for private games.</source>
        <translation>在最优质的社区服务器上畅玩，免费享受 Velquor 优化，让私服游戏的网络表现更出色。</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>搜索</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>筛选</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>清除</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>完成</translation>
    </message>
    <message>
        <source>Newest</source>
        <translation>最新</translation>
    </message>
    <message>
        <source>Recent</source>
        <translation>最近</translation>
    </message>
    <message>
        <source>Favorites</source>
        <translation>收藏</translation>
    </message>
    <message>
        <source>A-Z</source>
        <translation>A-Z</translation>
    </message>
    <message>
        <source>Z-A</source>
        <translation>Z-A</translation>
    </message>
    <message>
        <source>No results</source>
        <translation>无结果</translation>
    </message>
    <message>
        <source>Nothing matched your search or filters.</source>
        <translation>没有符合搜索或筛选条件的结果。</translation>
    </message>
    <message>
        <source>Explore other options. &lt;a href=&quot;#&quot;&gt;View all games&lt;/a&gt;</source>
        <translation>看看其他选择。&lt;a href=&quot;#&quot;&gt;查看全部游戏&lt;/a&gt;</translation>
    </message>
</context>
<context>
    <name>ComputerRestart</name>
    <message>
        <source>This system offers no way to restart it from here.</source>
        <translation>本系统不提供从此处重启的方法。</translation>
    </message>
    <message>
        <source>There is no system message bus here to reach the login manager (systemd-logind), which restarts the computer.</source>
        <translation>此处没有可用于访问登录管理器（systemd-logind，负责重启电脑）的系统消息总线。</translation>
    </message>
    <message>
        <source>The login manager (systemd-logind), which restarts the computer, is not running.</source>
        <translation>负责重启电脑的登录管理器（systemd-logind）未在运行。</translation>
    </message>
    <message>
        <source>The system did not authorise the restart.</source>
        <translation>系统未授权此次重启。</translation>
    </message>
    <message>
        <source>The system wants an administrator&apos;s password for the restart, and no authentication agent runs to ask for it: restart the computer from the desktop&apos;s menu.</source>
        <translation>系统需要管理员密码才能重启，但没有正在运行的身份验证代理来询问密码：请从桌面菜单重启电脑。</translation>
    </message>
    <message>
        <source>The system did not answer in time; the computer was not restarted.</source>
        <translation>系统未及时响应；电脑没有重启。</translation>
    </message>
    <message>
        <source>The system answered: %1</source>
        <translation>系统的回答：%1</translation>
    </message>
    <message>
        <source>Could not restart computer</source>
        <translation>无法重启电脑</translation>
    </message>
    <message>
        <source>Restarting the computer</source>
        <translation>正在重启电脑</translation>
    </message>
    <message>
        <source>The system may ask for an administrator&apos;s password first.</source>
        <translation>系统可能会先要求输入管理员密码。</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>失败</translation>
    </message>
</context>
<context>
    <name>ConnectionBar</name>
    <message>
        <source>Connections</source>
        <translation>连接</translation>
    </message>
    <message>
        <source>Go to Connections</source>
        <translation>前往连接</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>添加</translation>
    </message>
    <message>
        <source>Games are not routed now</source>
        <translation>游戏当前未被路由</translation>
    </message>
</context>
<context>
    <name>ConnectionDetails</name>
    <message>
        <source>%1 ms</source>
        <translation>%1 ms</translation>
    </message>
    <message>
        <source>%1 connection details</source>
        <translation>%1 连接详情</translation>
    </message>
    <message>
        <source>General status</source>
        <translation>总体状态</translation>
    </message>
    <message>
        <source>Velquor server</source>
        <translation>Velquor 节点</translation>
    </message>
    <message>
        <source>Game server</source>
        <translation>游戏服务器</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>时长</translation>
    </message>
    <message>
        <source>Protocol / Port</source>
        <translation>协议 / 端口</translation>
    </message>
    <message>
        <source>Ping</source>
        <translation>延迟</translation>
    </message>
    <message>
        <source>Last ping</source>
        <translation>最近延迟</translation>
    </message>
    <message>
        <source>Average ping</source>
        <translation>平均延迟</translation>
    </message>
    <message>
        <source>Higher ping</source>
        <translation>最高延迟</translation>
    </message>
    <message>
        <source>Lower ping</source>
        <translation>最低延迟</translation>
    </message>
    <message>
        <source>Data connection</source>
        <translation>数据传输</translation>
    </message>
    <message>
        <source>Bytes sent</source>
        <translation>已发送字节</translation>
    </message>
    <message>
        <source>Bytes received</source>
        <translation>已接收字节</translation>
    </message>
    <message>
        <source>Jitter</source>
        <translation>抖动</translation>
    </message>
    <message>
        <source>Packet loss</source>
        <translation>丢包率</translation>
    </message>
    <message>
        <source>Ping chart</source>
        <translation>延迟图表</translation>
    </message>
    <message>
        <source>Route details</source>
        <translation>线路详情</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>未知</translation>
    </message>
</context>
<context>
    <name>ConnectionHealthCard</name>
    <message>
        <source>Connection health</source>
        <translation>连接健康度</translation>
    </message>
    <message>
        <source>Connection health status</source>
        <translation>连接健康状态</translation>
    </message>
    <message>
        <source>1. Stable – Good connection with minor variations
2. Unstable – Noticeable fluctuations, may affect gameplay
</source>
        <translation>1. 稳定 – 连接良好，仅有轻微波动
2. 不稳定 – 波动明显，可能影响游戏体验
</translation>
    </message>
</context>
<context>
    <name>ConnectionPage</name>
    <message>
        <source>Connections</source>
        <translation>连接</translation>
    </message>
    <message>
        <source>Tutorial</source>
        <translation>教程</translation>
    </message>
    <message>
        <source>ALL SET,</source>
        <translation>一切就绪，</translation>
    </message>
    <message>
        <source>ENJOY!</source>
        <translation>开玩吧！</translation>
    </message>
    <message>
        <source>You configured your first application!</source>
        <translation>你已配置好第一个应用！</translation>
    </message>
    <message>
        <source>Now, all you need is to open the game and enjoy the full experience of Velquor.</source>
        <translation>现在只需打开游戏，尽情体验 Velquor 带来的全部效果。</translation>
    </message>
    <message>
        <source>Add another game</source>
        <translation>添加其他游戏</translation>
    </message>
    <message>
        <source>Enjoy now</source>
        <translation>立即畅玩</translation>
    </message>
    <message>
        <source>Routes applied successfully!</source>
        <translation>线路应用成功！</translation>
    </message>
    <message>
        <source>Start the game and enjoy a stable connection.</source>
        <translation>启动游戏，享受稳定连接。</translation>
    </message>
    <message>
        <source>Games are not routed</source>
        <translation>游戏未被路由</translation>
    </message>
    <message>
        <source>Routes saved, but games are not routed now</source>
        <translation>路由已保存，但游戏当前未被路由</translation>
    </message>
</context>
<context>
    <name>ConnectionsClosed</name>
    <message>
        <source>%1 ms</source>
        <translation>%1 ms</translation>
    </message>
    <message>
        <source>Multi internet enabled</source>
        <translation>多网络已启用</translation>
    </message>
    <message>
        <source>Multi internet inactive</source>
        <translation>多网络未启用</translation>
    </message>
    <message>
        <source>We are using more than one connection simultaneously to optimize your applications, preventing interruptions in your sessions.</source>
        <translation>我们正在同时使用多个网络连接来优化你的应用，避免游戏过程中断线。</translation>
    </message>
    <message>
        <source>Needs attention. Only one interface with active service; Multi internet is currently inactive. You need 2+ interfaces.</source>
        <translation>需要注意：仅有一个网络接口可用，多网络 当前未启用。你需要至少 2 个网络接口。</translation>
    </message>
    <message>
        <source>Connection details</source>
        <translation>连接详情</translation>
    </message>
    <message>
        <source>Application</source>
        <translation>应用</translation>
    </message>
    <message>
        <source>Velquor Server</source>
        <translation>Velquor 节点</translation>
    </message>
    <message>
        <source>Game Server</source>
        <translation>游戏服务器</translation>
    </message>
    <message>
        <source>Protocol</source>
        <translation>协议</translation>
    </message>
    <message>
        <source>Sent</source>
        <translation>已发送</translation>
    </message>
    <message>
        <source>Received</source>
        <translation>已接收</translation>
    </message>
    <message>
        <source>Ping</source>
        <translation>延迟</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>详情</translation>
    </message>
</context>
<context>
    <name>ConnectionsEmptyState</name>
    <message>
        <source>No apps configured</source>
        <translation>尚未配置应用</translation>
    </message>
    <message>
        <source>Add an app to configure an optimized route, improving stability and ping.</source>
        <translation>添加应用并配置优化线路，提升稳定性、降低延迟。</translation>
    </message>
    <message>
        <source>Need help? Run &lt;a href=&quot;#&quot;&gt; Quick Setup &lt;/a&gt;</source>
        <translation>需要帮助？运行&lt;a href=&quot;#&quot;&gt;快速设置&lt;/a&gt;</translation>
    </message>
</context>
<context>
    <name>ConnectionsModel</name>
    <message>
        <source>Unknown</source>
        <translation>未知</translation>
    </message>
</context>
<context>
    <name>ContinentSelection</name>
    <message>
        <source>Where do you want to check the ping?</source>
        <translation>你想在哪里测试延迟？</translation>
    </message>
    <message>
        <source>Select which game and server to analyze. Uncheck any you don&apos;t need, or keep all selected to check all available servers.</source>
        <translation>选择要分析的游戏和服务器。取消勾选不需要的项目，或保持全选以测试所有可用服务器。</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>继续</translation>
    </message>
    <message>
        <source>%1 available server regions</source>
        <translation>%1 个可用区服</translation>
    </message>
    <message>
        <source>Change game</source>
        <translation>更换游戏</translation>
    </message>
    <message>
        <source>Server region</source>
        <translation>区服</translation>
    </message>
    <message>
        <source>Server locations</source>
        <translation>服务器位置</translation>
    </message>
    <message>
        <source>Ping measurement unavailable</source>
        <translation>暂时无法测量延迟</translation>
    </message>
    <message>
        <source>It could be a server issue or a temporary error. Please try again later.</source>
        <translation>可能是服务器问题或临时错误。请稍后重试。</translation>
    </message>
</context>
<context>
    <name>CustomComboboxPingChart</name>
    <message>
        <source>1 min</source>
        <translation>1 分钟</translation>
    </message>
    <message>
        <source>5 min</source>
        <translation>5 分钟</translation>
    </message>
    <message>
        <source>15 min</source>
        <translation>15 分钟</translation>
    </message>
    <message>
        <source>30 min</source>
        <translation>30 分钟</translation>
    </message>
</context>
<context>
    <name>CustomLegend</name>
    <message>
        <source>Actual ping</source>
        <translation>实时延迟</translation>
    </message>
</context>
<context>
    <name>DNSOptimizerTab</name>
    <message>
        <source>This DNS entry refers to the local/Windows DNS and may be cached, so its response time cannot be reliably measured.</source>
        <translation>此 DNS 条目为本地/Windows DNS，结果可能来自缓存，因此无法准确测量其响应时间。</translation>
    </message>
    <message>
        <source>Good</source>
        <translation>良好</translation>
    </message>
    <message>
        <source>Fair</source>
        <translation>一般</translation>
    </message>
    <message>
        <source>Poor</source>
        <translation>较差</translation>
    </message>
    <message>
        <source>Unresponsive</source>
        <translation>无响应</translation>
    </message>
    <message>
        <source>Not measured</source>
        <translation>未测量</translation>
    </message>
    <message>
        <source>%1 ms</source>
        <translation>%1 ms</translation>
    </message>
    <message>
        <source>Default Windows DNS applied!</source>
        <translation>已应用 Windows 默认 DNS！</translation>
    </message>
    <message>
        <source>Your DNS settings have been reset to the Windows default.</source>
        <translation>你的 DNS 设置已恢复为 Windows 默认值。</translation>
    </message>
    <message>
        <source>Refreshing DNS list...</source>
        <translation>正在刷新 DNS 列表……</translation>
    </message>
    <message>
        <source>Testing all DNS servers and updating their ranks.</source>
        <translation>正在测试所有 DNS 服务器并更新排名。</translation>
    </message>
    <message>
        <source>Fastest DNS applied!</source>
        <translation>已应用最快的 DNS！</translation>
    </message>
    <message>
        <source>Your connection is now using the fastest DNS server available.</source>
        <translation>你的连接现在正在使用最快的可用 DNS 服务器。</translation>
    </message>
    <message>
        <source>DNS applied!</source>
        <translation>DNS 已应用！</translation>
    </message>
    <message>
        <source>Your connection is now using the selected DNS server.</source>
        <translation>你的连接现在正在使用所选的 DNS 服务器。</translation>
    </message>
    <message>
        <source>Something went wrong!</source>
        <translation>出错了！</translation>
    </message>
    <message>
        <source>Unable to apply the DNS server. Please try again or contact support.</source>
        <translation>无法应用该 DNS 服务器。请重试或联系客服。</translation>
    </message>
    <message>
        <source>DNS applied to some adapters only</source>
        <translation>DNS 仅应用到了部分网卡</translation>
    </message>
    <message>
        <source>%1 kept their DNS servers. You can reset them to the Windows default.</source>
        <translation>%1 保留了原有的 DNS 服务器。你可以将其恢复为 Windows 默认设置。</translation>
    </message>
    <message>
        <source>Rank DNS servers</source>
        <translation>DNS 服务器排名</translation>
    </message>
    <message>
        <source>DNS response time</source>
        <translation>DNS 响应时间</translation>
    </message>
    <message>
        <source>An efficient DNS speeds up address resolution, leading to faster and more stable connections.</source>
        <translation>高效的 DNS 能加快地址解析，让连接更快、更稳定。</translation>
    </message>
    <message>
        <source>≤ 50 ms</source>
        <translation>≤ 50 ms</translation>
    </message>
    <message>
        <source>51–100 ms</source>
        <translation>51–100 ms</translation>
    </message>
    <message>
        <source>101–200 ms</source>
        <translation>101–200 ms</translation>
    </message>
    <message>
        <source>&gt; 200 ms or no reply</source>
        <translation>&gt; 200 ms 或无响应</translation>
    </message>
    <message>
        <source>Updated at %1</source>
        <translation>更新于 %1</translation>
    </message>
    <message>
        <source>Run test again</source>
        <translation>重新测试</translation>
    </message>
    <message>
        <source>Update DNS analyses</source>
        <translation>更新 DNS 分析</translation>
    </message>
    <message>
        <source>Reset Windows default</source>
        <translation>恢复 Windows 默认</translation>
    </message>
    <message>
        <source>Testing DNS servers</source>
        <translation>正在测试 DNS 服务器</translation>
    </message>
    <message>
        <source>This will only take a few seconds...</source>
        <translation>只需几秒钟……</translation>
    </message>
    <message>
        <source>Unable to complete the DNS test.</source>
        <translation>无法完成 DNS 测试。</translation>
    </message>
    <message>
        <source>Something interrupted the automatic analysis.</source>
        <translation>自动分析被意外中断。</translation>
    </message>
    <message>
        <source>&lt;a href=&apos;#&apos;&gt;Try again&lt;/a&gt; or come back later.</source>
        <translation>&lt;a href=&apos;#&apos;&gt;重试&lt;/a&gt;，或稍后再来。</translation>
    </message>
    <message>
        <source>DNS Optimizer is not supported on IPv6-only networks</source>
        <translation>DNS 优化不支持纯 IPv6 网络</translation>
    </message>
    <message>
        <source>Connect or configure your network to use IPv4 to enable it.</source>
        <translation>请连接或配置支持 IPv4 的网络以启用此功能。</translation>
    </message>
    <message>
        <source>Current</source>
        <translation>当前</translation>
    </message>
    <message>
        <source>Fastest</source>
        <translation>最快</translation>
    </message>
    <message>
        <source>Avg. response</source>
        <translation>平均响应</translation>
    </message>
    <message>
        <source>Choose fastest</source>
        <translation>选择最快</translation>
    </message>
    <message>
        <source>Choose</source>
        <translation>选择</translation>
    </message>
    <message>
        <source>This DNS entry refers to the system&apos;s own DNS and may be cached, so its response time cannot be reliably measured.</source>
        <translation>此 DNS 条目为系统自身的 DNS，结果可能来自缓存，因此无法准确测量其响应时间。</translation>
    </message>
    <message>
        <source>System</source>
        <translation>系统</translation>
    </message>
    <message>
        <source>Default system DNS applied!</source>
        <translation>已应用系统默认 DNS！</translation>
    </message>
    <message>
        <source>Your DNS settings have been reset to the system default.</source>
        <translation>你的 DNS 设置已恢复为系统默认值。</translation>
    </message>
    <message>
        <source>%1 kept their DNS servers. You can reset them to the system default.</source>
        <translation>%1 保留了原有的 DNS 服务器。你可以将其恢复为系统默认设置。</translation>
    </message>
    <message>
        <source>Reset system default</source>
        <translation>恢复系统默认</translation>
    </message>
    <message>
        <source>DNS Optimizer is not available on this system</source>
        <translation>此系统上无法使用 DNS 优化</translation>
    </message>
    <message>
        <source>Changing the DNS servers here needs systemd-resolved, which is not running. Start it, or use your network settings.</source>
        <translation>在此更改 DNS 服务器需要 systemd-resolved，但它没有运行。请启动它，或使用网络设置。</translation>
    </message>
    <message>
        <source>Changing the DNS servers… Your system may ask for an administrator&apos;s password.</source>
        <translation>正在更改 DNS 服务器… 系统可能会要求输入管理员密码。</translation>
    </message>
    <message>
        <source>Reading the DNS settings of your network adapters…</source>
        <translation>正在读取网络适配器的 DNS 设置…</translation>
    </message>
    <message>
        <source>This computer is offline</source>
        <translation>此电脑已离线</translation>
    </message>
    <message>
        <source>Connect it to a network to use the DNS Optimizer.</source>
        <translation>请将其连接到网络以使用 DNS 优化。</translation>
    </message>
</context>
<context>
    <name>DiagnosticInterface</name>
    <message>
        <source>Gateway: %1</source>
        <translation>网关：%1</translation>
    </message>
    <message>
        <source>Cannot find gateway: %1</source>
        <translation>找不到网关：%1</translation>
    </message>
</context>
<context>
    <name>DiagnosticServer</name>
    <message>
        <source>Monitoring started</source>
        <translation>监测已开始</translation>
    </message>
    <message>
        <source>Monitoring stopped</source>
        <translation>监测已停止</translation>
    </message>
    <message>
        <source>Spike detected (%1 ms)</source>
        <translation>检测到延迟突增（%1 ms）</translation>
    </message>
</context>
<context>
    <name>DiagnosticTest</name>
    <message>
        <source>DNS resolution timed out</source>
        <translation>DNS 解析超时</translation>
    </message>
    <message>
        <source>Host %1 lookup failed: %2</source>
        <translation>主机 %1 查询失败：%2</translation>
    </message>
</context>
<context>
    <name>Diagnostics</name>
    <message>
        <source>Real-time monitoring</source>
        <translation>实时监测</translation>
    </message>
    <message>
        <source>Scanner</source>
        <translation>扫描</translation>
    </message>
    <message>
        <source>Ping for games</source>
        <translation>游戏延迟测试</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>工具</translation>
    </message>
    <message>
        <source>Network Analyzer</source>
        <translation>网络分析</translation>
    </message>
    <message>
        <source>Export result</source>
        <translation>导出结果</translation>
    </message>
</context>
<context>
    <name>DiagnosticsController</name>
    <message>
        <source>Velquor could not save its settings, so the change was not applied.</source>
        <translation>Velquor 无法保存其设置，因此未应用此更改。</translation>
    </message>
</context>
<context>
    <name>Diagram</name>
    <message>
        <source>Auto</source>
        <translation>自动</translation>
    </message>
    <message>
        <source>Destination</source>
        <translation>目的地</translation>
    </message>
</context>
<context>
    <name>DiagramPage</name>
    <message>
        <source>Diagram updated successfully.</source>
        <translation>线路图更新成功。</translation>
    </message>
    <message>
        <source>Diagram updated failed. Try again</source>
        <translation>线路图更新失败，请重试</translation>
    </message>
    <message>
        <source>Game route diagram</source>
        <translation>游戏线路图</translation>
    </message>
    <message>
        <source>Refresh diagram</source>
        <translation>刷新线路图</translation>
    </message>
    <message>
        <source>Multi internet inactive</source>
        <translation>多网络未启用</translation>
    </message>
    <message>
        <source>Multi internet enabled</source>
        <translation>多网络已启用</translation>
    </message>
    <message>
        <source>Needs attention. Only one interface with active service; Multi internet is currently inactive. You need 2+ interfaces.</source>
        <translation>需要注意：仅有一个网络接口可用，多网络 当前未启用。你需要至少 2 个网络接口。</translation>
    </message>
    <message>
        <source>We are using more than one connection simultaneously to optimize your applications, preventing interruptions in your sessions.</source>
        <translation>我们正在同时使用多个网络连接来优化你的应用，避免游戏过程中断线。</translation>
    </message>
    <message>
        <source>Estimated ping (%1)</source>
        <translation>预估延迟（%1）</translation>
    </message>
    <message>
        <source>Estimated ping</source>
        <translation>预估延迟</translation>
    </message>
    <message>
        <source>%1 ms</source>
        <translation>%1 ms</translation>
    </message>
</context>
<context>
    <name>DialogQueue</name>
    <message>
        <source>Traffic Shaper disabled</source>
        <translation>流量调控已禁用</translation>
    </message>
    <message>
        <source>We detected that the “Dr.Web” software is installed on your system.</source>
        <translation>我们检测到你的系统中安装了“Dr.Web”软件。</translation>
    </message>
    <message>
        <source>It causes conflicts with Traffic Shaper, so this feature has been automatically disabled to avoid connection issues. Please uninstall “Dr.Web” to continue using Traffic Shaper.</source>
        <translation>该软件与流量调控冲突，为避免连接问题，此功能已自动禁用。请卸载“Dr.Web”以继续使用流量调控。</translation>
    </message>
    <message>
        <source>Got it</source>
        <translation>知道了</translation>
    </message>
    <message>
        <source>Conflict with WinDivert detected!</source>
        <translation>检测到与 WinDivert 冲突！</translation>
    </message>
    <message>
        <source>You are currently using a software that uses &quot;WinDivert&quot; driver. This can potentially disrupt all your connections.</source>
        <translation>你正在使用依赖“WinDivert”驱动的软件，这可能会干扰你的所有连接。</translation>
    </message>
    <message>
        <source>Please disable other software like &quot;GoodbyeDPI&quot; to continue using Velquor in WFP mode. You can also switch to the Legacy NDIS mode, but some Velquor features will not be available.</source>
        <translation>请关闭“GoodbyeDPI”等其他软件，以便继续在 WFP 模式下使用 Velquor。你也可以切换到旧版 NDIS 模式，但部分 Velquor 功能将无法使用。</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Switch to NDIS</source>
        <translation>切换到 NDIS</translation>
    </message>
    <message>
        <source>Connection rules have been updated</source>
        <translation>连接规则已更新</translation>
    </message>
    <message>
        <source>We have updated our network regions for Asia and Oceania.</source>
        <translation>我们更新了亚洲和大洋洲的网络区域。</translation>
    </message>
    <message>
        <source>With the introduction of Oceania existing rules might need to be updated. You currently have connection rules using Asia, do you wish to change it?</source>
        <translation>随着大洋洲区域的加入，现有规则可能需要更新。你当前有使用亚洲区域的连接规则，要更改吗？</translation>
    </message>
    <message>
        <source>Change to Oceania</source>
        <translation>改为大洋洲</translation>
    </message>
    <message>
        <source>Keep Asia</source>
        <translation>保留亚洲</translation>
    </message>
</context>
<context>
    <name>DnsOptimizer</name>
    <message>
        <source>The system refused to change the DNS servers: the change needs an administrator&apos;s authorisation, which was not given.</source>
        <translation>系统拒绝更改 DNS 服务器：此更改需要管理员授权，但未获得授权。</translation>
    </message>
    <message>
        <source>Changing the DNS servers needs an administrator&apos;s password, and nothing on this system could ask for it: no authentication agent of the desktop runs.</source>
        <translation>更改 DNS 服务器需要管理员密码，但此系统上没有任何程序能够询问密码：桌面的身份验证代理未运行。</translation>
    </message>
    <message>
        <source>The system did not answer in time: the administrator&apos;s password was not given.</source>
        <translation>系统未及时响应：未输入管理员密码。</translation>
    </message>
    <message>
        <source>Nothing on this system changes the DNS servers: systemd-resolved does not run.</source>
        <translation>此系统上没有任何程序可更改 DNS 服务器：systemd-resolved 未运行。</translation>
    </message>
    <message>
        <source>The network adapters in use could not be determined, so the DNS servers they use are not known.</source>
        <translation>无法确定正在使用的网络适配器，因此不知道它们使用的 DNS 服务器。</translation>
    </message>
    <message>
        <source>The system did not tell the DNS servers of the network adapters in time: systemd-resolved did not answer.</source>
        <translation>系统未能及时告知网络适配器的 DNS 服务器：systemd-resolved 没有应答。</translation>
    </message>
    <message>
        <source>The system could not tell the DNS servers of some network adapters.</source>
        <translation>系统无法告知部分网络适配器的 DNS 服务器。</translation>
    </message>
    <message>
        <source>Another change of the DNS servers is under way: wait for it to end.</source>
        <translation>另一项 DNS 服务器更改正在进行中：请等待其完成。</translation>
    </message>
    <message>
        <source>The adapters&apos; settings are still being read: try again in a moment.</source>
        <translation>仍在读取适配器的设置：请稍后再试。</translation>
    </message>
    <message>
        <source>No network adapter is connected to an IPv4 network.</source>
        <translation>没有网络适配器连接到 IPv4 网络。</translation>
    </message>
    <message>
        <source>This DNS server is not in the list any more: run the test again.</source>
        <translation>此 DNS 服务器已不在列表中：请重新运行测试。</translation>
    </message>
</context>
<context>
    <name>DnsTest</name>
    <message>
        <source>Cannot determine the system DNS servers</source>
        <translation>无法确定系统的 DNS 服务器</translation>
    </message>
    <message>
        <source>Local Network</source>
        <translation>本地网络</translation>
    </message>
    <message>
        <source>Local DNS server</source>
        <translation>本地 DNS 服务器</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>未知</translation>
    </message>
    <message>
        <source>DNS resolution is not working, check your DNS configuration</source>
        <translation>DNS 解析无法正常工作，请检查 DNS 配置</translation>
    </message>
</context>
<context>
    <name>DynamicCarousel</name>
    <message>
        <source>Play</source>
        <translation>开玩</translation>
    </message>
</context>
<context>
    <name>Error</name>
    <message>
        <source>An error occurred while loading</source>
        <translation>加载时出错</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>重试</translation>
    </message>
</context>
<context>
    <name>EthtoolAdapterEee</name>
    <message>
        <source>The driver of %1 did not switch Energy-Efficient Ethernet: %2</source>
        <translation>%1 的驱动程序未切换节能以太网（EEE）：%2</translation>
    </message>
    <message>
        <source>Switching Energy-Efficient Ethernet of %1 needs administrator rights (CAP_NET_ADMIN)</source>
        <translation>切换 %1 的节能以太网（EEE）需要管理员权限（CAP_NET_ADMIN）</translation>
    </message>
    <message>
        <source>Energy-Efficient Ethernet of %1 was not switched</source>
        <translation>%1 的节能以太网（EEE）未切换</translation>
    </message>
</context>
<context>
    <name>Exceptions</name>
    <message>
        <source>Add exception</source>
        <translation>添加例外</translation>
    </message>
    <message>
        <source>Choose apps to bypass speed limits</source>
        <translation>选择不受限速影响的应用</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>清除</translation>
    </message>
    <message>
        <source>Add App.exe</source>
        <translation>添加 App.exe</translation>
    </message>
    <message>
        <source>No exceptions added</source>
        <translation>尚未添加例外</translation>
    </message>
    <message>
        <source>Add apps to bypass speed restrictions. Data will appear.</source>
        <translation>添加应用以绕过限速，数据将显示在这里。</translation>
    </message>
    <message>
        <source>Unrestricted downloads?</source>
        <translation>想让下载不受限速？</translation>
    </message>
    <message>
        <source>Add App</source>
        <translation>添加应用</translation>
    </message>
    <message>
        <source>Application</source>
        <translation>应用</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>类型</translation>
    </message>
    <message>
        <source>Local</source>
        <translation>位置</translation>
    </message>
    <message>
        <source>Clear Exceptions</source>
        <translation>清除例外</translation>
    </message>
    <message>
        <source>Are you sure you want to clear all exceptions?</source>
        <translation>确定要清除所有例外吗？</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>确认</translation>
    </message>
</context>
<context>
    <name>FTUE</name>
    <message>
        <source>the app</source>
        <translation>该应用</translation>
    </message>
    <message>
        <source>Restart tutorial</source>
        <translation>重新开始教程</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>返回</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>下一步</translation>
    </message>
    <message>
        <source>Exit tutorial</source>
        <translation>退出教程</translation>
    </message>
    <message>
        <source>If you exit now, your progress won’t be saved.</source>
        <translation>如果现在退出，你的进度将不会保存。</translation>
    </message>
    <message>
        <source>Do you want to continue?</source>
        <translation>要继续吗？</translation>
    </message>
    <message>
        <source>Continue tutorial</source>
        <translation>继续教程</translation>
    </message>
    <message>
        <source>Yes, Exit tutorial</source>
        <translation>是，退出教程</translation>
    </message>
</context>
<context>
    <name>FTUEStartModal</name>
    <message>
        <source>Learn how to set up a game.</source>
        <translation>了解如何设置游戏。</translation>
    </message>
    <message>
        <source>This is a route configuration simulation. After completing the tutorial, follow the instructions to set up your game.</source>
        <translation>这是线路配置的模拟演示。完成教程后，请按照说明设置你的游戏。</translation>
    </message>
    <message>
        <source>Skip tutorial</source>
        <translation>跳过教程</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>开始</translation>
    </message>
</context>
<context>
    <name>FTUESteps</name>
    <message>
        <source>Choose the game or app to optimize</source>
        <translation>选择要优化的游戏或应用</translation>
    </message>
    <message>
        <source>Use the search to quickly find the application you want to optimize.</source>
        <translation>使用搜索快速找到你想优化的应用。</translation>
    </message>
    <message>
        <source>Select a region or server for %1</source>
        <translation>为 %1 选择区域或服务器</translation>
    </message>
    <message>
        <source>Click here to open the selection of servers.</source>
        <translation>点击此处打开服务器选择。</translation>
    </message>
    <message>
        <source>You will have the opportunity to choose between Automatic, Manual or Community if available.</source>
        <translation>你可以在自动、手动或社区（如可用）之间进行选择。</translation>
    </message>
    <message>
        <source>Route type selection</source>
        <translation>线路类型选择</translation>
    </message>
    <message>
        <source>Automatic:</source>
        <translation>自动：</translation>
    </message>
    <message>
        <source> dynamically selects the best route for your connection.</source>
        <translation>为你的连接动态选择最佳线路。</translation>
    </message>
    <message>
        <source>Manual:</source>
        <translation>手动：</translation>
    </message>
    <message>
        <source> lets you choose the server yourself.</source>
        <translation>由你自己选择服务器。</translation>
    </message>
    <message>
        <source>Community:</source>
        <translation>社区：</translation>
    </message>
    <message>
        <source> lets you connect through a community server.</source>
        <translation>通过社区服务器进行连接。</translation>
    </message>
    <message>
        <source>Available route types depend on the selected app.</source>
        <translation>可用的线路类型取决于所选应用。</translation>
    </message>
    <message>
        <source>If an option is unavailable or not displayed, it means that route type isn&apos;t supported for this app.</source>
        <translation>如果某个选项不可用或未显示，说明该应用不支持此线路类型。</translation>
    </message>
    <message>
        <source>Choose how to connect</source>
        <translation>选择连接方式</translation>
    </message>
    <message>
        <source> Choose &quot;All regions&quot; when available for the best results, or select your preferred region.</source>
        <translation>如有“全部区域”选项，选择它可获得最佳效果；也可以选择你偏好的区域。</translation>
    </message>
    <message>
        <source> First choose your region, then select the Velquor server you prefer.</source>
        <translation>先选择区域，再选择你偏好的 Velquor 节点。</translation>
    </message>
    <message>
        <source> Choose a community server from one of our partners to optimize and play.</source>
        <translation>从我们合作伙伴的社区服务器中选择一个，优化后即可开玩。</translation>
    </message>
    <message>
        <source>For best results, choose the destination server for your game (and not necessarily the one closest to your home) with the lowest latency available.</source>
        <translation>为获得最佳效果，请选择延迟最低的游戏目标服务器（不一定是离你家最近的那个）。</translation>
    </message>
    <message>
        <source>Advanced options</source>
        <translation>高级选项</translation>
    </message>
    <message>
        <source>Redirect login:</source>
        <translation>登录重定向：</translation>
    </message>
    <message>
        <source> When you turn this on, Velquor sends your login through our servers. Note: Not every game has this option available.</source>
        <translation>开启后，Velquor 会通过我们的服务器转发你的登录流量。注意：并非所有游戏都提供此选项。</translation>
    </message>
    <message>
        <source>Re-optimize:</source>
        <translation>重新优化：</translation>
    </message>
    <message>
        <source> This refreshes your game routes, but you might lose connection for a moment.</source>
        <translation>刷新你的游戏线路，但连接可能会短暂中断。</translation>
    </message>
    <message>
        <source>Advanced settings:</source>
        <translation>高级设置：</translation>
    </message>
    <message>
        <source> Here you can tweak more options for your connection, like prioritizing local routes.</source>
        <translation>在这里可以调整更多连接选项，例如优先使用本地线路。</translation>
    </message>
    <message>
        <source>Use these features only if you’re familiar with network settings or if you’re having trouble connecting to the game lobby.</source>
        <translation>仅在你熟悉网络设置，或无法连接到游戏大厅时使用这些功能。</translation>
    </message>
    <message>
        <source>Ready to optimize</source>
        <translation>准备优化</translation>
    </message>
    <message>
        <source>Now click &quot;Apply routes&quot; to optimize your connection.</source>
        <translation>现在点击“应用线路”来优化你的连接。</translation>
    </message>
</context>
<context>
    <name>FileDownloader</name>
    <message>
        <source>File &quot;%1&quot; cannot be written: %2</source>
        <translation>无法写入文件“%1”：%2</translation>
    </message>
    <message>
        <source>Network error %1: %2</source>
        <translation>网络错误 %1：%2</translation>
    </message>
</context>
<context>
    <name>FlowFilterPath</name>
    <message>
        <source>%1 Velquor is taking a new helper up.</source>
        <translation>%1 Velquor 正在启动新的辅助进程。</translation>
    </message>
    <message>
        <source>A new helper has taken over: the routed games&apos; flows go through the bridges again, except a TCP connection a game opened while no helper ran, which stays direct until the game connects again.</source>
        <translation>新的辅助进程已接管：已加速游戏的流量将重新经过中转节点，但游戏在没有辅助进程运行期间打开的 TCP 连接除外，它将保持直连，直到游戏重新连接。</translation>
    </message>
</context>
<context>
    <name>FullscreenMessageModal</name>
    <message>
        <source>This message its no longer available.</source>
        <translation>此消息已不可用。</translation>
    </message>
    <message>
        <source>We couldn&apos;t load this message right now.</source>
        <translation>暂时无法加载此消息。</translation>
    </message>
    <message>
        <source>Oops, something went wrong...</source>
        <translation>哎呀，出了点问题……</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 / %2</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
</context>
<context>
    <name>GamePage</name>
    <message>
        <source>Choose a region or server</source>
        <translation>选择区域或服务器</translation>
    </message>
    <message>
        <source>Routes could not be applied</source>
        <translation>无法应用线路</translation>
    </message>
    <message>
        <source>Routes applied successfully!</source>
        <translation>线路应用成功！</translation>
    </message>
    <message>
        <source>Start the game and enjoy a stable connection.</source>
        <translation>启动游戏，享受稳定连接。</translation>
    </message>
    <message>
        <source>Settings reset successfully.</source>
        <translation>设置已成功重置。</translation>
    </message>
    <message>
        <source>Routes disabled successfully.</source>
        <translation>线路已成功禁用。</translation>
    </message>
    <message>
        <source>Reset settings</source>
        <translation>重置设置</translation>
    </message>
    <message>
        <source>Apply routes</source>
        <translation>应用线路</translation>
    </message>
    <message>
        <source>Choose a region or server first.</source>
        <translation>请先选择区域或服务器。</translation>
    </message>
    <message>
        <source>Server</source>
        <translation>服务器</translation>
    </message>
    <message>
        <source>Choose the continent or region closest to the game server for best performance.</source>
        <translation>选择离游戏服务器最近的大洲或区域，以获得最佳表现。</translation>
    </message>
    <message>
        <source>Show connection and hardware performance data</source>
        <translation>显示连接与硬件性能数据</translation>
    </message>
    <message>
        <source>Activate the Game overlay to display real-time ping and hardware performance stats directly on your screen while gaming. Keep track of your connection speed and system usage without leaving the game.</source>
        <translation>开启游戏内覆盖，在游戏时直接在屏幕上显示实时延迟和硬件性能数据。无需离开游戏，即可掌握连接速度和系统占用情况。</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>已暂停</translation>
    </message>
    <message>
        <source>Disables the optimization setting. May cause disconnection.</source>
        <translation>停用优化设置，可能会导致断线。</translation>
    </message>
    <message>
        <source>Server unavailable</source>
        <translation>服务器不可用</translation>
    </message>
    <message>
        <source>Community</source>
        <translation>社区</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>自动</translation>
    </message>
    <message>
        <source>Choose another server</source>
        <translation>选择其他服务器</translation>
    </message>
    <message>
        <source>Feel free to check out these options later. Click next to proceed.</source>
        <translation>这些选项可以稍后再看。点击“下一步”继续。</translation>
    </message>
    <message>
        <source>Redirect login</source>
        <translation>登录重定向</translation>
    </message>
    <message>
        <source>Re-optimize</source>
        <translation>重新优化</translation>
    </message>
    <message>
        <source>Advanced settings</source>
        <translation>高级设置</translation>
    </message>
    <message>
        <source>Re-optimize all routes</source>
        <translation>重新优化所有线路</translation>
    </message>
    <message>
        <source>Do you really want to optimize all routes again? This action may take a few seconds.</source>
        <translation>确定要重新优化所有线路吗？此操作可能需要几秒钟。</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Yes, re-optimize</source>
        <translation>是，重新优化</translation>
    </message>
    <message>
        <source>Looks like this selected server is taking a break.</source>
        <translation>所选服务器似乎暂时无法使用。</translation>
    </message>
    <message>
        <source>Pick another one to keep gaming smooth.? &lt;a href=&quot;#&quot;&gt; Change server &lt;/a&gt;</source>
        <translation>换一个服务器，继续流畅开玩。&lt;a href=&quot;#&quot;&gt;更换服务器&lt;/a&gt;</translation>
    </message>
    <message>
        <source>No game route yet</source>
        <translation>暂无游戏线路</translation>
    </message>
    <message>
        <source>Select route to improve gameplay. Diagram will appear.</source>
        <translation>选择线路以提升游戏体验，线路图将显示在这里。</translation>
    </message>
    <message>
        <source>Need guidance? &lt;a href=&quot;#&quot;&gt; Tutorial &lt;/a&gt;</source>
        <translation>需要指引？&lt;a href=&quot;#&quot;&gt;教程&lt;/a&gt;</translation>
    </message>
    <message>
        <source>Activate in-game overlay</source>
        <translation>开启游戏内覆盖</translation>
    </message>
    <message>
        <source>To enable this feature, we will need to change some settings for you.</source>
        <translation>要启用此功能，我们需要为你更改一些设置。</translation>
    </message>
    <message>
        <source>This can include:&lt;br&gt; • Turning on &quot;Hardware data monitoring&quot; in &lt;i&gt;General Settings&lt;/i&gt;; and/or&lt;br&gt; • Turn off the &quot;Turn off Windows Performance Counters&quot; setting in &lt;i&gt;System Tweaks&lt;/i&gt;.&lt;br&gt;&lt;br&gt; Otherwise the overlay won&apos;t work.</source>
        <translation>可能包括：&lt;br&gt; • 在&lt;i&gt;通用设置&lt;/i&gt;中开启“硬件数据监测”；和/或&lt;br&gt; • 在&lt;i&gt;系统调校&lt;/i&gt;中关闭“关闭 Windows 性能计数器”设置。&lt;br&gt;&lt;br&gt;否则游戏内覆盖将无法工作。</translation>
    </message>
    <message>
        <source>Restart PC to apply changes</source>
        <translation>重启电脑以应用更改</translation>
    </message>
    <message>
        <source>Apply changes</source>
        <translation>应用更改</translation>
    </message>
    <message>
        <source>Overlay enabled!</source>
        <translation>游戏内覆盖已开启！</translation>
    </message>
    <message>
        <source>Open the game and view the data.</source>
        <translation>打开游戏即可查看数据。</translation>
    </message>
    <message>
        <source>Reset app settings</source>
        <translation>重置应用设置</translation>
    </message>
    <message>
        <source>This will reset the route settings for this application, clearing any applied routes and advanced configurations.</source>
        <translation>这将重置此应用的线路设置，并清除所有已应用的线路和高级配置。</translation>
    </message>
    <message>
        <source>Do you want to continue? </source>
        <translation>要继续吗？</translation>
    </message>
    <message>
        <source>Yes, reset</source>
        <translation>是，重置</translation>
    </message>
    <message>
        <source>Successfully optimized routes.</source>
        <translation>线路优化成功。</translation>
    </message>
    <message>
        <source>Routes cannot be measured</source>
        <translation>无法测量线路</translation>
    </message>
    <message>
        <source>No route found</source>
        <translation>未找到线路</translation>
    </message>
    <message>
        <source>No relay reaches this game&apos;s server right now. Try again later or choose another region.</source>
        <translation>目前没有中转服务器能连通该游戏的服务器。请稍后重试或选择其他区域。</translation>
    </message>
    <message>
        <source>This can include:&lt;br&gt; • Turning on &quot;Hardware data monitoring&quot; in &lt;i&gt;General Settings&lt;/i&gt;; and/or&lt;br&gt; • Turn off the &quot;Turn off performance counters&quot; setting in &lt;i&gt;System Tweaks&lt;/i&gt;.&lt;br&gt;&lt;br&gt; Otherwise the overlay won&apos;t work.</source>
        <translation>可能包括：&lt;br&gt; • 在&lt;i&gt;通用设置&lt;/i&gt;中开启“硬件数据监测”；和/或&lt;br&gt; • 在&lt;i&gt;系统调校&lt;/i&gt;中关闭“关闭性能计数器”设置。&lt;br&gt;&lt;br&gt;否则游戏内覆盖将无法工作。</translation>
    </message>
    <message>
        <source>This turns on &quot;Hardware data monitoring&quot; in &lt;i&gt;General Settings&lt;/i&gt;.&lt;br&gt;&lt;br&gt; Otherwise the overlay won&apos;t work.</source>
        <translation>这将在&lt;i&gt;通用设置&lt;/i&gt;中开启“硬件数据监测”。&lt;br&gt;&lt;br&gt;否则游戏内覆盖将无法工作。</translation>
    </message>
    <message>
        <source>Measuring routes…</source>
        <translation>正在测量线路…</translation>
    </message>
    <message>
        <source>The routes of your choice are being measured: the game is routed once one is found.</source>
        <translation>正在测量所选线路：找到可用线路后，游戏流量即经由该线路。</translation>
    </message>
    <message>
        <source>Re-optimizing…</source>
        <translation>正在重新优化…</translation>
    </message>
    <message>
        <source>Routes saved, but games are not routed now</source>
        <translation>路由已保存，但游戏当前未被路由</translation>
    </message>
    <message>
        <source>Overlay not enabled</source>
        <translation>叠加层未启用</translation>
    </message>
    <message>
        <source>Velquor&apos;s settings could not be written: the hardware data monitoring stays off.</source>
        <translation>无法写入 Velquor 的设置：硬件数据监控保持关闭。</translation>
    </message>
    <message>
        <source>Routes not re-optimized</source>
        <translation>线路未重新优化</translation>
    </message>
    <message>
        <source>Settings reset until Velquor ends</source>
        <translation>设置已重置，直到 Velquor 退出</translation>
    </message>
    <message>
        <source>Routes disabled until Velquor ends</source>
        <translation>路线已停用，直到 Velquor 退出</translation>
    </message>
</context>
<context>
    <name>GamePageController</name>
    <message>
        <source>Auto</source>
        <translation>自动</translation>
    </message>
    <message>
        <source>IPv6 route</source>
        <translation>IPv6 线路</translation>
    </message>
    <message>
        <source>IPv4 route</source>
        <translation>IPv4 线路</translation>
    </message>
    <message>
        <source>This system does not let Velquor send pings (ICMP echo requests), and the service&apos;s ping rule allows no other kind, so no route to the server can be measured. Allow your user to send pings (net.ipv4.ping_group_range), or choose TCP or UDP pings in the settings.</source>
        <translation>此系统不允许 Velquor 发送 ping（ICMP 回显请求），而服务的 ping 规则不允许使用其他类型，因此无法测量到服务器的线路。请允许你的用户发送 ping（net.ipv4.ping_group_range），或在设置中选择 TCP 或 UDP ping。</translation>
    </message>
    <message>
        <source>The game&apos;s page was closed before its routes were measured.</source>
        <translation>在测量路由之前游戏页面已关闭。</translation>
    </message>
    <message>
        <source>Another game was opened before this one&apos;s routes were measured.</source>
        <translation>在测量此游戏的路由之前打开了另一款游戏。</translation>
    </message>
    <message>
        <source>The game&apos;s routing was switched on meanwhile.</source>
        <translation>在此期间游戏的路由已开启。</translation>
    </message>
    <message>
        <source>The game&apos;s routing was switched off meanwhile.</source>
        <translation>在此期间游戏的路由已关闭。</translation>
    </message>
    <message>
        <source>The game&apos;s route choice was changed meanwhile.</source>
        <translation>在此期间游戏的路由选择已更改。</translation>
    </message>
    <message>
        <source>No relay reaches the game&apos;s server right now.</source>
        <translation>目前没有中继能到达游戏服务器。</translation>
    </message>
    <message>
        <source>The Apply was called off.</source>
        <translation>应用已取消。</translation>
    </message>
    <message>
        <source>No game is open on this page.</source>
        <translation>此页面未打开任何游戏。</translation>
    </message>
    <message>
        <source>The community server you chose is no longer offered for this game.</source>
        <translation>您选择的社区服务器已不再为此游戏提供。</translation>
    </message>
    <message>
        <source>The region you chose is not offered for this game.</source>
        <translation>您选择的区域不适用于此游戏。</translation>
    </message>
    <message>
        <source>Automatic routes by continent are not offered for this game.</source>
        <translation>此游戏不提供按大洲的自动路由。</translation>
    </message>
    <message>
        <source>Automatic routes over the whole world are not offered for this game.</source>
        <translation>此游戏不提供全球范围的自动路由。</translation>
    </message>
    <message>
        <source>The server you chose is not offered for this game: choose a server again.</source>
        <translation>您选择的服务器不适用于此游戏：请重新选择服务器。</translation>
    </message>
    <message>
        <source>The routes could not be measured.</source>
        <translation>无法测量线路。</translation>
    </message>
    <message>
        <source>No measurement of the routes could start: the game&apos;s servers are not known yet.</source>
        <translation>无法开始测量线路：尚不知道该游戏的服务器。</translation>
    </message>
    <message>
        <source>The game could not be switched on with this choice: no relay reaches its server now. The game keeps its previous choice.</source>
        <translation>无法以此选择开启游戏：目前没有中转服务器能连通其服务器。游戏保留之前的选择。</translation>
    </message>
    <message>
        <source>The game could not be switched on with this choice. The game keeps its previous choice.</source>
        <translation>无法以此选择开启游戏。游戏保留之前的选择。</translation>
    </message>
    <message>
        <source>Velquor could not save its settings, so this game&apos;s stored route settings come back at its next start.</source>
        <translation>Velquor 无法保存设置，因此该游戏已保存的路线设置会在下次启动时恢复。</translation>
    </message>
    <message>
        <source>Velquor could not save its settings, so the game is not routed at its next start.</source>
        <translation>Velquor 无法保存设置，因此下次启动时该游戏不会被路由。</translation>
    </message>
    <message>
        <source>Velquor could not save its settings, so the game is routed again at its next start.</source>
        <translation>Velquor 无法保存设置，因此下次启动时该游戏会再次被路由。</translation>
    </message>
    <message>
        <source>No relay of the routes shown answered their pings.</source>
        <translation>所示路线的中继均未响应 ping。</translation>
    </message>
</context>
<context>
    <name>GamePageNetworkInterfacesModel</name>
    <message>
        <source>All</source>
        <translation>全部</translation>
    </message>
</context>
<context>
    <name>GameRequestController</name>
    <message>
        <source>Velquor sees the running games and apps only while it is switched on. Switch it on, then open this form again.</source>
        <translation>Velquor 仅在开启时才能看到正在运行的游戏和应用。请先开启，然后重新打开此表单。</translation>
    </message>
    <message>
        <source>The running games and apps could not be listed.</source>
        <translation>无法列出正在运行的游戏和应用。</translation>
    </message>
</context>
<context>
    <name>GameTile</name>
    <message>
        <source>Disable %1</source>
        <translation>禁用 %1</translation>
    </message>
    <message>
        <source>Configure</source>
        <translation>配置</translation>
    </message>
</context>
<context>
    <name>GamesLibrary</name>
    <message>
        <source>Library</source>
        <translation>游戏库</translation>
    </message>
    <message>
        <source>Request game</source>
        <translation>申请添加游戏</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>搜索</translation>
    </message>
    <message>
        <source>No results</source>
        <translation>无结果</translation>
    </message>
    <message>
        <source>We could not find &quot;%1&quot;.</source>
        <translation>找不到“%1”。</translation>
    </message>
    <message>
        <source>Did not find what you wanted? &lt;a href=&quot;#&quot;&gt; Request Game &lt;/a&gt;</source>
        <translation>没找到想要的？&lt;a href=&quot;#&quot;&gt;申请添加游戏&lt;/a&gt;</translation>
    </message>
</context>
<context>
    <name>GamesPingController</name>
    <message>
        <source>A ping test is already running: wait for its end.</source>
        <translation>已有一个 Ping 测试正在进行：请等待其结束。</translation>
    </message>
    <message>
        <source>This game has no servers to ping.</source>
        <translation>此游戏没有可进行 Ping 测试的服务器。</translation>
    </message>
    <message>
        <source>None of this game&apos;s servers on the chosen continents can be pinged.</source>
        <translation>此游戏在所选大洲上的服务器均无法进行 Ping 测试。</translation>
    </message>
    <message>
        <source>None of this game&apos;s servers in the chosen regions can be pinged.</source>
        <translation>此游戏在所选区域中的服务器均无法进行 Ping 测试。</translation>
    </message>
    <message>
        <source>No network interface is up with an address to ping from.</source>
        <translation>没有已启用且带有可用于 Ping 的地址的网络接口。</translation>
    </message>
</context>
<context>
    <name>GamesRepeaterComponent</name>
    <message>
        <source>Library</source>
        <translation>游戏库</translation>
    </message>
    <message>
        <source>%1 results</source>
        <translation>%1 个结果</translation>
    </message>
    <message>
        <source>%1 result</source>
        <translation>%1 个结果</translation>
    </message>
    <message>
        <source>Search for a game</source>
        <translation>搜索游戏</translation>
    </message>
    <message>
        <source>No results</source>
        <translation>无结果</translation>
    </message>
    <message>
        <source>We could not find &quot;%1&quot;. The game may not be available for ping measurement right now.</source>
        <translation>找不到“%1”。该游戏目前可能暂不支持延迟测量。</translation>
    </message>
    <message>
        <source>Ping measurement unavailable</source>
        <translation>暂时无法测量延迟</translation>
    </message>
    <message>
        <source>It could be a server issue or a temporary error. Please try again later.</source>
        <translation>可能是服务器问题或临时错误。请稍后重试。</translation>
    </message>
    <message>
        <source>All programs</source>
        <translation>全部程序</translation>
    </message>
    <message>
        <source>Games</source>
        <translation>游戏</translation>
    </message>
    <message>
        <source>Browser</source>
        <translation>浏览器</translation>
    </message>
    <message>
        <source>Voice</source>
        <translation>语音</translation>
    </message>
    <message>
        <source>Launcher</source>
        <translation>启动器</translation>
    </message>
    <message>
        <source>Streaming</source>
        <translation>直播</translation>
    </message>
    <message>
        <source>Emulator</source>
        <translation>模拟器</translation>
    </message>
</context>
<context>
    <name>GaugeChart</name>
    <message>
        <source>%1 Mbps</source>
        <translation>%1 Mbps</translation>
    </message>
    <message>
        <source>- Mbps</source>
        <translation>- Mbps</translation>
    </message>
</context>
<context>
    <name>GeneralSettings</name>
    <message>
        <source>Only a letter (A-Z) or a digit (0-9), alone or with Shift, Ctrl, Alt or Win, can be the shortcut.</source>
        <translation>快捷键只能是一个字母（A-Z）或数字（0-9），可单独使用，也可搭配 Shift、Ctrl、Alt 或 Win。</translation>
    </message>
    <message>
        <source>Restart required</source>
        <translation>需要重启</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>重启</translation>
    </message>
    <message>
        <source>After restarting, the NDIS driver will be activated.</source>
        <translation>重启后，NDIS 驱动将被启用。</translation>
    </message>
    <message>
        <source>Settings reset!</source>
        <translation>设置已重置！</translation>
    </message>
    <message>
        <source>All settings have been reset to default.</source>
        <translation>所有设置已恢复为默认值。</translation>
    </message>
    <message>
        <source>General Settings</source>
        <translation>通用设置</translation>
    </message>
    <message>
        <source>Restarting Proxy</source>
        <translation>正在重启代理</translation>
    </message>
    <message>
        <source>Reset to default</source>
        <translation>恢复默认</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>偏好设置</translation>
    </message>
    <message>
        <source>Language changed</source>
        <translation>语言已更改</translation>
    </message>
    <message>
        <source>Max. (1440 x 810)</source>
        <translation>最大（1440 x 810）</translation>
    </message>
    <message>
        <source>Min. (1080 x 608)</source>
        <translation>最小（1080 x 608）</translation>
    </message>
    <message>
        <source>Window Size changed</source>
        <translation>窗口大小已更改</translation>
    </message>
    <message>
        <source>Application behavior</source>
        <translation>应用行为</translation>
    </message>
    <message>
        <source>Launch on Windows startup</source>
        <translation>开机时自动启动</translation>
    </message>
    <message>
        <source>Velquor starts automatically when you boot up
your PC.</source>
        <translation>电脑开机时
自动启动 Velquor。</translation>
    </message>
    <message>
        <source>Minimize to tray on close</source>
        <translation>关闭时最小化到托盘</translation>
    </message>
    <message>
        <source>Closing the window keeps Velquor running
in the background.</source>
        <translation>关闭窗口后，Velquor 将
在后台继续运行。</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>低</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>中</translation>
    </message>
    <message>
        <source>High</source>
        <translation>高</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>自动</translation>
    </message>
    <message>
        <source>ICMP</source>
        <translation>ICMP</translation>
    </message>
    <message>
        <source>TCP</source>
        <translation>TCP</translation>
    </message>
    <message>
        <source>UDP</source>
        <translation>UDP</translation>
    </message>
    <message>
        <source>UDP/TCP</source>
        <translation>UDP/TCP</translation>
    </message>
    <message>
        <source>IPv4</source>
        <translation>IPv4</translation>
    </message>
    <message>
        <source>IPv4/IPv6</source>
        <translation>IPv4/IPv6</translation>
    </message>
    <message>
        <source>Optimization options</source>
        <translation>优化选项</translation>
    </message>
    <message>
        <source>Real-time optimization</source>
        <translation>实时优化</translation>
    </message>
    <message>
        <source>Monitors your network in real time and automatically
switches routes when a better path is detected.</source>
        <translation>实时监测你的网络，发现更优路径时
自动切换线路。</translation>
    </message>
    <message>
        <source>Smart optimization</source>
        <translation>智能优化</translation>
    </message>
    <message>
        <source>Ignores routes with low performance potential, focusing
only on those that can truly improve your connection.
This makes optimization faster and more efficient.</source>
        <translation>跳过提升潜力较低的线路，只专注于
真正能改善连接的线路，
让优化更快、更高效。</translation>
    </message>
    <message>
        <source>Use dual routes</source>
        <translation>使用双线路</translation>
    </message>
    <message>
        <source>Your connection gains an extra bridge along the way,
allowing you to reach your destination faster and reduce
ping, but this additional hop may increase the chance
of packet loss.</source>
        <translation>为你的连接额外增加一个中转节点，
让数据更快到达目的地并降低
延迟，但多出的这一跳可能会增加
丢包的几率。</translation>
    </message>
    <message>
        <source>Use dual routes enabled!</source>
        <translation>双线路已启用！</translation>
    </message>
    <message>
        <source>Configuration successfully enabled.</source>
        <translation>配置已成功启用。</translation>
    </message>
    <message>
        <source>Use dual routes disabled!</source>
        <translation>双线路已禁用！</translation>
    </message>
    <message>
        <source>Configuration successfully disabled.</source>
        <translation>配置已成功禁用。</translation>
    </message>
    <message>
        <source>Optimization accuracy level</source>
        <translation>优化精度</translation>
    </message>
    <message>
        <source>Higher precision optimization checks more paths
to lock in the best route but can take a bit longer.</source>
        <translation>精度越高，检查的路径越多，
越能锁定最佳线路，但耗时会稍长。</translation>
    </message>
    <message>
        <source>Optimization accuracy level set as %1</source>
        <translation>优化精度已设为%1</translation>
    </message>
    <message>
        <source>Configuration successfully changed.</source>
        <translation>配置已成功更改。</translation>
    </message>
    <message>
        <source>Route analysis protocol</source>
        <translation>线路分析协议</translation>
    </message>
    <message>
        <source>Network protocol</source>
        <translation>网络协议</translation>
    </message>
    <message>
        <source>IP version for route analysis</source>
        <translation>线路分析使用的 IP 版本</translation>
    </message>
    <message>
        <source>IP version</source>
        <translation>IP 版本</translation>
    </message>
    <message>
        <source>Notifications</source>
        <translation>通知</translation>
    </message>
    <message>
        <source>Receive an alert when a connection starts</source>
        <translation>连接开始时提醒我</translation>
    </message>
    <message>
        <source>Get notified when an Velquor connection starts.</source>
        <translation>Velquor 连接开始时通知你。</translation>
    </message>
    <message>
        <source>Receive server unavailable alerts</source>
        <translation>服务器不可用时提醒我</translation>
    </message>
    <message>
        <source>Get notified if your server goes down.</source>
        <translation>服务器不可用时通知你。</translation>
    </message>
    <message>
        <source>Advanced options</source>
        <translation>高级选项</translation>
    </message>
    <message>
        <source>Hardware data monitoring</source>
        <translation>硬件数据监测</translation>
    </message>
    <message>
        <source>Show the PC performance on the home page
(CPU, GPU, RAM).</source>
        <translation>在首页显示电脑性能
（CPU、GPU、RAM）。</translation>
    </message>
    <message>
        <source>Shortcut to restart all connections</source>
        <translation>重启所有连接的快捷键</translation>
    </message>
    <message>
        <source>When you press the shortcut, the connection
will quickly restart.</source>
        <translation>按下快捷键后，
连接将快速重启。</translation>
    </message>
    <message>
        <source>Select a key</source>
        <translation>选择按键</translation>
    </message>
    <message>
        <source>Redirection method</source>
        <translation>重定向方式</translation>
    </message>
    <message>
        <source>Defines how Velquor redirects and optimizes your
network data.

Automatic: Velquor chooses the most suitable method.

WFP: Current method compatible with all features.

NDIS: Legacy method compatible with systems that do not
support WFP. However, it does not support Multi internet
and Traffic Priority features.</source>
        <translation>决定 Velquor 如何重定向并优化你的
网络数据。

自动：由 Velquor 选择最合适的方式。

WFP：当前方式，兼容所有功能。

NDIS：旧版方式，适用于不支持
WFP 的系统，但不支持 多网络
和流量优先级功能。</translation>
    </message>
    <message>
        <source>NDIS (legacy)</source>
        <translation>NDIS（旧版）</translation>
    </message>
    <message>
        <source>WFP</source>
        <translation>WFP</translation>
    </message>
    <message>
        <source>Windows network settings</source>
        <translation>Windows 网络设置</translation>
    </message>
    <message>
        <source>Resets your system&apos;s network settings
to default.</source>
        <translation>将系统的网络设置
恢复为默认值。</translation>
    </message>
    <message>
        <source>Reset network settings</source>
        <translation>重置网络设置</translation>
    </message>
    <message>
        <source>Reset all settings to default</source>
        <translation>将所有设置恢复为默认值</translation>
    </message>
    <message>
        <source>Are you sure you want to reset all settings to default?</source>
        <translation>确定要将所有设置恢复为默认值吗？</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Yes, reset</source>
        <translation>是，重置</translation>
    </message>
    <message>
        <source>Apply shortcut to restart all connections</source>
        <translation>设置重启所有连接的快捷键</translation>
    </message>
    <message>
        <source>Are you sure you want to create a shortcut to quickly restart all Velquor connections?</source>
        <translation>确定要创建快捷键，用于快速重启所有 Velquor 连接吗？</translation>
    </message>
    <message>
        <source>Yes, apply</source>
        <translation>是，应用</translation>
    </message>
    <message>
        <source>Shortcut applied!</source>
        <translation>快捷键已设置！</translation>
    </message>
    <message>
        <source>A shortcut has been created to restart all Velquor connections.</source>
        <translation>已创建用于重启所有 Velquor 连接的快捷键。</translation>
    </message>
    <message>
        <source>Reset Windows network settings</source>
        <translation>重置 Windows 网络设置</translation>
    </message>
    <message>
        <source>Your internet connection will be temporarily restarted to apply these changes. </source>
        <translation>为应用这些更改，你的网络连接将暂时重启。</translation>
    </message>
    <message>
        <source>Do you want to continue?</source>
        <translation>要继续吗？</translation>
    </message>
    <message>
        <source>Reset in progress...</source>
        <translation>正在重置……</translation>
    </message>
    <message>
        <source>We&apos;ll notify you once the reset of your Windows network settings is completed.</source>
        <translation>Windows 网络设置重置完成后，我们会通知你。</translation>
    </message>
    <message>
        <source>The NDIS is currently not installed</source>
        <translation>NDIS 当前未安装</translation>
    </message>
    <message>
        <source>The NDIS is a legacy driver and doesn’t support some features.
We recommend the use of WFP, our modern driver.
Only install the NDIS if you’re having issues with WFP.</source>
        <translation>NDIS 是旧版驱动，不支持部分功能。
我们推荐使用新一代驱动 WFP。
仅在 WFP 出现问题时再安装 NDIS。</translation>
    </message>
    <message>
        <source>Do you want to continue with the NDIS installation?</source>
        <translation>要继续安装 NDIS 吗？</translation>
    </message>
    <message>
        <source>Installing NDIS</source>
        <translation>正在安装 NDIS</translation>
    </message>
    <message>
        <source>Install NDIS</source>
        <translation>安装 NDIS</translation>
    </message>
    <message>
        <source>Something went wrong!</source>
        <translation>出错了！</translation>
    </message>
    <message>
        <source>Unable to install the NDIS driver. Please try again or contact support.</source>
        <translation>无法安装 NDIS 驱动。请重试或联系客服。</translation>
    </message>
    <message>
        <source>Restart your PC to apply the changes</source>
        <translation>重启电脑以应用更改</translation>
    </message>
    <message>
        <source>After restarting, the reset of your Windows network settings will be fully applied.</source>
        <translation>重启后，Windows 网络设置的重置将全部生效。</translation>
    </message>
    <message>
        <source>Unable to reset Windows network settings. Please try again or contact support.</source>
        <translation>无法重置 Windows 网络设置。请重试或联系客服。</translation>
    </message>
    <message>
        <source>Installation successful!</source>
        <translation>安装成功！</translation>
    </message>
    <message>
        <source>You need to restart your PC to use the NDIS driver.</source>
        <translation>你需要重启电脑才能使用 NDIS 驱动。</translation>
    </message>
    <message>
        <source>We&apos;ll notify you once your network settings reset is completed.</source>
        <translation>网络设置重置完成后，我们会通知你。</translation>
    </message>
    <message>
        <source>Launch when you log in</source>
        <translation>登录时自动启动</translation>
    </message>
    <message>
        <source>Velquor starts automatically when you log in
to your desktop.</source>
        <translation>登录桌面时
自动启动 Velquor。</translation>
    </message>
    <message>
        <source>Defines how Velquor redirects and optimizes your
network data.

Automatic: Velquor chooses the most suitable method.

Process routing: Current method compatible with all features.

Packet capture: Legacy method for systems where process
routing is not available. However, it does not support Multi internet
and Traffic Priority features.</source>
        <translation>决定 Velquor 如何重定向并优化你的
网络数据。

自动：由 Velquor 选择最合适的方式。

进程路由：当前方式，兼容所有功能。

数据包捕获：旧版方式，适用于无法使用
进程路由的系统，但不支持 多网络
和流量优先级功能。</translation>
    </message>
    <message>
        <source>Packet capture (legacy)</source>
        <translation>数据包捕获（旧版）</translation>
    </message>
    <message>
        <source>Process routing</source>
        <translation>进程路由</translation>
    </message>
    <message>
        <source>Network settings</source>
        <translation>网络设置</translation>
    </message>
    <message>
        <source>Clears the DNS cache and restarts your
network connections.</source>
        <translation>清除 DNS 缓存并重新启动
你的网络连接。</translation>
    </message>
    <message>
        <source>Network settings reset</source>
        <translation>网络设置已重置</translation>
    </message>
    <message>
        <source>Packet capture is not available here</source>
        <translation>此处无法使用数据包捕获</translation>
    </message>
    <message>
        <source>Packet capture works below the network stack, through TAP devices and raw packet sockets. Opening them takes the CAP_NET_ADMIN and CAP_NET_RAW capabilities, which Velquor, running as your user, does not have.</source>
        <translation>数据包捕获在网络协议栈之下工作，使用 TAP 设备和原始数据包套接字。打开它们需要 CAP_NET_ADMIN 和 CAP_NET_RAW 能力，而以您的用户身份运行的 Velquor 没有这些能力。</translation>
    </message>
    <message>
        <source>Got it</source>
        <translation>知道了</translation>
    </message>
    <message>
        <source>To use it, make the TAP device first (ip tuntap add dev TAP mode tap), then start Velquor with --packet-divert TAP:WIRE as a user who has both capabilities; WIRE is an interface without addresses, such as one end of a veth pair. Process routing works without them.</source>
        <translation>要使用它，请先创建 TAP 设备（ip tuntap add dev TAP mode tap），然后以同时具备这两项能力的用户身份使用 --packet-divert TAP:WIRE 启动 Velquor；WIRE 是没有地址的接口，例如 veth 对的一端。进程路由无需这些能力。</translation>
    </message>
    <message>
        <source>The network settings were not reset</source>
        <translation>网络设置未重置</translation>
    </message>
    <message>
        <source>Not every setting was reset</source>
        <translation>并非所有设置都已重置</translation>
    </message>
    <message>
        <source>These settings keep their values: %1.</source>
        <translation>以下设置保留了原值：%1。</translation>
    </message>
    <message>
        <source>In this Wayland session the shortcut works only while an X11 window, such as most games, has the keyboard. While a native Wayland window has it, the shortcut does nothing.</source>
        <translation>在此 Wayland 会话中，仅当键盘焦点在 X11 窗口（例如大多数游戏）上时快捷键才起作用。当键盘焦点在原生 Wayland 窗口上时，快捷键不起任何作用。</translation>
    </message>
    <message>
        <source>No X server runs in this session to catch the shortcut: it does not work here.</source>
        <translation>此会话中没有运行可捕获快捷键的 X 服务器：快捷键在此无法使用。</translation>
    </message>
    <message>
        <source>Shortcut not available</source>
        <translation>快捷键不可用</translation>
    </message>
    <message>
        <source>No X server runs in this session to catch the shortcut.</source>
        <translation>此会话中没有运行可捕获快捷键的 X 服务器。</translation>
    </message>
    <message>
        <source>It works in X11 windows, such as most games, not in Wayland windows.</source>
        <translation>在 X11 窗口（如大多数游戏）中有效，在 Wayland 窗口中无效。</translation>
    </message>
    <message>
        <source>This setting cannot apply here: this desktop shows no system tray (no tray or status notifier host runs), so closing the window quits Velquor, after asking while games are routed.</source>
        <translation>此设置在此处无法生效：此桌面未显示系统托盘（没有运行托盘或状态通知宿主），因此关闭窗口会退出 Velquor；若有游戏正在路由，会先询问。</translation>
    </message>
    <message>
        <source>Window size not saved</source>
        <translation>窗口大小未保存</translation>
    </message>
    <message>
        <source>Velquor&apos;s settings could not be written: the next start keeps the size stored before.</source>
        <translation>无法写入 Velquor 的设置：下次启动将保留之前存储的大小。</translation>
    </message>
    <message>
        <source>Optimization accuracy level not changed</source>
        <translation>优化精度级别未更改</translation>
    </message>
    <message>
        <source>Velquor&apos;s settings could not be written: the level stays as it was.</source>
        <translation>无法写入 Velquor 的设置：级别保持不变。</translation>
    </message>
    <message>
        <source>Shortcut not applied</source>
        <translation>快捷键未应用</translation>
    </message>
    <message>
        <source>The shortcut could not be set: %1.</source>
        <translation>无法设置快捷键：%1。</translation>
    </message>
    <message>
        <source>The network settings were partly reset</source>
        <translation>网络设置已部分重置</translation>
    </message>
    <message>
        <source>Velquor could not save its settings</source>
        <translation>Velquor 无法保存其设置</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1（%2）</translation>
    </message>
</context>
<context>
    <name>GeneralSettingsController</name>
    <message>
        <source>Beta - WFP driver is not available</source>
        <translation>测试版 - WFP 驱动不可用</translation>
    </message>
    <message>
        <source>Legacy - NDIS driver is not available</source>
        <translation>旧版 - NDIS 驱动不可用</translation>
    </message>
    <message>
        <source>Cannot change packet redirection method</source>
        <translation>无法更改数据包重定向方式</translation>
    </message>
    <message>
        <source>Restart needed</source>
        <translation>需要重启</translation>
    </message>
    <message>
        <source>Please restart the system to use the NDIS driver</source>
        <translation>请重启系统以使用 NDIS 驱动</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>重启</translation>
    </message>
</context>
<context>
    <name>HardwareInfoCard</name>
    <message>
        <source>%1%2MHz</source>
        <translation>%1%2MHz</translation>
    </message>
    <message>
        <source>Use</source>
        <translation>占用</translation>
    </message>
</context>
<context>
    <name>HealthMonitoringPanel</name>
    <message>
        <source>Latency</source>
        <translation>延迟</translation>
    </message>
    <message>
        <source>%1 ms</source>
        <translation>%1 ms</translation>
    </message>
    <message>
        <source>Packet loss</source>
        <translation>丢包率</translation>
    </message>
    <message>
        <source>Jitter</source>
        <translation>抖动</translation>
    </message>
    <message>
        <source>Spikes</source>
        <translation>延迟突增</translation>
    </message>
    <message>
        <source>Connection health</source>
        <translation>连接健康度</translation>
    </message>
    <message>
        <source>Connection health status</source>
        <translation>连接健康状态</translation>
    </message>
    <message>
        <source>1. Stable – metrics are steady and within expected ranges.
2. Unstable – occasional spikes/variations; may affect gameplay.
3. Critical – very high latency/packet loss or frequent drops; severe impact.
4. Unknown – not enough data or internet service is down.
</source>
        <translation>1. 稳定 – 各项指标平稳，处于正常范围内。
2. 不稳定 – 偶有延迟突增或波动，可能影响游戏体验。
3. 严重 – 延迟或丢包极高，或频繁断线，影响严重。
4. 未知 – 数据不足，或网络服务中断。
</translation>
    </message>
</context>
<context>
    <name>Help</name>
    <message>
        <source>Help Center</source>
        <translation>帮助中心</translation>
    </message>
    <message>
        <source>Need help? Get support through the channels below.</source>
        <translation>需要帮助？通过以下渠道获取支持。</translation>
    </message>
    <message>
        <source>FAQ</source>
        <translation>常见问题</translation>
    </message>
    <message>
        <source>Common questions</source>
        <translation>常见问题解答</translation>
    </message>
    <message>
        <source>Chat</source>
        <translation>在线聊天</translation>
    </message>
    <message>
        <source>Talk to support</source>
        <translation>联系客服</translation>
    </message>
    <message>
        <source>Discord</source>
        <translation>Discord</translation>
    </message>
    <message>
        <source>Join the community</source>
        <translation>加入社区</translation>
    </message>
    <message>
        <source>Disconnected?</source>
        <translation>断线了？</translation>
    </message>
    <message>
        <source>Scan with another device to get help.</source>
        <translation>用其他设备扫码获取帮助。</translation>
    </message>
</context>
<context>
    <name>HelpCenter</name>
    <message>
        <source>FAQ</source>
        <translation>常见问题</translation>
    </message>
    <message>
        <source>Find answers to common questions and learn how to get the most out of Velquor.</source>
        <translation>查找常见问题的解答，了解如何充分发挥 Velquor 的作用。</translation>
    </message>
    <message>
        <source>Chat</source>
        <translation>在线聊天</translation>
    </message>
    <message>
        <source>Get the assistance you need from our dedicated support team.</source>
        <translation>我们的专属客服团队随时为你提供帮助。</translation>
    </message>
    <message>
        <source>Discord</source>
        <translation>Discord</translation>
    </message>
    <message>
        <source>Join our Discord server for real-time support and assistance from our gaming community.</source>
        <translation>加入我们的 Discord 服务器，获得游戏社区的实时支持与帮助。</translation>
    </message>
    <message>
        <source>Help Center</source>
        <translation>帮助中心</translation>
    </message>
    <message>
        <source>Go to</source>
        <translation>前往</translation>
    </message>
</context>
<context>
    <name>HelperFlowControls</name>
    <message>
        <source>Velquor&apos;s helper is not running: the traffic classes are set again once it runs.</source>
        <translation>Velquor 的辅助进程未在运行：它一运行，流量类别就会重新设置。</translation>
    </message>
    <message>
        <source>The helper could not set up traffic shaping: %1</source>
        <translation>辅助进程无法设置流量整形：%1</translation>
    </message>
    <message>
        <source>The helper could not put a flow into its traffic class: %1</source>
        <translation>辅助进程无法将某个数据流放入其流量类别：%1</translation>
    </message>
    <message>
        <source>The helper could not set a traffic class: %1</source>
        <translation>辅助进程无法设置流量类别：%1</translation>
    </message>
</context>
<context>
    <name>HelperIpWatch</name>
    <message>
        <source>Velquor&apos;s helper (velquor-helper) has ended: they are watched again once a helper runs</source>
        <translation>Velquor 的助手（velquor-helper）已结束：一旦有助手运行，就会重新监视它们</translation>
    </message>
    <message>
        <source>the packets the helper relays cannot be read here</source>
        <translation>此处无法读取助手转发的数据包</translation>
    </message>
    <message>
        <source>only a program with CAP_NET_RAW may read the packets of its connections here, and Velquor&apos;s helper (velquor-helper), which reads those of your own programs for it, is not installed</source>
        <translation>此处只有具备 CAP_NET_RAW 的程序才能读取其连接的数据包，而代其读取你自己程序数据包的 Velquor 助手（velquor-helper）未安装</translation>
    </message>
    <message>
        <source>only a program with CAP_NET_RAW may read the packets of its connections here, and Velquor&apos;s helper (velquor-helper), which reads those of your own programs for it, cannot be reached: %1</source>
        <translation>此处只有具备 CAP_NET_RAW 的程序才能读取其连接的数据包，而无法联系到代其读取你自己程序数据包的 Velquor 助手（velquor-helper）：%1</translation>
    </message>
    <message>
        <source>the helper that runs (velquor-helper) is of an older version that cannot watch them: restart it, or install Velquor&apos;s helper again</source>
        <translation>正在运行的助手（velquor-helper）版本较旧，无法监视它们：请重启它，或重新安装 Velquor 的助手</translation>
    </message>
    <message>
        <source>its answer carried no relay</source>
        <translation>它的回复中没有转发通道</translation>
    </message>
    <message>
        <source>Velquor&apos;s helper (velquor-helper) could not watch them: %1</source>
        <translation>Velquor 的助手（velquor-helper）无法监视它们：%1</translation>
    </message>
</context>
<context>
    <name>HelperLink</name>
    <message>
        <source>the helper&apos;s socket path %1 is too long</source>
        <translation>辅助进程的套接字路径 %1 过长</translation>
    </message>
    <message>
        <source>what listens at %1 is not the helper</source>
        <translation>在 %1 监听的不是辅助进程</translation>
    </message>
    <message>
        <source>enable the helper as a service (%1)</source>
        <translation>将辅助进程启用为服务（%1）</translation>
    </message>
    <message>
        <source>start the helper for your user as root, in a terminal of its own (%1)</source>
        <translation>在单独的终端中以 root 身份为你的用户启动辅助进程（%1）</translation>
    </message>
    <message>
        <source>Routing games on Linux needs velquor-helper, which is not installed next to the program: reinstall Velquor.</source>
        <translation>在 Linux 上为游戏分配线路需要 velquor-helper，但它未与程序一同安装：请重新安装 Velquor。</translation>
    </message>
    <message>
        <source>Starting the helper needs polkit&apos;s pkexec (Debian package &quot;pkexec&quot;), or %1.</source>
        <translation>启动辅助进程需要 polkit 的 pkexec（Debian 软件包“pkexec”），或者%1。</translation>
    </message>
    <message>
        <source>The runtime folder %1 is too long a path for the helper&apos;s socket: start Velquor with a shorter XDG_RUNTIME_DIR.</source>
        <translation>运行时文件夹 %1 的路径对辅助进程的套接字来说过长：请用更短的 XDG_RUNTIME_DIR 启动 Velquor。</translation>
    </message>
    <message>
        <source>pkexec could not be started: %1</source>
        <translation>无法启动 pkexec：%1</translation>
    </message>
    <message>
        <source>Starting the helper needs polkit&apos;s daemon, which is not installed: install the Debian package &quot;polkitd&quot;, or %1.</source>
        <translation>启动辅助进程需要 polkit 的守护进程，但它未安装：请安装 Debian 软件包“polkitd”，或者%1。</translation>
    </message>
    <message>
        <source>The helper ended at once: %1.</source>
        <translation>辅助进程立即退出了：%1。</translation>
    </message>
    <message>
        <source>The authorisation for the helper was refused (the password question was dismissed).</source>
        <translation>辅助进程的授权被拒绝（密码询问被取消）。</translation>
    </message>
    <message>
        <source>Starting the helper needs polkit&apos;s daemon (polkitd), which is not running: start it (systemctl start polkit), or %1.</source>
        <translation>启动辅助进程需要 polkit 的守护进程（polkitd），但它未在运行：请启动它（systemctl start polkit），或者%1。</translation>
    </message>
    <message>
        <source>Starting the helper needs polkit&apos;s daemon (polkitd), which is not running: start it with the system&apos;s message bus (dbus), or %1.</source>
        <translation>启动辅助进程需要 polkit 的守护进程（polkitd），但它未在运行：请随系统消息总线（dbus）一起启动它，或者%1。</translation>
    </message>
    <message>
        <source>No polkit authentication agent could ask for the administrator&apos;s password: start your desktop&apos;s agent, start Velquor from a terminal (polkit asks there), or %1.</source>
        <translation>没有 polkit 认证代理能询问管理员密码：请启动桌面的认证代理，从终端启动 Velquor（polkit 会在那里询问），或者%1。</translation>
    </message>
    <message>
        <source>polkit did not authorise this user to start the helper (wrong password, or no administrator&apos;s rights): ask an administrator to %1.</source>
        <translation>polkit 未授权此用户启动辅助进程（密码错误，或没有管理员权限）：请管理员%1。</translation>
    </message>
    <message>
        <source>The helper ended at once (status %1): see the system log or the output of the terminal that started Velquor.</source>
        <translation>辅助进程立即退出了（状态 %1）：请查看系统日志或启动 Velquor 的终端的输出。</translation>
    </message>
    <message>
        <source>in your desktop&apos;s password window</source>
        <translation>在桌面的密码窗口中</translation>
    </message>
    <message>
        <source>in your desktop&apos;s password window or, where none opens, in the terminal that started Velquor (%1)</source>
        <translation>在桌面的密码窗口中；若没有窗口打开，则在启动 Velquor 的终端中（%1）</translation>
    </message>
    <message>
        <source>The helper&apos;s start was given up: the program ends.</source>
        <translation>已放弃启动辅助进程：程序正在退出。</translation>
    </message>
    <message>
        <source>The system asks for an administrator&apos;s password to start Velquor&apos;s helper (velquor-helper), %1.</source>
        <translation>系统需要管理员密码来启动 Velquor 的辅助进程（velquor-helper），%1。</translation>
    </message>
    <message>
        <source>The helper did not start in time: the system still waits for the administrator&apos;s password, %1. Answer it, then turn Velquor on again.</source>
        <translation>辅助进程未能及时启动：系统仍在等待管理员密码，%1。请先回答，然后重新开启 Velquor。</translation>
    </message>
    <message>
        <source>The helper did not start in time.</source>
        <translation>辅助进程未能及时启动。</translation>
    </message>
    <message>
        <source>The helper is not running at %1 (%2).</source>
        <translation>辅助进程未在 %1 运行（%2）。</translation>
    </message>
    <message>
        <source>The helper running here serves another user.</source>
        <translation>此处运行的辅助进程服务于另一个用户。</translation>
    </message>
    <message>
        <source>Another Velquor of this user is already using the helper.</source>
        <translation>此用户的另一个 Velquor 已在使用辅助进程。</translation>
    </message>
    <message>
        <source>The helper did not answer: %1</source>
        <translation>辅助进程没有应答：%1</translation>
    </message>
    <message>
        <source>This system has no usable cgroup v2 tree (mounted under /sys/fs/cgroup), which routing games needs.</source>
        <translation>此系统没有可用的 cgroup v2 树（挂载于 /sys/fs/cgroup），而为游戏分配线路需要它。</translation>
    </message>
    <message>
        <source>The kernel&apos;s nftables could not be used (Debian package &quot;libnftables1&quot; and a kernel with nf_tables).</source>
        <translation>无法使用内核的 nftables（需要 Debian 软件包“libnftables1”和带 nf_tables 的内核）。</translation>
    </message>
    <message>
        <source>The kernel lacks TPROXY support for nftables (nft_tproxy), which routing games needs.</source>
        <translation>内核缺少 nftables 的 TPROXY 支持（nft_tproxy），而为游戏分配线路需要它。</translation>
    </message>
    <message>
        <source>The policy route for diverted traffic could not be added.</source>
        <translation>无法为转向的流量添加策略路由。</translation>
    </message>
    <message>
        <source>The kernel refused transparent sockets (IP_TRANSPARENT).</source>
        <translation>内核拒绝了透明套接字（IP_TRANSPARENT）。</translation>
    </message>
    <message>
        <source>The kernel&apos;s traffic control (HTB) could not be set up.</source>
        <translation>无法设置内核的流量控制（HTB）。</translation>
    </message>
    <message>
        <source>The kernel lacks IFB devices (module ifb), which limiting downloads needs.</source>
        <translation>内核缺少 IFB 设备（ifb 模块），而限制下载需要它。</translation>
    </message>
    <message>
        <source>No uplink interface (default route) was found to shape.</source>
        <translation>未找到可整形的上行接口（默认路由）。</translation>
    </message>
    <message>
        <source>The kernel runs no socket programs for the helper: a game&apos;s sockets are steered once the game is found.</source>
        <translation>内核不为辅助进程运行套接字程序：游戏的套接字将在找到游戏后再转向。</translation>
    </message>
    <message>
        <source>The kernel lacks process_madvise, which trimming other processes needs.</source>
        <translation>内核缺少 process_madvise，而整理其他进程的内存需要它。</translation>
    </message>
    <message>
        <source>A facility of the system is missing.</source>
        <translation>缺少系统的某项功能。</translation>
    </message>
    <message>
        <source>The helper refused the request.</source>
        <translation>辅助进程拒绝了该请求。</translation>
    </message>
    <message>
        <source>The helper is busy with another request of the same kind.</source>
        <translation>辅助进程正忙于另一个同类请求。</translation>
    </message>
    <message>
        <source>The helper was asked out of order.</source>
        <translation>对辅助进程的请求顺序不对。</translation>
    </message>
    <message>
        <source>The helper did not make what the request names.</source>
        <translation>辅助进程并未创建请求所指的对象。</translation>
    </message>
    <message>
        <source>The kernel refused: %1</source>
        <translation>内核拒绝：%1</translation>
    </message>
    <message>
        <source>The helper does not understand this program&apos;s request: reinstall Velquor.</source>
        <translation>辅助进程无法理解此程序的请求：请重新安装 Velquor。</translation>
    </message>
    <message>
        <source>The helper answered with an unknown status.</source>
        <translation>辅助进程返回了未知状态。</translation>
    </message>
    <message>
        <source>The helper did not answer in time: it may hang.</source>
        <translation>辅助程序未能及时回应：它可能已挂起。</translation>
    </message>
    <message>
        <source>The wait for the helper was called off: the program ends.</source>
        <translation>对辅助程序的等待已取消：程序即将结束。</translation>
    </message>
    <message>
        <source>The helper is not connected: it has ended, or was not started.</source>
        <translation>辅助程序未连接：它已结束，或未被启动。</translation>
    </message>
    <message>
        <source>The helper running here serves only the programs of its own network namespace, and this Velquor runs in another one: start Velquor in the helper&apos;s namespace, or a helper in Velquor&apos;s.</source>
        <translation>此处运行的辅助进程只服务于其自身网络命名空间中的程序，而此 Velquor 运行在另一个命名空间中：请在辅助进程的命名空间中启动 Velquor，或在 Velquor 的命名空间中启动一个辅助进程。</translation>
    </message>
    <message>
        <source>The helper of this make run did not start: %1. %2</source>
        <translation>此次 make run 的辅助进程未能启动：%1。%2</translation>
    </message>
    <message>
        <source>The helper&apos;s start was called off.</source>
        <translation>辅助程序的启动已取消。</translation>
    </message>
    <message>
        <source>The kernel&apos;s packet log for programs (nfnetlink_log) could not be used.</source>
        <translation>无法使用内核面向程序的数据包日志（nfnetlink_log）。</translation>
    </message>
    <message>
        <source>The process %1 is not one of yours: the helper acts only on the processes of the user it serves.</source>
        <translation>进程 %1 不属于您：辅助进程只处理它所服务的用户的进程。</translation>
    </message>
    <message>
        <source>The process %1 has ended.</source>
        <translation>进程 %1 已结束。</translation>
    </message>
    <message>
        <source>The process %1 is no game that Velquor routes: only a routed game is raised above normal priority.</source>
        <translation>进程 %1 不是 Velquor 正在路由的游戏：只有被路由的游戏才会被提升到高于正常的优先级。</translation>
    </message>
    <message>
        <source>No connection of yours has these ends: the helper acts only on your own connections.</source>
        <translation>您没有两端为这些地址的连接：辅助进程只处理您自己的连接。</translation>
    </message>
    <message>
        <source>No socket of yours has this address: the helper acts only on your own sockets.</source>
        <translation>您没有使用此地址的套接字：辅助进程只处理您自己的套接字。</translation>
    </message>
    <message>
        <source>No network interface with the index %1 is here: it may have gone.</source>
        <translation>此处没有索引为 %1 的网络接口：它可能已被移除。</translation>
    </message>
    <message>
        <source>The interface is no physical network adapter but a device that software made (a virtual Ethernet pair, a bridge, a tunnel): the helper changes only the machine&apos;s own adapters.</source>
        <translation>该接口不是物理网络适配器，而是由软件创建的设备（虚拟以太网对、网桥、隧道）：辅助进程只更改本机自己的适配器。</translation>
    </message>
    <message>
        <source>The adapter has no Energy-Efficient Ethernet.</source>
        <translation>该适配器不支持节能以太网（EEE）。</translation>
    </message>
    <message>
        <source>The adapter&apos;s Energy-Efficient Ethernet was switched as often as the helper allows (%1 changes within %2 seconds), since each switch may renegotiate the link for every user of this computer: try again later.</source>
        <translation>该适配器的节能以太网（EEE）切换次数已达辅助进程允许的上限（%2 秒内 %1 次），因为每次切换都可能为这台计算机的所有用户重新协商链路：请稍后再试。</translation>
    </message>
    <message>
        <source>card%1 is no graphics card of the amdgpu driver.</source>
        <translation>card%1 不是 amdgpu 驱动的显卡。</translation>
    </message>
    <message>
        <source>The graphics card does not take this value: the helper writes only values within the card&apos;s own limits.</source>
        <translation>显卡不接受此值：辅助进程只写入显卡自身限制范围内的值。</translation>
    </message>
    <message>
        <source>The system&apos;s prefetch service (Debian&apos;s preload daemon, preload.service) is not installed.</source>
        <translation>系统的预读取服务（Debian 的 preload 守护进程，preload.service）未安装。</translation>
    </message>
    <message>
        <source>The prefetch service was not switched off through Velquor&apos;s helper, so there is nothing to give back: it stays as it is.</source>
        <translation>预读取服务并非通过 Velquor 的助手关闭的，因此没有可恢复的内容：它保持原样。</translation>
    </message>
    <message>
        <source>The helper does this at most %1 times within %2 seconds, since it changes the computer for every user: try again later.</source>
        <translation>辅助进程在 %2 秒内最多执行 %1 次此操作，因为它会为所有用户更改这台计算机：请稍后再试。</translation>
    </message>
    <message>
        <source>The helper keeps at most %1 of these at once.</source>
        <translation>辅助进程同时最多保留 %1 个此类项目。</translation>
    </message>
    <message>
        <source>The system&apos;s tool did not finish within %1 seconds, and the helper ended it.</source>
        <translation>系统工具未在 %1 秒内完成，辅助进程已将其结束。</translation>
    </message>
    <message>
        <source>The helper says: %1</source>
        <translation>辅助进程提示：%1</translation>
    </message>
</context>
<context>
    <name>HelperRequests</name>
    <message>
        <source>%1, which Velquor does not have: its helper (velquor-helper) is not installed.</source>
        <translation>%1，而 Velquor 没有这些权限：它的助手（velquor-helper）未安装。</translation>
    </message>
    <message>
        <source>%1, and Velquor&apos;s helper (velquor-helper) does not run: use this setting&apos;s own switch, which starts the helper (the system asks for an administrator&apos;s password).</source>
        <translation>%1，而 Velquor 的助手（velquor-helper）未在运行：请使用此设置自己的开关，它会启动助手（系统会要求输入管理员密码）。</translation>
    </message>
    <message>
        <source>%1, and the helper that runs (velquor-helper) is of an older version that cannot do it: restart it, or install Velquor&apos;s helper again.</source>
        <translation>%1，而正在运行的助手（velquor-helper）版本较旧，无法执行此操作：请重启它，或重新安装 Velquor 的助手。</translation>
    </message>
    <message>
        <source>%1: Velquor&apos;s helper did not make the change: %2</source>
        <translation>%1：Velquor 的助手未进行更改：%2</translation>
    </message>
    <message>
        <source>Velquor&apos;s helper did not make the change</source>
        <translation>Velquor 的助手未进行更改</translation>
    </message>
</context>
<context>
    <name>HomePage</name>
    <message>
        <source>Hardware Information</source>
        <translation>硬件信息</translation>
    </message>
    <message>
        <source>Go to General Settings</source>
        <translation>前往通用设置</translation>
    </message>
    <message>
        <source>Latest added apps</source>
        <translation>最新添加的应用</translation>
    </message>
</context>
<context>
    <name>ISPModal</name>
    <message>
        <source>You have received a </source>
        <translation>你获得了一件</translation>
    </message>
    <message>
        <source>Rare item!</source>
        <translation>稀有道具！</translation>
    </message>
    <message>
        <source>is with you on the game!</source>
        <translation>与你并肩作战！</translation>
    </message>
    <message>
        <source>Claim</source>
        <translation>领取</translation>
    </message>
    <message>
        <source>Open and find out</source>
        <translation>打开看看</translation>
    </message>
</context>
<context>
    <name>InboxItem</name>
    <message>
        <source>Read</source>
        <translation>已读</translation>
    </message>
    <message>
        <source>Unread</source>
        <translation>未读</translation>
    </message>
</context>
<context>
    <name>InboxPopup</name>
    <message>
        <source>Inbox</source>
        <translation>消息中心</translation>
    </message>
    <message>
        <source>Mark all as read</source>
        <translation>全部标为已读</translation>
    </message>
    <message>
        <source>Updating your messages...</source>
        <translation>正在更新你的消息……</translation>
    </message>
    <message>
        <source>You have no messages yet...</source>
        <translation>你还没有任何消息……</translation>
    </message>
    <message>
        <source>All of our communications will be displayed here</source>
        <translation>我们发送的所有消息都会显示在这里</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
</context>
<context>
    <name>InterfacesPopup</name>
    <message>
        <source>Network priority set!</source>
        <translation>网络优先级已设置！</translation>
    </message>
    <message>
        <source>Your connections have been prioritized as selected. Multi internet is active.</source>
        <translation>已按你的选择设置连接优先级。多网络 已启用。</translation>
    </message>
    <message>
        <source>Failed to set network priority!</source>
        <translation>网络优先级设置失败！</translation>
    </message>
    <message>
        <source>Set network priority order</source>
        <translation>设置网络优先级顺序</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Save changes</source>
        <translation>保存更改</translation>
    </message>
    <message>
        <source>Select a priority for each network.</source>
        <translation>为每个网络选择优先级。</translation>
    </message>
    <message>
        <source>Password needed</source>
        <translation>需要密码</translation>
    </message>
    <message>
        <source>Network priority not set</source>
        <translation>网络优先级未设置</translation>
    </message>
    <message>
        <source>Your networks keep their order.</source>
        <translation>你的网络保持原有顺序。</translation>
    </message>
    <message>
        <source>Not undone: %1</source>
        <translation>未撤销：%1</translation>
    </message>
    <message>
        <source>Part of the new order could not be undone.</source>
        <translation>新顺序的一部分无法撤销。</translation>
    </message>
</context>
<context>
    <name>LastSessionData</name>
    <message>
        <source>Lower ping</source>
        <translation>最低延迟</translation>
    </message>
    <message>
        <source>Average ping</source>
        <translation>平均延迟</translation>
    </message>
    <message>
        <source>Average jitter</source>
        <translation>平均抖动</translation>
    </message>
    <message>
        <source>Packet loss</source>
        <translation>丢包率</translation>
    </message>
    <message>
        <source>Last session data</source>
        <translation>上次会话数据</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>时长</translation>
    </message>
    <message>
        <source>%1 ms</source>
        <translation>%1 ms</translation>
    </message>
    <message>
        <source>No connections yet</source>
        <translation>暂无连接</translation>
    </message>
    <message>
        <source>View data from your last session here and rate its quality.</source>
        <translation>在这里查看上次会话的数据，并为连接质量评分。</translation>
    </message>
    <message>
        <source>Ready to optimize? &lt;a href=&quot;#&quot;&gt; Add connection &lt;/a&gt;</source>
        <translation>准备好优化了吗？&lt;a href=&quot;#&quot;&gt;添加连接&lt;/a&gt;</translation>
    </message>
</context>
<context>
    <name>LimitSlider</name>
    <message>
        <source>Limited to %1 Mbps</source>
        <translation>限速 %1 Mbps</translation>
    </message>
</context>
<context>
    <name>LinuxFlowDivert</name>
    <message>
        <source>The privileged helper velquor-helper has ended, and with it the routing of games.</source>
        <translation>特权辅助程序 velquor-helper 已结束，游戏路由也随之停止。</translation>
    </message>
    <message>
        <source>A new helper could not be started: %1 Velquor tries again in %2 s.</source>
        <translation>无法启动新的辅助程序：%1 Velquor 将在 %2 秒后重试。</translation>
    </message>
    <message>
        <source>A new helper started but refused the routing rules: %1 Velquor tries again.</source>
        <translation>新的辅助程序已启动，但拒绝了路由规则：%1 Velquor 将重试。</translation>
    </message>
    <message>
        <source>A new helper has taken over, but it refused to route %1: %2</source>
        <translation>新的辅助进程已接管，但拒绝加速 %1：%2</translation>
    </message>
</context>
<context>
    <name>LoadingSSOModal</name>
    <message>
        <source>Connecting your %1 account...</source>
        <translation>正在连接你的 %1 账号……</translation>
    </message>
    <message>
        <source>Please continue on your browser to login.</source>
        <translation>请在浏览器中继续登录。</translation>
    </message>
    <message>
        <source>No web browser was found to open the page with. Open this address in a browser by hand:</source>
        <translation>未找到可打开该页面的网页浏览器。请在浏览器中手动打开此地址：</translation>
    </message>
    <message>
        <source>Copy address</source>
        <translation>复制地址</translation>
    </message>
    <message>
        <source>Didn’t open?</source>
        <translation>没有打开？</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>LoadingScreen</name>
    <message>
        <source>North America</source>
        <translation>北美洲</translation>
    </message>
    <message>
        <source>South America</source>
        <translation>南美洲</translation>
    </message>
    <message>
        <source>Europe</source>
        <translation>欧洲</translation>
    </message>
    <message>
        <source>Asia</source>
        <translation>亚洲</translation>
    </message>
    <message>
        <source>Africa</source>
        <translation>非洲</translation>
    </message>
    <message>
        <source>Oceania</source>
        <translation>大洋洲</translation>
    </message>
    <message>
        <source>Analyzing routes</source>
        <translation>正在分析线路</translation>
    </message>
</context>
<context>
    <name>LocationHelper</name>
    <message>
        <source>All Regions</source>
        <translation>全部区域</translation>
    </message>
    <message>
        <source>North America</source>
        <translation>北美洲</translation>
    </message>
    <message>
        <source>South America</source>
        <translation>南美洲</translation>
    </message>
    <message>
        <source>Europe</source>
        <translation>欧洲</translation>
    </message>
    <message>
        <source>Asia</source>
        <translation>亚洲</translation>
    </message>
    <message>
        <source>Africa</source>
        <translation>非洲</translation>
    </message>
    <message>
        <source>Oceania</source>
        <translation>大洋洲</translation>
    </message>
    <message>
        <source>Antarctica</source>
        <translation>南极洲</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>未知</translation>
    </message>
</context>
<context>
    <name>Login</name>
    <message>
        <source>Language changed</source>
        <translation>语言已更改</translation>
    </message>
    <message>
        <source>AN AI-POWERED</source>
        <translation>AI 驱动的</translation>
    </message>
    <message>
        <source>GAME OPTIMIZATION</source>
        <translation>游戏优化</translation>
    </message>
    <message>
        <source>PLATFORM</source>
        <translation>平台</translation>
    </message>
</context>
<context>
    <name>LoginController</name>
    <message>
        <source>Error</source>
        <translation>错误</translation>
    </message>
    <message>
        <source>Unable to get hardware information.</source>
        <translation>无法获取硬件信息。</translation>
    </message>
    <message>
        <source>Logging in</source>
        <translation>正在登录</translation>
    </message>
    <message>
        <source>Loading apps</source>
        <translation>正在加载应用</translation>
    </message>
    <message>
        <source>Loading configuration</source>
        <translation>正在加载配置</translation>
    </message>
    <message>
        <source>Saved login</source>
        <translation>已保存的登录信息</translation>
    </message>
    <message>
        <source>The saved login cannot be read on this computer. Please log in again.</source>
        <translation>无法在此电脑上读取已保存的登录信息。请重新登录。</translation>
    </message>
    <message>
        <source>The login cannot be saved safely on this computer.</source>
        <translation>无法在此电脑上安全地保存登录信息。</translation>
    </message>
    <message>
        <source>Recaptcha verification failed.</source>
        <translation>Recaptcha 验证失败。</translation>
    </message>
    <message>
        <source>Login failed after Recaptcha.</source>
        <translation>Recaptcha 验证后登录失败。</translation>
    </message>
    <message>
        <source>Could not restart login flow</source>
        <translation>无法重新开始登录流程</translation>
    </message>
    <message>
        <source>A new code has been sent to your email.</source>
        <translation>新的验证码已发送到你的邮箱。</translation>
    </message>
    <message>
        <source>Please wait before requesting another code.</source>
        <translation>请稍候再重新获取验证码。</translation>
    </message>
    <message>
        <source>Failed to resend the code. Please try again.</source>
        <translation>验证码重新发送失败，请重试。</translation>
    </message>
    <message>
        <source>Another login is already under way.</source>
        <translation>另一个登录已在进行中。</translation>
    </message>
    <message>
        <source>Velquor is not ready to log in yet: try again in a moment.</source>
        <translation>Velquor 尚未准备好登录：请稍后再试。</translation>
    </message>
    <message>
        <source>No web browser was found to open the page with. Open this address in a browser by hand:

%1</source>
        <translation>未找到可打开该页面的网页浏览器。请在浏览器中手动打开此地址：

%1</translation>
    </message>
</context>
<context>
    <name>LoginFormRect</name>
    <message>
        <source>Login failed.</source>
        <translation>登录失败。</translation>
    </message>
    <message>
        <source>Invalid phone number or password.</source>
        <translation>手机号或密码错误。</translation>
    </message>
    <message>
        <source>Email or password does not match.</source>
        <translation>邮箱或密码不正确。</translation>
    </message>
    <message>
        <source>Email not approved.</source>
        <translation>邮箱未通过验证。</translation>
    </message>
    <message>
        <source>Please login at %1 to activate your account.</source>
        <translation>请前往 %1 登录以激活你的账号。</translation>
    </message>
    <message>
        <source>Phone number confirmation required.</source>
        <translation>需要验证手机号。</translation>
    </message>
    <message>
        <source>Email confirmation required.</source>
        <translation>需要验证邮箱。</translation>
    </message>
    <message>
        <source>Please confirm your phone number.</source>
        <translation>请验证你的手机号。</translation>
    </message>
    <message>
        <source>Please confirm your email.</source>
        <translation>请验证你的邮箱。</translation>
    </message>
    <message>
        <source>This email is already linked with Discord.</source>
        <translation>该邮箱已与 Discord 账号关联。</translation>
    </message>
    <message>
        <source>Please sign in with your Discord account to continue.</source>
        <translation>请使用你的 Discord 账号登录以继续。</translation>
    </message>
    <message>
        <source>This email is already linked with Google.</source>
        <translation>该邮箱已与 Google 账号关联。</translation>
    </message>
    <message>
        <source>Please sign in with your Google account to continue.</source>
        <translation>请使用你的 Google 账号登录以继续。</translation>
    </message>
    <message>
        <source>This email is already linked with Apple.</source>
        <translation>该邮箱已与 Apple 账号关联。</translation>
    </message>
    <message>
        <source>Please sign in with your e-mail and password to continue.</source>
        <translation>请使用邮箱和密码登录以继续。</translation>
    </message>
    <message>
        <source>There was a problem with this login method.</source>
        <translation>此登录方式出现问题。</translation>
    </message>
    <message>
        <source>Please try again using your e-mail and password.</source>
        <translation>请使用邮箱和密码重试。</translation>
    </message>
    <message>
        <source>Access Not Allowed.</source>
        <translation>无访问权限。</translation>
    </message>
    <message>
        <source>You cannot participate in this closed beta test.</source>
        <translation>你无法参加此次封闭测试。</translation>
    </message>
    <message>
        <source>Authentication server changed.</source>
        <translation>验证服务器已更换。</translation>
    </message>
    <message>
        <source>Please re-enter email and password.</source>
        <translation>请重新输入邮箱和密码。</translation>
    </message>
    <message>
        <source>Your password has expired.</source>
        <translation>你的密码已过期。</translation>
    </message>
    <message>
        <source>For better account protection, we ask that you </source>
        <translation>为了更好地保护你的账号，请</translation>
    </message>
    <message>
        <source>reset it now</source>
        <translation>立即重置密码</translation>
    </message>
    <message>
        <source>Security check required.</source>
        <translation>需要进行安全验证。</translation>
    </message>
    <message>
        <source>Please complete the security check to continue.</source>
        <translation>请完成安全验证以继续。</translation>
    </message>
    <message>
        <source>Your account requires a challenge to be solved,</source>
        <translation>你的账号需要完成一项验证，</translation>
    </message>
    <message>
        <source>click here</source>
        <translation>点击这里</translation>
    </message>
    <message>
        <source>Security check failed.</source>
        <translation>安全验证失败。</translation>
    </message>
    <message>
        <source>Recaptcha token is invalid. Please</source>
        <translation>Recaptcha 令牌无效。请</translation>
    </message>
    <message>
        <source>try again</source>
        <translation>重试</translation>
    </message>
    <message>
        <source>Please try again.</source>
        <translation>请重试。</translation>
    </message>
    <message>
        <source>Invalid email.</source>
        <translation>邮箱无效。</translation>
    </message>
    <message>
        <source>Please enter a valid email address.</source>
        <translation>请输入有效的邮箱地址。</translation>
    </message>
    <message>
        <source>Warning.</source>
        <translation>警告。</translation>
    </message>
    <message>
        <source>An unexpected error occurred.</source>
        <translation>发生意外错误。</translation>
    </message>
    <message>
        <source>Too many login attempts.</source>
        <translation>登录尝试次数过多。</translation>
    </message>
    <message>
        <source>Please try again in 3 minutes.</source>
        <translation>请在 3 分钟后重试。</translation>
    </message>
    <message>
        <source>Something went wrong!</source>
        <translation>出错了！</translation>
    </message>
    <message>
        <source>Please try again later. If the issue persists, contact our Support Center </source>
        <translation>请稍后重试。如果问题仍然存在，请联系客服中心：</translation>
    </message>
    <message>
        <source>here</source>
        <translation>点此前往</translation>
    </message>
    <message>
        <source>&lt;font color=&apos;#4083FF&apos;&gt;&lt;style&gt;&lt;b&gt;Your %1 login requires confirmation!&lt;/b&gt;</source>
        <translation>&lt;font color=&apos;#4083FF&apos;&gt;&lt;style&gt;&lt;b&gt;你的 %1 登录需要确认！&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Go to Velquor portal</source>
        <translation>前往 Velquor 门户</translation>
    </message>
    <message>
        <source>Email cannot be empty</source>
        <translation>邮箱不能为空</translation>
    </message>
    <message>
        <source>Please enter a valid Email</source>
        <translation>请输入有效的邮箱</translation>
    </message>
    <message>
        <source>Enter email</source>
        <translation>输入邮箱</translation>
    </message>
    <message>
        <source>Password cannot be empty</source>
        <translation>密码不能为空</translation>
    </message>
    <message>
        <source>Enter password</source>
        <translation>输入密码</translation>
    </message>
    <message>
        <source>Keep me logged in</source>
        <translation>保持登录</translation>
    </message>
    <message>
        <source>Forgot password?</source>
        <translation>忘记密码？</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>登录</translation>
    </message>
    <message>
        <source>Or continue with</source>
        <translation>或使用以下方式继续</translation>
    </message>
    <message>
        <source>Google</source>
        <translation>Google</translation>
    </message>
    <message>
        <source>Discord</source>
        <translation>Discord</translation>
    </message>
    <message>
        <source>Don&apos;t have an account?</source>
        <translation>还没有账号？</translation>
    </message>
    <message>
        <source>Register</source>
        <translation>注册</translation>
    </message>
    <message>
        <source>Signing in with %1 did not complete.</source>
        <translation>使用 %1 登录未完成。</translation>
    </message>
</context>
<context>
    <name>LoginProgress</name>
    <message>
        <source>Looking for updates... </source>
        <translation>正在检查更新……</translation>
    </message>
</context>
<context>
    <name>LogsPopup</name>
    <message>
        <source>Network interface</source>
        <translation>网络接口</translation>
    </message>
    <message>
        <source>Protocol</source>
        <translation>协议</translation>
    </message>
    <message>
        <source>IP address</source>
        <translation>IP 地址</translation>
    </message>
    <message>
        <source>Highest ping</source>
        <translation>最高延迟</translation>
    </message>
    <message>
        <source>Lowest ping</source>
        <translation>最低延迟</translation>
    </message>
    <message>
        <source>Average ping</source>
        <translation>平均延迟</translation>
    </message>
    <message>
        <source>Registered Logs</source>
        <translation>已记录日志</translation>
    </message>
    <message>
        <source>Session data</source>
        <translation>会话数据</translation>
    </message>
    <message>
        <source>Started</source>
        <translation>开始时间</translation>
    </message>
    <message>
        <source>Server</source>
        <translation>服务器</translation>
    </message>
    <message>
        <source>Events</source>
        <translation>事件</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>筛选</translation>
    </message>
    <message>
        <source>Filter by</source>
        <translation>筛选条件</translation>
    </message>
    <message>
        <source>And/or</source>
        <translation>和/或</translation>
    </message>
    <message>
        <source>Packet loss</source>
        <translation>丢包率</translation>
    </message>
    <message>
        <source>Ping successful</source>
        <translation>Ping 成功</translation>
    </message>
    <message>
        <source>Date/time</source>
        <translation>日期/时间</translation>
    </message>
    <message>
        <source>From</source>
        <translation>从</translation>
    </message>
    <message>
        <source>To</source>
        <translation>至</translation>
    </message>
    <message>
        <source>&quot;To&quot; must be after &quot;from&quot;.</source>
        <translation>“至”必须晚于“从”。</translation>
    </message>
    <message>
        <source>Clear all</source>
        <translation>全部清除</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>完成</translation>
    </message>
</context>
<context>
    <name>MTRTool</name>
    <message>
        <source>Ready? &lt;a href=&apos;start&apos;&gt;Start test&lt;/a&gt;</source>
        <translation>准备好了吗？&lt;a href=&apos;start&apos;&gt;开始测试&lt;/a&gt;</translation>
    </message>
    <message>
        <source>Ready? Start test</source>
        <translation>准备好了吗？开始测试</translation>
    </message>
    <message>
        <source>No response from host</source>
        <translation>主机无响应</translation>
    </message>
    <message>
        <source>Unresponsive</source>
        <translation>无响应</translation>
    </message>
    <message>
        <source>High</source>
        <translation>高</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>中</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>低</translation>
    </message>
    <message>
        <source>File saved successfully.</source>
        <translation>文件保存成功。</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>打开</translation>
    </message>
    <message>
        <source>Save MTR results</source>
        <translation>保存 MTR 结果</translation>
    </message>
    <message>
        <source>Text file (*.txt)</source>
        <translation>文本文件 (*.txt)</translation>
    </message>
    <message>
        <source>No MTR test run yet</source>
        <translation>尚未运行 MTR 测试</translation>
    </message>
    <message>
        <source>This feature shows the path your packets are sent through the network.</source>
        <translation>此功能会显示数据包在网络中经过的路径。</translation>
    </message>
    <message>
        <source>Running MTR test</source>
        <translation>正在运行 MTR 测试</translation>
    </message>
    <message>
        <source>Analyzing network hops...</source>
        <translation>正在分析网络跃点……</translation>
    </message>
    <message>
        <source>MTR statistics</source>
        <translation>MTR 统计</translation>
    </message>
    <message>
        <source>Breaks down your connection path step by step, helping you see where ping spikes, packet loss, or instability may be affecting your game.</source>
        <translation>逐跳拆解你的连接路径，帮你找出是哪里的延迟突增、丢包或不稳定在影响你的游戏。</translation>
    </message>
    <message>
        <source>Provider:</source>
        <translation>运营商：</translation>
    </message>
    <message>
        <source>Copy results</source>
        <translation>复制结果</translation>
    </message>
    <message>
        <source>Host</source>
        <translation>主机</translation>
    </message>
    <message>
        <source>Latency</source>
        <translation>延迟</translation>
    </message>
    <message>
        <source>Loss (%)</source>
        <translation>丢包（%）</translation>
    </message>
    <message>
        <source>Sent</source>
        <translation>已发送</translation>
    </message>
    <message>
        <source>Received</source>
        <translation>已接收</translation>
    </message>
    <message>
        <source>Best (ms)</source>
        <translation>最佳（ms）</translation>
    </message>
    <message>
        <source>Average (ms)</source>
        <translation>平均（ms）</translation>
    </message>
    <message>
        <source>Worst (ms)</source>
        <translation>最差（ms）</translation>
    </message>
    <message>
        <source>Last (ms)</source>
        <translation>最近（ms）</translation>
    </message>
    <message>
        <source>File not saved</source>
        <translation>文件未保存</translation>
    </message>
    <message>
        <source>The MTR results could not be saved: %1</source>
        <translation>无法保存 MTR 结果：%1</translation>
    </message>
</context>
<context>
    <name>Main</name>
    <message>
        <source>Restart your computer to apply the changes</source>
        <translation>重启电脑以应用更改</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>重启</translation>
    </message>
    <message>
        <source>After restarting, the changes will be applied.</source>
        <translation>重启后，更改将会生效。</translation>
    </message>
    <message>
        <source>Language changed to </source>
        <translation>语言已切换为 </translation>
    </message>
    <message>
        <source>Restart your game to apply the changes</source>
        <translation>重启游戏以应用更改</translation>
    </message>
    <message>
        <source>After restarting, your Unreal Engine-based games will be boosted.</source>
        <translation>重启后，你基于 Unreal Engine 的游戏将获得加速。</translation>
    </message>
    <message>
        <source>Authenticating your access</source>
        <translation>正在验证你的访问权限</translation>
    </message>
    <message>
        <source>Please wait or proceed without auto-login.</source>
        <translation>请稍候，或在不自动登录的情况下继续。</translation>
    </message>
    <message>
        <source>Multi internet needs attention — inactive status.</source>
        <translation>多网络 需要注意 — 当前未启用。</translation>
    </message>
    <message>
        <source>The %1 interface disconnected; only %2 active interface remains. 

Open Multi internet to check.</source>
        <translation>%1 网络接口已断开，仅剩 %2 个可用接口。

请打开 多网络 查看。</translation>
    </message>
    <message>
        <source>The %1 interface disconnected; only %2 active interface remains. Open Multi internet to check.</source>
        <translation>%1 网络接口已断开，仅剩 %2 个可用接口。请打开 多网络 查看。</translation>
    </message>
    <message>
        <source>Connect to the internet to start the guided tour.</source>
        <translation>请连接网络后再开始新手导览。</translation>
    </message>
    <message>
        <source>Your connection to %1 has been paused — select another server</source>
        <translation>你与 %1 的连接已暂停 — 请选择其他服务器</translation>
    </message>
    <message>
        <source>The server &apos;%1&apos; is currently unavailable. Change the server to keep your connection optimized.</source>
        <translation>服务器“%1”当前不可用。请更换服务器，让连接保持优化状态。</translation>
    </message>
    <message>
        <source>Open Multi internet</source>
        <translation>打开 多网络</translation>
    </message>
    <message>
        <source>No internet connection detected.</source>
        <translation>未检测到网络连接。</translation>
    </message>
    <message>
        <source>Help center</source>
        <translation>帮助中心</translation>
    </message>
    <message>
        <source>Check your connection or contact your internet provider. If your internet is working, please reach out to our support team.</source>
        <translation>请检查你的网络连接或联系网络运营商。如果网络正常，请联系我们的客服团队。</translation>
    </message>
    <message>
        <source>Could not discover network by using all available methods</source>
        <translation>已尝试所有可用方式，仍无法探测网络</translation>
    </message>
    <message>
        <source>Get in touch</source>
        <translation>联系我们</translation>
    </message>
    <message>
        <source>Velquor may work improperly. Please contact the support.</source>
        <translation>Velquor 可能无法正常工作。请联系客服。</translation>
    </message>
    <message>
        <source>Game requested!</source>
        <translation>游戏申请已提交！</translation>
    </message>
    <message>
        <source>We&apos;ll take a look at your request soon.</source>
        <translation>我们会尽快处理你的申请。</translation>
    </message>
    <message>
        <source>Request limit reached</source>
        <translation>已达申请上限</translation>
    </message>
    <message>
        <source>You&apos;ve hit the limit. Try again in 24 hours.</source>
        <translation>你已达到上限。请在 24 小时后重试。</translation>
    </message>
    <message>
        <source>Something went wrong!</source>
        <translation>出错了！</translation>
    </message>
    <message>
        <source>Unable to send the request. Please try again or contact support.</source>
        <translation>无法发送申请。请重试或联系客服。</translation>
    </message>
    <message>
        <source>Restore Window</source>
        <translation>还原窗口</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>退出</translation>
    </message>
    <message>
        <source>Velquor sets your network priority order again: %1</source>
        <translation>Velquor 正在重新设置您的网络优先级顺序：%1</translation>
    </message>
    <message>
        <source>Language not changed</source>
        <translation>语言未更改</translation>
    </message>
    <message>
        <source>Unable to send the request: %1. Please try again or contact support.</source>
        <translation>无法发送申请：%1。请重试或联系客服。</translation>
    </message>
</context>
<context>
    <name>MainCsatPopOver</name>
    <message>
        <source>Feedback sent!</source>
        <translation>反馈已发送！</translation>
    </message>
    <message>
        <source>Thank you for your feedback.</source>
        <translation>感谢你的反馈。</translation>
    </message>
</context>
<context>
    <name>MainDisconnectionWarning</name>
    <message>
        <source>Turn off optimization for %1</source>
        <translation>关闭 %1 的优化</translation>
    </message>
    <message>
        <source>This connection will be stopped. To optimize it again, you’ll need to turn the toggle back on.</source>
        <translation>此连接将被停止。如需再次优化，请重新打开开关。</translation>
    </message>
    <message>
        <source>Do you want to continue?</source>
        <translation>要继续吗？</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Yes, turn off</source>
        <translation>是，关闭</translation>
    </message>
</context>
<context>
    <name>MainGuidedTourModal</name>
    <message>
        <source>Welcome to Velquor</source>
        <translation>欢迎使用 Velquor</translation>
    </message>
    <message>
        <source>Get the lowest ping and zero packet loss in under 60 seconds.
Pick your game and we handle the rest.</source>
        <translation>60 秒内获得最低延迟、零丢包。
选好游戏，剩下的交给我们。</translation>
    </message>
    <message>
        <source>Explore on my own</source>
        <translation>我自己看看</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>开始</translation>
    </message>
</context>
<context>
    <name>MainProxyStartNotice</name>
    <message>
        <source>Password needed</source>
        <translation>需要密码</translation>
    </message>
    <message>
        <source>Call off</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>MainSessionExpiredDialog</name>
    <message>
        <source>Your session has expired</source>
        <translation>你的会话已过期</translation>
    </message>
    <message>
        <source>Please log in again</source>
        <translation>请重新登录</translation>
    </message>
    <message>
        <source>Ok, close</source>
        <translation>好的，关闭</translation>
    </message>
</context>
<context>
    <name>MainSwitchEnds</name>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>High performance: not every tweak was switched on</source>
        <translation>高性能：并非所有优化都已开启</translation>
    </message>
    <message>
        <source>Default: not every tweak was switched off</source>
        <translation>默认：并非所有优化都已关闭</translation>
    </message>
    <message>
        <source>Network priority not changed</source>
        <translation>网络优先级未更改</translation>
    </message>
    <message>
        <source>You called off the change. Not undone: %1</source>
        <translation>你已取消此更改。未撤销：%1</translation>
    </message>
    <message>
        <source>You called off the change. Your networks keep their order.</source>
        <translation>你已取消此更改。你的网络保持原有顺序。</translation>
    </message>
</context>
<context>
    <name>MessageDialog</name>
    <message>
        <source>Yes</source>
        <translation>是</translation>
    </message>
    <message>
        <source>No</source>
        <translation>否</translation>
    </message>
</context>
<context>
    <name>ModalComponentSetRoutesConfirmation</name>
    <message>
        <source>Unsaved Changes</source>
        <translation>未保存的更改</translation>
    </message>
    <message>
        <source>Settings were not saved. Do you really want to leave?</source>
        <translation>设置尚未保存。确定要离开吗？</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Yes, I want to leave</source>
        <translation>是，我要离开</translation>
    </message>
</context>
<context>
    <name>ModalGeneralOnboarding</name>
    <message>
        <source>Language changed</source>
        <translation>语言已更改</translation>
    </message>
    <message>
        <source>YOUR </source>
        <translation>你的游戏体验</translation>
    </message>
    <message>
        <source>GAMEPLAY</source>
        <translation>游戏</translation>
    </message>
    <message>
        <source> EXPERIENCE</source>
        <translation>体验</translation>
    </message>
    <message>
        <source>OPTIMIZED</source>
        <translation>全面优化</translation>
    </message>
    <message>
        <source>Our &lt;b&gt;AI-optimized technology&lt;/b&gt; ensures a stable connection.</source>
        <translation>我们的 &lt;b&gt;AI 优化技术&lt;/b&gt;确保连接稳定。</translation>
    </message>
    <message>
        <source>IT&apos;S TIME TO TAKE YOUR
CONNECTION TO THE</source>
        <translation>是时候让你的连接
更上一层楼！</translation>
    </message>
    <message>
        <source>NEXT LEVEL!</source>
        <translation>迈上新台阶！</translation>
    </message>
    <message>
        <source>WHY DID YOU PICK US TO LEVEL UP&lt;br&gt; YOUR GAMING &lt;b&gt;EXPERIENCE?&lt;/b&gt;</source>
        <translation>你为什么选择我们来提升&lt;br&gt;你的&lt;b&gt;游戏体验？&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Low FPS, laggy gameplay</source>
        <translation>帧率低，游戏卡顿</translation>
    </message>
    <message>
        <source>Can&apos;t optimize server routes</source>
        <translation>无法优化服务器线路</translation>
    </message>
    <message>
        <source>System slowing down performance</source>
        <translation>系统拖慢性能</translation>
    </message>
    <message>
        <source>High ping, slow response</source>
        <translation>延迟高，响应慢</translation>
    </message>
    <message>
        <source>Hard to pick lowest latency server</source>
        <translation>难以选出延迟最低的服务器</translation>
    </message>
    <message>
        <source>Unstable connection or fluctuations</source>
        <translation>连接不稳定或波动大</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>下一步</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>登录</translation>
    </message>
    <message>
        <source>Create account</source>
        <translation>创建账号</translation>
    </message>
    <message>
        <source>There are &lt;b&gt;more than %1 titles&lt;/b&gt; for you &lt;br&gt;to play online with &lt;b&gt;quality&lt;/b&gt; and&lt;br&gt;connection &lt;b&gt;speed&lt;/b&gt;.</source>
        <translation>&lt;b&gt;超过 %1 款游戏&lt;/b&gt;任你&lt;br&gt;在线畅玩，兼顾&lt;b&gt;品质&lt;/b&gt;与&lt;br&gt;连接&lt;b&gt;速度&lt;/b&gt;。</translation>
    </message>
</context>
<context>
    <name>ModalGuidedTour</name>
    <message>
        <source>Welcome to Velquor</source>
        <translation>欢迎使用 Velquor</translation>
    </message>
    <message>
        <source>Get the lowest ping and zero packet loss in under 60 seconds.
Pick your game and we handle the rest.</source>
        <translation>60 秒内获得最低延迟、零丢包。
选好游戏，剩下的交给我们。</translation>
    </message>
    <message>
        <source>QUICK</source>
        <translation>快速</translation>
    </message>
    <message>
        <source>SETUP</source>
        <translation>设置</translation>
    </message>
    <message>
        <source>Explore on my own</source>
        <translation>我自己看看</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>开始</translation>
    </message>
</context>
<context>
    <name>ModalProxyDisabled</name>
    <message>
        <source>Routes could not be applied</source>
        <translation>无法应用线路</translation>
    </message>
    <message>
        <source>Routes applied successfully!</source>
        <translation>线路应用成功！</translation>
    </message>
    <message>
        <source>Start the game and enjoy a stable connection.</source>
        <translation>启动游戏，享受稳定连接。</translation>
    </message>
    <message>
        <source>Apply Routes</source>
        <translation>应用线路</translation>
    </message>
    <message>
        <source>The Velquor proxy is currently disabled</source>
        <translation>Velquor 代理当前已禁用</translation>
    </message>
    <message>
        <source>To optimize this connection, the Velquor proxy must be enabled.</source>
        <translation>要优化此连接，必须启用 Velquor 代理。</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Enable and Apply Routes</source>
        <translation>启用并应用线路</translation>
    </message>
    <message>
        <source>Measuring routes…</source>
        <translation>正在测量线路…</translation>
    </message>
    <message>
        <source>Routes saved, but games are not routed now</source>
        <translation>路由已保存，但游戏当前未被路由</translation>
    </message>
    <message>
        <source>Routing did not start.</source>
        <translation>路由未能启动。</translation>
    </message>
    <message>
        <source>Waiting for the password…</source>
        <translation>正在等待密码…</translation>
    </message>
    <message>
        <source>Starting routing…</source>
        <translation>正在启动路由…</translation>
    </message>
</context>
<context>
    <name>ModalRegionRemovedComponent</name>
    <message>
        <source>Server unavailable at the moment</source>
        <translation>服务器暂时不可用</translation>
    </message>
    <message>
        <source>Select a different one to keep your connection running.</source>
        <translation>请选择其他服务器，保持连接不中断。</translation>
    </message>
    <message>
        <source>Do it later</source>
        <translation>稍后再说</translation>
    </message>
    <message>
        <source>Change server</source>
        <translation>更换服务器</translation>
    </message>
</context>
<context>
    <name>ModalSupportCenter</name>
    <message>
        <source>You can copy error message below and contact our support team</source>
        <translation>你可以复制下方的错误信息并联系我们的客服团队</translation>
    </message>
    <message>
        <source>Error message:</source>
        <translation>错误信息：</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>复制</translation>
    </message>
    <message>
        <source>Our support channels</source>
        <translation>客服渠道</translation>
    </message>
    <message>
        <source>Discord : &lt;a style=&quot;color:#878D97;&quot; href=&quot;https://discord.gg/velquor&quot;&gt;https://discord.gg/velquor&lt;/a&gt;</source>
        <translation>Discord：&lt;a style=&quot;color:#878D97;&quot; href=&quot;https://discord.gg/velquor&quot;&gt;https://discord.gg/velquor&lt;/a&gt;</translation>
    </message>
    <message>
        <source>Site : &lt;a style=&quot;color:#878D97;&quot; href=&quot;https://www.velquor.com&quot;&gt;https://www.velquor.com&lt;/a&gt;</source>
        <translation>官网：&lt;a style=&quot;color:#878D97;&quot; href=&quot;https://www.velquor.com&quot;&gt;https://www.velquor.com&lt;/a&gt;</translation>
    </message>
    <message>
        <source>Email : support@velquor.com</source>
        <translation>邮箱：support@velquor.com</translation>
    </message>
    <message>
        <source>Ok, close</source>
        <translation>好的，关闭</translation>
    </message>
</context>
<context>
    <name>ModalWhatsTheDifference</name>
    <message>
        <source>What&apos;s the difference?</source>
        <translation>有什么区别？</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>自动</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>手动</translation>
    </message>
    <message>
        <source>Community</source>
        <translation>社区</translation>
    </message>
    <message>
        <source>Find out more </source>
        <translation>了解更多：</translation>
    </message>
    <message>
        <source>FAQ</source>
        <translation>常见问题</translation>
    </message>
</context>
<context>
    <name>Mtr</name>
    <message>
        <source>No route to the test server</source>
        <translation>没有通往测试服务器的线路</translation>
    </message>
</context>
<context>
    <name>MultiInternet</name>
    <message>
        <source>Network priority set!</source>
        <translation>网络优先级已设置！</translation>
    </message>
    <message>
        <source>Your connections have been prioritized as selected. Multi internet is active.</source>
        <translation>已按你的选择设置连接优先级。多网络 已启用。</translation>
    </message>
    <message>
        <source>Multi internet</source>
        <translation>多网络</translation>
    </message>
    <message>
        <source>Use more than one connection simultaneously to optimize your applications, preventing interruptions in your sessions.</source>
        <translation>同时使用多个网络连接来优化你的应用，避免游戏过程中断线。</translation>
    </message>
    <message>
        <source>Refresh networks</source>
        <translation>刷新网络</translation>
    </message>
    <message>
        <source>See if any new networks are available.</source>
        <translation>查看是否有新的可用网络。</translation>
    </message>
    <message>
        <source>Advanced settings</source>
        <translation>高级设置</translation>
    </message>
    <message>
        <source>Multi internet is not supported in NDIS mode</source>
        <translation>NDIS 模式下不支持 多网络</translation>
    </message>
    <message>
        <source>Identifying connections</source>
        <translation>正在识别连接</translation>
    </message>
    <message>
        <source>Click to turn on Multi internet</source>
        <translation>点击开启 多网络</translation>
    </message>
    <message>
        <source>This will only take a few seconds... </source>
        <translation>只需几秒钟……</translation>
    </message>
    <message>
        <source>Use simultaneous connections. Ideal for users with more than one provider.</source>
        <translation>同时使用多个连接，适合拥有多家网络运营商的用户。</translation>
    </message>
    <message>
        <source>Switch to WFP mode in &lt;a href=&quot;settings&quot;&gt;Packets redirection method&lt;/a&gt; in General Settings to use Multi internet.</source>
        <translation>请在通用设置的&lt;a href=&quot;settings&quot;&gt;数据包重定向方式&lt;/a&gt;中切换到 WFP 模式，以使用 多网络。</translation>
    </message>
    <message>
        <source>Warning:</source>
        <translation>警告：</translation>
    </message>
    <message>
        <source>Multi internet is currently inactive, </source>
        <translation>多网络 当前未启用，</translation>
    </message>
    <message>
        <source>you need to have at least two network interfaces selected and with an active service.</source>
        <translation>你需要选择至少两个网络服务正常的网络接口。</translation>
    </message>
    <message>
        <source>This feature is blocked on your system</source>
        <translation>此功能在你的系统上被阻止</translation>
    </message>
    <message>
        <source>Velquor couldn&apos;t access the system resources needed to run it.</source>
        <translation>Velquor 无法访问运行该功能所需的系统资源。</translation>
    </message>
    <message>
        <source>Want to know what might be causing this? &lt;a href=&apos;#&apos;&gt;See possible solutions&lt;/a&gt;</source>
        <translation>想知道可能的原因？&lt;a href=&apos;#&apos;&gt;查看可能的解决方法&lt;/a&gt;</translation>
    </message>
    <message>
        <source>Networks refreshed</source>
        <translation>网络已刷新</translation>
    </message>
    <message>
        <source>All available networks for Multi internet have been listed.</source>
        <translation>已列出所有可用于 多网络 的网络。</translation>
    </message>
    <message>
        <source>Connections not restarted</source>
        <translation>连接未重启</translation>
    </message>
    <message>
        <source>Your network addresses could not be renewed. Reconnect your networks to apply the new priority.</source>
        <translation>无法更新你的网络地址。请重新连接网络以应用新的优先级。</translation>
    </message>
    <message>
        <source>Network priorities changed</source>
        <translation>网络优先级已更改</translation>
    </message>
    <message>
        <source>Your internet will briefly disconnect for the changes to take effect.
If you choose not to apply now, the settings will take effect the next time you restart your PC.</source>
        <translation>为使更改生效，你的网络将短暂断开。
如果选择暂不应用，设置将在下次重启电脑后生效。</translation>
    </message>
    <message>
        <source>Do you want to continue?</source>
        <translation>要继续吗？</translation>
    </message>
    <message>
        <source>I’ll do it later</source>
        <translation>稍后再说</translation>
    </message>
    <message>
        <source>Yes, restart connections</source>
        <translation>是，重启连接</translation>
    </message>
    <message>
        <source>Multi internet is not supported with packet capture</source>
        <translation>数据包捕获模式下不支持 多网络</translation>
    </message>
    <message>
        <source>Switch to Process routing in &lt;a href=&quot;settings&quot;&gt;Redirection method&lt;/a&gt; in General Settings to use Multi internet.</source>
        <translation>请在通用设置的&lt;a href=&quot;settings&quot;&gt;重定向方式&lt;/a&gt;中切换到进程路由，以使用 多网络。</translation>
    </message>
    <message>
        <source>Do you want to restart your connections now?</source>
        <translation>要立即重启连接吗？</translation>
    </message>
    <message>
        <source>Not now</source>
        <translation>暂不</translation>
    </message>
    <message>
        <source>Priorities need at least two networks: only one is listed.</source>
        <translation>优先级至少需要两个网络：当前只列出一个。</translation>
    </message>
    <message>
        <source>Networking is off</source>
        <translation>网络已关闭</translation>
    </message>
    <message>
        <source>The new order applies now, and NetworkManager keeps it in your connections&apos; settings, also when your computer restarts.</source>
        <translation>新顺序现已生效，NetworkManager 会将其保存在您的连接设置中，计算机重启后依然有效。</translation>
    </message>
    <message>
        <source>The new order applies now. It is not kept when your computer or your connections restart, and your connections cannot be restarted here: %1.</source>
        <translation>新顺序立即生效。计算机或连接重启后不会保留，且此处无法重启你的连接：%1。</translation>
    </message>
    <message>
        <source>The new order applies now, and is not kept when your computer or your connections restart: %1.</source>
        <translation>新顺序现已生效，但计算机或连接重启后不会保留：%1。</translation>
    </message>
    <message>
        <source>Restarting your connections also renews their addresses: your internet briefly disconnects.</source>
        <translation>重启连接也会更新其地址：您的网络会短暂断开。</translation>
    </message>
    <message>
        <source>Your connections cannot be restarted here: %1.</source>
        <translation>此处无法重启您的连接：%1。</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Networks not refreshed</source>
        <translation>网络未刷新</translation>
    </message>
    <message>
        <source>The system&apos;s routes could not be read: %1</source>
        <translation>无法读取系统的路由：%1</translation>
    </message>
</context>
<context>
    <name>MultiInternetController</name>
    <message>
        <source>nothing on this system keeps it for Velquor</source>
        <translation>此系统上没有任何组件为 Velquor 保留它</translation>
    </message>
    <message>
        <source>Switch it on in your network settings, or with “nmcli networking on”.</source>
        <translation>请在网络设置中开启，或运行“nmcli networking on”。</translation>
    </message>
    <message>
        <source>%1 keeps metric %2 (it had %3): %4</source>
        <translation>%1 保持度量值 %2（原为 %3）：%4</translation>
    </message>
    <message>
        <source>The priority given to the interface %1 is not a number above 0.</source>
        <translation>为接口 %1 设置的优先级不是大于 0 的数字。</translation>
    </message>
    <message>
        <source>The interface %1 is no longer connected. Open the list again.</source>
        <translation>接口 %1 已不再连接。请重新打开列表。</translation>
    </message>
    <message>
        <source>An interface was connected meanwhile and has no priority. Open the list again.</source>
        <translation>期间有新的接口连接，它没有优先级。请重新打开列表。</translation>
    </message>
    <message>
        <source>An earlier change of the priorities is still being applied.</source>
        <translation>之前的优先级更改仍在应用中。</translation>
    </message>
</context>
<context>
    <name>MultiInternetErrorModal</name>
    <message>
        <source>Why is this feature unavailable?</source>
        <translation>为什么此功能不可用？</translation>
    </message>
    <message>
        <source>Something on your system is preventing Velquor from running it.</source>
        <translation>你的系统中有某些因素阻止了 Velquor 运行此功能。</translation>
    </message>
    <message>
        <source>Possible causes:</source>
        <translation>可能的原因：</translation>
    </message>
    <message>
        <source>Missing administrator privilege during installation</source>
        <translation>安装时缺少管理员权限</translation>
    </message>
    <message>
        <source>Bad driver installation, needs reinstall</source>
        <translation>驱动安装异常，需要重新安装</translation>
    </message>
    <message>
        <source>Recent Windows update</source>
        <translation>近期的 Windows 更新</translation>
    </message>
    <message>
        <source>Driver not supported</source>
        <translation>驱动不受支持</translation>
    </message>
    <message>
        <source>What you can try:</source>
        <translation>你可以尝试：</translation>
    </message>
    <message>
        <source>Run Velquor as administrator and try again</source>
        <translation>以管理员身份运行 Velquor 后重试</translation>
    </message>
    <message>
        <source>Restart your PC and try again</source>
        <translation>重启电脑后重试</translation>
    </message>
    <message>
        <source>Uninstall and do a clean Velquor installation</source>
        <translation>卸载后重新全新安装 Velquor</translation>
    </message>
    <message>
        <source>If the error persists, please</source>
        <translation>如果问题仍然存在，请</translation>
    </message>
    <message>
        <source>contact our support</source>
        <translation>联系客服</translation>
    </message>
    <message>
        <source>Velquor&apos;s helper was not allowed to start</source>
        <translation>Velquor 的辅助进程未获准启动</translation>
    </message>
    <message>
        <source>Incomplete Velquor installation, needs reinstall</source>
        <translation>Velquor 安装不完整，需要重新安装</translation>
    </message>
    <message>
        <source>A recent system update</source>
        <translation>最近的系统更新</translation>
    </message>
    <message>
        <source>Policy routing not supported by this system&apos;s kernel</source>
        <translation>此系统的内核不支持策略路由</translation>
    </message>
    <message>
        <source>Allow Velquor&apos;s helper when the system asks for your password</source>
        <translation>当系统要求输入密码时，允许 Velquor 的辅助进程</translation>
    </message>
    <message>
        <source>Restart Velquor and try again</source>
        <translation>重启 Velquor 后重试</translation>
    </message>
</context>
<context>
    <name>MultiInternetInterfaceCard</name>
    <message>
        <source>Unavailable</source>
        <translation>不可用</translation>
    </message>
    <message>
        <source>Provider:</source>
        <translation>运营商：</translation>
    </message>
    <message>
        <source>Interface IPv4:</source>
        <translation>接口 IPv4：</translation>
    </message>
    <message>
        <source>Public IPv4:</source>
        <translation>公网 IPv4：</translation>
    </message>
    <message>
        <source>Public IPv6:</source>
        <translation>公网 IPv6：</translation>
    </message>
</context>
<context>
    <name>Navbar</name>
    <message>
        <source>Velquor ON</source>
        <translation>Velquor 已开启</translation>
    </message>
    <message>
        <source>Velquor OFF</source>
        <translation>Velquor 已关闭</translation>
    </message>
    <message>
        <source>No internet connection detected.</source>
        <translation>未检测到网络连接。</translation>
    </message>
    <message>
        <source>Check your connection or contact your internet provider. If your internet is working, please reach out to our support team.</source>
        <translation>请检查你的网络连接或联系网络运营商。如果网络正常，请联系我们的客服团队。</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>搜索</translation>
    </message>
    <message>
        <source>No results</source>
        <translation>无结果</translation>
    </message>
    <message>
        <source>We could not find &quot;%1&quot;.</source>
        <translation>找不到“%1”。</translation>
    </message>
    <message>
        <source>Didn&apos;t find what you were looking for?</source>
        <translation>没找到你要找的？</translation>
    </message>
    <message>
        <source>Request application</source>
        <translation>申请添加应用</translation>
    </message>
    <message>
        <source>Velquor starting…</source>
        <translation>Velquor 正在启动…</translation>
    </message>
    <message>
        <source>Not routed</source>
        <translation>未路由</translation>
    </message>
    <message>
        <source>Games are not routed</source>
        <translation>游戏未被路由</translation>
    </message>
    <message>
        <source>Games are routed again</source>
        <translation>游戏已重新路由</translation>
    </message>
</context>
<context>
    <name>NetworkInterfaceCard</name>
    <message>
        <source>Unavailable</source>
        <translation>不可用</translation>
    </message>
    <message>
        <source>Provider:</source>
        <translation>运营商：</translation>
    </message>
    <message>
        <source>Interface IPv4:</source>
        <translation>接口 IPv4：</translation>
    </message>
    <message>
        <source>Public IPv4:</source>
        <translation>公网 IPv4：</translation>
    </message>
    <message>
        <source>Public IPv6:</source>
        <translation>公网 IPv6：</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>选择</translation>
    </message>
</context>
<context>
    <name>NetworkInterfacesPopup</name>
    <message>
        <source>Not available</source>
        <translation>不可用</translation>
    </message>
    <message>
        <source>Primary network</source>
        <translation>主要网络</translation>
    </message>
    <message>
        <source>Secondary network</source>
        <translation>次要网络</translation>
    </message>
    <message>
        <source>Tertiary network</source>
        <translation>第三网络</translation>
    </message>
    <message>
        <source>Priority %1</source>
        <translation>优先级 %1</translation>
    </message>
    <message>
        <source>Network interface</source>
        <translation>网络接口</translation>
    </message>
    <message>
        <source>Select a network interface</source>
        <translation>选择网络接口</translation>
    </message>
    <message>
        <source>Unnamed interface</source>
        <translation>未命名接口</translation>
    </message>
    <message>
        <source>Provider:</source>
        <translation>运营商：</translation>
    </message>
    <message>
        <source>Interface IP:</source>
        <translation>接口 IP：</translation>
    </message>
    <message>
        <source>Public IP:</source>
        <translation>公网 IP：</translation>
    </message>
    <message>
        <source>IPV6 IP:</source>
        <translation>IPv6 地址：</translation>
    </message>
</context>
<context>
    <name>NetworkMapController</name>
    <message>
        <source>(Routes:</source>
        <translation>（线路：</translation>
    </message>
    <message>
        <source>Could not discover network by using %1 because your ISP limits number of request.</source>
        <translation>无法通过 %1 探测网络，因为你的网络运营商限制了请求次数。</translation>
    </message>
    <message>
        <source>Change the method to %1 and try again?</source>
        <translation>要改用 %1 方式并重试吗？</translation>
    </message>
</context>
<context>
    <name>NetworkOrderKeeper</name>
    <message>
        <source>called off</source>
        <translation>已取消</translation>
    </message>
    <message>
        <source>NetworkManager is not installed (nmcli was not found)</source>
        <translation>未安装 NetworkManager（未找到 nmcli）</translation>
    </message>
    <message>
        <source>NetworkManager did not answer in time</source>
        <translation>NetworkManager 未及时响应</translation>
    </message>
    <message>
        <source>NetworkManager is not running</source>
        <translation>NetworkManager 未运行</translation>
    </message>
    <message>
        <source>nmcli ended with exit code %1</source>
        <translation>nmcli 以退出代码 %1 结束</translation>
    </message>
    <message>
        <source>NetworkManager does not manage %1</source>
        <translation>NetworkManager 不管理 %1</translation>
    </message>
    <message>
        <source>NetworkManager did not keep it: %1</source>
        <translation>NetworkManager 未保存：%1</translation>
    </message>
    <message>
        <source>The connection profile of %1 keeps its place in the order: %2</source>
        <translation>%1 的连接配置文件保持其在顺序中的位置：%2</translation>
    </message>
    <message>
        <source>%1 keeps its place in the order: %2</source>
        <translation>%1 保持其在顺序中的位置：%2</translation>
    </message>
    <message>
        <source>%1 keeps its place in the order (it had metric %2 before Velquor first changed it): %3</source>
        <translation>%1 保持其在顺序中的位置（在 Velquor 首次更改之前，其度量值为 %2）：%3</translation>
    </message>
</context>
<context>
    <name>News</name>
    <message>
        <source>Stay in</source>
        <translation>最新动态</translation>
    </message>
    <message>
        <source>View all posts</source>
        <translation>查看全部文章</translation>
    </message>
    <message>
        <source>Check it out!</source>
        <translation>去看看！</translation>
    </message>
    <message>
        <source>No posts to show right now.</source>
        <translation>暂无可显示的文章。</translation>
    </message>
</context>
<context>
    <name>NotificationErrorState</name>
    <message>
        <source>This message its no longer available.</source>
        <translation>此消息已不可用。</translation>
    </message>
    <message>
        <source>We couldn&apos;t load this message right now.</source>
        <translation>暂时无法加载此消息。</translation>
    </message>
    <message>
        <source>Oops, something went wrong...</source>
        <translation>哎呀，出了点问题……</translation>
    </message>
    <message>
        <source>This message have expired or doesn&apos;t exists anymore.</source>
        <translation>此消息已过期或不存在。</translation>
    </message>
    <message>
        <source>Please click on &quot;Try again&quot; to retry or check our network status.</source>
        <translation>请点击“重试”再试一次，或查看我们的网络状态。</translation>
    </message>
    <message>
        <source>At this moment, we&apos;re not able to load this notification.</source>
        <translation>目前无法加载此通知。</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>重试</translation>
    </message>
    <message>
        <source>or come back later.</source>
        <translation>或稍后再来。</translation>
    </message>
</context>
<context>
    <name>NotificationsReceiver</name>
    <message>
        <source>You have %1 new messages</source>
        <translation>你有 %1 条新消息</translation>
    </message>
</context>
<context>
    <name>NpsCloseView</name>
    <message>
        <source>Close Velquor</source>
        <translation>关闭 Velquor</translation>
    </message>
    <message>
        <source>%1/%2 characters</source>
        <translation>%1/%2 字</translation>
    </message>
    <message>
        <source>Too long - Max %1 characters</source>
        <translation>内容过长 - 最多 %1 字</translation>
    </message>
</context>
<context>
    <name>OfflineAnimation</name>
    <message>
        <source>Oops! You&apos;re offline</source>
        <translation>哎呀！你已离线</translation>
    </message>
    <message>
        <source>We’ll reconnect automatically as soon as your internet is back.</source>
        <translation>网络恢复后，我们会自动重新连接。</translation>
    </message>
</context>
<context>
    <name>OptimizeButtonComponent</name>
    <message>
        <source>Ready to optimize?</source>
        <translation>准备好优化了吗？</translation>
    </message>
    <message>
        <source>Add a game or app and ensure the best connection route.</source>
        <translation>添加游戏或应用，确保最佳连接线路。</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>添加</translation>
    </message>
</context>
<context>
    <name>OverlayHud</name>
    <message>
        <source>%1 FPS</source>
        <translation>%1 FPS</translation>
    </message>
    <message>
        <source>—— FPS</source>
        <translation>—— FPS</translation>
    </message>
    <message>
        <source>%1 ms</source>
        <translation>%1 ms</translation>
    </message>
    <message>
        <source>—— ms</source>
        <translation>—— ms</translation>
    </message>
    <message>
        <source>GPU %1%</source>
        <translation>GPU %1%</translation>
    </message>
    <message>
        <source>CPU %1%</source>
        <translation>CPU %1%</translation>
    </message>
</context>
<context>
    <name>PagesLoader</name>
    <message>
        <source>Velquor is off: the game is routed once Velquor is switched on again.</source>
        <translation>Velquor 已关闭：再次开启 Velquor 后，游戏将被路由。</translation>
    </message>
    <message>
        <source>Routes for %1 could not be applied</source>
        <translation>无法为 %1 应用路由</translation>
    </message>
    <message>
        <source>Routes for %1 saved, but games are not routed now</source>
        <translation>%1 的路由已保存，但游戏当前未被路由</translation>
    </message>
    <message>
        <source>Routes for %1 applied successfully!</source>
        <translation>已成功为 %1 应用路由！</translation>
    </message>
    <message>
        <source>Start the game and enjoy a stable connection.</source>
        <translation>启动游戏，享受稳定连接。</translation>
    </message>
</context>
<context>
    <name>PasswordExpiredDialog</name>
    <message>
        <source>Your password has expired</source>
        <translation>你的密码已过期</translation>
    </message>
    <message>
        <source>For security reasons we need you to reset your password.</source>
        <translation>出于安全考虑，你需要重置密码。</translation>
    </message>
    <message>
        <source>You will now be disconnected, your connections will be interrupted.</source>
        <translation>你即将被登出，当前连接将会中断。</translation>
    </message>
    <message>
        <source>Login again with your new password to continue using.</source>
        <translation>请使用新密码重新登录以继续使用。</translation>
    </message>
    <message>
        <source>Reset password</source>
        <translation>重置密码</translation>
    </message>
</context>
<context>
    <name>PerformanceBoost</name>
    <message>
        <source>System tweaks</source>
        <translation>系统调校</translation>
    </message>
    <message>
        <source>RAM cleaner</source>
        <translation>内存清理</translation>
    </message>
    <message>
        <source>DNS Optimizer</source>
        <translation>DNS 优化</translation>
    </message>
    <message>
        <source>PC boost</source>
        <translation>电脑加速</translation>
    </message>
    <message>
        <source>New</source>
        <translation>新</translation>
    </message>
</context>
<context>
    <name>PerformanceBoostButtonsRow</name>
    <message>
        <source>System performance enhancements</source>
        <translation>系统性能增强</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>默认</translation>
    </message>
    <message>
        <source>High performance</source>
        <translation>高性能</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>自定义</translation>
    </message>
</context>
<context>
    <name>PerformanceModeSwitch</name>
    <message>
        <source>The system did not take the change.</source>
        <translation>系统未接受此更改。</translation>
    </message>
</context>
<context>
    <name>PingChart</name>
    <message>
        <source>Actual ping</source>
        <translation>实时延迟</translation>
    </message>
    <message>
        <source>Average ping</source>
        <translation>平均延迟</translation>
    </message>
</context>
<context>
    <name>PingComponent</name>
    <message>
        <source> ms</source>
        <translation> ms</translation>
    </message>
</context>
<context>
    <name>PingDetailsRttChart</name>
    <message>
        <source>Actual ping</source>
        <translation>实时延迟</translation>
    </message>
    <message>
        <source>Latency (ms)</source>
        <translation>延迟（ms）</translation>
    </message>
    <message>
        <source>Packet loss</source>
        <translation>丢包率</translation>
    </message>
    <message>
        <source>Multi internet inactive</source>
        <translation>多网络未启用</translation>
    </message>
    <message>
        <source>Multi internet enabled</source>
        <translation>多网络已启用</translation>
    </message>
    <message>
        <source>Needs attention. Only one interface with active service; Multi internet is currently inactive. You need 2+ interfaces.</source>
        <translation>需要注意：仅有一个网络接口可用，多网络 当前未启用。你需要至少 2 个网络接口。</translation>
    </message>
    <message>
        <source>We are using more than one connection simultaneously to optimize your applications, preventing interruptions in your sessions.</source>
        <translation>我们正在同时使用多个网络连接来优化你的应用，避免游戏过程中断线。</translation>
    </message>
</context>
<context>
    <name>PingGameModal</name>
    <message>
        <source>Region ping test failed</source>
        <translation>区服延迟测试失败</translation>
    </message>
    <message>
        <source>Region ping test completed</source>
        <translation>区服延迟测试完成</translation>
    </message>
    <message>
        <source>Searching ping for selected game regions</source>
        <translation>正在测试所选区服的延迟</translation>
    </message>
    <message>
        <source>It could be a network issue or a temporary error.</source>
        <translation>可能是网络问题或临时错误。</translation>
    </message>
    <message>
        <source>View region ping results.</source>
        <translation>查看各区服的延迟结果。</translation>
    </message>
    <message>
        <source>This will only take a few seconds...</source>
        <translation>只需几秒钟……</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>View results</source>
        <translation>查看结果</translation>
    </message>
    <message>
        <source>Retry ping test</source>
        <translation>重新测试延迟</translation>
    </message>
</context>
<context>
    <name>PingMonitoring</name>
    <message>
        <source>Run ping test for a game</source>
        <translation>测试游戏延迟</translation>
    </message>
    <message>
        <source>Choose a game to ping</source>
        <translation>选择要测试延迟的游戏</translation>
    </message>
    <message>
        <source>Last average ping result</source>
        <translation>上次平均延迟结果</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>搜索</translation>
    </message>
    <message>
        <source>Best servers</source>
        <translation>最佳服务器</translation>
    </message>
    <message>
        <source>Worst servers</source>
        <translation>最差服务器</translation>
    </message>
    <message>
        <source>Server region (A-Z)</source>
        <translation>区服（A-Z）</translation>
    </message>
    <message>
        <source>Server region (Z-A)</source>
        <translation>区服（Z-A）</translation>
    </message>
    <message>
        <source>Servers</source>
        <translation>服务器</translation>
    </message>
    <message>
        <source>Server unresponsive</source>
        <translation>服务器无响应</translation>
    </message>
    <message>
        <source>Connection failed</source>
        <translation>连接失败</translation>
    </message>
    <message>
        <source>%1 ms</source>
        <translation>%1 ms</translation>
    </message>
    <message>
        <source>No ping checked yet</source>
        <translation>尚未测试延迟</translation>
    </message>
    <message>
        <source>Verify the game&apos;s latency without Velquor. Data will appear here.</source>
        <translation>测试不使用 Velquor 时的游戏延迟，数据将显示在这里。</translation>
    </message>
    <message>
        <source>Want to test performance? &lt;a href=&quot;#&quot;&gt;Choose a game to ping&lt;/a&gt;</source>
        <translation>想测试表现？&lt;a href=&quot;#&quot;&gt;选择要测试延迟的游戏&lt;/a&gt;</translation>
    </message>
</context>
<context>
    <name>PingTask</name>
    <message>
        <source>The routing library is not ready to measure routes.</source>
        <translation>路由库尚未准备好测量线路。</translation>
    </message>
    <message>
        <source>Your network limits the number of pings.</source>
        <translation>您的网络限制了 ping 的次数。</translation>
    </message>
</context>
<context>
    <name>PingTcpingTool</name>
    <message>
        <source>Loss</source>
        <translation>丢包</translation>
    </message>
    <message>
        <source>Result copied to clipboard.</source>
        <translation>结果已复制到剪贴板。</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>复制</translation>
    </message>
    <message>
        <source>Avg.</source>
        <translation>平均</translation>
    </message>
    <message>
        <source>Min.</source>
        <translation>最低</translation>
    </message>
    <message>
        <source>Max.</source>
        <translation>最高</translation>
    </message>
    <message>
        <source>Latency (ms)</source>
        <translation>延迟（ms）</translation>
    </message>
    <message>
        <source>Uptime</source>
        <translation>正常运行</translation>
    </message>
    <message>
        <source>Packet loss</source>
        <translation>丢包率</translation>
    </message>
</context>
<context>
    <name>PopOverCSAT</name>
    <message>
        <source>Feedback not sent</source>
        <translation>反馈未发送</translation>
    </message>
    <message>
        <source>Your answer could not be sent: %1</source>
        <translation>无法发送你的回答：%1</translation>
    </message>
    <message>
        <source>Leave your comment here...</source>
        <translation>在这里留下你的意见……</translation>
    </message>
    <message>
        <source>Don&apos;t show again</source>
        <translation>不再显示</translation>
    </message>
    <message>
        <source>Submit</source>
        <translation>提交</translation>
    </message>
    <message>
        <source>Please type your comment in the field.</source>
        <translation>请在输入框中填写你的意见。</translation>
    </message>
</context>
<context>
    <name>PreloadService</name>
    <message>
        <source>Switching the system&apos;s prefetch service (preload), which every user of this computer shares, needs administrator rights</source>
        <translation>切换系统的预读取服务（preload）需要管理员权限，该服务由此计算机的所有用户共享</translation>
    </message>
</context>
<context>
    <name>ProcSystemMemory</name>
    <message>
        <source>Velquor&apos;s helper is not running any more: its connection has ended.</source>
        <translation>Velquor 的辅助进程已不再运行：与它的连接已结束。</translation>
    </message>
    <message>
        <source>No cgroup v2 file system is mounted where Velquor runs, and Velquor&apos;s helper needs one.</source>
        <translation>Velquor 运行之处未挂载 cgroup v2 文件系统，而 Velquor 的辅助进程需要它。</translation>
    </message>
    <message>
        <source>Velquor&apos;s helper (velquor-helper) is not installed.</source>
        <translation>Velquor 的辅助进程（velquor-helper）未安装。</translation>
    </message>
    <message>
        <source>The cleanup was called off.</source>
        <translation>清理已取消。</translation>
    </message>
</context>
<context>
    <name>Profile</name>
    <message>
        <source>Link copied to clipboard</source>
        <translation>链接已复制到剪贴板</translation>
    </message>
    <message>
        <source>Profile</source>
        <translation>个人资料</translation>
    </message>
    <message>
        <source>More Details</source>
        <translation>更多详情</translation>
    </message>
    <message>
        <source>Log Out</source>
        <translation>退出登录</translation>
    </message>
    <message>
        <source>My data</source>
        <translation>我的资料</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>邮箱</translation>
    </message>
    <message>
        <source>Internet Provider</source>
        <translation>网络运营商</translation>
    </message>
    <message>
        <source>Country</source>
        <translation>国家/地区</translation>
    </message>
    <message>
        <source>My affiliate link</source>
        <translation>我的推广链接</translation>
    </message>
    <message>
        <source>Activate</source>
        <translation>激活</translation>
    </message>
    <message>
        <source>Account details</source>
        <translation>账号详情</translation>
    </message>
    <message>
        <source>Log out</source>
        <translation>退出登录</translation>
    </message>
    <message>
        <source> Are you sure you want to log out? </source>
        <translation>确定要退出登录吗？</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>确认</translation>
    </message>
    <message>
        <source>Plan</source>
        <translation>套餐</translation>
    </message>
    <message>
        <source>Billing cycle</source>
        <translation>计费周期</translation>
    </message>
</context>
<context>
    <name>ProgramSettingsEnvironment</name>
    <message>
        <source>the shortcut&apos;s service is not running</source>
        <translation>快捷键服务未运行</translation>
    </message>
</context>
<context>
    <name>PwdChangeRect</name>
    <message>
        <source>Reset your password</source>
        <translation>重置你的密码</translation>
    </message>
    <message>
        <source>The password you received is temporary. We ask that you reset it now.</source>
        <translation>你收到的是临时密码，请立即重置。</translation>
    </message>
    <message>
        <source>New password</source>
        <translation>新密码</translation>
    </message>
    <message>
        <source>Confirm new password</source>
        <translation>确认新密码</translation>
    </message>
    <message>
        <source>Your password must include:</source>
        <translation>密码必须包含：</translation>
    </message>
    <message>
        <source>At least 8 characters</source>
        <translation>至少 8 个字符</translation>
    </message>
    <message>
        <source>At least a number</source>
        <translation>至少一个数字</translation>
    </message>
    <message>
        <source>At least a symbol</source>
        <translation>至少一个符号</translation>
    </message>
    <message>
        <source>At least a lowercase letter</source>
        <translation>至少一个小写字母</translation>
    </message>
    <message>
        <source>At least an uppercase letter</source>
        <translation>至少一个大写字母</translation>
    </message>
    <message>
        <source>&lt;b&gt;Oops, something went wrong!&lt;/b&gt; Please try again, and if the issue persists, contact support.</source>
        <translation>&lt;b&gt;哎呀，出错了！&lt;/b&gt;请重试；如果问题仍然存在，请联系客服。</translation>
    </message>
    <message>
        <source>Confirm and Login</source>
        <translation>确认并登录</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Verify proxy rule file</source>
        <translation>请检查代理规则文件</translation>
    </message>
    <message>
        <source>Settings cannot be saved</source>
        <translation>无法保存设置</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>HotKey error</source>
        <translation>热键错误</translation>
    </message>
    <message>
        <source>All regions</source>
        <translation>全部区域</translation>
    </message>
    <message>
        <source>Africa</source>
        <translation>非洲</translation>
    </message>
    <message>
        <source>Asia</source>
        <translation>亚洲</translation>
    </message>
    <message>
        <source>North America</source>
        <translation>北美洲</translation>
    </message>
    <message>
        <source>South America</source>
        <translation>南美洲</translation>
    </message>
    <message>
        <source>Europe</source>
        <translation>欧洲</translation>
    </message>
    <message>
        <source>Oceania</source>
        <translation>大洋洲</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>是</translation>
    </message>
    <message>
        <source>No</source>
        <translation>否</translation>
    </message>
    <message>
        <source>Velquor could not start.</source>
        <translation>Velquor 无法启动。</translation>
    </message>
    <message>
        <source>another program holds this combination</source>
        <translation>另一个程序占用了此组合键</translation>
    </message>
    <message>
        <source>this system has no keyboard service to bind it with</source>
        <translation>此系统没有可用于绑定的键盘服务</translation>
    </message>
    <message>
        <source>this system cannot name the key</source>
        <translation>此系统无法识别该按键</translation>
    </message>
    <message>
        <source>error %1</source>
        <translation>错误 %1</translation>
    </message>
    <message>
        <source>Failed to rebind to hot key {%1, %2}: %3</source>
        <translation>无法重新绑定热键 {%1, %2}：%3</translation>
    </message>
</context>
<context>
    <name>RAMInfoCard</name>
    <message>
        <source>%1 GB</source>
        <translation>%1 GB</translation>
    </message>
    <message>
        <source>%1%</source>
        <translation>%1%</translation>
    </message>
    <message>
        <source>In use</source>
        <translation>已使用</translation>
    </message>
    <message>
        <source>Available</source>
        <translation>可用</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>总计</translation>
    </message>
</context>
<context>
    <name>RamCleanerErrorModal</name>
    <message>
        <source>Missing administrator privileges</source>
        <translation>缺少管理员权限</translation>
    </message>
    <message>
        <source>Antivirus, firewall, or other security software blocking access</source>
        <translation>杀毒软件、防火墙或其他安全软件阻止了访问</translation>
    </message>
    <message>
        <source>Check your antivirus and firewall settings</source>
        <translation>检查杀毒软件和防火墙设置</translation>
    </message>
    <message>
        <source>Why is this feature unavailable?</source>
        <translation>为什么此功能不可用？</translation>
    </message>
    <message>
        <source>Something on your system is preventing Velquor from running it.</source>
        <translation>你的系统中有某些因素阻止了 Velquor 运行此功能。</translation>
    </message>
    <message>
        <source>Possible causes:</source>
        <translation>可能的原因：</translation>
    </message>
    <message>
        <source>What you can try:</source>
        <translation>你可以尝试：</translation>
    </message>
    <message>
        <source>Recent Windows update</source>
        <translation>最近的 Windows 更新</translation>
    </message>
    <message>
        <source>Velquor&apos;s helper is not installed</source>
        <translation>未安装 Velquor 的辅助进程</translation>
    </message>
    <message>
        <source>Run Velquor as administrator</source>
        <translation>以管理员身份运行 Velquor</translation>
    </message>
    <message>
        <source>Restart your PC</source>
        <translation>重启电脑</translation>
    </message>
    <message>
        <source>Install Velquor&apos;s package, which installs its helper</source>
        <translation>安装 Velquor 的软件包，它会安装辅助进程</translation>
    </message>
    <message>
        <source>No cgroup v2 file system is mounted where Velquor runs (a container or a namespace&apos;s own mounts may hide the system&apos;s), and Velquor&apos;s helper needs one</source>
        <translation>Velquor 运行的位置没有挂载 cgroup v2 文件系统（容器或命名空间自己的挂载可能隐藏了系统的挂载），而 Velquor 的辅助进程需要它</translation>
    </message>
    <message>
        <source>Mount one (mount -t cgroup2 none /sys/fs/cgroup), or start Velquor where the system&apos;s is visible</source>
        <translation>挂载一个（mount -t cgroup2 none /sys/fs/cgroup），或在能看到系统挂载的位置启动 Velquor</translation>
    </message>
</context>
<context>
    <name>RamCleanerTab</name>
    <message>
        <source>Automatic cleanup turned on!</source>
        <translation>自动清理已开启！</translation>
    </message>
    <message>
        <source>Your device will now be cleaned automatically.</source>
        <translation>你的设备将自动进行清理。</translation>
    </message>
    <message>
        <source>Automatic cleanup turned off!</source>
        <translation>自动清理已关闭！</translation>
    </message>
    <message>
        <source>Automatic cleanups will no longer run.</source>
        <translation>将不再自动清理。</translation>
    </message>
    <message>
        <source>Routine updated!</source>
        <translation>清理计划已更新！</translation>
    </message>
    <message>
        <source>The automatic cleanup settings have been updated.</source>
        <translation>自动清理设置已更新。</translation>
    </message>
    <message>
        <source>Allow list updated!</source>
        <translation>白名单已更新！</translation>
    </message>
    <message>
        <source>%1 was removed.</source>
        <translation>已移除 %1。</translation>
    </message>
    <message>
        <source>This feature is blocked on your system</source>
        <translation>此功能在你的系统上被阻止</translation>
    </message>
    <message>
        <source>Velquor couldn&apos;t access the system resources needed to run it.</source>
        <translation>Velquor 无法访问运行该功能所需的系统资源。</translation>
    </message>
    <message>
        <source>Want to know what might be causing this? &lt;a href=&apos;#&apos;&gt;See possible solutions&lt;/a&gt;</source>
        <translation>想知道可能的原因？&lt;a href=&apos;#&apos;&gt;查看可能的解决方法&lt;/a&gt;</translation>
    </message>
    <message>
        <source>Routine</source>
        <translation>清理计划</translation>
    </message>
    <message>
        <source>Automate cleanups</source>
        <translation>自动清理</translation>
    </message>
    <message>
        <source>Automatically runs RAM cleanup based on the selected trigger and frequency.</source>
        <translation>按所选的触发条件和频率自动清理内存。</translation>
    </message>
    <message>
        <source>Run when:</source>
        <translation>运行时机：</translation>
    </message>
    <message>
        <source>a game connection starts</source>
        <translation>游戏连接开始时</translation>
    </message>
    <message>
        <source>status changes to &quot;Needs cleaning&quot;</source>
        <translation>状态变为“需要清理”时</translation>
    </message>
    <message>
        <source>Once per hour</source>
        <translation>每小时一次</translation>
    </message>
    <message>
        <source>Once every 6 hours</source>
        <translation>每 6 小时一次</translation>
    </message>
    <message>
        <source>Once every 12 hours</source>
        <translation>每 12 小时一次</translation>
    </message>
    <message>
        <source>Once every 24 hours</source>
        <translation>每 24 小时一次</translation>
    </message>
    <message>
        <source>The cleanup process is quick, but &lt;b&gt;your system may briefly slow down&lt;/b&gt; while it runs.</source>
        <translation>清理过程很快，但运行期间&lt;b&gt;系统可能会短暂变慢&lt;/b&gt;。</translation>
    </message>
    <message>
        <source>Allow list</source>
        <translation>白名单</translation>
    </message>
    <message>
        <source>Don&apos;t clean these apps</source>
        <translation>不清理这些应用</translation>
    </message>
    <message>
        <source>Add App</source>
        <translation>添加应用</translation>
    </message>
    <message>
        <source>No exceptions added</source>
        <translation>尚未添加例外</translation>
    </message>
    <message>
        <source>Keep your essential apps untouched</source>
        <translation>让你的重要应用不受影响</translation>
    </message>
    <message>
        <source>Prefer not to clean a specific app? &lt;a href=&apos;#&apos;&gt;Add app&lt;/a&gt;</source>
        <translation>不想清理某个应用？&lt;a href=&apos;#&apos;&gt;添加应用&lt;/a&gt;</translation>
    </message>
    <message>
        <source>Application</source>
        <translation>应用</translation>
    </message>
    <message>
        <source>Local</source>
        <translation>位置</translation>
    </message>
    <message>
        <source>Routine not saved</source>
        <translation>例程未保存</translation>
    </message>
    <message>
        <source>Allow list not updated</source>
        <translation>允许列表未更新</translation>
    </message>
</context>
<context>
    <name>RamCleanup</name>
    <message>
        <source>Emptying the memory of processes is not available on this system.</source>
        <translation>此系统上无法清空进程的内存。</translation>
    </message>
    <message>
        <source>The list of processes could not be read.</source>
        <translation>无法读取进程列表。</translation>
    </message>
    <message>
        <source>No process&apos;s memory could be given back.</source>
        <translation>未能释放任何进程的内存。</translation>
    </message>
</context>
<context>
    <name>RamOptimizer</name>
    <message>
        <source>Velquor&apos;s settings could not be written, so they stay as they were (the log says why).</source>
        <translation>无法写入 Velquor 的设置，因此设置保持不变（日志中写明了原因）。</translation>
    </message>
</context>
<context>
    <name>RamStatusCard</name>
    <message>
        <source>RAM cleaner</source>
        <translation>内存清理</translation>
    </message>
    <message>
        <source>Boost system performance by clearing unnecessary memory.&lt;br&gt;Useful after extended use or when multiple apps are running.</source>
        <translation>清理不必要的内存占用，提升系统性能。&lt;br&gt;适合长时间使用后或同时运行多个应用时使用。</translation>
    </message>
    <message>
        <source>Needs cleaning</source>
        <translation>需要清理</translation>
    </message>
    <message>
        <source>Last cleanup on %1</source>
        <translation>上次清理：%1</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Clean</source>
        <translation>清理</translation>
    </message>
    <message>
        <source>Used</source>
        <translation>已用</translation>
    </message>
    <message>
        <source>%1 GB</source>
        <translation>%1 GB</translation>
    </message>
    <message>
        <source>Free</source>
        <translation>可用</translation>
    </message>
    <message>
        <source>%1 GB total</source>
        <translation>共 %1 GB</translation>
    </message>
    <message>
        <source>Password needed</source>
        <translation>需要密码</translation>
    </message>
    <message>
        <source>%1 Clean starts it first, and the system asks for an administrator&apos;s password.</source>
        <translation>%1 “清理”会先启动它，系统会要求输入管理员密码。</translation>
    </message>
    <message>
        <source>Its last start failed: %1</source>
        <translation>上次启动失败：%1</translation>
    </message>
    <message>
        <source>Start helper and clean</source>
        <translation>启动辅助进程并清理</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>重试</translation>
    </message>
    <message>
        <source>Velquor&apos;s helper is not running</source>
        <translation>Velquor 的辅助进程未运行</translation>
    </message>
</context>
<context>
    <name>RealTimeMonitoringTab</name>
    <message>
        <source>Internet</source>
        <translation>互联网</translation>
    </message>
    <message>
        <source>Gateway</source>
        <translation>网关</translation>
    </message>
    <message>
        <source>Amazon AWS</source>
        <translation>Amazon AWS</translation>
    </message>
    <message>
        <source>Monitor your internet service</source>
        <translation>监测你的网络服务</translation>
    </message>
    <message>
        <source>IP address </source>
        <translation>IP 地址 </translation>
    </message>
    <message>
        <source>View logs</source>
        <translation>查看日志</translation>
    </message>
    <message>
        <source>1 min</source>
        <translation>1 分钟</translation>
    </message>
    <message>
        <source>5 min</source>
        <translation>5 分钟</translation>
    </message>
    <message>
        <source>15 min</source>
        <translation>15 分钟</translation>
    </message>
    <message>
        <source>30 min</source>
        <translation>30 分钟</translation>
    </message>
    <message>
        <source>Latency chart</source>
        <translation>延迟图表</translation>
    </message>
    <message>
        <source>%1 ms</source>
        <translation>%1 ms</translation>
    </message>
    <message>
        <source>Avg.</source>
        <translation>平均</translation>
    </message>
    <message>
        <source>Min.</source>
        <translation>最低</translation>
    </message>
    <message>
        <source>Max.</source>
        <translation>最高</translation>
    </message>
    <message>
        <source>Latency (ms)</source>
        <translation>延迟（ms）</translation>
    </message>
    <message>
        <source>Uptime</source>
        <translation>正常运行</translation>
    </message>
    <message>
        <source>Packet loss</source>
        <translation>丢包率</translation>
    </message>
    <message>
        <source>Click to turn on Real-time Monitoring</source>
        <translation>点击开启实时监测</translation>
    </message>
    <message>
        <source>See your connection quality live and detect issues instantly.</source>
        <translation>实时查看连接质量，第一时间发现问题。</translation>
    </message>
</context>
<context>
    <name>RecaptchaFlow</name>
    <message>
        <source>Unable to start local server</source>
        <translation>无法启动本地服务器</translation>
    </message>
</context>
<context>
    <name>RecaptchaModalWebView</name>
    <message>
        <source>Loading...</source>
        <translation>正在加载……</translation>
    </message>
    <message>
        <source>Please wait a moment.</source>
        <translation>请稍候。</translation>
    </message>
    <message>
        <source>The page could not be loaded.</source>
        <translation>无法加载该页面。</translation>
    </message>
    <message>
        <source>Please check your internet connection and try again.</source>
        <translation>请检查网络连接后重试。</translation>
    </message>
</context>
<context>
    <name>RedirectionRefusals</name>
    <message>
        <source>Packet capture is not available on this system.</source>
        <translation>此系统上无法使用数据包捕获。</translation>
    </message>
    <message>
        <source>Packet capture is not available: %1.</source>
        <translation>无法使用数据包捕获：%1。</translation>
    </message>
    <message>
        <source>Process routing needs Velquor&apos;s helper (velquor-helper), which is not installed on this system: install Velquor&apos;s package, or run scripts/install-helper.</source>
        <translation>进程路由需要 Velquor 的辅助进程（velquor-helper），但此系统上未安装：请安装 Velquor 软件包，或运行 scripts/install-helper。</translation>
    </message>
    <message>
        <source>Process routing needs a cgroup v2 file system, and none is mounted where Velquor runs (a container or a network namespace&apos;s own mounts may hide the system&apos;s): mount one (mount -t cgroup2 none /sys/fs/cgroup), or start Velquor where the system&apos;s is visible.</source>
        <translation>进程路由需要 cgroup v2 文件系统，但 Velquor 运行的位置没有挂载（容器或网络命名空间自己的挂载可能隐藏了系统的挂载）：请挂载一个（mount -t cgroup2 none /sys/fs/cgroup），或在能看到系统挂载的位置启动 Velquor。</translation>
    </message>
    <message>
        <source>Process routing is not available on this system.</source>
        <translation>此系统上无法使用进程路由。</translation>
    </message>
</context>
<context>
    <name>RegionSelection</name>
    <message>
        <source>World</source>
        <translation>全球</translation>
    </message>
    <message>
        <source>Africa</source>
        <translation>非洲</translation>
    </message>
    <message>
        <source>Asia</source>
        <translation>亚洲</translation>
    </message>
    <message>
        <source>North America</source>
        <translation>北美洲</translation>
    </message>
    <message>
        <source>South America</source>
        <translation>南美洲</translation>
    </message>
    <message>
        <source>Europe</source>
        <translation>欧洲</translation>
    </message>
    <message>
        <source>Oceania</source>
        <translation>大洋洲</translation>
    </message>
    <message>
        <source>When to use it?</source>
        <translation>何时使用？</translation>
    </message>
    <message>
        <source>Automatic server selection</source>
        <translation>自动选择服务器</translation>
    </message>
    <message>
        <source>Velquor dynamically selects the most efficient routes for your connection, optimizing it based on the game region, either globally or continentally.</source>
        <translation>Velquor 会根据游戏所在区域（全球或按大洲）为你的连接动态选择最高效的线路并进行优化。</translation>
    </message>
    <message>
        <source>For reduced latency and improved stability without needing to know the game server location.</source>
        <translation>无需了解游戏服务器的位置，即可降低延迟、提升稳定性。</translation>
    </message>
    <message>
        <source>Manual server selection</source>
        <translation>手动选择服务器</translation>
    </message>
    <message>
        <source>You select the Velquor server closest to the game server to optimize your connection and potentially reduce latency.</source>
        <translation>由你选择离游戏服务器最近的 Velquor 节点，以优化连接，并有望降低延迟。</translation>
    </message>
    <message>
        <source>For reduced latency and improved stability, or to force a specific region by selecting a nearby server.</source>
        <translation>用于降低延迟、提升稳定性，或通过选择附近的节点来固定使用某个区域。</translation>
    </message>
    <message>
        <source>Community server selection</source>
        <translation>选择社区服务器</translation>
    </message>
    <message>
        <source>Velquor dynamically selects the most efficient routes for your connection, optimizing it based on the Community server region.</source>
        <translation>Velquor 会根据社区服务器所在区域，为你的连接动态选择最高效的线路并进行优化。</translation>
    </message>
    <message>
        <source>For reduced latency and improved stability when connecting to a Community server.</source>
        <translation>连接社区服务器时，降低延迟、提升稳定性。</translation>
    </message>
    <message>
        <source>Choose the region you&apos;re going to play, and we will find our closest server.</source>
        <translation>选择你要游玩的区域，我们会为你找到最近的节点。</translation>
    </message>
    <message>
        <source>Select one of our servers close to the server you&apos;re going to play.</source>
        <translation>选择一个离你要游玩的服务器较近的节点。</translation>
    </message>
    <message>
        <source>Select one of those listed community servers that you want to connect.</source>
        <translation>从列表中选择你要连接的社区服务器。</translation>
    </message>
    <message>
        <source>Select a route for %1</source>
        <translation>为 %1 选择线路</translation>
    </message>
    <message>
        <source>&lt;b&gt;Attention.&lt;/b&gt; To guarantee stability and reduce latency when manually selecting, you must choose the Velquor server closest to the game server, otherwise the service may lose efficiency.</source>
        <translation>&lt;b&gt;注意：&lt;/b&gt;手动选择时，请务必选择离游戏服务器最近的 Velquor 节点，才能确保稳定并降低延迟，否则加速效果可能会打折扣。</translation>
    </message>
    <message>
        <source>What&apos;s the difference?</source>
        <translation>有什么区别？</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>自动</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>手动</translation>
    </message>
    <message>
        <source>Community</source>
        <translation>社区</translation>
    </message>
    <message>
        <source>Find out more </source>
        <translation>了解更多：</translation>
    </message>
    <message>
        <source>FAQ</source>
        <translation>常见问题</translation>
    </message>
    <message>
        <source>This Game does not have automatic choice.</source>
        <translation>该游戏不支持自动选择。</translation>
    </message>
    <message>
        <source>This browser does not have automatic choice.</source>
        <translation>该浏览器不支持自动选择。</translation>
    </message>
    <message>
        <source>This voice app does not have automatic choice.</source>
        <translation>该语音应用不支持自动选择。</translation>
    </message>
    <message>
        <source>This launcher does not have automatic choice.</source>
        <translation>该启动器不支持自动选择。</translation>
    </message>
    <message>
        <source>This streaming app does not have automatic choice.</source>
        <translation>该直播应用不支持自动选择。</translation>
    </message>
    <message>
        <source>This emulator does not have automatic choice.</source>
        <translation>该模拟器不支持自动选择。</translation>
    </message>
    <message>
        <source>This app does not have automatic choice.</source>
        <translation>该应用不支持自动选择。</translation>
    </message>
</context>
<context>
    <name>RemoteSurveys</name>
    <message>
        <source>Nobody is signed in.</source>
        <translation>当前没有登录的用户。</translation>
    </message>
    <message>
        <source>No event service is available.</source>
        <translation>没有可用的事件服务。</translation>
    </message>
</context>
<context>
    <name>RequestGamePopup</name>
    <message>
        <source>Request a new game/app</source>
        <translation>申请添加新游戏/应用</translation>
    </message>
    <message>
        <source>Official</source>
        <translation>官方</translation>
    </message>
    <message>
        <source>Private server</source>
        <translation>私服</translation>
    </message>
    <message>
        <source>Insert info</source>
        <translation>填写信息</translation>
    </message>
    <message>
        <source>Official name *</source>
        <translation>官方名称 *</translation>
    </message>
    <message>
        <source>Please enter a valid official name</source>
        <translation>请输入有效的官方名称</translation>
    </message>
    <message>
        <source>Private server name *</source>
        <translation>私服名称 *</translation>
    </message>
    <message>
        <source>Please enter a valid server name</source>
        <translation>请输入有效的服务器名称</translation>
    </message>
    <message>
        <source>Private server website *</source>
        <translation>私服网站 *</translation>
    </message>
    <message>
        <source>Official website *</source>
        <translation>官方网站 *</translation>
    </message>
    <message>
        <source>Please enter the complete URL, including http:// or https://</source>
        <translation>请输入完整网址，包括 http:// 或 https://</translation>
    </message>
    <message>
        <source>Regional block</source>
        <translation>区域限制</translation>
    </message>
    <message>
        <source> Can’t access the game because of your location? That’s a regional block.&lt;br&gt;Check this if access is restricted by region.&lt;br&gt;You can add more info below (e.g. Japan only)</source>
        <translation>因所在地区无法进入游戏？这就是区域限制。&lt;br&gt;如果游戏有区域访问限制，请勾选此项。&lt;br&gt;你可以在下方补充更多信息（例如：仅限日本）</translation>
    </message>
    <message>
        <source>Enter additional info (Optional)</source>
        <translation>填写补充信息（可选）</translation>
    </message>
    <message>
        <source>Pick a running process (.exe)</source>
        <translation>选择运行中的进程（.exe）</translation>
    </message>
    <message>
        <source>Help us identify the game/app</source>
        <translation>帮助我们识别该游戏/应用</translation>
    </message>
    <message>
        <source>Keep the game/app open so that it appears in the selection list.</source>
        <translation>请保持游戏/应用处于打开状态，以便它出现在选择列表中。</translation>
    </message>
    <message>
        <source>I don&apos;t have it installed on my device</source>
        <translation>我的设备上没有安装</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>搜索</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Processing request</source>
        <translation>正在处理申请</translation>
    </message>
    <message>
        <source>Request</source>
        <translation>申请</translation>
    </message>
    <message>
        <source>Pick a running process to continue.</source>
        <translation>请选择一个运行中的进程以继续。</translation>
    </message>
    <message>
        <source>Fill in all required fields to continue</source>
        <translation>请填写所有必填项以继续</translation>
    </message>
    <message>
        <source>Pick a running process</source>
        <translation>选择运行中的进程</translation>
    </message>
    <message>
        <source>The connections of the processes you pick cannot be watched here, so the request goes without them: %1</source>
        <translation>此处无法监视你所选进程的连接，因此请求将不包含这些连接：%1</translation>
    </message>
</context>
<context>
    <name>ResetNetworkConfig</name>
    <message>
        <source>The DNS cache was not cleared</source>
        <translation>DNS 缓存未清除</translation>
    </message>
    <message>
        <source>The order Velquor gave your networks stays: %1</source>
        <translation>Velquor 为您的网络设置的顺序保持不变：%1</translation>
    </message>
    <message>
        <source>The DNS cache was cleared and your network connections were restarted.</source>
        <translation>DNS 缓存已清除，网络连接已重新启动。</translation>
    </message>
    <message>
        <source>Your network connections were restarted.</source>
        <translation>网络连接已重新启动。</translation>
    </message>
    <message>
        <source>%1: %2 is not installed here.</source>
        <translation>%1：此处未安装 %2。</translation>
    </message>
    <message>
        <source>%1: %2 failed: %3.</source>
        <translation>%1：%2 失败：%3。</translation>
    </message>
</context>
<context>
    <name>ResultsPage</name>
    <message>
        <source>Data Used:</source>
        <translation>数据用量：</translation>
    </message>
    <message>
        <source>Average Ping:</source>
        <translation>平均延迟：</translation>
    </message>
    <message>
        <source>Jitter:</source>
        <translation>抖动：</translation>
    </message>
    <message>
        <source>Performance</source>
        <translation>性能</translation>
    </message>
    <message>
        <source>%1 MB</source>
        <translation>%1 MB</translation>
    </message>
    <message>
        <source>%1 ms</source>
        <translation>%1 ms</translation>
    </message>
    <message>
        <source>Last result</source>
        <translation>最近结果</translation>
    </message>
    <message>
        <source>Result from history</source>
        <translation>历史结果</translation>
    </message>
    <message>
        <source>Internet Interface</source>
        <translation>网络接口</translation>
    </message>
    <message>
        <source>Internet Provider</source>
        <translation>网络运营商</translation>
    </message>
    <message>
        <source>IP address</source>
        <translation>IP 地址</translation>
    </message>
    <message>
        <source>User location</source>
        <translation>用户位置</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>下载</translation>
    </message>
    <message>
        <source>The speed at which you receive data from the internet, like when downloading files or streaming videos. The higher the speed, the faster you can access online content.</source>
        <translation>从互联网接收数据的速度，例如下载文件或观看在线视频时。速度越高，访问在线内容就越快。</translation>
    </message>
    <message>
        <source>Upload</source>
        <translation>上传</translation>
    </message>
    <message>
        <source>The speed at which you send data to the internet, such as uploading files or streaming live videos. A higher upload speed means faster uploads.</source>
        <translation>向互联网发送数据的速度，例如上传文件或进行视频直播时。上传速度越高，上传就越快。</translation>
    </message>
    <message>
        <source>Web browsing</source>
        <translation>网页浏览</translation>
    </message>
    <message>
        <source>Audio calls</source>
        <translation>语音通话</translation>
    </message>
    <message>
        <source>4k video streaming</source>
        <translation>4K 视频播放</translation>
    </message>
    <message>
        <source>Video conferencing</source>
        <translation>视频会议</translation>
    </message>
    <message>
        <source>Low latency gaming</source>
        <translation>低延迟游戏</translation>
    </message>
    <message>
        <source>Metrics:</source>
        <translation>指标：</translation>
    </message>
    <message>
        <source>Download: &gt; 2 Mb/s | Upload: &gt; 100 Kb/s | Latency: &amp;lt; 500 ms</source>
        <translation>下载：&gt; 2 Mb/s | 上传：&gt; 100 Kb/s | 延迟：&amp;lt; 500 ms</translation>
    </message>
    <message>
        <source>Download: &gt; 100 Kb/s | Upload: &gt; 100 Kb/s | Latency (95th percentile): &amp;lt; 400 ms</source>
        <translation>下载：&gt; 100 Kb/s | 上传：&gt; 100 Kb/s | 延迟（第 95 百分位）：&amp;lt; 400 ms</translation>
    </message>
    <message>
        <source>4K video streaming</source>
        <translation>4K 视频播放</translation>
    </message>
    <message>
        <source>Download: &gt; 25 Mb/s | Latency (95th percentile): &amp;lt; 400 ms</source>
        <translation>下载：&gt; 25 Mb/s | 延迟（第 95 百分位）：&amp;lt; 400 ms</translation>
    </message>
    <message>
        <source>Download: &gt; 10 Mb/s | Upload: &gt; 5 Mb/s | Latency (95th percentile): &amp;lt; 400 ms</source>
        <translation>下载：&gt; 10 Mb/s | 上传：&gt; 5 Mb/s | 延迟（第 95 百分位）：&amp;lt; 400 ms</translation>
    </message>
    <message>
        <source>Download: &gt; 10 Mb/s | Upload: &gt; 3 Mb/s | Latency (95th percentile): &amp;lt; 40 ms</source>
        <translation>下载：&gt; 10 Mb/s | 上传：&gt; 3 Mb/s | 延迟（第 95 百分位）：&amp;lt; 40 ms</translation>
    </message>
    <message>
        <source>Activity</source>
        <translation>使用场景</translation>
    </message>
    <message>
        <source>Shows how your connection performs across various activities even during heavy network usage.</source>
        <translation>显示你的连接在各种使用场景下的表现，包括网络繁忙时。</translation>
    </message>
    <message>
        <source>Under ideal conditions</source>
        <translation>理想条件下</translation>
    </message>
    <message>
        <source>Under load conditions</source>
        <translation>负载条件下</translation>
    </message>
    <message>
        <source>Latency</source>
        <translation>延迟</translation>
    </message>
    <message>
        <source>Shows how long it takes for data to travel between your device and the server. The lower the latency, the faster your connection responds.</source>
        <translation>显示数据在你的设备与服务器之间往返所需的时间。延迟越低，连接响应越快。</translation>
    </message>
    <message>
        <source>No load</source>
        <translation>空载</translation>
    </message>
    <message>
        <source>Under load (Download)</source>
        <translation>负载（下载）</translation>
    </message>
    <message>
        <source>Under load (Upload)</source>
        <translation>负载（上传）</translation>
    </message>
    <message>
        <source>Bufferbloat</source>
        <translation>缓冲膨胀</translation>
    </message>
    <message>
        <source>Shows how your connection handles heavy traffic. Lower latency increases indicate better stability.</source>
        <translation>显示你的连接应对大流量的能力。延迟增幅越小，说明稳定性越好。</translation>
    </message>
    <message>
        <source>A+</source>
        <translation>A+</translation>
    </message>
    <message>
        <source>Latency increase &amp;lt; 5 ms</source>
        <translation>延迟增幅 &amp;lt; 5 ms</translation>
    </message>
    <message>
        <source>A</source>
        <translation>A</translation>
    </message>
    <message>
        <source>Latency increase &amp;lt; 30 ms</source>
        <translation>延迟增幅 &amp;lt; 30 ms</translation>
    </message>
    <message>
        <source>B</source>
        <translation>B</translation>
    </message>
    <message>
        <source>Latency increase &amp;lt; 60 ms</source>
        <translation>延迟增幅 &amp;lt; 60 ms</translation>
    </message>
    <message>
        <source>C</source>
        <translation>C</translation>
    </message>
    <message>
        <source>Latency increase &amp;lt; 200 ms</source>
        <translation>延迟增幅 &amp;lt; 200 ms</translation>
    </message>
    <message>
        <source>D</source>
        <translation>D</translation>
    </message>
    <message>
        <source>Latency increase &amp;lt; 400 ms</source>
        <translation>延迟增幅 &amp;lt; 400 ms</translation>
    </message>
    <message>
        <source>F</source>
        <translation>F</translation>
    </message>
    <message>
        <source>Latency increase &gt;= 400 ms</source>
        <translation>延迟增幅 &gt;= 400 ms</translation>
    </message>
</context>
<context>
    <name>RouteDetails</name>
    <message>
        <source>Velquor server</source>
        <translation>Velquor 节点</translation>
    </message>
    <message>
        <source>Network Interface</source>
        <translation>网络接口</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>时长</translation>
    </message>
    <message>
        <source>Sent</source>
        <translation>已发送</translation>
    </message>
    <message>
        <source>Received</source>
        <translation>已接收</translation>
    </message>
    <message>
        <source>Jitter</source>
        <translation>抖动</translation>
    </message>
    <message>
        <source>Average ping</source>
        <translation>平均延迟</translation>
    </message>
    <message>
        <source>Lower ping</source>
        <translation>最低延迟</translation>
    </message>
    <message>
        <source>Higher ping</source>
        <translation>最高延迟</translation>
    </message>
    <message>
        <source>Last ping</source>
        <translation>最近延迟</translation>
    </message>
    <message>
        <source>Packet loss</source>
        <translation>丢包率</translation>
    </message>
    <message>
        <source> (%1)</source>
        <translation>（%1）</translation>
    </message>
    <message>
        <source>%1 ms</source>
        <translation>%1 ms</translation>
    </message>
</context>
<context>
    <name>RoutesDetailsModel</name>
    <message>
        <source>Lost</source>
        <translation>已断开</translation>
    </message>
    <message>
        <source>Established</source>
        <translation>已建立</translation>
    </message>
    <message>
        <source>All</source>
        <translation>全部</translation>
    </message>
</context>
<context>
    <name>RtnetlinkNetworkTables</name>
    <message>
        <source>%1: the wait for the helper&apos;s start was called off.</source>
        <translation>%1：对辅助程序启动的等待已取消。</translation>
    </message>
    <message>
        <source>Changing the order of the network interfaces needs administrator rights (CAP_NET_ADMIN)</source>
        <translation>更改网络接口的顺序需要管理员权限（CAP_NET_ADMIN）</translation>
    </message>
    <message>
        <source>%1, which Velquor does not have.</source>
        <translation>%1，而 Velquor 没有这些权限。</translation>
    </message>
    <message>
        <source>%1: Velquor&apos;s helper sets only the order&apos;s metrics (%2 to %3).</source>
        <translation>%1：Velquor 的助手只设置顺序所用的跃点数（%2 到 %3）。</translation>
    </message>
    <message>
        <source>%1, and the helper that runs (velquor-helper) is of an older version that cannot change it: restart it, or install Velquor&apos;s helper again.</source>
        <translation>%1，而正在运行的助手（velquor-helper）版本较旧，无法更改：请重启它，或重新安装 Velquor 的助手。</translation>
    </message>
    <message>
        <source>Velquor&apos;s helper did not change the order: %1</source>
        <translation>Velquor 的助手未更改顺序：%1</translation>
    </message>
    <message>
        <source>its %1 default routes keep metric %2, which an earlier run of Velquor gave them; what they had before was known only to that run&apos;s helper, which has ended. They get the system&apos;s own metric again when the connection restarts.</source>
        <translation>其 %1 默认路由保持度量值 %2，这是 Velquor 之前的一次运行设置的；原来的值只有那次运行的辅助程序知道，而它已经结束。连接重新启动时，这些路由将恢复系统自身的度量值。</translation>
    </message>
    <message>
        <source>the interface&apos;s %1 default route is shared with other paths (a multipath route or a nexthop object); its metric is not changed</source>
        <translation>该接口的 %1 默认路由与其他路径共享（多路径路由或 nexthop 对象）；其度量值不会更改</translation>
    </message>
</context>
<context>
    <name>RttChart</name>
    <message>
        <source>Loss</source>
        <translation>丢包</translation>
    </message>
</context>
<context>
    <name>ScannerController</name>
    <message>
        <source>No target is set for the %1 test</source>
        <translation>未设置 %1 测试的目标</translation>
    </message>
    <message>
        <source>The %1 test could not start</source>
        <translation>%1 测试无法启动</translation>
    </message>
</context>
<context>
    <name>ScannerFinishModal</name>
    <message>
        <source>Share on social media.</source>
        <translation>分享到社交媒体。</translation>
    </message>
    <message>
        <source>SHOW IT OFF!</source>
        <translation>晒出来！</translation>
    </message>
    <message>
        <source>Great stats?</source>
        <translation>数据亮眼？</translation>
    </message>
    <message>
        <source>Flex it!</source>
        <translation>秀一把！</translation>
    </message>
    <message>
        <source>Connection issues?</source>
        <translation>连接有问题？</translation>
    </message>
    <message>
        <source>Let your friends know!</source>
        <translation>告诉你的朋友！</translation>
    </message>
    <message>
        <source>Unstable gameplay?</source>
        <translation>游戏不稳定？</translation>
    </message>
    <message>
        <source>Optimize with Velquor!</source>
        <translation>用 Velquor 来优化！</translation>
    </message>
    <message>
        <source>Export result</source>
        <translation>导出结果</translation>
    </message>
</context>
<context>
    <name>ScannerHistoryPopup</name>
    <message>
        <source>History</source>
        <translation>历史记录</translation>
    </message>
    <message>
        <source>Past scanner results</source>
        <translation>以往扫描结果</translation>
    </message>
    <message>
        <source>Protocol</source>
        <translation>协议</translation>
    </message>
</context>
<context>
    <name>ScannerRunningModal</name>
    <message>
        <source>Verifying DNS Resolution</source>
        <translation>正在验证 DNS 解析</translation>
    </message>
    <message>
        <source>Checking DNS server response time...</source>
        <translation>正在检查 DNS 服务器响应时间……</translation>
    </message>
    <message>
        <source>Measuring average DNS resolution speed...</source>
        <translation>正在测量 DNS 平均解析速度……</translation>
    </message>
    <message>
        <source>Assessing server location...</source>
        <translation>正在评估服务器位置……</translation>
    </message>
    <message>
        <source>Checking Protocol Latency</source>
        <translation>正在检查协议延迟</translation>
    </message>
    <message>
        <source>Measuring jitter to assess data transmission...</source>
        <translation>正在测量抖动以评估数据传输……</translation>
    </message>
    <message>
        <source>Checking average latency for each protocol...</source>
        <translation>正在检查各协议的平均延迟……</translation>
    </message>
    <message>
        <source>Tracking packet transmission rates...</source>
        <translation>正在跟踪数据包传输速率……</translation>
    </message>
    <message>
        <source>Measuring packet loss to detect connection...</source>
        <translation>正在测量丢包以检测连接……</translation>
    </message>
    <message>
        <source>Measuring Connection Performance</source>
        <translation>正在测量连接性能</translation>
    </message>
    <message>
        <source>Measuring bufferbloat ...</source>
        <translation>正在测量缓冲膨胀……</translation>
    </message>
    <message>
        <source>Checking latency under no load, download, and upload...</source>
        <translation>正在检查空载、下载和上传时的延迟……</translation>
    </message>
    <message>
        <source>Analyzing performance for browsing, calls, and gaming...</source>
        <translation>正在分析浏览、通话和游戏的表现……</translation>
    </message>
    <message>
        <source>Measuring download speed for data transfer...</source>
        <translation>正在测量数据传输的下载速度……</translation>
    </message>
    <message>
        <source>Verifying upload speed...</source>
        <translation>正在验证上传速度……</translation>
    </message>
    <message>
        <source>Analyzing Data Routing</source>
        <translation>正在分析数据路由</translation>
    </message>
    <message>
        <source>Measuring each route&apos;s latency...</source>
        <translation>正在测量各线路的延迟……</translation>
    </message>
    <message>
        <source>Tracking packet loss at each hop...</source>
        <translation>正在跟踪每个跃点的丢包……</translation>
    </message>
    <message>
        <source>Monitoring sent and received data...</source>
        <translation>正在监测发送和接收的数据……</translation>
    </message>
    <message>
        <source>Evaluating response times...</source>
        <translation>正在评估响应时间……</translation>
    </message>
    <message>
        <source>Identifying routes with high latency...</source>
        <translation>正在找出高延迟的线路……</translation>
    </message>
    <message>
        <source>Scanner completed</source>
        <translation>扫描完成</translation>
    </message>
    <message>
        <source>Check out your results now</source>
        <translation>立即查看你的结果</translation>
    </message>
    <message>
        <source>Fetching configuration...</source>
        <translation>正在获取配置……</translation>
    </message>
    <message>
        <source>Fetching servers list...</source>
        <translation>正在获取服务器列表……</translation>
    </message>
    <message>
        <source>Selecting best server based on ping...</source>
        <translation>正在根据延迟选择最佳服务器……</translation>
    </message>
    <message>
        <source>Starting bufferbloat test...</source>
        <translation>正在开始缓冲膨胀测试……</translation>
    </message>
    <message>
        <source>Starting download test...</source>
        <translation>正在开始下载测试……</translation>
    </message>
    <message>
        <source>Testing download speed...</source>
        <translation>正在测试下载速度……</translation>
    </message>
    <message>
        <source>Starting upload test...</source>
        <translation>正在开始上传测试……</translation>
    </message>
    <message>
        <source>Testing upload speed...</source>
        <translation>正在测试上传速度……</translation>
    </message>
    <message>
        <source>Scanner failed!</source>
        <translation>扫描失败！</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>View results</source>
        <translation>查看结果</translation>
    </message>
</context>
<context>
    <name>ScannerTab</name>
    <message>
        <source>Export failed</source>
        <translation>导出失败</translation>
    </message>
    <message>
        <source>The scanner result could not be saved.</source>
        <translation>无法保存扫描结果。</translation>
    </message>
    <message>
        <source>Export completed!</source>
        <translation>导出完成！</translation>
    </message>
    <message>
        <source>Scanner result saved as PNG.</source>
        <translation>扫描结果已保存为 PNG。</translation>
    </message>
    <message>
        <source>Connection diagnostic</source>
        <translation>连接诊断</translation>
    </message>
    <message>
        <source>Scan your network to identify potential issues and analyze performance.</source>
        <translation>扫描你的网络，找出潜在问题并分析性能。</translation>
    </message>
    <message>
        <source>Export Result</source>
        <translation>导出结果</translation>
    </message>
    <message>
        <source>View history</source>
        <translation>查看历史记录</translation>
    </message>
    <message>
        <source>Run scanner</source>
        <translation>开始扫描</translation>
    </message>
    <message>
        <source>No scanner run yet</source>
        <translation>尚未进行扫描</translation>
    </message>
    <message>
        <source>Run scanner to analyze your connection without Velquor. Data will appear.</source>
        <translation>开始扫描，分析不使用 Velquor 时的连接状况，数据将显示在这里。</translation>
    </message>
    <message>
        <source>Ready to start? &lt;a href=&quot;#&quot;&gt;Run scanner&lt;/a&gt;</source>
        <translation>准备好了吗？&lt;a href=&quot;#&quot;&gt;开始扫描&lt;/a&gt;</translation>
    </message>
    <message>
        <source>Connection scan</source>
        <translation>连接扫描</translation>
    </message>
    <message>
        <source>A speed test is required to diagnose your network.</source>
        <translation>需要先进行测速才能诊断你的网络。</translation>
    </message>
    <message>
        <source>Network analyzer</source>
        <translation>网络分析</translation>
    </message>
    <message>
        <source>Last result</source>
        <translation>最近结果</translation>
    </message>
    <message>
        <source>Result from history</source>
        <translation>历史结果</translation>
    </message>
    <message>
        <source>Internet Interface</source>
        <translation>网络接口</translation>
    </message>
    <message>
        <source>Internet Provider</source>
        <translation>网络运营商</translation>
    </message>
    <message>
        <source>IP address</source>
        <translation>IP 地址</translation>
    </message>
    <message>
        <source>User location</source>
        <translation>用户位置</translation>
    </message>
</context>
<context>
    <name>Scripts</name>
    <message>
        <source>B</source>
        <translation>B</translation>
    </message>
    <message>
        <source>KB</source>
        <translation>KB</translation>
    </message>
    <message>
        <source>MB</source>
        <translation>MB</translation>
    </message>
    <message>
        <source>GB</source>
        <translation>GB</translation>
    </message>
    <message>
        <source>TB</source>
        <translation>TB</translation>
    </message>
    <message>
        <source>PB</source>
        <translation>PB</translation>
    </message>
    <message>
        <source>Game</source>
        <translation>游戏</translation>
    </message>
    <message>
        <source>Browser</source>
        <translation>浏览器</translation>
    </message>
    <message>
        <source>Voice</source>
        <translation>语音</translation>
    </message>
    <message>
        <source>Launcher</source>
        <translation>启动器</translation>
    </message>
    <message>
        <source>Streaming</source>
        <translation>直播</translation>
    </message>
    <message>
        <source>Emulator</source>
        <translation>模拟器</translation>
    </message>
    <message>
        <source>interface_order_%1</source>
        <translation>第%1</translation>
    </message>
</context>
<context>
    <name>ServersDropdown</name>
    <message>
        <source>CUSTOM REGIONS</source>
        <translation>自定义区域</translation>
    </message>
    <message>
        <source>REGIONS</source>
        <translation>区域</translation>
    </message>
    <message>
        <source>SERVERS</source>
        <translation>服务器</translation>
    </message>
    <message>
        <source>Update ping</source>
        <translation>更新延迟</translation>
    </message>
    <message>
        <source>%1 ms</source>
        <translation>%1 ms</translation>
    </message>
    <message>
        <source>Search for a server</source>
        <translation>搜索服务器</translation>
    </message>
    <message>
        <source>Search for a custom region</source>
        <translation>搜索自定义区域</translation>
    </message>
    <message>
        <source>Search for a region</source>
        <translation>搜索区域</translation>
    </message>
    <message>
        <source>RESULTS</source>
        <translation>结果</translation>
    </message>
    <message>
        <source>No results</source>
        <translation>无结果</translation>
    </message>
    <message>
        <source>We could not find &quot;%1&quot;.</source>
        <translation>找不到“%1”。</translation>
    </message>
    <message>
        <source>Not what you hoped for? &lt;a href=&quot;#&quot;&gt; Help Center &lt;/a&gt;</source>
        <translation>不是你想要的？&lt;a href=&quot;#&quot;&gt;帮助中心&lt;/a&gt;</translation>
    </message>
    <message>
        <source>(Recommended)</source>
        <translation>（推荐）</translation>
    </message>
</context>
<context>
    <name>SettingsPopup</name>
    <message>
        <source>Auto detect</source>
        <translation>自动检测</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>自定义</translation>
    </message>
    <message>
        <source>Clear all</source>
        <translation>全部清除</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>完成</translation>
    </message>
    <message>
        <source>Please enter a valid interval in milliseconds.</source>
        <translation>请输入有效的间隔（毫秒）。</translation>
    </message>
    <message>
        <source>Interval should be at least %1ms</source>
        <translation>间隔至少为 %1ms</translation>
    </message>
    <message>
        <source>Interval should be lower than %1ms</source>
        <translation>间隔必须低于 %1ms</translation>
    </message>
    <message>
        <source>Please enter a valid ping size in bytes.</source>
        <translation>请输入有效的 Ping 包大小（字节）。</translation>
    </message>
    <message>
        <source>Ping size should be at least %1 B</source>
        <translation>Ping 包大小至少为 %1 B</translation>
    </message>
    <message>
        <source>Ping size should be lower than %1 B</source>
        <translation>Ping 包大小必须低于 %1 B</translation>
    </message>
    <message>
        <source>Please enter a port number.</source>
        <translation>请输入端口号。</translation>
    </message>
    <message>
        <source>Port must be a number between %1 and %2.</source>
        <translation>端口必须是 %1 到 %2 之间的数字。</translation>
    </message>
    <message>
        <source>%1
and %2</source>
        <translation>%1；
%2</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>设置</translation>
    </message>
    <message>
        <source>Interval</source>
        <translation>间隔</translation>
    </message>
    <message>
        <source>Ping size</source>
        <translation>Ping 包大小</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>端口</translation>
    </message>
    <message>
        <source>Custom port</source>
        <translation>自定义端口</translation>
    </message>
    <message>
        <source>Port number</source>
        <translation>端口号</translation>
    </message>
</context>
<context>
    <name>SettingsRealTimePopup</name>
    <message>
        <source>Settings updated!</source>
        <translation>设置已更新！</translation>
    </message>
    <message>
        <source>Changes to protocol or hosts have been applied.</source>
        <translation>协议或主机的更改已生效。</translation>
    </message>
    <message>
        <source>Something went wrong!</source>
        <translation>出错了！</translation>
    </message>
    <message>
        <source>We couldn&apos;t apply your changes. Try again or contact support.</source>
        <translation>无法应用你的更改。请重试或联系客服。</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>设置</translation>
    </message>
    <message>
        <source>Configure protocol and hosts for measurements</source>
        <translation>配置测量所用的协议和主机</translation>
    </message>
    <message>
        <source>Protocol</source>
        <translation>协议</translation>
    </message>
    <message>
        <source>Host</source>
        <translation>主机</translation>
    </message>
    <message>
        <source>Host %1</source>
        <translation>主机 %1</translation>
    </message>
</context>
<context>
    <name>ShaperAppRow</name>
    <message>
        <source>Optimized</source>
        <translation>已优化</translation>
    </message>
    <message>
        <source>Inactive</source>
        <translation>未启用</translation>
    </message>
    <message>
        <source>Not applied</source>
        <translation>未生效</translation>
    </message>
</context>
<context>
    <name>ShaperSortButton</name>
    <message>
        <source>Priority (Default)</source>
        <translation>优先级（默认）</translation>
    </message>
    <message>
        <source>Application (A-Z)</source>
        <translation>应用（A-Z）</translation>
    </message>
    <message>
        <source>Application (Z-A)</source>
        <translation>应用（Z-A）</translation>
    </message>
    <message>
        <source>Download (High - Low)</source>
        <translation>下载（从高到低）</translation>
    </message>
    <message>
        <source>Download (Low - High)</source>
        <translation>下载（从低到高）</translation>
    </message>
    <message>
        <source>Upload (High - Low)</source>
        <translation>上传（从高到低）</translation>
    </message>
    <message>
        <source>Upload (Low - High)</source>
        <translation>上传（从低到高）</translation>
    </message>
</context>
<context>
    <name>SideMenu</name>
    <message>
        <source>Programs</source>
        <translation>程序</translation>
    </message>
    <message>
        <source>All</source>
        <translation>全部</translation>
    </message>
    <message>
        <source>Games</source>
        <translation>游戏</translation>
    </message>
    <message>
        <source>Browser</source>
        <translation>浏览器</translation>
    </message>
    <message>
        <source>Voice</source>
        <translation>语音</translation>
    </message>
    <message>
        <source>Launcher</source>
        <translation>启动器</translation>
    </message>
    <message>
        <source>Streaming</source>
        <translation>直播</translation>
    </message>
    <message>
        <source>Emulator</source>
        <translation>模拟器</translation>
    </message>
</context>
<context>
    <name>Sidebar</name>
    <message>
        <source>Home</source>
        <translation>首页</translation>
    </message>
    <message>
        <source>Connections</source>
        <translation>连接</translation>
    </message>
    <message>
        <source>Library</source>
        <translation>游戏库</translation>
    </message>
    <message>
        <source>Community servers</source>
        <translation>社区服务器</translation>
    </message>
    <message>
        <source>Network Analyzer</source>
        <translation>网络分析</translation>
    </message>
    <message>
        <source>PC Boost</source>
        <translation>电脑加速</translation>
    </message>
    <message>
        <source>Multi internet</source>
        <translation>多网络</translation>
    </message>
    <message>
        <source>Traffic Shaper</source>
        <translation>流量调控</translation>
    </message>
    <message>
        <source>General Settings</source>
        <translation>通用设置</translation>
    </message>
    <message>
        <source>Help Center</source>
        <translation>帮助中心</translation>
    </message>
    <message>
        <source>Profile</source>
        <translation>个人资料</translation>
    </message>
</context>
<context>
    <name>SidebarModelDelegate</name>
    <message>
        <source>Multi internet</source>
        <translation>多网络</translation>
    </message>
    <message>
        <source>Community servers</source>
        <translation>社区服务器</translation>
    </message>
</context>
<context>
    <name>SpeedColumn</name>
    <message>
        <source>%1 Mbps</source>
        <translation>%1 Mbps</translation>
    </message>
</context>
<context>
    <name>Speedtest</name>
    <message>
        <source>Invalid speedtest configuration</source>
        <translation>测速配置无效</translation>
    </message>
    <message>
        <source>Could not retrieve the speedtest configuration</source>
        <translation>无法获取测速配置</translation>
    </message>
    <message>
        <source>No test servers could be retrieved</source>
        <translation>无法获取测速服务器</translation>
    </message>
    <message>
        <source>Test servers did not respond</source>
        <translation>测速服务器无响应</translation>
    </message>
    <message>
        <source>Could not resolve the test server address</source>
        <translation>无法解析测速服务器地址</translation>
    </message>
    <message>
        <source>No data transferred during the upload test</source>
        <translation>上传测试期间没有传输任何数据</translation>
    </message>
    <message>
        <source>No data transferred during the download test</source>
        <translation>下载测试期间没有传输任何数据</translation>
    </message>
    <message>
        <source>The download pre-test failed</source>
        <translation>下载预测试失败</translation>
    </message>
    <message>
        <source>The upload pre-test failed</source>
        <translation>上传预测试失败</translation>
    </message>
</context>
<context>
    <name>SsoFlow</name>
    <message>
        <source>The sign-on cannot receive its answer: port %1 is in use</source>
        <translation>登录无法接收响应：端口 %1 已被占用</translation>
    </message>
    <message>
        <source>Authentication successful. You may close this page and go back to the Velquor app</source>
        <translation>验证成功。你可以关闭此页面并返回 Velquor 应用</translation>
    </message>
    <message>
        <source>The sign-in was not completed in the browser within %1 minutes.</source>
        <translation>未在 %1 分钟内于浏览器中完成登录。</translation>
    </message>
    <message>
        <source>The sign-in was not completed in the browser within %1 seconds.</source>
        <translation>未在 %1 秒内于浏览器中完成登录。</translation>
    </message>
    <message>
        <source>The answer that reached Velquor did not belong to this sign-in, so it was not taken.</source>
        <translation>Velquor 收到的回应不属于此次登录，因此未被采用。</translation>
    </message>
    <message>
        <source>%1 did not give Velquor the sign-in&apos;s token: %2</source>
        <translation>%1 未向 Velquor 提供此次登录的令牌：%2</translation>
    </message>
    <message>
        <source>%1 refused the sign-in: %2</source>
        <translation>%1 拒绝了登录：%2</translation>
    </message>
</context>
<context>
    <name>StatusTag</name>
    <message>
        <source>Optimized</source>
        <translation>已优化</translation>
    </message>
    <message>
        <source>Available</source>
        <translation>可用</translation>
    </message>
    <message>
        <source>Unavailable</source>
        <translation>不可用</translation>
    </message>
</context>
<context>
    <name>SysMonController</name>
    <message>
        <source>Memory name unknown: udev keeps no record of this computer&apos;s DMI tables</source>
        <translation>内存名称未知：udev 没有此电脑 DMI 表的记录</translation>
    </message>
    <message>
        <source>Memory name unknown: the firmware lists no memory modules</source>
        <translation>内存名称未知：固件没有列出任何内存模块</translation>
    </message>
    <message>
        <source>Memory name unknown: the memory modules give no maker or part number</source>
        <translation>内存名称未知：内存模块没有提供制造商或部件号</translation>
    </message>
</context>
<context>
    <name>SysfsAmdgpuCard</name>
    <message>
        <source>power cap</source>
        <translation>功耗上限</translation>
    </message>
    <message>
        <source>performance level</source>
        <translation>性能级别</translation>
    </message>
    <message>
        <source>clock table</source>
        <translation>频率表</translation>
    </message>
    <message>
        <source>The driver of %1 did not take the %2 &quot;%3&quot;: %4</source>
        <translation>%1 的驱动程序未接受%2“%3”：%4</translation>
    </message>
    <message>
        <source>Changing the %1 of %2 needs administrator rights</source>
        <translation>更改 %2 的%1需要管理员权限</translation>
    </message>
</context>
<context>
    <name>SystemTweakCard</name>
    <message>
        <source>You will need to restart your computer</source>
        <translation>你需要重启电脑</translation>
    </message>
    <message>
        <source>Feature unavailable</source>
        <translation>功能不可用</translation>
    </message>
    <message>
        <source>Beta</source>
        <translation>Beta</translation>
    </message>
    <message>
        <source>Not recommended if...</source>
        <translation>以下情况不建议开启……</translation>
    </message>
    <message>
        <source>Not available on this system</source>
        <translation>在此系统上不可用</translation>
    </message>
</context>
<context>
    <name>SystemTweaksTab</name>
    <message>
        <source>This stops the system&apos;s prefetch service (preload) for every user of this computer, not only for you, and keeps it from starting; switching it off again gives back what was there before. The program&apos;s helper makes the change.</source>
        <translation>这会为此计算机的所有用户（不只是你）停止系统的预读取服务（preload）并阻止其启动；再次关闭则恢复之前的状态。由程序的助手进行更改。</translation>
    </message>
    <message>
        <source>Unreal Engine Booster</source>
        <translation>Unreal Engine 加速</translation>
    </message>
    <message>
        <source>Boosts frame rates in most Unreal Engine 4 and 5 games. Open each game at least once before turning this on.</source>
        <translation>提升大多数 Unreal Engine 4 和 5 游戏的帧率。开启前，请先将每款游戏至少打开一次。</translation>
    </message>
    <message>
        <source>If you&apos;ve fine-tuned your game&apos;s graphics or care more about visuals than FPS, keep this off. It applies a lighter preset that lowers shadows, effects and resolution.</source>
        <translation>如果你已精心调整过游戏画质，或比起 FPS 更看重画面，请保持关闭。此功能会应用较轻量的预设，降低阴影、特效和分辨率。</translation>
    </message>
    <message>
        <source>After enabling, if you install a new Unreal Engine game, please disable and re-enable the toggle for the new game to be optimized.</source>
        <translation>启用后如果安装了新的 Unreal Engine 游戏，请将开关关闭后再重新开启，新游戏才会被优化。</translation>
    </message>
    <message>
        <source>In order to enable the optimization, ensure that all your installed Unreal Engine games have been opened at least once.</source>
        <translation>要启用此优化，请确保所有已安装的 Unreal Engine 游戏都至少打开过一次。</translation>
    </message>
    <message>
        <source>GPU high performance</source>
        <translation>GPU 高性能</translation>
    </message>
    <message>
        <source>Configures your GPU driver to prioritize maximum performance over power saving, ensuring consistent frame delivery.</source>
        <translation>将 GPU 驱动设置为性能优先而非节能，确保帧输出稳定。</translation>
    </message>
    <message>
        <source>If you&apos;re on a laptop running on battery or your PC already runs hot, keep this off. It keeps your GPU at full power, which means more heat, fan noise and energy use.</source>
        <translation>如果你使用电池供电的笔记本电脑，或电脑本身温度已经偏高，请保持关闭。此功能会让 GPU 全速运行，带来更多发热、风扇噪音和耗电。</translation>
    </message>
    <message>
        <source>Not supported by your GPU</source>
        <translation>你的 GPU 不支持</translation>
    </message>
    <message>
        <source>Reduce input lag</source>
        <translation>降低输入延迟</translation>
    </message>
    <message>
        <source>Reduces the steps that delay the image from appearing on screen, improving the overall sense of smoothness and control.</source>
        <translation>减少画面显示到屏幕前的延迟环节，提升整体流畅度与操控感。</translation>
    </message>
    <message>
        <source>If you notice any negative impact, we recommend turning it off. This feature is in Beta and may behave differently depending on your setup.</source>
        <translation>如果发现任何负面影响，建议将其关闭。此功能处于 Beta 阶段，效果可能因配置而异。</translation>
    </message>
    <message>
        <source>Reduce keyboard input time</source>
        <translation>缩短键盘输入时间</translation>
    </message>
    <message>
        <source>Decreases the key repeat interval through operating system settings.</source>
        <translation>通过操作系统设置缩短按键重复间隔。</translation>
    </message>
    <message>
        <source>If you notice any negative impact, like the game acting as if you were pressing the same key twice, we recommend turning it off.</source>
        <translation>如果发现任何负面影响，例如游戏中按一次键却像按了两次，建议将其关闭。</translation>
    </message>
    <message>
        <source>Turn off Windows performance counters</source>
        <translation>关闭 Windows 性能计数器</translation>
    </message>
    <message>
        <source>Disable Windows monitoring to free up CPU resources and improve game performance.</source>
        <translation>关闭 Windows 监控以释放 CPU 资源，提升游戏性能。</translation>
    </message>
    <message>
        <source>If you like seeing detailed system performance statistics while gaming or frequently adjusting your PC&apos;s performance, you might prefer to keep monitoring enabled.</source>
        <translation>如果你喜欢在游戏时查看详细的系统性能数据，或经常调整电脑性能，建议保持监控开启。</translation>
    </message>
    <message>
        <source>Maximum performance for games</source>
        <translation>游戏性能最大化</translation>
    </message>
    <message>
        <source>Prioritizes processing for the game, minimizing the impact of other programs.</source>
        <translation>优先处理游戏进程，尽量减少其他程序的影响。</translation>
    </message>
    <message>
        <source>If you already have a beast of a machine that runs everything on ultra, you might not even notice a difference. But who said you want to save energy, right?</source>
        <translation>如果你的电脑已是全特效无压力的性能猛兽，可能感受不到差别。不过，谁说你想省电呢？</translation>
    </message>
    <message>
        <source>Minimum priority for background processes</source>
        <translation>后台进程最低优先级</translation>
    </message>
    <message>
        <source>Lowers the priority of background services and frees up more resources for the game.</source>
        <translation>降低后台服务的优先级，为游戏腾出更多资源。</translation>
    </message>
    <message>
        <source>If you often use heavy programs alongside the game (such as recording or streaming), enabling minimum priority may impact the performance of those other tasks.</source>
        <translation>如果你经常在游戏的同时运行大型程序（例如录制或直播），启用最低优先级可能会影响这些任务的性能。</translation>
    </message>
    <message>
        <source>Turn off Network power-saving</source>
        <translation>关闭网络节能</translation>
    </message>
    <message>
        <source>Disables Network power-saving features to improve connection stability.</source>
        <translation>关闭网络节能功能，提升连接稳定性。</translation>
    </message>
    <message>
        <source>If you&apos;re just browsing the web or watching streams, saving a bit of energy might be a good idea. But if your mission is to win, energy-saving mode could get in the way.</source>
        <translation>如果你只是浏览网页或看直播，省点电也不错。但如果你的目标是赢，节能模式可能会拖后腿。</translation>
    </message>
    <message>
        <source>Turn off Game Bar background recordings</source>
        <translation>关闭 Game Bar 后台录制</translation>
    </message>
    <message>
        <source>Disables automatic recordings and captures to free up resources and improve FPS.</source>
        <translation>关闭自动录制和截图，释放资源并提升 FPS。</translation>
    </message>
    <message>
        <source>If you enjoy automatically capturing your best plays and don&apos;t want to miss any epic clips, you might prefer to keep this feature enabled.</source>
        <translation>如果你喜欢自动录下自己的精彩操作，不想错过任何高光时刻，建议保持此功能开启。</translation>
    </message>
    <message>
        <source>Keep all cores active</source>
        <translation>保持所有核心活跃</translation>
    </message>
    <message>
        <source>Keeps all CPU cores active to ensure maximum performance.</source>
        <translation>让所有 CPU 核心保持活跃，确保性能最大化。</translation>
    </message>
    <message>
        <source>If your goal is to save energy and you&apos;re playing something less demanding, you might not need all cores active all the time.</source>
        <translation>如果你想省电，且玩的游戏对配置要求不高，可能不需要让所有核心一直保持活跃。</translation>
    </message>
    <message>
        <source>Turn off NTFS Last Access Time stamp</source>
        <translation>关闭 NTFS 上次访问时间戳</translation>
    </message>
    <message>
        <source>Disables recent files logging to improve disk performance.</source>
        <translation>停止记录文件的最近访问，提升磁盘性能。</translation>
    </message>
    <message>
        <source>If you use your PC for work with many files and need the access history for organization or backup, it&apos;s better to keep this enabled.</source>
        <translation>如果你用电脑处理大量文件，并需要访问记录来整理或备份，最好保持开启。</translation>
    </message>
    <message>
        <source>Turn off SuperFetch</source>
        <translation>关闭 SuperFetch</translation>
    </message>
    <message>
        <source>Disable SuperFetch to free up more RAM for the game.</source>
        <translation>关闭 SuperFetch，为游戏释放更多内存。</translation>
    </message>
    <message>
        <source>If you frequently switch quickly between multiple programs and games, disabling this feature may cause them to load more slowly when not in use.</source>
        <translation>如果你经常在多个程序和游戏之间快速切换，关闭此功能可能会让未使用的程序加载变慢。</translation>
    </message>
    <message>
        <source>Turn off Windows file indexing</source>
        <translation>关闭 Windows 文件索引</translation>
    </message>
    <message>
        <source>Disable Windows file indexing, freeing up the disk for other activities.</source>
        <translation>关闭 Windows 文件索引，让磁盘资源留给其他任务。</translation>
    </message>
    <message>
        <source>If you frequently use quick search to find files on your PC and rely on it for work or productivity, you might prefer to keep indexing enabled.</source>
        <translation>如果你经常用快速搜索查找电脑上的文件，并依赖它来工作，建议保持索引开启。</translation>
    </message>
    <message>
        <source>Ultimate performance mode</source>
        <translation>卓越性能模式</translation>
    </message>
    <message>
        <source>Enable Ultimate performance power plan.</source>
        <translation>启用“卓越性能”电源计划。</translation>
    </message>
    <message>
        <source>If you&apos;re using a laptop unplugged or need to reduce energy consumption, this feature may significantly increase power usage, affecting battery life.</source>
        <translation>如果你的笔记本电脑未接电源，或需要降低能耗，此功能可能会显著增加耗电，影响电池续航。</translation>
    </message>
    <message>
        <source>Disable &quot;Turn off Network power-saving&quot;?</source>
        <translation>要停用“关闭网络节能”吗？</translation>
    </message>
    <message>
        <source>Enable &quot;Turn off Network power-saving&quot;?</source>
        <translation>要启用“关闭网络节能”吗？</translation>
    </message>
    <message>
        <source>Changing this setting will restart all network connections.</source>
        <translation>更改此设置将重启所有网络连接。</translation>
    </message>
    <message>
        <source>This may cause instability or even disconnect you from active matches. Do you want to continue?</source>
        <translation>这可能导致连接不稳定，甚至让你从正在进行的对局中掉线。要继续吗？</translation>
    </message>
    <message>
        <source>Yes, disable</source>
        <translation>是，停用</translation>
    </message>
    <message>
        <source>Yes, enable</source>
        <translation>是，启用</translation>
    </message>
    <message>
        <source>Overlay conflict</source>
        <translation>游戏内覆盖冲突</translation>
    </message>
    <message>
        <source>The &quot;in-game overlay&quot; is currently active. Enabling this feature will turn it off.</source>
        <translation>“游戏内覆盖”当前已开启。启用此功能会将其关闭。</translation>
    </message>
    <message>
        <source>Do you want to continue?</source>
        <translation>要继续吗？</translation>
    </message>
    <message>
        <source>Continue anyway</source>
        <translation>仍然继续</translation>
    </message>
    <message>
        <source>Attention — Before you enable High Performance</source>
        <translation>注意 — 启用高性能模式前请先了解</translation>
    </message>
    <message>
        <source>This mode applies multiple system tweaks. It will restart your network, disable the in-game overlay, and require a PC restart to finish applying all changes.</source>
        <translation>此模式会应用多项系统调校：将重启你的网络、关闭游戏内覆盖，并需要重启电脑才能完成所有更改。</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Yes, enable High Performance</source>
        <translation>是，启用高性能模式</translation>
    </message>
    <message>
        <source>Turn off performance counters</source>
        <translation>关闭性能计数器</translation>
    </message>
    <message>
        <source>Disable the system&apos;s performance monitoring to free up CPU resources and improve game performance.</source>
        <translation>关闭系统性能监控以释放 CPU 资源，提升游戏性能。</translation>
    </message>
    <message>
        <source>Turn off file indexing</source>
        <translation>关闭文件索引</translation>
    </message>
    <message>
        <source>Disable file indexing, freeing up the disk for other activities.</source>
        <translation>关闭文件索引，让磁盘资源留给其他任务。</translation>
    </message>
    <message>
        <source>Keep the system&apos;s performance power profile while Velquor runs.</source>
        <translation>在 Velquor 运行期间保持系统的性能电源配置文件。</translation>
    </message>
    <message>
        <source>Switching tweaks…</source>
        <translation>正在切换优化…</translation>
    </message>
    <message>
        <source>Switching %1 (%2 of %3)…</source>
        <translation>正在切换 %1（第 %2 项，共 %3 项）…</translation>
    </message>
</context>
<context>
    <name>ToggleSwitch</name>
    <message>
        <source>Keep me logged in.</source>
        <translation>保持登录。</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>ToolsTab</name>
    <message>
        <source>Primary network</source>
        <translation>主要网络</translation>
    </message>
    <message>
        <source>Secondary network</source>
        <translation>次要网络</translation>
    </message>
    <message>
        <source>MTR</source>
        <translation>MTR</translation>
    </message>
    <message>
        <source>Ping</source>
        <translation>Ping</translation>
    </message>
    <message>
        <source>TCPing</source>
        <translation>TCPing</translation>
    </message>
    <message>
        <source>Test completed!</source>
        <translation>测试完成！</translation>
    </message>
    <message>
        <source>Something went wrong!</source>
        <translation>出错了！</translation>
    </message>
    <message>
        <source>The host is incorrect. Please check and try again.</source>
        <translation>主机地址不正确。请检查后重试。</translation>
    </message>
    <message>
        <source>Please try again.</source>
        <translation>请重试。</translation>
    </message>
    <message>
        <source>%1 ms</source>
        <translation>%1 ms</translation>
    </message>
    <message>
        <source>Packets sent / received</source>
        <translation>已发送 / 已接收数据包</translation>
    </message>
    <message>
        <source>Packets lost</source>
        <translation>丢失的数据包</translation>
    </message>
    <message>
        <source>Failure</source>
        <translation>失败</translation>
    </message>
    <message>
        <source>%1%</source>
        <translation>%1%</translation>
    </message>
    <message>
        <source>Average ping</source>
        <translation>平均延迟</translation>
    </message>
    <message>
        <source>Lowest ping</source>
        <translation>最低延迟</translation>
    </message>
    <message>
        <source>Highest ping</source>
        <translation>最高延迟</translation>
    </message>
    <message>
        <source>Probing port %1 on %2…</source>
        <translation>正在探测 %2 的端口 %1……</translation>
    </message>
    <message>
        <source>Pinging %1…</source>
        <translation>正在 Ping %1……</translation>
    </message>
    <message>
        <source> (continuous)</source>
        <translation>（持续）</translation>
    </message>
    <message>
        <source>Press Stop to end the test.</source>
        <translation>按“停止”结束测试。</translation>
    </message>
    <message>
        <source>TCPing stopped</source>
        <translation>TCPing 已停止</translation>
    </message>
    <message>
        <source>Ping stopped</source>
        <translation>Ping 已停止</translation>
    </message>
    <message>
        <source>Test was stopped before receiving any reply.</source>
        <translation>测试在收到任何回复之前就已停止。</translation>
    </message>
    <message>
        <source>Port %1 is unreachable!</source>
        <translation>端口 %1 无法访问！</translation>
    </message>
    <message>
        <source>Host %1 is unreachable!</source>
        <translation>主机 %1 无法访问！</translation>
    </message>
    <message>
        <source>All sent packets were lost!</source>
        <translation>所有发送的数据包均已丢失！</translation>
    </message>
    <message>
        <source>Port %1 is open!</source>
        <translation>端口 %1 已开放！</translation>
    </message>
    <message>
        <source>Host %1 is reachable</source>
        <translation>主机 %1 可以访问</translation>
    </message>
    <message>
        <source>All sent packets were received and there was no loss.</source>
        <translation>所有发送的数据包均已收到，没有丢包。</translation>
    </message>
    <message>
        <source>The port is open, but there was some packet loss during the test.</source>
        <translation>端口已开放，但测试期间出现了部分丢包。</translation>
    </message>
    <message>
        <source>The host is reachable, but there was some packet loss during the test.</source>
        <translation>主机可以访问，但测试期间出现了部分丢包。</translation>
    </message>
    <message>
        <source>Pinging %1:
</source>
        <translation>正在 Ping %1：
</translation>
    </message>
    <message>
        <source>Request timed out.
</source>
        <translation>请求超时。
</translation>
    </message>
    <message>
        <source>Reply from %1:%2 time=%3ms
</source>
        <translation>来自 %1:%2 的回复：时间=%3ms
</translation>
    </message>
    <message>
        <source>
Ping statistics for %1:
</source>
        <translation>
%1 的 Ping 统计：
</translation>
    </message>
    <message>
        <source>    Packets: Sent = %1, Received = %2, Lost = %3 (%4% loss),
</source>
        <translation>    数据包：已发送 = %1，已接收 = %2，丢失 = %3（%4% 丢失），
</translation>
    </message>
    <message>
        <source>Approximate round trip times in milliseconds:
</source>
        <translation>往返时间估计值（毫秒）：
</translation>
    </message>
    <message>
        <source>    Minimum = %1ms, Maximum = %2ms, Average = %3ms</source>
        <translation>    最短 = %1ms，最长 = %2ms，平均 = %3ms</translation>
    </message>
    <message>
        <source>Choose your test</source>
        <translation>选择测试类型</translation>
    </message>
    <message>
        <source>Server IP or domain</source>
        <translation>服务器 IP 或域名</translation>
    </message>
    <message>
        <source>Please enter a valid host.</source>
        <translation>请输入有效的主机地址。</translation>
    </message>
    <message>
        <source>Host</source>
        <translation>主机</translation>
    </message>
    <message>
        <source>Ping count</source>
        <translation>Ping 次数</translation>
    </message>
    <message>
        <source>Use 0 (continuous) or at least 4</source>
        <translation>输入 0（持续）或不少于 4</translation>
    </message>
    <message>
        <source>Provider:</source>
        <translation>运营商：</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>开始</translation>
    </message>
    <message>
        <source>Ping status</source>
        <translation>Ping 状态</translation>
    </message>
    <message>
        <source>Results</source>
        <translation>结果</translation>
    </message>
    <message>
        <source>No Ping test run yet</source>
        <translation>尚未运行 Ping 测试</translation>
    </message>
    <message>
        <source>This tool verifies host reachability by sending packets and measures latency, packet loss, and jitter.</source>
        <translation>此工具通过发送数据包来验证主机是否可达，并测量延迟、丢包和抖动。</translation>
    </message>
    <message>
        <source>Ready to start? &lt;a href=&apos;start&apos;&gt;Start test&lt;/a&gt;</source>
        <translation>准备好了吗？&lt;a href=&apos;start&apos;&gt;开始测试&lt;/a&gt;</translation>
    </message>
    <message>
        <source>TCPing status</source>
        <translation>TCPing 状态</translation>
    </message>
    <message>
        <source>No TCPing test run yet</source>
        <translation>尚未运行 TCPing 测试</translation>
    </message>
    <message>
        <source>This tool checks the availability of an address by verifying if a specific TCP port is open and accessible.</source>
        <translation>此工具通过检查指定的 TCP 端口是否开放且可访问，来判断地址是否可用。</translation>
    </message>
    <message>
        <source>PING %1 (%1) %2(%3) bytes of data.
</source>
        <translation>PING %1 (%1) %2(%3) 字节数据。
</translation>
    </message>
    <message>
        <source>no answer yet for icmp_seq=%1
</source>
        <translation>尚未收到 icmp_seq=%1 的应答
</translation>
    </message>
    <message>
        <source>%1 bytes from %2: icmp_seq=%3 ttl=%4 time=%5 ms
</source>
        <translation>来自 %2 的 %1 字节：icmp_seq=%3 ttl=%4 时间=%5 ms
</translation>
    </message>
    <message>
        <source>
--- %1 ping statistics ---
</source>
        <translation>
--- %1 的 ping 统计 ---
</translation>
    </message>
    <message>
        <source>%1 packets transmitted, %2 received, %3% packet loss
</source>
        <translation>已发送 %1 个数据包，已接收 %2 个，丢包率 %3%
</translation>
    </message>
    <message>
        <source>rtt min/avg/max = %1/%2/%3 ms</source>
        <translation>rtt min/avg/max = %1/%2/%3 ms</translation>
    </message>
</context>
<context>
    <name>TrafficShaper</name>
    <message>
        <source>Primary</source>
        <translation>主要</translation>
    </message>
    <message>
        <source>Secondary</source>
        <translation>次要</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>自定义</translation>
    </message>
    <message>
        <source>Blocked</source>
        <translation>已阻止</translation>
    </message>
    <message>
        <source>Priority not changed</source>
        <translation>优先级未更改</translation>
    </message>
    <message>
        <source>The limits of this priority do not fit the overall limits of your connection.</source>
        <translation>此优先级的限制超出了你的连接总限制。</translation>
    </message>
    <message>
        <source>Priority changed!</source>
        <translation>优先级已更改！</translation>
    </message>
    <message>
        <source>Your preferences have been saved.</source>
        <translation>你的偏好已保存。</translation>
    </message>
    <message>
        <source>Traffic Shaper could not be turned on</source>
        <translation>无法开启流量调控</translation>
    </message>
    <message>
        <source>Traffic Shaper is not available with the current packet redirection method or software on this computer.</source>
        <translation>在当前的数据包重定向方式或此电脑上的软件环境下，流量调控不可用。</translation>
    </message>
    <message>
        <source>Traffic shaper</source>
        <translation>流量调控</translation>
    </message>
    <message>
        <source>Limits speed for connections outside Velquor</source>
        <translation>限制 Velquor 以外连接的速度</translation>
    </message>
    <message>
        <source>Smart Mode</source>
        <translation>智能模式</translation>
    </message>
    <message>
        <source>Smart mode enabled!</source>
        <translation>智能模式已启用！</translation>
    </message>
    <message>
        <source>Traffic will now dynamically adjust based on your bandwidth conditions.</source>
        <translation>流量将根据你的带宽状况动态调整。</translation>
    </message>
    <message>
        <source>Smart mode disabled!</source>
        <translation>智能模式已禁用！</translation>
    </message>
    <message>
        <source>Traffic will no longer dynamically adjust based on your bandwidth conditions.</source>
        <translation>流量将不再根据你的带宽状况动态调整。</translation>
    </message>
    <message>
        <source>Dynamically limits traffic based on your bandwidth usage, activating only when the proxy is slow.</source>
        <translation>根据带宽使用情况动态限制流量，仅在代理变慢时生效。</translation>
    </message>
    <message>
        <source>Reset priorities</source>
        <translation>重置优先级</translation>
    </message>
    <message>
        <source>Traffic Shaper is not compatible with the “Dr.Web” software.</source>
        <translation>流量调控与“Dr.Web”软件不兼容。</translation>
    </message>
    <message>
        <source>To use this feature, you need to uninstall Dr.Web from your computer.</source>
        <translation>要使用此功能，你需要从电脑上卸载 Dr.Web。</translation>
    </message>
    <message>
        <source>After removing it, restart your PC to use the Traffic Shaper.</source>
        <translation>卸载后，请重启电脑以使用流量调控。</translation>
    </message>
    <message>
        <source>Traffic Shaper is not supported in NDIS mode</source>
        <translation>NDIS 模式下不支持流量调控</translation>
    </message>
    <message>
        <source>Switch to WFP mode in &lt;a href=&quot;settings&quot;&gt;Packets redirection method&lt;/a&gt; in General Settings to use Traffic Shaper.</source>
        <translation>请在通用设置的&lt;a href=&quot;settings&quot;&gt;数据包重定向方式&lt;/a&gt;中切换到 WFP 模式，以使用流量调控。</translation>
    </message>
    <message>
        <source>Click to turn on Traffic Shaper</source>
        <translation>点击开启流量调控</translation>
    </message>
    <message>
        <source>Reduce congestion and improve stability.</source>
        <translation>减少拥堵，提升稳定性。</translation>
    </message>
    <message>
        <source>Running processes</source>
        <translation>运行中的进程</translation>
    </message>
    <message>
        <source>My priorities</source>
        <translation>我的优先级</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>搜索</translation>
    </message>
    <message>
        <source>No apps with changed priorities yet</source>
        <translation>尚无更改过优先级的应用</translation>
    </message>
    <message>
        <source>When you change an app’s priority, the setting remains until the app is removed or set back to default.</source>
        <translation>更改应用的优先级后，该设置会一直保留，直到应用被移除或恢复默认。</translation>
    </message>
    <message>
        <source>No results found</source>
        <translation>未找到结果</translation>
    </message>
    <message>
        <source>We couldn’t find any process matching your search.</source>
        <translation>找不到与你的搜索匹配的进程。</translation>
    </message>
    <message>
        <source>Try adjusting your search or check if the process is currently running.</source>
        <translation>请调整搜索内容，或检查该进程是否正在运行。</translation>
    </message>
    <message>
        <source>Apps optimized by Velquor will appear here</source>
        <translation>Velquor 优化的应用将显示在这里</translation>
    </message>
    <message>
        <source>Other apps</source>
        <translation>其他应用</translation>
    </message>
    <message>
        <source>Reset priorities to default</source>
        <translation>将优先级恢复为默认</translation>
    </message>
    <message>
        <source>This will reset the priorities of all applications to the default (secondary priority). Your settings in &apos;my priorities&apos; will be removed.</source>
        <translation>这会将所有应用的优先级恢复为默认值（次要优先级），“我的优先级”中的设置将被移除。</translation>
    </message>
    <message>
        <source>Do you want to continue?</source>
        <translation>要继续吗？</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Yes, reset</source>
        <translation>是，重置</translation>
    </message>
    <message>
        <source>Priorities reset to default!</source>
        <translation>优先级已恢复默认！</translation>
    </message>
    <message>
        <source>Your preferences have been removed.</source>
        <translation>你的偏好已移除。</translation>
    </message>
    <message>
        <source>Bandwidth measurement</source>
        <translation>带宽测量</translation>
    </message>
    <message>
        <source>A speed test is required to apply traffic prioritization to your network.</source>
        <translation>需要先进行测速，才能为你的网络应用流量优先级。</translation>
    </message>
    <message>
        <source>Ok, start test</source>
        <translation>好的，开始测试</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>应用</translation>
    </message>
    <message numerus="yes">
        <source>My priorities (%n blocked app(s))</source>
        <translation>
            <numerusform>我的优先级（已阻止 %n 个应用）</numerusform>
        </translation>
    </message>
    <message>
        <source>Traffic Shaper is not supported with packet capture</source>
        <translation>数据包捕获模式下不支持流量调控</translation>
    </message>
    <message>
        <source>Switch to Process routing in &lt;a href=&quot;settings&quot;&gt;Redirection method&lt;/a&gt; in General Settings to use Traffic Shaper.</source>
        <translation>请在通用设置的&lt;a href=&quot;settings&quot;&gt;重定向方式&lt;/a&gt;中切换到进程路由，以使用流量调控。</translation>
    </message>
    <message>
        <source>Priorities and blocks are not applied</source>
        <translation>优先级和阻止未生效</translation>
    </message>
    <message>
        <source>No program&apos;s traffic is shaped now: Velquor sets up its traffic classes, through its helper, when it starts routing games by program, and that routing is not running.</source>
        <translation>当前没有任何程序的流量被调控：Velquor 会在开始按程序路由游戏时通过其辅助程序设置流量类别，而该路由目前未在运行。</translation>
    </message>
    <message>
        <source>Priority changed, but not saved</source>
        <translation>优先级已更改，但未保存</translation>
    </message>
    <message>
        <source>Rule removed, but not saved</source>
        <translation>规则已移除，但未保存</translation>
    </message>
    <message>
        <source>Rule not removed</source>
        <translation>规则未移除</translation>
    </message>
    <message>
        <source>Priorities not reset</source>
        <translation>优先级未重置</translation>
    </message>
    <message>
        <source>The system did not take this priority for the application&apos;s traffic.</source>
        <translation>系统未对该应用的流量采用此优先级。</translation>
    </message>
    <message>
        <source>Velquor could not save its settings: the priority holds until it ends.</source>
        <translation>Velquor 无法保存其设置：此优先级在其退出前有效。</translation>
    </message>
    <message>
        <source>Not measured: ping spikes are looked for only in smart mode.</source>
        <translation>未测量：仅在智能模式下检测延迟尖峰。</translation>
    </message>
    <message>
        <source>Not measured: no game is routed now.</source>
        <translation>未测量：当前没有正在加速的游戏。</translation>
    </message>
    <message>
        <source>Smart mode changed, but not saved</source>
        <translation>智能模式已更改，但未保存</translation>
    </message>
    <message>
        <source>Velquor could not save its settings: smart mode holds until it ends.</source>
        <translation>Velquor 无法保存其设置：智能模式在其关闭前保持有效。</translation>
    </message>
    <message>
        <source>Velquor could not save its settings: these limits hold until it ends.</source>
        <translation>Velquor 无法保存其设置：这些限制在其关闭前有效。</translation>
    </message>
</context>
<context>
    <name>TrafficShaperModel</name>
    <message>
        <source>Windows Process</source>
        <translation>Windows 进程</translation>
    </message>
    <message>
        <source>System processes</source>
        <translation>系统进程</translation>
    </message>
    <message>
        <source>Traffic Shaper is not running: the priority cannot be changed now.</source>
        <translation>Traffic Shaper 未运行：现在无法更改优先级。</translation>
    </message>
    <message>
        <source>Velquor could not save its settings: the priorities come back at its next start.</source>
        <translation>Velquor 无法保存其设置：这些优先级将在下次启动时恢复。</translation>
    </message>
</context>
<context>
    <name>TurnOffButton</name>
    <message>
        <source>Turn off</source>
        <translation>关闭</translation>
    </message>
</context>
<context>
    <name>TwoFactorAuthRect</name>
    <message>
        <source>A code has been sent.</source>
        <translation>验证码已发送。</translation>
    </message>
    <message>
        <source>The verification code entered is incorrect. Please try again.</source>
        <translation>输入的验证码不正确。请重试。</translation>
    </message>
    <message>
        <source>The verification code is invalid or has expired. Please try again.</source>
        <translation>验证码无效或已过期。请重试。</translation>
    </message>
    <message>
        <source>Something went wrong. Please try again.</source>
        <translation>出错了，请重试。</translation>
    </message>
    <message>
        <source>A new code has been sent.</source>
        <translation>新的验证码已发送。</translation>
    </message>
    <message>
        <source>Please wait before requesting another code.</source>
        <translation>请稍候再重新获取验证码。</translation>
    </message>
    <message>
        <source>Failed to resend the code. Please try again.</source>
        <translation>验证码重新发送失败，请重试。</translation>
    </message>
    <message>
        <source>Something went wrong. Please try again. (Error: 2FA-RESEND-CHL-EXP)</source>
        <translation>出错了，请重试。（错误：2FA-RESEND-CHL-EXP）</translation>
    </message>
    <message>
        <source>Something went wrong. Please try again. (Error: 2FA-RESEND-UNK)</source>
        <translation>出错了，请重试。（错误：2FA-RESEND-UNK）</translation>
    </message>
    <message>
        <source>Verify it&apos;s you</source>
        <translation>验证你的身份</translation>
    </message>
    <message>
        <source>Please enter the 6-digit code sent to your email (%1)</source>
        <translation>请输入发送到你邮箱（%1）的 6 位验证码</translation>
    </message>
    <message>
        <source>Resend code (%1s)</source>
        <translation>重新发送验证码（%1 秒）</translation>
    </message>
    <message>
        <source>Resend code</source>
        <translation>重新发送验证码</translation>
    </message>
    <message>
        <source>Verifying code...</source>
        <translation>正在验证……</translation>
    </message>
    <message>
        <source>Submit</source>
        <translation>提交</translation>
    </message>
    <message>
        <source>Please fill out all fields.</source>
        <translation>请填写所有字段。</translation>
    </message>
    <message>
        <source>Don&apos;t have access to this email? &lt;font color=&apos;#EBECED&apos;&gt;&lt;a href=&apos;support&apos; style=&apos;text-decoration: underline; color: #EBECED;&apos;&gt; Talk with our Support&lt;/a&gt;&lt;/font&gt;</source>
        <translation>无法访问此邮箱？&lt;font color=&apos;#EBECED&apos;&gt;&lt;a href=&apos;support&apos; style=&apos;text-decoration: underline; color: #EBECED;&apos;&gt;联系客服&lt;/a&gt;&lt;/font&gt;</translation>
    </message>
</context>
<context>
    <name>VQHealthStatus</name>
    <message>
        <source>Unknown</source>
        <translation>未知</translation>
    </message>
    <message>
        <source>Excellent</source>
        <translation>极佳</translation>
    </message>
    <message>
        <source>Stable</source>
        <translation>稳定</translation>
    </message>
    <message>
        <source>Unstable</source>
        <translation>不稳定</translation>
    </message>
    <message>
        <source>Critical</source>
        <translation>严重</translation>
    </message>
</context>
<context>
    <name>VQPrimaryButton</name>
    <message>
        <source>Processing</source>
        <translation>处理中</translation>
    </message>
</context>
<context>
    <name>VQRamCleanerListener</name>
    <message>
        <source>Something went wrong!</source>
        <translation>出错了！</translation>
    </message>
    <message>
        <source>Automatic cleanup couldn’t be completed.</source>
        <translation>自动清理未能完成。</translation>
    </message>
    <message>
        <source>Run now</source>
        <translation>立即运行</translation>
    </message>
    <message>
        <source>%1 MB of RAM is now free.</source>
        <translation>已释放 %1 MB 内存。</translation>
    </message>
    <message>
        <source>Automatic cleanup just ran!</source>
        <translation>刚刚完成了一次自动清理！</translation>
    </message>
    <message>
        <source>Automatic cleanup completed!</source>
        <translation>自动清理完成！</translation>
    </message>
    <message>
        <source>Automatic cleanup couldn’t be completed: %1</source>
        <translation>自动清理未能完成：%1</translation>
    </message>
</context>
<context>
    <name>VQTextArea</name>
    <message>
        <source>characters</source>
        <translation>字</translation>
    </message>
</context>
<context>
    <name>VelquorToolTip</name>
    <message>
        <source>New</source>
        <translation>新</translation>
    </message>
</context>
<context>
    <name>Velquor_ConfigLine</name>
    <message>
        <source>Beta</source>
        <translation>Beta</translation>
    </message>
    <message>
        <source>Recommended</source>
        <translation>推荐</translation>
    </message>
</context>
<context>
    <name>Velquor_Page</name>
    <message>
        <source>New</source>
        <translation>新</translation>
    </message>
</context>
<context>
    <name>VezuveRoru</name>
    <message>
        <source>no letter or digit key is chosen for it</source>
        <translation>未为其选择字母或数字键</translation>
    </message>
</context>
<context>
    <name>WarningRoute</name>
    <message>
        <source>We don&apos;t recommend using only one route unless you have limited bandwidth. &lt;b&gt; Your game experience may suffer &lt;/b&gt;</source>
        <translation>除非带宽有限，否则不建议只使用一条线路。&lt;b&gt;你的游戏体验可能会受影响&lt;/b&gt;</translation>
    </message>
</context>
<context>
    <name>WinpkFilterThread</name>
    <message>
        <source>Error</source>
        <translation>错误</translation>
    </message>
</context>
<context>
    <name>ZodAvevaController</name>
    <message>
        <source>GNOME&apos;s keyboard settings (org.gnome.desktop.peripherals.keyboard, of gsettings-desktop-schemas), where this desktop keeps its key repeat, are not installed here.</source>
        <translation>此桌面保存按键重复的 GNOME 键盘设置（org.gnome.desktop.peripherals.keyboard，属于 gsettings-desktop-schemas）未在此处安装。</translation>
    </message>
    <message>
        <source>This Wayland desktop keeps its key repeat neither in GNOME&apos;s settings nor in KDE&apos;s, where a program could change it: set the keyboard&apos;s repeat delay and rate in the desktop&apos;s own settings.</source>
        <translation>此 Wayland 桌面既不在 GNOME 的设置中、也不在 KDE 的设置中保存按键重复（程序只能在那里更改）：请在桌面自身的设置中设定键盘的重复延迟和速率。</translation>
    </message>
    <message>
        <source>Looking for the system&apos;s prefetch service…</source>
        <translation>正在查找系统的预读取服务…</translation>
    </message>
    <message>
        <source>No prefetch service runs here: Debian&apos;s preload daemon (preload.service), which this switch would stop, is not installed.</source>
        <translation>此处没有运行预读取服务：此开关会停止的 Debian preload 守护进程（preload.service）未安装。</translation>
    </message>
    <message>
        <source>The desktop&apos;s file indexer was not switched off by this program, so it is left as it is: switch it on in the desktop&apos;s own settings.</source>
        <translation>桌面的文件索引器并非由本程序关闭，因此保持原样：请在桌面自身的设置中开启它。</translation>
    </message>
    <message>
        <source>Looking for the desktop&apos;s file indexer…</source>
        <translation>正在查找桌面的文件索引器…</translation>
    </message>
    <message>
        <source>No file indexer runs here: the desktop&apos;s indexer is switched off or not started, and this program leaves it as it is.</source>
        <translation>此处没有运行任何文件索引器：桌面的索引器已关闭或未启动，本程序保持原样。</translation>
    </message>
    <message>
        <source>No file indexer runs here: neither GNOME&apos;s (the Tracker miner, tracker-miner-fs) nor KDE&apos;s (Baloo) is installed.</source>
        <translation>此处没有运行任何文件索引器：既未安装 GNOME 的（Tracker miner，tracker-miner-fs），也未安装 KDE 的（Baloo）。</translation>
    </message>
    <message>
        <source>This system has no file indexing service that this program can switch.</source>
        <translation>此系统没有本程序可以切换的文件索引服务。</translation>
    </message>
    <message>
        <source>Energy Efficient Ethernet (EEE) reduces power consumption during periods of low data activity, but leads to performance impact. But to disable EEE now, network adapters must be restarted and Internet-connections must be interrupted.</source>
        <translation>节能以太网（EEE）会在数据传输较少时降低功耗，但会影响性能。不过，要立即停用 EEE，必须重启网络适配器，并中断网络连接。</translation>
    </message>
    <message>
        <source>Disable EEE and restart network adapters now?</source>
        <translation>要停用 EEE 并立即重启网络适配器吗？</translation>
    </message>
    <message>
        <source>The settings of %1 were not found. Start the game once, then switch the booster on again.</source>
        <translation>未找到 %1 的设置。请先启动一次游戏，然后重新开启加速。</translation>
    </message>
    <message>
        <source>The settings file of %1 could not be read and was left as it is.</source>
        <translation>无法读取 %1 的设置文件，已保持原样。</translation>
    </message>
    <message>
        <source>The settings file of %1 could not be read, so its values were not put back: the file and its backup were left as they are.</source>
        <translation>无法读取 %1 的设置文件，因此未恢复其数值：该文件及其备份均保持原样。</translation>
    </message>
    <message>
        <source>Unreal Engine Booster</source>
        <translation>Unreal Engine 加速</translation>
    </message>
    <message>
        <source>Password needed</source>
        <translation>需要密码</translation>
    </message>
    <message>
        <source>None of this computer&apos;s network adapters has Energy-Efficient Ethernet.</source>
        <translation>这台电脑的网络适配器都不支持节能以太网（EEE）。</translation>
    </message>
    <message>
        <source>Looking for a graphics card that can be tuned…</source>
        <translation>正在查找可调节的显卡…</translation>
    </message>
    <message>
        <source>No graphics card here can be tuned: neither an NVIDIA card with its driver&apos;s management library (libnvidia-ml.so.1) nor a card of AMD&apos;s amdgpu driver was found.</source>
        <translation>这里没有可调节的显卡：既未找到带有驱动管理库（libnvidia-ml.so.1）的 NVIDIA 显卡，也未找到使用 AMD amdgpu 驱动的显卡。</translation>
    </message>
    <message>
        <source>The graphics card&apos;s gaming profile was not applied.</source>
        <translation>未应用显卡的游戏配置。</translation>
    </message>
    <message>
        <source>The graphics card&apos;s driver defaults were not restored.</source>
        <translation>未恢复显卡驱动的默认设置。</translation>
    </message>
    <message>
        <source>Asking the system&apos;s power profiles daemon for its profiles…</source>
        <translation>正在向系统的电源配置文件守护进程查询其配置文件…</translation>
    </message>
    <message>
        <source>There is no system message bus here to reach the power profiles daemon (power-profiles-daemon) through.</source>
        <translation>此处没有可用于访问电源配置文件守护进程（power-profiles-daemon）的系统消息总线。</translation>
    </message>
    <message>
        <source>The power profiles daemon (power-profiles-daemon), which switches this system&apos;s power profiles, is not running: install it, or start it with &quot;systemctl start power-profiles-daemon&quot;.</source>
        <translation>负责切换本系统电源配置文件的电源配置文件守护进程（power-profiles-daemon）未在运行：请安装它，或用 &quot;systemctl start power-profiles-daemon&quot; 启动它。</translation>
    </message>
    <message>
        <source>This computer offers no performance power profile: the power profiles daemon lists only %1.</source>
        <translation>此电脑没有性能电源配置文件：电源配置文件守护进程只列出了 %1。</translation>
    </message>
    <message>
        <source>This system records no games in the background: there is no game capture to switch off.</source>
        <translation>本系统不会在后台录制游戏：没有可关闭的游戏录制。</translation>
    </message>
    <message>
        <source>This system&apos;s kernel parks no processor cores: every core that is online takes work.</source>
        <translation>本系统的内核不会暂停处理器核心：每个在线的核心都会承担工作。</translation>
    </message>
    <message>
        <source>This system keeps no performance counters running in the background: its kernel counts only for a program that asks.</source>
        <translation>本系统不会在后台运行性能计数器：其内核只为提出请求的程序计数。</translation>
    </message>
    <message>
        <source>This system&apos;s file systems write a file&apos;s last access time at most once a day already (relatime); leaving it out altogether (noatime) is a mount option in the administrator&apos;s /etc/fstab.</source>
        <translation>本系统的文件系统本来就每天最多写入一次文件的最后访问时间（relatime）；完全不写（noatime）是管理员在 /etc/fstab 中设置的挂载选项。</translation>
    </message>
    <message>
        <source>This system has no prefetch service: its kernel keeps recently used files in memory by itself and gives that memory to the programs that need it.</source>
        <translation>本系统没有预读服务：其内核会自行把最近用过的文件保留在内存中，并把这部分内存让给需要它的程序。</translation>
    </message>
    <message>
        <source>There is no X display here whose keyboard repeat could be changed.</source>
        <translation>此处没有可以更改键盘重复设置的 X 显示。</translation>
    </message>
    <message>
        <source>This X display has no keyboard extension (XKB) to change the keyboard repeat with.</source>
        <translation>此 X 显示没有可用于更改键盘重复设置的键盘扩展（XKB）。</translation>
    </message>
    <message>
        <source>Ultimate performance mode was on when Velquor last ran, and the system did not hold the performance power profile again at this start.</source>
        <translation>上次运行 Velquor 时已开启卓越性能模式，但本次启动时系统未再次保持性能电源配置文件。</translation>
    </message>
    <message>
        <source>The reason: %1.</source>
        <translation>原因：%1。</translation>
    </message>
</context>
</TS>
