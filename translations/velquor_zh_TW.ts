<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_TW" sourcelanguage="en_US">
<context>
    <name>AboutVelquor</name>
    <message>
        <source>Apps added in the Last Month</source>
        <translation>上月新增應用程式</translation>
    </message>
    <message>
        <source>Total apps Supported</source>
        <translation>支援的應用程式總數</translation>
    </message>
    <message>
        <source>Total Connections This Week</source>
        <translation>本週連線總數</translation>
    </message>
    <message>
        <source>Number of Servers</source>
        <translation>節點數量</translation>
    </message>
    <message>
        <source>About Velquor</source>
        <translation>關於 Velquor</translation>
    </message>
</context>
<context>
    <name>AddAppDrawer</name>
    <message>
        <source>Allow list updated!</source>
        <translation>允許清單已更新！</translation>
    </message>
    <message>
        <source>%1 %2 added in allow list.</source>
        <translation>已將 %1 個%2加入允許清單。</translation>
    </message>
    <message>
        <source>App</source>
        <translation>應用程式</translation>
    </message>
    <message>
        <source>Apps</source>
        <translation>應用程式</translation>
    </message>
    <message>
        <source>Already in the allow list</source>
        <translation>已在允許清單中</translation>
    </message>
    <message>
        <source>This app is already in the allow list.</source>
        <translation>此應用程式已在允許清單中。</translation>
    </message>
    <message>
        <source>These apps are already in the allow list.</source>
        <translation>這些應用程式已在允許清單中。</translation>
    </message>
    <message>
        <source>Add app</source>
        <translation>新增應用程式</translation>
    </message>
    <message>
        <source>Keep your essential apps untouched</source>
        <translation>讓你的重要應用程式不受影響</translation>
    </message>
    <message>
        <source>Running process</source>
        <translation>執行中的處理程序</translation>
    </message>
    <message>
        <source>Browse file</source>
        <translation>瀏覽檔案</translation>
    </message>
    <message>
        <source>Choose from active processes</source>
        <translation>從執行中的處理程序中選擇</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>搜尋</translation>
    </message>
    <message>
        <source>Select an .exe file or drag &amp; drop it here</source>
        <translation>選擇 .exe 檔案，或將其拖放到這裡</translation>
    </message>
    <message>
        <source>Select a program file or drag &amp; drop it here</source>
        <translation>選擇程式檔案，或將其拖放到這裡</translation>
    </message>
    <message>
        <source>Select a program file</source>
        <translation>選擇程式檔案</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Add to allow list</source>
        <translation>加入允許清單</translation>
    </message>
    <message>
        <source>Not a program</source>
        <translation>不是程式</translation>
    </message>
    <message>
        <source>Only .exe files can be added to the allow list.</source>
        <translation>只能將 .exe 檔案加入允許清單。</translation>
    </message>
    <message>
        <source>Only program files can be added to the allow list.</source>
        <translation>只能將程式檔案加入允許清單。</translation>
    </message>
    <message>
        <source>Allow list not updated</source>
        <translation>允許清單未更新</translation>
    </message>
</context>
<context>
    <name>AdvancedConfigurationPopUp</name>
    <message>
        <source>Use local routes first</source>
        <translation>優先使用本地路線</translation>
    </message>
    <message>
        <source>Velquor will give preference to routes from your location</source>
        <translation>Velquor 會優先使用你所在地區的路線</translation>
    </message>
    <message>
        <source>Prefer IPv6 routes</source>
        <translation>優先使用 IPv6 路線</translation>
    </message>
    <message>
        <source>Velquor will give preference to IPv6 routes</source>
        <translation>Velquor 會優先使用 IPv6 路線</translation>
    </message>
    <message>
        <source>Download from Velquor CDN</source>
        <translation>從 Velquor CDN 下載</translation>
    </message>
    <message>
        <source>Use specific game server</source>
        <translation>使用指定遊戲伺服器</translation>
    </message>
    <message>
        <source>Routes through bridges</source>
        <translation>經中繼節點的路線</translation>
    </message>
    <message>
        <source>TCP Routes</source>
        <translation>TCP 路線</translation>
    </message>
    <message>
        <source>UDP Routes</source>
        <translation>UDP 路線</translation>
    </message>
</context>
<context>
    <name>AmazonServersListModel</name>
    <message>
        <source>US East 1</source>
        <translation>美國東部 1</translation>
    </message>
    <message>
        <source>NA</source>
        <translation>NA</translation>
    </message>
    <message>
        <source>N. Virginia / us-east-1</source>
        <translation>北維吉尼亞 / us-east-1</translation>
    </message>
    <message>
        <source>US East 2</source>
        <translation>美國東部 2</translation>
    </message>
    <message>
        <source>Ohio / us-east-2</source>
        <translation>俄亥俄 / us-east-2</translation>
    </message>
    <message>
        <source>US West 1</source>
        <translation>美國西部 1</translation>
    </message>
    <message>
        <source>N. California / us-west-1</source>
        <translation>北加州 / us-west-1</translation>
    </message>
    <message>
        <source>US West 2</source>
        <translation>美國西部 2</translation>
    </message>
    <message>
        <source>Oregon / us-west-2</source>
        <translation>奧勒岡 / us-west-2</translation>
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
        <translation>卡加利 / ca-west-1</translation>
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
        <translation>GovCloud 東部</translation>
    </message>
    <message>
        <source>US-East / us-gov-east-1</source>
        <translation>美國東部 / us-gov-east-1</translation>
    </message>
    <message>
        <source>GovCloud West</source>
        <translation>GovCloud 西部</translation>
    </message>
    <message>
        <source>US-West / us-gov-west-1</source>
        <translation>美國西部 / us-gov-west-1</translation>
    </message>
    <message>
        <source>Europe Central 1</source>
        <translation>歐洲中部 1</translation>
    </message>
    <message>
        <source>EU</source>
        <translation>EU</translation>
    </message>
    <message>
        <source>Frankfurt / eu-central-1</source>
        <translation>法蘭克福 / eu-central-1</translation>
    </message>
    <message>
        <source>Europe Central 2</source>
        <translation>歐洲中部 2</translation>
    </message>
    <message>
        <source>Zurich / eu-central-2</source>
        <translation>蘇黎世 / eu-central-2</translation>
    </message>
    <message>
        <source>Europe North</source>
        <translation>歐洲北部</translation>
    </message>
    <message>
        <source>Stockholm / eu-north-1</source>
        <translation>斯德哥爾摩 / eu-north-1</translation>
    </message>
    <message>
        <source>Europe South 1</source>
        <translation>歐洲南部 1</translation>
    </message>
    <message>
        <source>Milan / eu-south-1</source>
        <translation>米蘭 / eu-south-1</translation>
    </message>
    <message>
        <source>Europe South 2</source>
        <translation>歐洲南部 2</translation>
    </message>
    <message>
        <source>Spain / eu-south-2</source>
        <translation>西班牙 / eu-south-2</translation>
    </message>
    <message>
        <source>Europe West 1</source>
        <translation>歐洲西部 1</translation>
    </message>
    <message>
        <source>Ireland / eu-west-1</source>
        <translation>愛爾蘭 / eu-west-1</translation>
    </message>
    <message>
        <source>Europe West 2</source>
        <translation>歐洲西部 2</translation>
    </message>
    <message>
        <source>London / eu-west-2</source>
        <translation>倫敦 / eu-west-2</translation>
    </message>
    <message>
        <source>Europe West 3</source>
        <translation>歐洲西部 3</translation>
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
        <translation>開普敦 / af-south-1</translation>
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
        <translation>特拉維夫 / il-central-1</translation>
    </message>
    <message>
        <source>Middle East Central</source>
        <translation>中東中部</translation>
    </message>
    <message>
        <source>UAE / me-central-1</source>
        <translation>阿聯 / me-central-1</translation>
    </message>
    <message>
        <source>Middle East South</source>
        <translation>中東南部</translation>
    </message>
    <message>
        <source>Bahrain / me-south-1</source>
        <translation>巴林 / me-south-1</translation>
    </message>
    <message>
        <source>Asia Pacific E 1</source>
        <translation>亞太東部 1</translation>
    </message>
    <message>
        <source>Hong Kong / ap-east-1</source>
        <translation>香港 / ap-east-1</translation>
    </message>
    <message>
        <source>Asia Pacific E 2</source>
        <translation>亞太東部 2</translation>
    </message>
    <message>
        <source>Taipei / ap-east-2</source>
        <translation>臺北 / ap-east-2</translation>
    </message>
    <message>
        <source>Asia Pacific NE 1</source>
        <translation>亞太東北部 1</translation>
    </message>
    <message>
        <source>Tokyo / ap-northeast-1</source>
        <translation>東京 / ap-northeast-1</translation>
    </message>
    <message>
        <source>Asia Pacific NE 2</source>
        <translation>亞太東北部 2</translation>
    </message>
    <message>
        <source>Seoul / ap-northeast-2</source>
        <translation>首爾 / ap-northeast-2</translation>
    </message>
    <message>
        <source>Asia Pacific NE 3</source>
        <translation>亞太東北部 3</translation>
    </message>
    <message>
        <source>Osaka / ap-northeast-3</source>
        <translation>大阪 / ap-northeast-3</translation>
    </message>
    <message>
        <source>Asia Pacific S 1</source>
        <translation>亞太南部 1</translation>
    </message>
    <message>
        <source>Mumbai / ap-south-1</source>
        <translation>孟買 / ap-south-1</translation>
    </message>
    <message>
        <source>Asia Pacific S 2</source>
        <translation>亞太南部 2</translation>
    </message>
    <message>
        <source>Hyderabad / ap-south-2</source>
        <translation>海德拉巴 / ap-south-2</translation>
    </message>
    <message>
        <source>Asia Pacific SE 1</source>
        <translation>亞太東南部 1</translation>
    </message>
    <message>
        <source>Singapore / ap-southeast-1</source>
        <translation>新加坡 / ap-southeast-1</translation>
    </message>
    <message>
        <source>Asia Pacific SE 2</source>
        <translation>亞太東南部 2</translation>
    </message>
    <message>
        <source>Sydney / ap-southeast-2</source>
        <translation>雪梨 / ap-southeast-2</translation>
    </message>
    <message>
        <source>Asia Pacific SE 3</source>
        <translation>亞太東南部 3</translation>
    </message>
    <message>
        <source>Jakarta / ap-southeast-3</source>
        <translation>雅加達 / ap-southeast-3</translation>
    </message>
    <message>
        <source>Asia Pacific SE 4</source>
        <translation>亞太東南部 4</translation>
    </message>
    <message>
        <source>Melbourne / ap-southeast-4</source>
        <translation>墨爾本 / ap-southeast-4</translation>
    </message>
    <message>
        <source>Asia Pacific SE 5</source>
        <translation>亞太東南部 5</translation>
    </message>
    <message>
        <source>Malaysia / ap-southeast-5</source>
        <translation>馬來西亞 / ap-southeast-5</translation>
    </message>
    <message>
        <source>Asia Pacific SE 6</source>
        <translation>亞太東南部 6</translation>
    </message>
    <message>
        <source>New Zealand / ap-southeast-6</source>
        <translation>紐西蘭 / ap-southeast-6</translation>
    </message>
    <message>
        <source>Asia Pacific SE 7</source>
        <translation>亞太東南部 7</translation>
    </message>
    <message>
        <source>Thailand / ap-southeast-7</source>
        <translation>泰國 / ap-southeast-7</translation>
    </message>
</context>
<context>
    <name>AnimationFallingIcons</name>
    <message>
        <source>Launch any application and enjoy</source>
        <translation>啟動任一應用程式，盡情暢玩</translation>
    </message>
    <message>
        <source>When you start any of your optimized apps, you’ll see their data here</source>
        <translation>啟動任一已最佳化的應用程式後，其資料會顯示在這裡</translation>
    </message>
</context>
<context>
    <name>AppController</name>
    <message>
        <source>no file was chosen</source>
        <translation>未選擇檔案</translation>
    </message>
    <message>
        <source>No web browser was found to open the page with. Open this address in a browser by hand:

%1</source>
        <translation>找不到可開啟該頁面的網頁瀏覽器。請在瀏覽器中手動開啟此網址：

%1</translation>
    </message>
    <message>
        <source>Velquor could not save its settings, so the language stays as it was.</source>
        <translation>Velquor 無法儲存其設定，因此語言維持不變。</translation>
    </message>
    <message>
        <source>No survey service is available in this session.</source>
        <translation>此工作階段中沒有可用的問卷服務。</translation>
    </message>
</context>
<context>
    <name>AppUpdater</name>
    <message>
        <source>The update folder &quot;%1&quot; cannot be made</source>
        <translation>無法建立更新資料夾「%1」</translation>
    </message>
    <message>
        <source>Update failed</source>
        <translation>更新失敗</translation>
    </message>
</context>
<context>
    <name>AppsRegistry</name>
    <message>
        <source>Apps registry error</source>
        <translation>應用程式資料庫錯誤</translation>
    </message>
</context>
<context>
    <name>BandwidthDrawer</name>
    <message>
        <source>Bandwidth not saved</source>
        <translation>頻寬未儲存</translation>
    </message>
    <message>
        <source>The bandwidth could not be stored. Check the values and try again.</source>
        <translation>無法儲存頻寬。請檢查數值後再試一次。</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Ok, start test</source>
        <translation>好，開始測試</translation>
    </message>
    <message>
        <source>View results</source>
        <translation>查看結果</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>套用</translation>
    </message>
    <message>
        <source>Get ready to test your connection</source>
        <translation>準備測試你的連線</translation>
    </message>
    <message>
        <source>During the test, your internet may experience temporary instability.</source>
        <translation>測試期間，你的網路可能會暫時不穩定。</translation>
    </message>
    <message>
        <source>For more accurate results, pause downloads and avoid using other devices on the network.</source>
        <translation>為了取得更準確的結果，請暫停下載，並避免同一網路中的其他裝置使用網路。</translation>
    </message>
    <message>
        <source>This test helps us define the best bandwidth to optimize your connection.</source>
        <translation>此測試可協助我們找出最適合的頻寬，以最佳化你的連線。</translation>
    </message>
    <message>
        <source>Test completed</source>
        <translation>測試完成</translation>
    </message>
    <message>
        <source>Testing your connection...</source>
        <translation>正在測試你的連線……</translation>
    </message>
    <message>
        <source>This is the detected bandwidth for your connection.</source>
        <translation>這是偵測到的連線頻寬。</translation>
    </message>
    <message>
        <source>Please wait while we measure the maximum bandwidth of your connection.</source>
        <translation>正在測量你的連線的最大頻寬，請稍候。</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>下載</translation>
    </message>
    <message>
        <source>Upload</source>
        <translation>上傳</translation>
    </message>
    <message>
        <source>Test failed</source>
        <translation>測試失敗</translation>
    </message>
    <message>
        <source>It could be a network issue or a temporary error.</source>
        <translation>可能是網路問題或暫時性錯誤。</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>重試</translation>
    </message>
    <message>
        <source>Primary network</source>
        <translation>主要網路</translation>
    </message>
    <message>
        <source>Do you want to set it manually?</source>
        <translation>要手動設定嗎？</translation>
    </message>
    <message>
        <source>Inaccurate data?</source>
        <translation>資料不準確？</translation>
    </message>
    <message>
        <source>The test failed. You can manually set your download and upload to continue.</source>
        <translation>測試失敗。你可以手動設定下載和上傳頻寬以繼續。</translation>
    </message>
    <message>
        <source>You can manually set the download and upload bandwidth for your connection.</source>
        <translation>你可以手動設定連線的下載和上傳頻寬。</translation>
    </message>
    <message>
        <source>Download (Mbps)</source>
        <translation>下載（Mbps）</translation>
    </message>
    <message>
        <source>Upload (Mbps)</source>
        <translation>上傳（Mbps）</translation>
    </message>
    <message>
        <source>Do not enter values higher than your real bandwidth. This may negatively affect prioritization.</source>
        <translation>請勿輸入高於實際頻寬的數值，否則可能影響優先順序調控的效果。</translation>
    </message>
</context>
<context>
    <name>BandwidthMonitorCard</name>
    <message>
        <source>Based on speed test on %1</source>
        <translation>根據 %1 的測速結果</translation>
    </message>
    <message>
        <source>Manually set on %1</source>
        <translation>於 %1 手動設定</translation>
    </message>
    <message>
        <source>Bandwidth monitor</source>
        <translation>頻寬監測</translation>
    </message>
    <message>
        <source>Run speed test</source>
        <translation>開始測速</translation>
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
        <translation>開始導覽</translation>
    </message>
    <message>
        <source>Analyze my network</source>
        <translation>分析我的網路</translation>
    </message>
    <message>
        <source>For you</source>
        <translation>為你推薦</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 / %2</translation>
    </message>
    <message>
        <source>Your first optimized match starts here</source>
        <translation>你的第一場優化對戰從這裡開始</translation>
    </message>
    <message>
        <source>Find what slows your connection down</source>
        <translation>找出拖慢你連線的原因</translation>
    </message>
</context>
<context>
    <name>CardServerSelection</name>
    <message>
        <source>Recommended</source>
        <translation>推薦</translation>
    </message>
    <message>
        <source>Not Available</source>
        <translation>無法使用</translation>
    </message>
    <message>
        <source>This Game does not have automatic server selection.</source>
        <translation>此遊戲不支援自動選擇伺服器。</translation>
    </message>
    <message>
        <source>This Game does not have manual server selection.</source>
        <translation>此遊戲不支援手動選擇伺服器。</translation>
    </message>
    <message>
        <source>This Game does not have community server selection.</source>
        <translation>此遊戲不支援選擇社群伺服器。</translation>
    </message>
    <message>
        <source>This Game does not have this server selection.</source>
        <translation>此遊戲不支援此伺服器選擇方式。</translation>
    </message>
</context>
<context>
    <name>CardsConnectionDelegate</name>
    <message>
        <source>Automatic</source>
        <translation>自動</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>手動</translation>
    </message>
    <message>
        <source>Community Server</source>
        <translation>社群伺服器</translation>
    </message>
    <message>
        <source>Choose another server</source>
        <translation>選擇其他伺服器</translation>
    </message>
    <message>
        <source>Not routed now</source>
        <translation>目前未路由</translation>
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
        <translation>請透過系統的軟體更新進行安裝。</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>錯誤</translation>
    </message>
    <message>
        <source>Restart needed</source>
        <translation>需要重新啟動</translation>
    </message>
    <message>
        <source>Please restart the system to use the NDIS driver</source>
        <translation>請重新啟動系統以使用 NDIS 驅動程式</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>重新啟動</translation>
    </message>
    <message>
        <source>Proxy error</source>
        <translation>代理錯誤</translation>
    </message>
    <message>
        <source>No packet redirection methods available</source>
        <translation>沒有可用的封包重新導向方式</translation>
    </message>
    <message>
        <source>Starting Proxy</source>
        <translation>正在啟動代理</translation>
    </message>
    <message>
        <source>Stopping Proxy</source>
        <translation>正在停止代理</translation>
    </message>
    <message>
        <source>Closing Velquor</source>
        <translation>正在關閉 Velquor</translation>
    </message>
    <message>
        <source>Your password has expired. Please log in again and change it.</source>
        <translation>你的密碼已過期。請重新登入並變更密碼。</translation>
    </message>
    <message>
        <source>Changing Packet Redirection</source>
        <translation>正在切換封包重新導向方式</translation>
    </message>
    <message>
        <source>to %1</source>
        <translation>切換為 %1</translation>
    </message>
    <message>
        <source>Velquor driver is not installed or failed to load. Please reboot your machine and reinstall Velquor, if the error persists, contact our support.</source>
        <translation>Velquor 驅動程式未安裝或載入失敗。請重新啟動電腦並重新安裝 Velquor；若問題仍然存在，請聯絡客服。</translation>
    </message>
    <message>
        <source>Games cannot be routed: %1</source>
        <translation>無法為遊戲分配路線：%1</translation>
    </message>
    <message>
        <source>Proxy is inactive</source>
        <translation>代理未執行</translation>
    </message>
    <message>
        <source>Seems that a Firewall is blocking Velquor driver. The packet redirection method will be changed in an attempt to solve the problem.</source>
        <translation>防火牆似乎封鎖了 Velquor 驅動程式。將嘗試變更封包重新導向方式來解決此問題。</translation>
    </message>
    <message>
        <source>Firewall blocked Velquor.</source>
        <translation>防火牆封鎖了 Velquor。</translation>
    </message>
    <message>
        <source>Please disable Firewall or add Velquor to exceptions. If error persist contact our support.</source>
        <translation>請關閉防火牆，或將 Velquor 加入例外清單。若問題仍然存在，請聯絡客服。</translation>
    </message>
    <message>
        <source>Proxy</source>
        <translation>代理</translation>
    </message>
    <message>
        <source>A bad driver version was detected. Please reinstall Velquor, and if the problem persists, contact our support.</source>
        <translation>偵測到驅動程式版本異常。請重新安裝 Velquor；若問題仍然存在，請聯絡客服。</translation>
    </message>
    <message>
        <source>Turn off Velquor optimization</source>
        <translation>關閉 Velquor 最佳化</translation>
    </message>
    <message>
        <source>All active connections will be stopped. You won’t be able to optimize any applications until the toggle is turned back on.</source>
        <translation>所有作用中的連線都會停止。在重新開啟開關之前，你將無法最佳化任何應用程式。</translation>
    </message>
    <message>
        <source>Yes, turn off</source>
        <translation>是，關閉</translation>
    </message>
    <message>
        <source>Do you want to continue?</source>
        <translation>要繼續嗎？</translation>
    </message>
    <message>
        <source>Running: %1 (%2)</source>
        <translation>執行中：%1（%2）</translation>
    </message>
    <message>
        <source>Password needed</source>
        <translation>需要密碼</translation>
    </message>
    <message>
        <source>Games are not routed</source>
        <translation>遊戲未被路由</translation>
    </message>
    <message>
        <source>Games are routed again</source>
        <translation>遊戲已重新路由</translation>
    </message>
    <message>
        <source>Velquor will then close.</source>
        <translation>隨後 Velquor 將關閉。</translation>
    </message>
    <message>
        <source>Velquor is signing out.</source>
        <translation>Velquor 正在登出。</translation>
    </message>
    <message>
        <source>Velquor has not finished starting yet.</source>
        <translation>Velquor 尚未完成啟動。</translation>
    </message>
    <message>
        <source>No event service is available.</source>
        <translation>沒有可用的事件服務。</translation>
    </message>
</context>
<context>
    <name>ComboboxRoutes</name>
    <message>
        <source>TCP Protocol</source>
        <translation>TCP 協定</translation>
    </message>
    <message>
        <source>UDP Protocol</source>
        <translation>UDP 協定</translation>
    </message>
    <message>
        <source>The connection-oriented protocol provides reliable communication with many features.</source>
        <translation>連線導向的協定，通訊可靠，功能豐富。</translation>
    </message>
    <message>
        <source>Connectionless real-time transport protocol offers faster communication process but poor reliability.</source>
        <translation>非連線式的即時傳輸協定，通訊更快，但可靠性較差。</translation>
    </message>
</context>
<context>
    <name>CommunityServerCard</name>
    <message>
        <source>Official website</source>
        <translation>官方網站</translation>
    </message>
    <message>
        <source>Optimize server</source>
        <translation>最佳化伺服器</translation>
    </message>
    <message>
        <source>Configure</source>
        <translation>設定</translation>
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
        <translation>冒險</translation>
    </message>
    <message>
        <source>Arcade</source>
        <translation>街機</translation>
    </message>
    <message>
        <source>ARPG</source>
        <translation>ARPG</translation>
    </message>
    <message>
        <source>Battle Royale</source>
        <translation>大逃殺</translation>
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
        <translation>格鬥</translation>
    </message>
    <message>
        <source>Hack and Slash</source>
        <translation>砍殺</translation>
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
        <translation>競速</translation>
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
        <translation>射擊</translation>
    </message>
    <message>
        <source>Simulation</source>
        <translation>模擬</translation>
    </message>
    <message>
        <source>Soulslike</source>
        <translation>類魂</translation>
    </message>
    <message>
        <source>Sport</source>
        <translation>運動</translation>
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
        <translation>社群伺服器</translation>
    </message>
    <message>
        <source>Want your server here?</source>
        <translation>想讓你的伺服器出現在這裡？</translation>
    </message>
    <message>
        <source>Explore and play</source>
        <translation>探索並暢玩</translation>
    </message>
    <message>
        <source>Play on the best community servers with free Velquor optimization, ensuring better network performance for private games.</source>
        <translation>在最優質的社群伺服器上暢玩，免費享受 Velquor 最佳化，讓私服遊戲的網路表現更出色。</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>搜尋</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>篩選</translation>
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
        <translation>我的最愛</translation>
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
        <translation>沒有結果</translation>
    </message>
    <message>
        <source>Nothing matched your search or filters.</source>
        <translation>沒有符合搜尋或篩選條件的結果。</translation>
    </message>
    <message>
        <source>Explore other options. &lt;a href=&quot;#&quot;&gt;View all games&lt;/a&gt;</source>
        <translation>看看其他選擇。&lt;a href=&quot;#&quot;&gt;查看所有遊戲&lt;/a&gt;</translation>
    </message>
</context>
<context>
    <name>ComputerRestart</name>
    <message>
        <source>This system offers no way to restart it from here.</source>
        <translation>本系統不提供從這裡重新啟動的方法。</translation>
    </message>
    <message>
        <source>There is no system message bus here to reach the login manager (systemd-logind), which restarts the computer.</source>
        <translation>此處沒有可用來連到登入管理程式（systemd-logind，負責重新啟動電腦）的系統訊息匯流排。</translation>
    </message>
    <message>
        <source>The login manager (systemd-logind), which restarts the computer, is not running.</source>
        <translation>負責重新啟動電腦的登入管理程式（systemd-logind）未在執行。</translation>
    </message>
    <message>
        <source>The system did not authorise the restart.</source>
        <translation>系統未授權此次重新啟動。</translation>
    </message>
    <message>
        <source>The system wants an administrator&apos;s password for the restart, and no authentication agent runs to ask for it: restart the computer from the desktop&apos;s menu.</source>
        <translation>系統需要管理員密碼才能重新啟動，但沒有執行中的驗證代理程式可以詢問密碼：請從桌面選單重新啟動電腦。</translation>
    </message>
    <message>
        <source>The system did not answer in time; the computer was not restarted.</source>
        <translation>系統未及時回應；電腦沒有重新啟動。</translation>
    </message>
    <message>
        <source>The system answered: %1</source>
        <translation>系統的回答：%1</translation>
    </message>
    <message>
        <source>Could not restart computer</source>
        <translation>無法重新啟動電腦</translation>
    </message>
    <message>
        <source>Restarting the computer</source>
        <translation>正在重新啟動電腦</translation>
    </message>
    <message>
        <source>The system may ask for an administrator&apos;s password first.</source>
        <translation>系統可能會先要求輸入管理員密碼。</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>失敗</translation>
    </message>
</context>
<context>
    <name>ConnectionBar</name>
    <message>
        <source>Connections</source>
        <translation>連線</translation>
    </message>
    <message>
        <source>Go to Connections</source>
        <translation>前往連線</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>新增</translation>
    </message>
    <message>
        <source>Games are not routed now</source>
        <translation>遊戲目前未被路由</translation>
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
        <translation>%1 連線詳細資訊</translation>
    </message>
    <message>
        <source>General status</source>
        <translation>整體狀態</translation>
    </message>
    <message>
        <source>Velquor server</source>
        <translation>Velquor 節點</translation>
    </message>
    <message>
        <source>Game server</source>
        <translation>遊戲伺服器</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>時長</translation>
    </message>
    <message>
        <source>Protocol / Port</source>
        <translation>協定 / 連接埠</translation>
    </message>
    <message>
        <source>Ping</source>
        <translation>延遲</translation>
    </message>
    <message>
        <source>Last ping</source>
        <translation>最近延遲</translation>
    </message>
    <message>
        <source>Average ping</source>
        <translation>平均延遲</translation>
    </message>
    <message>
        <source>Higher ping</source>
        <translation>最高延遲</translation>
    </message>
    <message>
        <source>Lower ping</source>
        <translation>最低延遲</translation>
    </message>
    <message>
        <source>Data connection</source>
        <translation>資料傳輸</translation>
    </message>
    <message>
        <source>Bytes sent</source>
        <translation>已傳送位元組</translation>
    </message>
    <message>
        <source>Bytes received</source>
        <translation>已接收位元組</translation>
    </message>
    <message>
        <source>Jitter</source>
        <translation>抖動</translation>
    </message>
    <message>
        <source>Packet loss</source>
        <translation>封包遺失率</translation>
    </message>
    <message>
        <source>Ping chart</source>
        <translation>延遲圖表</translation>
    </message>
    <message>
        <source>Route details</source>
        <translation>路線詳細資訊</translation>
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
        <translation>連線健康度</translation>
    </message>
    <message>
        <source>Connection health status</source>
        <translation>連線健康狀態</translation>
    </message>
    <message>
        <source>1. Stable – Good connection with minor variations
2. Unstable – Noticeable fluctuations, may affect gameplay
</source>
        <translation>1. 穩定 – 連線良好，僅有輕微波動
2. 不穩定 – 波動明顯，可能影響遊戲體驗
</translation>
    </message>
</context>
<context>
    <name>ConnectionPage</name>
    <message>
        <source>Connections</source>
        <translation>連線</translation>
    </message>
    <message>
        <source>Tutorial</source>
        <translation>教學</translation>
    </message>
    <message>
        <source>ALL SET,</source>
        <translation>一切就緒，</translation>
    </message>
    <message>
        <source>ENJOY!</source>
        <translation>開玩吧！</translation>
    </message>
    <message>
        <source>You configured your first application!</source>
        <translation>你已設定好第一個應用程式！</translation>
    </message>
    <message>
        <source>Now, all you need is to open the game and enjoy the full experience of Velquor.</source>
        <translation>現在只需開啟遊戲，盡情體驗 Velquor 帶來的完整效果。</translation>
    </message>
    <message>
        <source>Add another game</source>
        <translation>新增其他遊戲</translation>
    </message>
    <message>
        <source>Enjoy now</source>
        <translation>立即暢玩</translation>
    </message>
    <message>
        <source>Routes applied successfully!</source>
        <translation>路線套用成功！</translation>
    </message>
    <message>
        <source>Start the game and enjoy a stable connection.</source>
        <translation>啟動遊戲，享受穩定連線。</translation>
    </message>
    <message>
        <source>Games are not routed</source>
        <translation>遊戲未被路由</translation>
    </message>
    <message>
        <source>Routes saved, but games are not routed now</source>
        <translation>路由已儲存，但遊戲目前未被路由</translation>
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
        <translation>多重網路已啟用</translation>
    </message>
    <message>
        <source>Multi internet inactive</source>
        <translation>多重網路未啟用</translation>
    </message>
    <message>
        <source>We are using more than one connection simultaneously to optimize your applications, preventing interruptions in your sessions.</source>
        <translation>我們正在同時使用多個網路連線來最佳化你的應用程式，避免遊戲過程中斷線。</translation>
    </message>
    <message>
        <source>Needs attention. Only one interface with active service; Multi internet is currently inactive. You need 2+ interfaces.</source>
        <translation>需要注意：僅有一個網路介面可用，多重網路 目前未啟用。你需要至少 2 個網路介面。</translation>
    </message>
    <message>
        <source>Connection details</source>
        <translation>連線詳細資訊</translation>
    </message>
    <message>
        <source>Application</source>
        <translation>應用程式</translation>
    </message>
    <message>
        <source>Velquor Server</source>
        <translation>Velquor 節點</translation>
    </message>
    <message>
        <source>Game Server</source>
        <translation>遊戲伺服器</translation>
    </message>
    <message>
        <source>Protocol</source>
        <translation>協定</translation>
    </message>
    <message>
        <source>Sent</source>
        <translation>已傳送</translation>
    </message>
    <message>
        <source>Received</source>
        <translation>已接收</translation>
    </message>
    <message>
        <source>Ping</source>
        <translation>延遲</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>詳細資訊</translation>
    </message>
</context>
<context>
    <name>ConnectionsEmptyState</name>
    <message>
        <source>No apps configured</source>
        <translation>尚未設定應用程式</translation>
    </message>
    <message>
        <source>Add an app to configure an optimized route, improving stability and ping.</source>
        <translation>新增應用程式並設定最佳化路線，提升穩定性、降低延遲。</translation>
    </message>
    <message>
        <source>Need help? Run &lt;a href=&quot;#&quot;&gt; Quick Setup &lt;/a&gt;</source>
        <translation>需要協助？執行&lt;a href=&quot;#&quot;&gt;快速設定&lt;/a&gt;</translation>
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
        <translation>你想在哪裡測試延遲？</translation>
    </message>
    <message>
        <source>Select which game and server to analyze. Uncheck any you don&apos;t need, or keep all selected to check all available servers.</source>
        <translation>選擇要分析的遊戲和伺服器。取消勾選不需要的項目，或保持全選以測試所有可用伺服器。</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>繼續</translation>
    </message>
    <message>
        <source>%1 available server regions</source>
        <translation>%1 個可用伺服器區域</translation>
    </message>
    <message>
        <source>Change game</source>
        <translation>更換遊戲</translation>
    </message>
    <message>
        <source>Server region</source>
        <translation>伺服器區域</translation>
    </message>
    <message>
        <source>Server locations</source>
        <translation>伺服器位置</translation>
    </message>
    <message>
        <source>Ping measurement unavailable</source>
        <translation>暫時無法測量延遲</translation>
    </message>
    <message>
        <source>It could be a server issue or a temporary error. Please try again later.</source>
        <translation>可能是伺服器問題或暫時性錯誤。請稍後再試。</translation>
    </message>
</context>
<context>
    <name>CustomComboboxPingChart</name>
    <message>
        <source>1 min</source>
        <translation>1 分鐘</translation>
    </message>
    <message>
        <source>5 min</source>
        <translation>5 分鐘</translation>
    </message>
    <message>
        <source>15 min</source>
        <translation>15 分鐘</translation>
    </message>
    <message>
        <source>30 min</source>
        <translation>30 分鐘</translation>
    </message>
</context>
<context>
    <name>CustomLegend</name>
    <message>
        <source>Actual ping</source>
        <translation>即時延遲</translation>
    </message>
</context>
<context>
    <name>DNSOptimizerTab</name>
    <message>
        <source>This DNS entry refers to the local/Windows DNS and may be cached, so its response time cannot be reliably measured.</source>
        <translation>此 DNS 項目為本機/Windows DNS，結果可能來自快取，因此無法準確測量其回應時間。</translation>
    </message>
    <message>
        <source>Good</source>
        <translation>良好</translation>
    </message>
    <message>
        <source>Fair</source>
        <translation>普通</translation>
    </message>
    <message>
        <source>Poor</source>
        <translation>較差</translation>
    </message>
    <message>
        <source>Unresponsive</source>
        <translation>無回應</translation>
    </message>
    <message>
        <source>Not measured</source>
        <translation>未測量</translation>
    </message>
    <message>
        <source>%1 ms</source>
        <translation>%1 ms</translation>
    </message>
    <message>
        <source>Default Windows DNS applied!</source>
        <translation>已套用 Windows 預設 DNS！</translation>
    </message>
    <message>
        <source>Your DNS settings have been reset to the Windows default.</source>
        <translation>你的 DNS 設定已還原為 Windows 預設值。</translation>
    </message>
    <message>
        <source>Refreshing DNS list...</source>
        <translation>正在重新整理 DNS 清單……</translation>
    </message>
    <message>
        <source>Testing all DNS servers and updating their ranks.</source>
        <translation>正在測試所有 DNS 伺服器並更新排名。</translation>
    </message>
    <message>
        <source>Fastest DNS applied!</source>
        <translation>已套用最快的 DNS！</translation>
    </message>
    <message>
        <source>Your connection is now using the fastest DNS server available.</source>
        <translation>你的連線現在正在使用最快的可用 DNS 伺服器。</translation>
    </message>
    <message>
        <source>DNS applied!</source>
        <translation>DNS 已套用！</translation>
    </message>
    <message>
        <source>Your connection is now using the selected DNS server.</source>
        <translation>你的連線現在正在使用所選的 DNS 伺服器。</translation>
    </message>
    <message>
        <source>Something went wrong!</source>
        <translation>發生錯誤！</translation>
    </message>
    <message>
        <source>Unable to apply the DNS server. Please try again or contact support.</source>
        <translation>無法套用該 DNS 伺服器。請再試一次或聯絡客服。</translation>
    </message>
    <message>
        <source>DNS applied to some adapters only</source>
        <translation>DNS 僅套用到部分網路卡</translation>
    </message>
    <message>
        <source>%1 kept their DNS servers. You can reset them to the Windows default.</source>
        <translation>%1 保留了原有的 DNS 伺服器。你可以將其還原為 Windows 預設值。</translation>
    </message>
    <message>
        <source>Rank DNS servers</source>
        <translation>DNS 伺服器排名</translation>
    </message>
    <message>
        <source>DNS response time</source>
        <translation>DNS 回應時間</translation>
    </message>
    <message>
        <source>An efficient DNS speeds up address resolution, leading to faster and more stable connections.</source>
        <translation>高效的 DNS 能加快位址解析，讓連線更快、更穩定。</translation>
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
        <translation>&gt; 200 ms 或無回應</translation>
    </message>
    <message>
        <source>Updated at %1</source>
        <translation>更新於 %1</translation>
    </message>
    <message>
        <source>Run test again</source>
        <translation>重新測試</translation>
    </message>
    <message>
        <source>Update DNS analyses</source>
        <translation>更新 DNS 分析</translation>
    </message>
    <message>
        <source>Reset Windows default</source>
        <translation>還原 Windows 預設值</translation>
    </message>
    <message>
        <source>Testing DNS servers</source>
        <translation>正在測試 DNS 伺服器</translation>
    </message>
    <message>
        <source>This will only take a few seconds...</source>
        <translation>只需幾秒鐘……</translation>
    </message>
    <message>
        <source>Unable to complete the DNS test.</source>
        <translation>無法完成 DNS 測試。</translation>
    </message>
    <message>
        <source>Something interrupted the automatic analysis.</source>
        <translation>自動分析被意外中斷。</translation>
    </message>
    <message>
        <source>&lt;a href=&apos;#&apos;&gt;Try again&lt;/a&gt; or come back later.</source>
        <translation>&lt;a href=&apos;#&apos;&gt;再試一次&lt;/a&gt;，或稍後再來。</translation>
    </message>
    <message>
        <source>DNS Optimizer is not supported on IPv6-only networks</source>
        <translation>DNS 最佳化不支援純 IPv6 網路</translation>
    </message>
    <message>
        <source>Connect or configure your network to use IPv4 to enable it.</source>
        <translation>請連線或設定支援 IPv4 的網路以啟用此功能。</translation>
    </message>
    <message>
        <source>Current</source>
        <translation>目前</translation>
    </message>
    <message>
        <source>Fastest</source>
        <translation>最快</translation>
    </message>
    <message>
        <source>Avg. response</source>
        <translation>平均回應</translation>
    </message>
    <message>
        <source>Choose fastest</source>
        <translation>選擇最快</translation>
    </message>
    <message>
        <source>Choose</source>
        <translation>選擇</translation>
    </message>
    <message>
        <source>This DNS entry refers to the system&apos;s own DNS and may be cached, so its response time cannot be reliably measured.</source>
        <translation>此 DNS 項目為系統本身的 DNS，結果可能來自快取，因此無法準確測量其回應時間。</translation>
    </message>
    <message>
        <source>System</source>
        <translation>系統</translation>
    </message>
    <message>
        <source>Default system DNS applied!</source>
        <translation>已套用系統預設 DNS！</translation>
    </message>
    <message>
        <source>Your DNS settings have been reset to the system default.</source>
        <translation>你的 DNS 設定已還原為系統預設值。</translation>
    </message>
    <message>
        <source>%1 kept their DNS servers. You can reset them to the system default.</source>
        <translation>%1 保留了原有的 DNS 伺服器。你可以將其還原為系統預設值。</translation>
    </message>
    <message>
        <source>Reset system default</source>
        <translation>還原系統預設值</translation>
    </message>
    <message>
        <source>DNS Optimizer is not available on this system</source>
        <translation>此系統上無法使用 DNS 最佳化</translation>
    </message>
    <message>
        <source>Changing the DNS servers here needs systemd-resolved, which is not running. Start it, or use your network settings.</source>
        <translation>在此變更 DNS 伺服器需要 systemd-resolved，但它並未執行。請啟動它，或使用網路設定。</translation>
    </message>
    <message>
        <source>Changing the DNS servers… Your system may ask for an administrator&apos;s password.</source>
        <translation>正在變更 DNS 伺服器… 系統可能會要求輸入管理員密碼。</translation>
    </message>
    <message>
        <source>Reading the DNS settings of your network adapters…</source>
        <translation>正在讀取網路介面卡的 DNS 設定…</translation>
    </message>
    <message>
        <source>This computer is offline</source>
        <translation>此電腦已離線</translation>
    </message>
    <message>
        <source>Connect it to a network to use the DNS Optimizer.</source>
        <translation>請將其連上網路以使用 DNS 最佳化。</translation>
    </message>
</context>
<context>
    <name>DiagnosticInterface</name>
    <message>
        <source>Gateway: %1</source>
        <translation>閘道：%1</translation>
    </message>
    <message>
        <source>Cannot find gateway: %1</source>
        <translation>找不到閘道：%1</translation>
    </message>
</context>
<context>
    <name>DiagnosticServer</name>
    <message>
        <source>Monitoring started</source>
        <translation>監測已開始</translation>
    </message>
    <message>
        <source>Monitoring stopped</source>
        <translation>監測已停止</translation>
    </message>
    <message>
        <source>Spike detected (%1 ms)</source>
        <translation>偵測到延遲飆高（%1 ms）</translation>
    </message>
</context>
<context>
    <name>DiagnosticTest</name>
    <message>
        <source>DNS resolution timed out</source>
        <translation>DNS 解析逾時</translation>
    </message>
    <message>
        <source>Host %1 lookup failed: %2</source>
        <translation>主機 %1 查詢失敗：%2</translation>
    </message>
</context>
<context>
    <name>Diagnostics</name>
    <message>
        <source>Real-time monitoring</source>
        <translation>即時監測</translation>
    </message>
    <message>
        <source>Scanner</source>
        <translation>掃描</translation>
    </message>
    <message>
        <source>Ping for games</source>
        <translation>遊戲延遲測試</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>工具</translation>
    </message>
    <message>
        <source>Network Analyzer</source>
        <translation>網路分析</translation>
    </message>
    <message>
        <source>Export result</source>
        <translation>匯出結果</translation>
    </message>
</context>
<context>
    <name>DiagnosticsController</name>
    <message>
        <source>Velquor could not save its settings, so the change was not applied.</source>
        <translation>Velquor 無法儲存其設定，因此未套用此變更。</translation>
    </message>
</context>
<context>
    <name>Diagram</name>
    <message>
        <source>Auto</source>
        <translation>自動</translation>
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
        <translation>路線圖更新成功。</translation>
    </message>
    <message>
        <source>Diagram updated failed. Try again</source>
        <translation>路線圖更新失敗，請再試一次</translation>
    </message>
    <message>
        <source>Game route diagram</source>
        <translation>遊戲路線圖</translation>
    </message>
    <message>
        <source>Refresh diagram</source>
        <translation>重新整理路線圖</translation>
    </message>
    <message>
        <source>Multi internet inactive</source>
        <translation>多重網路未啟用</translation>
    </message>
    <message>
        <source>Multi internet enabled</source>
        <translation>多重網路已啟用</translation>
    </message>
    <message>
        <source>Needs attention. Only one interface with active service; Multi internet is currently inactive. You need 2+ interfaces.</source>
        <translation>需要注意：僅有一個網路介面可用，多重網路 目前未啟用。你需要至少 2 個網路介面。</translation>
    </message>
    <message>
        <source>We are using more than one connection simultaneously to optimize your applications, preventing interruptions in your sessions.</source>
        <translation>我們正在同時使用多個網路連線來最佳化你的應用程式，避免遊戲過程中斷線。</translation>
    </message>
    <message>
        <source>Estimated ping (%1)</source>
        <translation>預估延遲（%1）</translation>
    </message>
    <message>
        <source>Estimated ping</source>
        <translation>預估延遲</translation>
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
        <translation>流量調控已停用</translation>
    </message>
    <message>
        <source>We detected that the “Dr.Web” software is installed on your system.</source>
        <translation>我們偵測到你的系統中安裝了「Dr.Web」軟體。</translation>
    </message>
    <message>
        <source>It causes conflicts with Traffic Shaper, so this feature has been automatically disabled to avoid connection issues. Please uninstall “Dr.Web” to continue using Traffic Shaper.</source>
        <translation>該軟體與流量調控衝突，為避免連線問題，此功能已自動停用。請解除安裝「Dr.Web」以繼續使用流量調控。</translation>
    </message>
    <message>
        <source>Got it</source>
        <translation>知道了</translation>
    </message>
    <message>
        <source>Conflict with WinDivert detected!</source>
        <translation>偵測到與 WinDivert 衝突！</translation>
    </message>
    <message>
        <source>You are currently using a software that uses &quot;WinDivert&quot; driver. This can potentially disrupt all your connections.</source>
        <translation>你正在使用依賴「WinDivert」驅動程式的軟體，這可能會干擾你的所有連線。</translation>
    </message>
    <message>
        <source>Please disable other software like &quot;GoodbyeDPI&quot; to continue using Velquor in WFP mode. You can also switch to the Legacy NDIS mode, but some Velquor features will not be available.</source>
        <translation>請關閉「GoodbyeDPI」等其他軟體，以便繼續在 WFP 模式下使用 Velquor。你也可以切換到舊版 NDIS 模式，但部分 Velquor 功能將無法使用。</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>關閉</translation>
    </message>
    <message>
        <source>Switch to NDIS</source>
        <translation>切換到 NDIS</translation>
    </message>
    <message>
        <source>Connection rules have been updated</source>
        <translation>連線規則已更新</translation>
    </message>
    <message>
        <source>We have updated our network regions for Asia and Oceania.</source>
        <translation>我們更新了亞洲和大洋洲的網路區域。</translation>
    </message>
    <message>
        <source>With the introduction of Oceania existing rules might need to be updated. You currently have connection rules using Asia, do you wish to change it?</source>
        <translation>隨著大洋洲區域的加入，現有規則可能需要更新。你目前有使用亞洲區域的連線規則，要變更嗎？</translation>
    </message>
    <message>
        <source>Change to Oceania</source>
        <translation>改為大洋洲</translation>
    </message>
    <message>
        <source>Keep Asia</source>
        <translation>保留亞洲</translation>
    </message>
</context>
<context>
    <name>DnsOptimizer</name>
    <message>
        <source>The system refused to change the DNS servers: the change needs an administrator&apos;s authorisation, which was not given.</source>
        <translation>系統拒絕變更 DNS 伺服器：此變更需要管理員授權，但未獲得授權。</translation>
    </message>
    <message>
        <source>Changing the DNS servers needs an administrator&apos;s password, and nothing on this system could ask for it: no authentication agent of the desktop runs.</source>
        <translation>變更 DNS 伺服器需要管理員密碼，但此系統上沒有任何程式能詢問密碼：桌面的驗證代理程式未執行。</translation>
    </message>
    <message>
        <source>The system did not answer in time: the administrator&apos;s password was not given.</source>
        <translation>系統未及時回應：未輸入管理員密碼。</translation>
    </message>
    <message>
        <source>Nothing on this system changes the DNS servers: systemd-resolved does not run.</source>
        <translation>此系統上沒有任何程式可變更 DNS 伺服器：systemd-resolved 未執行。</translation>
    </message>
    <message>
        <source>The network adapters in use could not be determined, so the DNS servers they use are not known.</source>
        <translation>無法確定正在使用的網路介面卡，因此不知道它們使用的 DNS 伺服器。</translation>
    </message>
    <message>
        <source>The system did not tell the DNS servers of the network adapters in time: systemd-resolved did not answer.</source>
        <translation>系統未能及時告知網路介面卡的 DNS 伺服器：systemd-resolved 沒有回應。</translation>
    </message>
    <message>
        <source>The system could not tell the DNS servers of some network adapters.</source>
        <translation>系統無法告知部分網路介面卡的 DNS 伺服器。</translation>
    </message>
    <message>
        <source>Another change of the DNS servers is under way: wait for it to end.</source>
        <translation>另一項 DNS 伺服器變更正在進行中：請等待其完成。</translation>
    </message>
    <message>
        <source>The adapters&apos; settings are still being read: try again in a moment.</source>
        <translation>仍在讀取介面卡的設定：請稍後再試。</translation>
    </message>
    <message>
        <source>No network adapter is connected to an IPv4 network.</source>
        <translation>沒有網路介面卡連線到 IPv4 網路。</translation>
    </message>
    <message>
        <source>This DNS server is not in the list any more: run the test again.</source>
        <translation>此 DNS 伺服器已不在清單中：請重新執行測試。</translation>
    </message>
</context>
<context>
    <name>DnsTest</name>
    <message>
        <source>Cannot determine the system DNS servers</source>
        <translation>無法判斷系統的 DNS 伺服器</translation>
    </message>
    <message>
        <source>Local Network</source>
        <translation>區域網路</translation>
    </message>
    <message>
        <source>Local DNS server</source>
        <translation>本機 DNS 伺服器</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>未知</translation>
    </message>
    <message>
        <source>DNS resolution is not working, check your DNS configuration</source>
        <translation>DNS 解析無法正常運作，請檢查 DNS 設定</translation>
    </message>
</context>
<context>
    <name>DynamicCarousel</name>
    <message>
        <source>Play</source>
        <translation>開玩</translation>
    </message>
</context>
<context>
    <name>Error</name>
    <message>
        <source>An error occurred while loading</source>
        <translation>載入時發生錯誤</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>再試一次</translation>
    </message>
</context>
<context>
    <name>EthtoolAdapterEee</name>
    <message>
        <source>The driver of %1 did not switch Energy-Efficient Ethernet: %2</source>
        <translation>%1 的驅動程式未切換節能乙太網路（EEE）：%2</translation>
    </message>
    <message>
        <source>Switching Energy-Efficient Ethernet of %1 needs administrator rights (CAP_NET_ADMIN)</source>
        <translation>切換 %1 的節能乙太網路（EEE）需要管理員權限（CAP_NET_ADMIN）</translation>
    </message>
    <message>
        <source>Energy-Efficient Ethernet of %1 was not switched</source>
        <translation>%1 的節能乙太網路（EEE）未切換</translation>
    </message>
</context>
<context>
    <name>Exceptions</name>
    <message>
        <source>Add exception</source>
        <translation>新增例外</translation>
    </message>
    <message>
        <source>Choose apps to bypass speed limits</source>
        <translation>選擇不受限速影響的應用程式</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>清除</translation>
    </message>
    <message>
        <source>Add App.exe</source>
        <translation>新增 App.exe</translation>
    </message>
    <message>
        <source>No exceptions added</source>
        <translation>尚未新增例外</translation>
    </message>
    <message>
        <source>Add apps to bypass speed restrictions. Data will appear.</source>
        <translation>新增應用程式以略過限速，資料會顯示在這裡。</translation>
    </message>
    <message>
        <source>Unrestricted downloads?</source>
        <translation>想讓下載不受限速？</translation>
    </message>
    <message>
        <source>Add App</source>
        <translation>新增應用程式</translation>
    </message>
    <message>
        <source>Application</source>
        <translation>應用程式</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>類型</translation>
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
        <translation>確定要清除所有例外嗎？</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>確認</translation>
    </message>
</context>
<context>
    <name>FTUE</name>
    <message>
        <source>the app</source>
        <translation>此應用程式</translation>
    </message>
    <message>
        <source>Restart tutorial</source>
        <translation>重新開始教學</translation>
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
        <translation>結束教學</translation>
    </message>
    <message>
        <source>If you exit now, your progress won’t be saved.</source>
        <translation>如果現在結束，你的進度將不會儲存。</translation>
    </message>
    <message>
        <source>Do you want to continue?</source>
        <translation>要繼續嗎？</translation>
    </message>
    <message>
        <source>Continue tutorial</source>
        <translation>繼續教學</translation>
    </message>
    <message>
        <source>Yes, Exit tutorial</source>
        <translation>是，結束教學</translation>
    </message>
</context>
<context>
    <name>FTUEStartModal</name>
    <message>
        <source>Learn how to set up a game.</source>
        <translation>了解如何設定遊戲。</translation>
    </message>
    <message>
        <source>This is a route configuration simulation. After completing the tutorial, follow the instructions to set up your game.</source>
        <translation>這是路線設定的模擬示範。完成教學後，請依照說明設定你的遊戲。</translation>
    </message>
    <message>
        <source>Skip tutorial</source>
        <translation>略過教學</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>開始</translation>
    </message>
</context>
<context>
    <name>FTUESteps</name>
    <message>
        <source>Choose the game or app to optimize</source>
        <translation>選擇要最佳化的遊戲或應用程式</translation>
    </message>
    <message>
        <source>Use the search to quickly find the application you want to optimize.</source>
        <translation>使用搜尋快速找到你想最佳化的應用程式。</translation>
    </message>
    <message>
        <source>Select a region or server for %1</source>
        <translation>為 %1 選擇區域或伺服器</translation>
    </message>
    <message>
        <source>Click here to open the selection of servers.</source>
        <translation>點選這裡開啟伺服器選擇。</translation>
    </message>
    <message>
        <source>You will have the opportunity to choose between Automatic, Manual or Community if available.</source>
        <translation>你可以在自動、手動或社群（如可用）之間進行選擇。</translation>
    </message>
    <message>
        <source>Route type selection</source>
        <translation>路線類型選擇</translation>
    </message>
    <message>
        <source>Automatic:</source>
        <translation>自動：</translation>
    </message>
    <message>
        <source> dynamically selects the best route for your connection.</source>
        <translation>為你的連線動態選擇最佳路線。</translation>
    </message>
    <message>
        <source>Manual:</source>
        <translation>手動：</translation>
    </message>
    <message>
        <source> lets you choose the server yourself.</source>
        <translation>由你自己選擇伺服器。</translation>
    </message>
    <message>
        <source>Community:</source>
        <translation>社群：</translation>
    </message>
    <message>
        <source> lets you connect through a community server.</source>
        <translation>透過社群伺服器進行連線。</translation>
    </message>
    <message>
        <source>Available route types depend on the selected app.</source>
        <translation>可用的路線類型取決於所選的應用程式。</translation>
    </message>
    <message>
        <source>If an option is unavailable or not displayed, it means that route type isn&apos;t supported for this app.</source>
        <translation>如果某個選項無法使用或未顯示，表示此應用程式不支援該路線類型。</translation>
    </message>
    <message>
        <source>Choose how to connect</source>
        <translation>選擇連線方式</translation>
    </message>
    <message>
        <source> Choose &quot;All regions&quot; when available for the best results, or select your preferred region.</source>
        <translation>如有「所有區域」選項，選擇它可獲得最佳效果；也可以選擇你偏好的區域。</translation>
    </message>
    <message>
        <source> First choose your region, then select the Velquor server you prefer.</source>
        <translation>先選擇區域，再選擇你偏好的 Velquor 節點。</translation>
    </message>
    <message>
        <source> Choose a community server from one of our partners to optimize and play.</source>
        <translation>從我們合作夥伴的社群伺服器中選擇一個，最佳化後即可開玩。</translation>
    </message>
    <message>
        <source>For best results, choose the destination server for your game (and not necessarily the one closest to your home) with the lowest latency available.</source>
        <translation>為獲得最佳效果，請選擇延遲最低的遊戲目標伺服器（不一定是離你家最近的那個）。</translation>
    </message>
    <message>
        <source>Advanced options</source>
        <translation>進階選項</translation>
    </message>
    <message>
        <source>Redirect login:</source>
        <translation>登入重新導向：</translation>
    </message>
    <message>
        <source> When you turn this on, Velquor sends your login through our servers. Note: Not every game has this option available.</source>
        <translation>開啟後，Velquor 會透過我們的伺服器轉送你的登入流量。注意：並非所有遊戲都提供此選項。</translation>
    </message>
    <message>
        <source>Re-optimize:</source>
        <translation>重新最佳化：</translation>
    </message>
    <message>
        <source> This refreshes your game routes, but you might lose connection for a moment.</source>
        <translation>重新整理你的遊戲路線，但連線可能會短暫中斷。</translation>
    </message>
    <message>
        <source>Advanced settings:</source>
        <translation>進階設定：</translation>
    </message>
    <message>
        <source> Here you can tweak more options for your connection, like prioritizing local routes.</source>
        <translation>在這裡可以調整更多連線選項，例如優先使用本地路線。</translation>
    </message>
    <message>
        <source>Use these features only if you’re familiar with network settings or if you’re having trouble connecting to the game lobby.</source>
        <translation>僅在你熟悉網路設定，或無法連線到遊戲大廳時使用這些功能。</translation>
    </message>
    <message>
        <source>Ready to optimize</source>
        <translation>準備最佳化</translation>
    </message>
    <message>
        <source>Now click &quot;Apply routes&quot; to optimize your connection.</source>
        <translation>現在點選「套用路線」來最佳化你的連線。</translation>
    </message>
</context>
<context>
    <name>FileDownloader</name>
    <message>
        <source>File &quot;%1&quot; cannot be written: %2</source>
        <translation>無法寫入檔案「%1」：%2</translation>
    </message>
    <message>
        <source>Network error %1: %2</source>
        <translation>網路錯誤 %1：%2</translation>
    </message>
</context>
<context>
    <name>FlowFilterPath</name>
    <message>
        <source>%1 Velquor is taking a new helper up.</source>
        <translation>%1 Velquor 正在啟動新的輔助程序。</translation>
    </message>
    <message>
        <source>A new helper has taken over: the routed games&apos; flows go through the bridges again, except a TCP connection a game opened while no helper ran, which stays direct until the game connects again.</source>
        <translation>新的輔助程序已接手：已加速遊戲的流量將重新經過中繼節點，但遊戲在沒有輔助程序執行期間開啟的 TCP 連線除外，它會維持直連，直到遊戲重新連線。</translation>
    </message>
</context>
<context>
    <name>FullscreenMessageModal</name>
    <message>
        <source>This message its no longer available.</source>
        <translation>此訊息已無法使用。</translation>
    </message>
    <message>
        <source>We couldn&apos;t load this message right now.</source>
        <translation>目前無法載入此訊息。</translation>
    </message>
    <message>
        <source>Oops, something went wrong...</source>
        <translation>糟糕，發生了一些問題……</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 / %2</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>關閉</translation>
    </message>
</context>
<context>
    <name>GamePage</name>
    <message>
        <source>Choose a region or server</source>
        <translation>選擇區域或伺服器</translation>
    </message>
    <message>
        <source>Routes could not be applied</source>
        <translation>無法套用路線</translation>
    </message>
    <message>
        <source>Routes applied successfully!</source>
        <translation>路線套用成功！</translation>
    </message>
    <message>
        <source>Start the game and enjoy a stable connection.</source>
        <translation>啟動遊戲，享受穩定連線。</translation>
    </message>
    <message>
        <source>Settings reset successfully.</source>
        <translation>設定已成功重設。</translation>
    </message>
    <message>
        <source>Routes disabled successfully.</source>
        <translation>路線已成功停用。</translation>
    </message>
    <message>
        <source>Reset settings</source>
        <translation>重設設定</translation>
    </message>
    <message>
        <source>Apply routes</source>
        <translation>套用路線</translation>
    </message>
    <message>
        <source>Choose a region or server first.</source>
        <translation>請先選擇區域或伺服器。</translation>
    </message>
    <message>
        <source>Server</source>
        <translation>伺服器</translation>
    </message>
    <message>
        <source>Choose the continent or region closest to the game server for best performance.</source>
        <translation>選擇離遊戲伺服器最近的洲別或區域，以獲得最佳表現。</translation>
    </message>
    <message>
        <source>Show connection and hardware performance data</source>
        <translation>顯示連線與硬體效能資料</translation>
    </message>
    <message>
        <source>Activate the Game overlay to display real-time ping and hardware performance stats directly on your screen while gaming. Keep track of your connection speed and system usage without leaving the game.</source>
        <translation>開啟遊戲內覆蓋，在遊戲時直接在螢幕上顯示即時延遲和硬體效能資料。無需離開遊戲，即可掌握連線速度和系統使用情況。</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>已暫停</translation>
    </message>
    <message>
        <source>Disables the optimization setting. May cause disconnection.</source>
        <translation>停用最佳化設定，可能會導致斷線。</translation>
    </message>
    <message>
        <source>Server unavailable</source>
        <translation>伺服器無法使用</translation>
    </message>
    <message>
        <source>Community</source>
        <translation>社群</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>自動</translation>
    </message>
    <message>
        <source>Choose another server</source>
        <translation>選擇其他伺服器</translation>
    </message>
    <message>
        <source>Feel free to check out these options later. Click next to proceed.</source>
        <translation>這些選項可以稍後再看。點選「下一步」繼續。</translation>
    </message>
    <message>
        <source>Redirect login</source>
        <translation>登入重新導向</translation>
    </message>
    <message>
        <source>Re-optimize</source>
        <translation>重新最佳化</translation>
    </message>
    <message>
        <source>Advanced settings</source>
        <translation>進階設定</translation>
    </message>
    <message>
        <source>Re-optimize all routes</source>
        <translation>重新最佳化所有路線</translation>
    </message>
    <message>
        <source>Do you really want to optimize all routes again? This action may take a few seconds.</source>
        <translation>確定要重新最佳化所有路線嗎？此操作可能需要幾秒鐘。</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Yes, re-optimize</source>
        <translation>是，重新最佳化</translation>
    </message>
    <message>
        <source>Looks like this selected server is taking a break.</source>
        <translation>所選伺服器似乎暫時無法使用。</translation>
    </message>
    <message>
        <source>Pick another one to keep gaming smooth.? &lt;a href=&quot;#&quot;&gt; Change server &lt;/a&gt;</source>
        <translation>換一個伺服器，繼續流暢開玩。&lt;a href=&quot;#&quot;&gt;更換伺服器&lt;/a&gt;</translation>
    </message>
    <message>
        <source>No game route yet</source>
        <translation>尚無遊戲路線</translation>
    </message>
    <message>
        <source>Select route to improve gameplay. Diagram will appear.</source>
        <translation>選擇路線以提升遊戲體驗，路線圖會顯示在這裡。</translation>
    </message>
    <message>
        <source>Need guidance? &lt;a href=&quot;#&quot;&gt; Tutorial &lt;/a&gt;</source>
        <translation>需要指引？&lt;a href=&quot;#&quot;&gt;教學&lt;/a&gt;</translation>
    </message>
    <message>
        <source>Activate in-game overlay</source>
        <translation>開啟遊戲內覆蓋</translation>
    </message>
    <message>
        <source>To enable this feature, we will need to change some settings for you.</source>
        <translation>要啟用此功能，我們需要為你變更一些設定。</translation>
    </message>
    <message>
        <source>This can include:&lt;br&gt; • Turning on &quot;Hardware data monitoring&quot; in &lt;i&gt;General Settings&lt;/i&gt;; and/or&lt;br&gt; • Turn off the &quot;Turn off Windows Performance Counters&quot; setting in &lt;i&gt;System Tweaks&lt;/i&gt;.&lt;br&gt;&lt;br&gt; Otherwise the overlay won&apos;t work.</source>
        <translation>可能包括：&lt;br&gt; • 在&lt;i&gt;一般設定&lt;/i&gt;中開啟「硬體資料監測」；和/或&lt;br&gt; • 在&lt;i&gt;系統調校&lt;/i&gt;中關閉「關閉 Windows 效能計數器」設定。&lt;br&gt;&lt;br&gt;否則遊戲內覆蓋將無法運作。</translation>
    </message>
    <message>
        <source>Restart PC to apply changes</source>
        <translation>重新啟動電腦以套用變更</translation>
    </message>
    <message>
        <source>Apply changes</source>
        <translation>套用變更</translation>
    </message>
    <message>
        <source>Overlay enabled!</source>
        <translation>遊戲內覆蓋已開啟！</translation>
    </message>
    <message>
        <source>Open the game and view the data.</source>
        <translation>開啟遊戲即可查看資料。</translation>
    </message>
    <message>
        <source>Reset app settings</source>
        <translation>重設應用程式設定</translation>
    </message>
    <message>
        <source>This will reset the route settings for this application, clearing any applied routes and advanced configurations.</source>
        <translation>這將重設此應用程式的路線設定，並清除所有已套用的路線和進階設定。</translation>
    </message>
    <message>
        <source>Do you want to continue? </source>
        <translation>要繼續嗎？</translation>
    </message>
    <message>
        <source>Yes, reset</source>
        <translation>是，重設</translation>
    </message>
    <message>
        <source>Successfully optimized routes.</source>
        <translation>路線最佳化成功。</translation>
    </message>
    <message>
        <source>Routes cannot be measured</source>
        <translation>無法測量路線</translation>
    </message>
    <message>
        <source>No route found</source>
        <translation>找不到路線</translation>
    </message>
    <message>
        <source>No relay reaches this game&apos;s server right now. Try again later or choose another region.</source>
        <translation>目前沒有中繼伺服器能連上此遊戲的伺服器。請稍後再試或選擇其他區域。</translation>
    </message>
    <message>
        <source>This can include:&lt;br&gt; • Turning on &quot;Hardware data monitoring&quot; in &lt;i&gt;General Settings&lt;/i&gt;; and/or&lt;br&gt; • Turn off the &quot;Turn off performance counters&quot; setting in &lt;i&gt;System Tweaks&lt;/i&gt;.&lt;br&gt;&lt;br&gt; Otherwise the overlay won&apos;t work.</source>
        <translation>可能包括：&lt;br&gt; • 在&lt;i&gt;一般設定&lt;/i&gt;中開啟「硬體資料監測」；和/或&lt;br&gt; • 在&lt;i&gt;系統調校&lt;/i&gt;中關閉「關閉效能計數器」設定。&lt;br&gt;&lt;br&gt;否則遊戲內覆蓋將無法運作。</translation>
    </message>
    <message>
        <source>This turns on &quot;Hardware data monitoring&quot; in &lt;i&gt;General Settings&lt;/i&gt;.&lt;br&gt;&lt;br&gt; Otherwise the overlay won&apos;t work.</source>
        <translation>這會在&lt;i&gt;一般設定&lt;/i&gt;中開啟「硬體資料監測」。&lt;br&gt;&lt;br&gt;否則遊戲內覆蓋將無法運作。</translation>
    </message>
    <message>
        <source>Measuring routes…</source>
        <translation>正在測量路線…</translation>
    </message>
    <message>
        <source>The routes of your choice are being measured: the game is routed once one is found.</source>
        <translation>正在測量所選路線：找到可用路線後，遊戲流量即經由該路線。</translation>
    </message>
    <message>
        <source>Re-optimizing…</source>
        <translation>正在重新最佳化…</translation>
    </message>
    <message>
        <source>Routes saved, but games are not routed now</source>
        <translation>路由已儲存，但遊戲目前未被路由</translation>
    </message>
    <message>
        <source>Overlay not enabled</source>
        <translation>疊加層未啟用</translation>
    </message>
    <message>
        <source>Velquor&apos;s settings could not be written: the hardware data monitoring stays off.</source>
        <translation>無法寫入 Velquor 的設定：硬體資料監控維持關閉。</translation>
    </message>
    <message>
        <source>Routes not re-optimized</source>
        <translation>路線未重新最佳化</translation>
    </message>
    <message>
        <source>Settings reset until Velquor ends</source>
        <translation>設定已重設，直到 Velquor 結束</translation>
    </message>
    <message>
        <source>Routes disabled until Velquor ends</source>
        <translation>路線已停用，直到 Velquor 結束</translation>
    </message>
</context>
<context>
    <name>GamePageController</name>
    <message>
        <source>Auto</source>
        <translation>自動</translation>
    </message>
    <message>
        <source>IPv6 route</source>
        <translation>IPv6 路線</translation>
    </message>
    <message>
        <source>IPv4 route</source>
        <translation>IPv4 路線</translation>
    </message>
    <message>
        <source>This system does not let Velquor send pings (ICMP echo requests), and the service&apos;s ping rule allows no other kind, so no route to the server can be measured. Allow your user to send pings (net.ipv4.ping_group_range), or choose TCP or UDP pings in the settings.</source>
        <translation>此系統不允許 Velquor 傳送 ping（ICMP 回應要求），而服務的 ping 規則不允許其他類型，因此無法測量到伺服器的路線。請允許你的使用者傳送 ping（net.ipv4.ping_group_range），或在設定中選擇 TCP 或 UDP ping。</translation>
    </message>
    <message>
        <source>The game&apos;s page was closed before its routes were measured.</source>
        <translation>在測量路由之前遊戲頁面已關閉。</translation>
    </message>
    <message>
        <source>Another game was opened before this one&apos;s routes were measured.</source>
        <translation>在測量此遊戲的路由之前開啟了另一款遊戲。</translation>
    </message>
    <message>
        <source>The game&apos;s routing was switched on meanwhile.</source>
        <translation>在此期間遊戲的路由已開啟。</translation>
    </message>
    <message>
        <source>The game&apos;s routing was switched off meanwhile.</source>
        <translation>在此期間遊戲的路由已關閉。</translation>
    </message>
    <message>
        <source>The game&apos;s route choice was changed meanwhile.</source>
        <translation>在此期間遊戲的路由選擇已變更。</translation>
    </message>
    <message>
        <source>No relay reaches the game&apos;s server right now.</source>
        <translation>目前沒有中繼能到達遊戲伺服器。</translation>
    </message>
    <message>
        <source>The Apply was called off.</source>
        <translation>套用已取消。</translation>
    </message>
    <message>
        <source>No game is open on this page.</source>
        <translation>此頁面未開啟任何遊戲。</translation>
    </message>
    <message>
        <source>The community server you chose is no longer offered for this game.</source>
        <translation>您選擇的社群伺服器已不再為此遊戲提供。</translation>
    </message>
    <message>
        <source>The region you chose is not offered for this game.</source>
        <translation>您選擇的區域不適用於此遊戲。</translation>
    </message>
    <message>
        <source>Automatic routes by continent are not offered for this game.</source>
        <translation>此遊戲不提供依洲別的自動路由。</translation>
    </message>
    <message>
        <source>Automatic routes over the whole world are not offered for this game.</source>
        <translation>此遊戲不提供全球範圍的自動路由。</translation>
    </message>
    <message>
        <source>The server you chose is not offered for this game: choose a server again.</source>
        <translation>您選擇的伺服器不適用於此遊戲：請重新選擇伺服器。</translation>
    </message>
    <message>
        <source>The routes could not be measured.</source>
        <translation>無法測量路線。</translation>
    </message>
    <message>
        <source>No measurement of the routes could start: the game&apos;s servers are not known yet.</source>
        <translation>無法開始測量路線：尚不知道此遊戲的伺服器。</translation>
    </message>
    <message>
        <source>The game could not be switched on with this choice: no relay reaches its server now. The game keeps its previous choice.</source>
        <translation>無法以此選擇開啟遊戲：目前沒有中繼伺服器能連上其伺服器。遊戲保留先前的選擇。</translation>
    </message>
    <message>
        <source>The game could not be switched on with this choice. The game keeps its previous choice.</source>
        <translation>無法以此選擇開啟遊戲。遊戲保留先前的選擇。</translation>
    </message>
    <message>
        <source>Velquor could not save its settings, so this game&apos;s stored route settings come back at its next start.</source>
        <translation>Velquor 無法儲存設定，因此此遊戲已儲存的路線設定會在下次啟動時恢復。</translation>
    </message>
    <message>
        <source>Velquor could not save its settings, so the game is not routed at its next start.</source>
        <translation>Velquor 無法儲存設定，因此下次啟動時此遊戲不會被路由。</translation>
    </message>
    <message>
        <source>Velquor could not save its settings, so the game is routed again at its next start.</source>
        <translation>Velquor 無法儲存設定，因此下次啟動時此遊戲會再次被路由。</translation>
    </message>
    <message>
        <source>No relay of the routes shown answered their pings.</source>
        <translation>所示路線的中繼均未回應 ping。</translation>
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
        <translation>Velquor 僅在開啟時才能看到正在執行的遊戲和應用程式。請先開啟，然後重新開啟此表單。</translation>
    </message>
    <message>
        <source>The running games and apps could not be listed.</source>
        <translation>無法列出正在執行的遊戲和應用程式。</translation>
    </message>
</context>
<context>
    <name>GameTile</name>
    <message>
        <source>Disable %1</source>
        <translation>停用 %1</translation>
    </message>
    <message>
        <source>Configure</source>
        <translation>設定</translation>
    </message>
</context>
<context>
    <name>GamesLibrary</name>
    <message>
        <source>Library</source>
        <translation>遊戲庫</translation>
    </message>
    <message>
        <source>Request game</source>
        <translation>申請新增遊戲</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>搜尋</translation>
    </message>
    <message>
        <source>No results</source>
        <translation>沒有結果</translation>
    </message>
    <message>
        <source>We could not find &quot;%1&quot;.</source>
        <translation>找不到「%1」。</translation>
    </message>
    <message>
        <source>Did not find what you wanted? &lt;a href=&quot;#&quot;&gt; Request Game &lt;/a&gt;</source>
        <translation>沒找到想要的？&lt;a href=&quot;#&quot;&gt;申請新增遊戲&lt;/a&gt;</translation>
    </message>
</context>
<context>
    <name>GamesPingController</name>
    <message>
        <source>A ping test is already running: wait for its end.</source>
        <translation>已有一個 Ping 測試正在進行：請等待其結束。</translation>
    </message>
    <message>
        <source>This game has no servers to ping.</source>
        <translation>此遊戲沒有可進行 Ping 測試的伺服器。</translation>
    </message>
    <message>
        <source>None of this game&apos;s servers on the chosen continents can be pinged.</source>
        <translation>此遊戲在所選洲別的伺服器皆無法進行 Ping 測試。</translation>
    </message>
    <message>
        <source>None of this game&apos;s servers in the chosen regions can be pinged.</source>
        <translation>此遊戲在所選區域中的伺服器皆無法進行 Ping 測試。</translation>
    </message>
    <message>
        <source>No network interface is up with an address to ping from.</source>
        <translation>沒有已啟用且具有可用於 Ping 之位址的網路介面。</translation>
    </message>
</context>
<context>
    <name>GamesRepeaterComponent</name>
    <message>
        <source>Library</source>
        <translation>遊戲庫</translation>
    </message>
    <message>
        <source>%1 results</source>
        <translation>%1 個結果</translation>
    </message>
    <message>
        <source>%1 result</source>
        <translation>%1 個結果</translation>
    </message>
    <message>
        <source>Search for a game</source>
        <translation>搜尋遊戲</translation>
    </message>
    <message>
        <source>No results</source>
        <translation>沒有結果</translation>
    </message>
    <message>
        <source>We could not find &quot;%1&quot;. The game may not be available for ping measurement right now.</source>
        <translation>找不到「%1」。此遊戲目前可能暫不支援延遲測量。</translation>
    </message>
    <message>
        <source>Ping measurement unavailable</source>
        <translation>暫時無法測量延遲</translation>
    </message>
    <message>
        <source>It could be a server issue or a temporary error. Please try again later.</source>
        <translation>可能是伺服器問題或暫時性錯誤。請稍後再試。</translation>
    </message>
    <message>
        <source>All programs</source>
        <translation>所有程式</translation>
    </message>
    <message>
        <source>Games</source>
        <translation>遊戲</translation>
    </message>
    <message>
        <source>Browser</source>
        <translation>瀏覽器</translation>
    </message>
    <message>
        <source>Voice</source>
        <translation>語音</translation>
    </message>
    <message>
        <source>Launcher</source>
        <translation>啟動器</translation>
    </message>
    <message>
        <source>Streaming</source>
        <translation>串流</translation>
    </message>
    <message>
        <source>Emulator</source>
        <translation>模擬器</translation>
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
        <translation>快速鍵只能是一個字母（A-Z）或數字（0-9），可單獨使用，也可搭配 Shift、Ctrl、Alt 或 Win。</translation>
    </message>
    <message>
        <source>Restart required</source>
        <translation>需要重新啟動</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>重新啟動</translation>
    </message>
    <message>
        <source>After restarting, the NDIS driver will be activated.</source>
        <translation>重新啟動後，NDIS 驅動程式將會啟用。</translation>
    </message>
    <message>
        <source>Settings reset!</source>
        <translation>設定已重設！</translation>
    </message>
    <message>
        <source>All settings have been reset to default.</source>
        <translation>所有設定已還原為預設值。</translation>
    </message>
    <message>
        <source>General Settings</source>
        <translation>一般設定</translation>
    </message>
    <message>
        <source>Restarting Proxy</source>
        <translation>正在重新啟動代理</translation>
    </message>
    <message>
        <source>Reset to default</source>
        <translation>還原預設值</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>偏好設定</translation>
    </message>
    <message>
        <source>Language changed</source>
        <translation>語言已變更</translation>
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
        <translation>視窗大小已變更</translation>
    </message>
    <message>
        <source>Application behavior</source>
        <translation>應用程式行為</translation>
    </message>
    <message>
        <source>Launch on Windows startup</source>
        <translation>開機時自動啟動</translation>
    </message>
    <message>
        <source>Velquor starts automatically when you boot up
your PC.</source>
        <translation>電腦開機時
自動啟動 Velquor。</translation>
    </message>
    <message>
        <source>Minimize to tray on close</source>
        <translation>關閉時最小化至系統匣</translation>
    </message>
    <message>
        <source>Closing the window keeps Velquor running
in the background.</source>
        <translation>關閉視窗後，Velquor 會
在背景繼續執行。</translation>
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
        <translation>自動</translation>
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
        <translation>最佳化選項</translation>
    </message>
    <message>
        <source>Real-time optimization</source>
        <translation>即時最佳化</translation>
    </message>
    <message>
        <source>Monitors your network in real time and automatically
switches routes when a better path is detected.</source>
        <translation>即時監測你的網路，發現更佳路徑時
自動切換路線。</translation>
    </message>
    <message>
        <source>Smart optimization</source>
        <translation>智慧最佳化</translation>
    </message>
    <message>
        <source>Ignores routes with low performance potential, focusing
only on those that can truly improve your connection.
This makes optimization faster and more efficient.</source>
        <translation>略過提升潛力較低的路線，只專注於
真正能改善連線的路線，
讓最佳化更快、更有效率。</translation>
    </message>
    <message>
        <source>Use dual routes</source>
        <translation>使用雙路線</translation>
    </message>
    <message>
        <source>Your connection gains an extra bridge along the way,
allowing you to reach your destination faster and reduce
ping, but this additional hop may increase the chance
of packet loss.</source>
        <translation>為你的連線額外增加一個中繼節點，
讓資料更快抵達目的地並降低
延遲，但多出的這一跳可能會增加
封包遺失的機率。</translation>
    </message>
    <message>
        <source>Use dual routes enabled!</source>
        <translation>雙路線已啟用！</translation>
    </message>
    <message>
        <source>Configuration successfully enabled.</source>
        <translation>設定已成功啟用。</translation>
    </message>
    <message>
        <source>Use dual routes disabled!</source>
        <translation>雙路線已停用！</translation>
    </message>
    <message>
        <source>Configuration successfully disabled.</source>
        <translation>設定已成功停用。</translation>
    </message>
    <message>
        <source>Optimization accuracy level</source>
        <translation>最佳化精準度</translation>
    </message>
    <message>
        <source>Higher precision optimization checks more paths
to lock in the best route but can take a bit longer.</source>
        <translation>精準度越高，檢查的路徑越多，
越能鎖定最佳路線，但耗時會稍長。</translation>
    </message>
    <message>
        <source>Optimization accuracy level set as %1</source>
        <translation>最佳化精準度已設為%1</translation>
    </message>
    <message>
        <source>Configuration successfully changed.</source>
        <translation>設定已成功變更。</translation>
    </message>
    <message>
        <source>Route analysis protocol</source>
        <translation>路線分析協定</translation>
    </message>
    <message>
        <source>Network protocol</source>
        <translation>網路協定</translation>
    </message>
    <message>
        <source>IP version for route analysis</source>
        <translation>路線分析使用的 IP 版本</translation>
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
        <translation>連線開始時提醒我</translation>
    </message>
    <message>
        <source>Get notified when an Velquor connection starts.</source>
        <translation>Velquor 連線開始時通知你。</translation>
    </message>
    <message>
        <source>Receive server unavailable alerts</source>
        <translation>伺服器無法使用時提醒我</translation>
    </message>
    <message>
        <source>Get notified if your server goes down.</source>
        <translation>伺服器無法使用時通知你。</translation>
    </message>
    <message>
        <source>Advanced options</source>
        <translation>進階選項</translation>
    </message>
    <message>
        <source>Hardware data monitoring</source>
        <translation>硬體資料監測</translation>
    </message>
    <message>
        <source>Show the PC performance on the home page
(CPU, GPU, RAM).</source>
        <translation>在首頁顯示電腦效能
（CPU、GPU、RAM）。</translation>
    </message>
    <message>
        <source>Shortcut to restart all connections</source>
        <translation>重新啟動所有連線的快速鍵</translation>
    </message>
    <message>
        <source>When you press the shortcut, the connection
will quickly restart.</source>
        <translation>按下快速鍵後，
連線將快速重新啟動。</translation>
    </message>
    <message>
        <source>Select a key</source>
        <translation>選擇按鍵</translation>
    </message>
    <message>
        <source>Redirection method</source>
        <translation>重新導向方式</translation>
    </message>
    <message>
        <source>Defines how Velquor redirects and optimizes your
network data.

Automatic: Velquor chooses the most suitable method.

WFP: Current method compatible with all features.

NDIS: Legacy method compatible with systems that do not
support WFP. However, it does not support Multi internet
and Traffic Priority features.</source>
        <translation>決定 Velquor 如何重新導向並最佳化你的
網路資料。

自動：由 Velquor 選擇最合適的方式。

WFP：目前的方式，相容所有功能。

NDIS：舊版方式，適用於不支援
WFP 的系統，但不支援 多重網路
和流量優先順序功能。</translation>
    </message>
    <message>
        <source>NDIS (legacy)</source>
        <translation>NDIS（舊版）</translation>
    </message>
    <message>
        <source>WFP</source>
        <translation>WFP</translation>
    </message>
    <message>
        <source>Windows network settings</source>
        <translation>Windows 網路設定</translation>
    </message>
    <message>
        <source>Resets your system&apos;s network settings
to default.</source>
        <translation>將系統的網路設定
還原為預設值。</translation>
    </message>
    <message>
        <source>Reset network settings</source>
        <translation>重設網路設定</translation>
    </message>
    <message>
        <source>Reset all settings to default</source>
        <translation>將所有設定還原為預設值</translation>
    </message>
    <message>
        <source>Are you sure you want to reset all settings to default?</source>
        <translation>確定要將所有設定還原為預設值嗎？</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Yes, reset</source>
        <translation>是，重設</translation>
    </message>
    <message>
        <source>Apply shortcut to restart all connections</source>
        <translation>設定重新啟動所有連線的快速鍵</translation>
    </message>
    <message>
        <source>Are you sure you want to create a shortcut to quickly restart all Velquor connections?</source>
        <translation>確定要建立快速鍵，用來快速重新啟動所有 Velquor 連線嗎？</translation>
    </message>
    <message>
        <source>Yes, apply</source>
        <translation>是，套用</translation>
    </message>
    <message>
        <source>Shortcut applied!</source>
        <translation>快速鍵已設定！</translation>
    </message>
    <message>
        <source>A shortcut has been created to restart all Velquor connections.</source>
        <translation>已建立用來重新啟動所有 Velquor 連線的快速鍵。</translation>
    </message>
    <message>
        <source>Reset Windows network settings</source>
        <translation>重設 Windows 網路設定</translation>
    </message>
    <message>
        <source>Your internet connection will be temporarily restarted to apply these changes. </source>
        <translation>為套用這些變更，你的網路連線將暫時重新啟動。</translation>
    </message>
    <message>
        <source>Do you want to continue?</source>
        <translation>要繼續嗎？</translation>
    </message>
    <message>
        <source>Reset in progress...</source>
        <translation>正在重設……</translation>
    </message>
    <message>
        <source>We&apos;ll notify you once the reset of your Windows network settings is completed.</source>
        <translation>Windows 網路設定重設完成後，我們會通知你。</translation>
    </message>
    <message>
        <source>The NDIS is currently not installed</source>
        <translation>NDIS 目前未安裝</translation>
    </message>
    <message>
        <source>The NDIS is a legacy driver and doesn’t support some features.
We recommend the use of WFP, our modern driver.
Only install the NDIS if you’re having issues with WFP.</source>
        <translation>NDIS 是舊版驅動程式，不支援部分功能。
我們推薦使用新一代驅動程式 WFP。
僅在 WFP 發生問題時再安裝 NDIS。</translation>
    </message>
    <message>
        <source>Do you want to continue with the NDIS installation?</source>
        <translation>要繼續安裝 NDIS 嗎？</translation>
    </message>
    <message>
        <source>Installing NDIS</source>
        <translation>正在安裝 NDIS</translation>
    </message>
    <message>
        <source>Install NDIS</source>
        <translation>安裝 NDIS</translation>
    </message>
    <message>
        <source>Something went wrong!</source>
        <translation>發生錯誤！</translation>
    </message>
    <message>
        <source>Unable to install the NDIS driver. Please try again or contact support.</source>
        <translation>無法安裝 NDIS 驅動程式。請再試一次或聯絡客服。</translation>
    </message>
    <message>
        <source>Restart your PC to apply the changes</source>
        <translation>重新啟動電腦以套用變更</translation>
    </message>
    <message>
        <source>After restarting, the reset of your Windows network settings will be fully applied.</source>
        <translation>重新啟動後，Windows 網路設定的重設將完全生效。</translation>
    </message>
    <message>
        <source>Unable to reset Windows network settings. Please try again or contact support.</source>
        <translation>無法重設 Windows 網路設定。請再試一次或聯絡客服。</translation>
    </message>
    <message>
        <source>Installation successful!</source>
        <translation>安裝成功！</translation>
    </message>
    <message>
        <source>You need to restart your PC to use the NDIS driver.</source>
        <translation>你需要重新啟動電腦才能使用 NDIS 驅動程式。</translation>
    </message>
    <message>
        <source>We&apos;ll notify you once your network settings reset is completed.</source>
        <translation>網路設定重設完成後，我們會通知你。</translation>
    </message>
    <message>
        <source>Launch when you log in</source>
        <translation>登入時自動啟動</translation>
    </message>
    <message>
        <source>Velquor starts automatically when you log in
to your desktop.</source>
        <translation>登入桌面時
自動啟動 Velquor。</translation>
    </message>
    <message>
        <source>Defines how Velquor redirects and optimizes your
network data.

Automatic: Velquor chooses the most suitable method.

Process routing: Current method compatible with all features.

Packet capture: Legacy method for systems where process
routing is not available. However, it does not support Multi internet
and Traffic Priority features.</source>
        <translation>決定 Velquor 如何重新導向並最佳化你的
網路資料。

自動：由 Velquor 選擇最合適的方式。

處理程序路由：目前的方式，相容所有功能。

封包擷取：舊版方式，適用於無法使用
處理程序路由的系統，但不支援 多重網路
和流量優先順序功能。</translation>
    </message>
    <message>
        <source>Packet capture (legacy)</source>
        <translation>封包擷取（舊版）</translation>
    </message>
    <message>
        <source>Process routing</source>
        <translation>處理程序路由</translation>
    </message>
    <message>
        <source>Network settings</source>
        <translation>網路設定</translation>
    </message>
    <message>
        <source>Clears the DNS cache and restarts your
network connections.</source>
        <translation>清除 DNS 快取並重新啟動
你的網路連線。</translation>
    </message>
    <message>
        <source>Network settings reset</source>
        <translation>網路設定已重設</translation>
    </message>
    <message>
        <source>Packet capture is not available here</source>
        <translation>此處無法使用封包擷取</translation>
    </message>
    <message>
        <source>Packet capture works below the network stack, through TAP devices and raw packet sockets. Opening them takes the CAP_NET_ADMIN and CAP_NET_RAW capabilities, which Velquor, running as your user, does not have.</source>
        <translation>封包擷取在網路協定堆疊之下運作，使用 TAP 裝置和原始封包通訊端。開啟它們需要 CAP_NET_ADMIN 與 CAP_NET_RAW 能力，而以您的使用者身分執行的 Velquor 沒有這些能力。</translation>
    </message>
    <message>
        <source>Got it</source>
        <translation>知道了</translation>
    </message>
    <message>
        <source>To use it, make the TAP device first (ip tuntap add dev TAP mode tap), then start Velquor with --packet-divert TAP:WIRE as a user who has both capabilities; WIRE is an interface without addresses, such as one end of a veth pair. Process routing works without them.</source>
        <translation>若要使用，請先建立 TAP 裝置（ip tuntap add dev TAP mode tap），再以同時具備這兩項能力的使用者身分使用 --packet-divert TAP:WIRE 啟動 Velquor；WIRE 是沒有位址的介面，例如 veth 配對的一端。處理程序路由不需要這些能力。</translation>
    </message>
    <message>
        <source>The network settings were not reset</source>
        <translation>網路設定未重設</translation>
    </message>
    <message>
        <source>Not every setting was reset</source>
        <translation>並非所有設定都已重設</translation>
    </message>
    <message>
        <source>These settings keep their values: %1.</source>
        <translation>以下設定保留了原值：%1。</translation>
    </message>
    <message>
        <source>In this Wayland session the shortcut works only while an X11 window, such as most games, has the keyboard. While a native Wayland window has it, the shortcut does nothing.</source>
        <translation>在此 Wayland 工作階段中，僅當鍵盤焦點在 X11 視窗（例如大多數遊戲）上時快速鍵才有作用。當鍵盤焦點在原生 Wayland 視窗上時，快速鍵不會有任何作用。</translation>
    </message>
    <message>
        <source>No X server runs in this session to catch the shortcut: it does not work here.</source>
        <translation>此工作階段中沒有執行可擷取快速鍵的 X 伺服器：快速鍵在此無法使用。</translation>
    </message>
    <message>
        <source>Shortcut not available</source>
        <translation>快速鍵無法使用</translation>
    </message>
    <message>
        <source>No X server runs in this session to catch the shortcut.</source>
        <translation>此工作階段中沒有執行可擷取快速鍵的 X 伺服器。</translation>
    </message>
    <message>
        <source>It works in X11 windows, such as most games, not in Wayland windows.</source>
        <translation>在 X11 視窗（如大多數遊戲）中有效，在 Wayland 視窗中無效。</translation>
    </message>
    <message>
        <source>This setting cannot apply here: this desktop shows no system tray (no tray or status notifier host runs), so closing the window quits Velquor, after asking while games are routed.</source>
        <translation>此設定在此處無法生效：此桌面未顯示系統匣（沒有執行系統匣或狀態通知主機），因此關閉視窗會結束 Velquor；若有遊戲正在路由，會先詢問。</translation>
    </message>
    <message>
        <source>Window size not saved</source>
        <translation>視窗大小未儲存</translation>
    </message>
    <message>
        <source>Velquor&apos;s settings could not be written: the next start keeps the size stored before.</source>
        <translation>無法寫入 Velquor 的設定：下次啟動將保留先前儲存的大小。</translation>
    </message>
    <message>
        <source>Optimization accuracy level not changed</source>
        <translation>最佳化精確度等級未變更</translation>
    </message>
    <message>
        <source>Velquor&apos;s settings could not be written: the level stays as it was.</source>
        <translation>無法寫入 Velquor 的設定：等級維持不變。</translation>
    </message>
    <message>
        <source>Shortcut not applied</source>
        <translation>快速鍵未套用</translation>
    </message>
    <message>
        <source>The shortcut could not be set: %1.</source>
        <translation>無法設定快速鍵：%1。</translation>
    </message>
    <message>
        <source>The network settings were partly reset</source>
        <translation>網路設定已部分重設</translation>
    </message>
    <message>
        <source>Velquor could not save its settings</source>
        <translation>Velquor 無法儲存其設定</translation>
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
        <translation>測試版 - WFP 驅動程式無法使用</translation>
    </message>
    <message>
        <source>Legacy - NDIS driver is not available</source>
        <translation>舊版 - NDIS 驅動程式無法使用</translation>
    </message>
    <message>
        <source>Cannot change packet redirection method</source>
        <translation>無法變更封包重新導向方式</translation>
    </message>
    <message>
        <source>Restart needed</source>
        <translation>需要重新啟動</translation>
    </message>
    <message>
        <source>Please restart the system to use the NDIS driver</source>
        <translation>請重新啟動系統以使用 NDIS 驅動程式</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>重新啟動</translation>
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
        <translation>使用率</translation>
    </message>
</context>
<context>
    <name>HealthMonitoringPanel</name>
    <message>
        <source>Latency</source>
        <translation>延遲</translation>
    </message>
    <message>
        <source>%1 ms</source>
        <translation>%1 ms</translation>
    </message>
    <message>
        <source>Packet loss</source>
        <translation>封包遺失率</translation>
    </message>
    <message>
        <source>Jitter</source>
        <translation>抖動</translation>
    </message>
    <message>
        <source>Spikes</source>
        <translation>延遲飆高</translation>
    </message>
    <message>
        <source>Connection health</source>
        <translation>連線健康度</translation>
    </message>
    <message>
        <source>Connection health status</source>
        <translation>連線健康狀態</translation>
    </message>
    <message>
        <source>1. Stable – metrics are steady and within expected ranges.
2. Unstable – occasional spikes/variations; may affect gameplay.
3. Critical – very high latency/packet loss or frequent drops; severe impact.
4. Unknown – not enough data or internet service is down.
</source>
        <translation>1. 穩定 – 各項指標平穩，處於正常範圍內。
2. 不穩定 – 偶有延遲飆高或波動，可能影響遊戲體驗。
3. 嚴重 – 延遲或封包遺失極高，或頻繁斷線，影響嚴重。
4. 未知 – 資料不足，或網路服務中斷。
</translation>
    </message>
</context>
<context>
    <name>Help</name>
    <message>
        <source>Help Center</source>
        <translation>說明中心</translation>
    </message>
    <message>
        <source>Need help? Get support through the channels below.</source>
        <translation>需要協助？透過以下管道取得支援。</translation>
    </message>
    <message>
        <source>FAQ</source>
        <translation>常見問題</translation>
    </message>
    <message>
        <source>Common questions</source>
        <translation>常見問題解答</translation>
    </message>
    <message>
        <source>Chat</source>
        <translation>線上聊天</translation>
    </message>
    <message>
        <source>Talk to support</source>
        <translation>聯絡客服</translation>
    </message>
    <message>
        <source>Discord</source>
        <translation>Discord</translation>
    </message>
    <message>
        <source>Join the community</source>
        <translation>加入社群</translation>
    </message>
    <message>
        <source>Disconnected?</source>
        <translation>斷線了？</translation>
    </message>
    <message>
        <source>Scan with another device to get help.</source>
        <translation>用其他裝置掃描條碼取得協助。</translation>
    </message>
</context>
<context>
    <name>HelpCenter</name>
    <message>
        <source>FAQ</source>
        <translation>常見問題</translation>
    </message>
    <message>
        <source>Find answers to common questions and learn how to get the most out of Velquor.</source>
        <translation>查看常見問題的解答，了解如何充分發揮 Velquor 的效用。</translation>
    </message>
    <message>
        <source>Chat</source>
        <translation>線上聊天</translation>
    </message>
    <message>
        <source>Get the assistance you need from our dedicated support team.</source>
        <translation>我們的專屬客服團隊隨時為你提供協助。</translation>
    </message>
    <message>
        <source>Discord</source>
        <translation>Discord</translation>
    </message>
    <message>
        <source>Join our Discord server for real-time support and assistance from our gaming community.</source>
        <translation>加入我們的 Discord 伺服器，獲得遊戲社群的即時支援與協助。</translation>
    </message>
    <message>
        <source>Help Center</source>
        <translation>說明中心</translation>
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
        <translation>Velquor 的輔助程序未在執行：它一執行，流量類別就會重新設定。</translation>
    </message>
    <message>
        <source>The helper could not set up traffic shaping: %1</source>
        <translation>輔助程序無法設定流量整形：%1</translation>
    </message>
    <message>
        <source>The helper could not put a flow into its traffic class: %1</source>
        <translation>輔助程序無法將某個資料流放入其流量類別：%1</translation>
    </message>
    <message>
        <source>The helper could not set a traffic class: %1</source>
        <translation>輔助程序無法設定流量類別：%1</translation>
    </message>
</context>
<context>
    <name>HelperIpWatch</name>
    <message>
        <source>Velquor&apos;s helper (velquor-helper) has ended: they are watched again once a helper runs</source>
        <translation>Velquor 的協助程式（velquor-helper）已結束：一旦有協助程式執行，就會重新監看它們</translation>
    </message>
    <message>
        <source>the packets the helper relays cannot be read here</source>
        <translation>此處無法讀取協助程式轉送的封包</translation>
    </message>
    <message>
        <source>only a program with CAP_NET_RAW may read the packets of its connections here, and Velquor&apos;s helper (velquor-helper), which reads those of your own programs for it, is not installed</source>
        <translation>此處只有具備 CAP_NET_RAW 的程式才能讀取其連線的封包，而代其讀取你自己程式封包的 Velquor 協助程式（velquor-helper）未安裝</translation>
    </message>
    <message>
        <source>only a program with CAP_NET_RAW may read the packets of its connections here, and Velquor&apos;s helper (velquor-helper), which reads those of your own programs for it, cannot be reached: %1</source>
        <translation>此處只有具備 CAP_NET_RAW 的程式才能讀取其連線的封包，而無法聯繫到代其讀取你自己程式封包的 Velquor 協助程式（velquor-helper）：%1</translation>
    </message>
    <message>
        <source>the helper that runs (velquor-helper) is of an older version that cannot watch them: restart it, or install Velquor&apos;s helper again</source>
        <translation>正在執行的協助程式（velquor-helper）版本較舊，無法監看它們：請重新啟動它，或重新安裝 Velquor 的協助程式</translation>
    </message>
    <message>
        <source>its answer carried no relay</source>
        <translation>它的回應中沒有轉送通道</translation>
    </message>
    <message>
        <source>Velquor&apos;s helper (velquor-helper) could not watch them: %1</source>
        <translation>Velquor 的協助程式（velquor-helper）無法監看它們：%1</translation>
    </message>
</context>
<context>
    <name>HelperLink</name>
    <message>
        <source>the helper&apos;s socket path %1 is too long</source>
        <translation>輔助程序的通訊端路徑 %1 過長</translation>
    </message>
    <message>
        <source>what listens at %1 is not the helper</source>
        <translation>在 %1 監聽的不是輔助程序</translation>
    </message>
    <message>
        <source>enable the helper as a service (%1)</source>
        <translation>將輔助程序啟用為服務（%1）</translation>
    </message>
    <message>
        <source>start the helper for your user as root, in a terminal of its own (%1)</source>
        <translation>在獨立的終端機中以 root 身分為你的使用者啟動輔助程序（%1）</translation>
    </message>
    <message>
        <source>Routing games on Linux needs velquor-helper, which is not installed next to the program: reinstall Velquor.</source>
        <translation>在 Linux 上為遊戲分配路線需要 velquor-helper，但它未與程式一同安裝：請重新安裝 Velquor。</translation>
    </message>
    <message>
        <source>Starting the helper needs polkit&apos;s pkexec (Debian package &quot;pkexec&quot;), or %1.</source>
        <translation>啟動輔助程序需要 polkit 的 pkexec（Debian 套件「pkexec」），或者%1。</translation>
    </message>
    <message>
        <source>The runtime folder %1 is too long a path for the helper&apos;s socket: start Velquor with a shorter XDG_RUNTIME_DIR.</source>
        <translation>執行階段資料夾 %1 的路徑對輔助程序的通訊端來說過長：請用更短的 XDG_RUNTIME_DIR 啟動 Velquor。</translation>
    </message>
    <message>
        <source>pkexec could not be started: %1</source>
        <translation>無法啟動 pkexec：%1</translation>
    </message>
    <message>
        <source>Starting the helper needs polkit&apos;s daemon, which is not installed: install the Debian package &quot;polkitd&quot;, or %1.</source>
        <translation>啟動輔助程序需要 polkit 的常駐程式，但它未安裝：請安裝 Debian 套件「polkitd」，或者%1。</translation>
    </message>
    <message>
        <source>The helper ended at once: %1.</source>
        <translation>輔助程序立即結束了：%1。</translation>
    </message>
    <message>
        <source>The authorisation for the helper was refused (the password question was dismissed).</source>
        <translation>輔助程序的授權遭到拒絕（密碼詢問已被取消）。</translation>
    </message>
    <message>
        <source>Starting the helper needs polkit&apos;s daemon (polkitd), which is not running: start it (systemctl start polkit), or %1.</source>
        <translation>啟動輔助程序需要 polkit 的常駐程式（polkitd），但它未在執行：請啟動它（systemctl start polkit），或者%1。</translation>
    </message>
    <message>
        <source>Starting the helper needs polkit&apos;s daemon (polkitd), which is not running: start it with the system&apos;s message bus (dbus), or %1.</source>
        <translation>啟動輔助程序需要 polkit 的常駐程式（polkitd），但它未在執行：請隨系統訊息匯流排（dbus）一起啟動它，或者%1。</translation>
    </message>
    <message>
        <source>No polkit authentication agent could ask for the administrator&apos;s password: start your desktop&apos;s agent, start Velquor from a terminal (polkit asks there), or %1.</source>
        <translation>沒有 polkit 驗證代理程式能詢問系統管理員密碼：請啟動桌面的驗證代理程式，從終端機啟動 Velquor（polkit 會在那裡詢問），或者%1。</translation>
    </message>
    <message>
        <source>polkit did not authorise this user to start the helper (wrong password, or no administrator&apos;s rights): ask an administrator to %1.</source>
        <translation>polkit 未授權此使用者啟動輔助程序（密碼錯誤，或沒有系統管理員權限）：請系統管理員%1。</translation>
    </message>
    <message>
        <source>The helper ended at once (status %1): see the system log or the output of the terminal that started Velquor.</source>
        <translation>輔助程序立即結束了（狀態 %1）：請查看系統記錄或啟動 Velquor 的終端機輸出。</translation>
    </message>
    <message>
        <source>in your desktop&apos;s password window</source>
        <translation>在桌面的密碼視窗中</translation>
    </message>
    <message>
        <source>in your desktop&apos;s password window or, where none opens, in the terminal that started Velquor (%1)</source>
        <translation>在桌面的密碼視窗中；若沒有視窗開啟，則在啟動 Velquor 的終端機中（%1）</translation>
    </message>
    <message>
        <source>The helper&apos;s start was given up: the program ends.</source>
        <translation>已放棄啟動輔助程序：程式正在結束。</translation>
    </message>
    <message>
        <source>The system asks for an administrator&apos;s password to start Velquor&apos;s helper (velquor-helper), %1.</source>
        <translation>系統需要系統管理員密碼來啟動 Velquor 的輔助程序（velquor-helper），%1。</translation>
    </message>
    <message>
        <source>The helper did not start in time: the system still waits for the administrator&apos;s password, %1. Answer it, then turn Velquor on again.</source>
        <translation>輔助程序未能及時啟動：系統仍在等待系統管理員密碼，%1。請先回答，然後重新開啟 Velquor。</translation>
    </message>
    <message>
        <source>The helper did not start in time.</source>
        <translation>輔助程序未能及時啟動。</translation>
    </message>
    <message>
        <source>The helper is not running at %1 (%2).</source>
        <translation>輔助程序未在 %1 執行（%2）。</translation>
    </message>
    <message>
        <source>The helper running here serves another user.</source>
        <translation>此處執行的輔助程序服務於另一位使用者。</translation>
    </message>
    <message>
        <source>Another Velquor of this user is already using the helper.</source>
        <translation>此使用者的另一個 Velquor 已在使用輔助程序。</translation>
    </message>
    <message>
        <source>The helper did not answer: %1</source>
        <translation>輔助程序沒有回應：%1</translation>
    </message>
    <message>
        <source>This system has no usable cgroup v2 tree (mounted under /sys/fs/cgroup), which routing games needs.</source>
        <translation>此系統沒有可用的 cgroup v2 樹（掛載於 /sys/fs/cgroup），而為遊戲分配路線需要它。</translation>
    </message>
    <message>
        <source>The kernel&apos;s nftables could not be used (Debian package &quot;libnftables1&quot; and a kernel with nf_tables).</source>
        <translation>無法使用核心的 nftables（需要 Debian 套件「libnftables1」和具備 nf_tables 的核心）。</translation>
    </message>
    <message>
        <source>The kernel lacks TPROXY support for nftables (nft_tproxy), which routing games needs.</source>
        <translation>核心缺少 nftables 的 TPROXY 支援（nft_tproxy），而為遊戲分配路線需要它。</translation>
    </message>
    <message>
        <source>The policy route for diverted traffic could not be added.</source>
        <translation>無法為轉向的流量新增原則路由。</translation>
    </message>
    <message>
        <source>The kernel refused transparent sockets (IP_TRANSPARENT).</source>
        <translation>核心拒絕了透明通訊端（IP_TRANSPARENT）。</translation>
    </message>
    <message>
        <source>The kernel&apos;s traffic control (HTB) could not be set up.</source>
        <translation>無法設定核心的流量控制（HTB）。</translation>
    </message>
    <message>
        <source>The kernel lacks IFB devices (module ifb), which limiting downloads needs.</source>
        <translation>核心缺少 IFB 裝置（ifb 模組），而限制下載需要它。</translation>
    </message>
    <message>
        <source>No uplink interface (default route) was found to shape.</source>
        <translation>找不到可整形的上行介面（預設路由）。</translation>
    </message>
    <message>
        <source>The kernel runs no socket programs for the helper: a game&apos;s sockets are steered once the game is found.</source>
        <translation>核心不為輔助程序執行通訊端程式：遊戲的通訊端將在找到遊戲後再轉向。</translation>
    </message>
    <message>
        <source>The kernel lacks process_madvise, which trimming other processes needs.</source>
        <translation>核心缺少 process_madvise，而整理其他程序的記憶體需要它。</translation>
    </message>
    <message>
        <source>A facility of the system is missing.</source>
        <translation>缺少系統的某項功能。</translation>
    </message>
    <message>
        <source>The helper refused the request.</source>
        <translation>輔助程序拒絕了該請求。</translation>
    </message>
    <message>
        <source>The helper is busy with another request of the same kind.</source>
        <translation>輔助程序正忙於另一個同類請求。</translation>
    </message>
    <message>
        <source>The helper was asked out of order.</source>
        <translation>對輔助程序的請求順序不對。</translation>
    </message>
    <message>
        <source>The helper did not make what the request names.</source>
        <translation>輔助程序並未建立請求所指的對象。</translation>
    </message>
    <message>
        <source>The kernel refused: %1</source>
        <translation>核心拒絕：%1</translation>
    </message>
    <message>
        <source>The helper does not understand this program&apos;s request: reinstall Velquor.</source>
        <translation>輔助程序無法理解此程式的請求：請重新安裝 Velquor。</translation>
    </message>
    <message>
        <source>The helper answered with an unknown status.</source>
        <translation>輔助程序回傳了未知狀態。</translation>
    </message>
    <message>
        <source>The helper did not answer in time: it may hang.</source>
        <translation>輔助程式未能及時回應：它可能已停止回應。</translation>
    </message>
    <message>
        <source>The wait for the helper was called off: the program ends.</source>
        <translation>對輔助程式的等待已取消：程式即將結束。</translation>
    </message>
    <message>
        <source>The helper is not connected: it has ended, or was not started.</source>
        <translation>輔助程式未連線：它已結束，或未被啟動。</translation>
    </message>
    <message>
        <source>The helper running here serves only the programs of its own network namespace, and this Velquor runs in another one: start Velquor in the helper&apos;s namespace, or a helper in Velquor&apos;s.</source>
        <translation>此處執行的輔助程序只服務於其自身網路命名空間中的程式，而此 Velquor 執行於另一個命名空間：請在輔助程序的命名空間中啟動 Velquor，或在 Velquor 的命名空間中啟動一個輔助程序。</translation>
    </message>
    <message>
        <source>The helper of this make run did not start: %1. %2</source>
        <translation>此次 make run 的輔助程序未能啟動：%1。%2</translation>
    </message>
    <message>
        <source>The helper&apos;s start was called off.</source>
        <translation>輔助程式的啟動已取消。</translation>
    </message>
    <message>
        <source>The kernel&apos;s packet log for programs (nfnetlink_log) could not be used.</source>
        <translation>無法使用核心供程式使用的封包記錄（nfnetlink_log）。</translation>
    </message>
    <message>
        <source>The process %1 is not one of yours: the helper acts only on the processes of the user it serves.</source>
        <translation>程序 %1 不屬於您：輔助程序只處理它所服務的使用者的程序。</translation>
    </message>
    <message>
        <source>The process %1 has ended.</source>
        <translation>程序 %1 已結束。</translation>
    </message>
    <message>
        <source>The process %1 is no game that Velquor routes: only a routed game is raised above normal priority.</source>
        <translation>程序 %1 不是 Velquor 正在路由的遊戲：只有被路由的遊戲才會被提升到高於正常的優先順序。</translation>
    </message>
    <message>
        <source>No connection of yours has these ends: the helper acts only on your own connections.</source>
        <translation>您沒有兩端為這些位址的連線：輔助程序只處理您自己的連線。</translation>
    </message>
    <message>
        <source>No socket of yours has this address: the helper acts only on your own sockets.</source>
        <translation>您沒有使用此位址的通訊端：輔助程序只處理您自己的通訊端。</translation>
    </message>
    <message>
        <source>No network interface with the index %1 is here: it may have gone.</source>
        <translation>此處沒有索引為 %1 的網路介面：它可能已被移除。</translation>
    </message>
    <message>
        <source>The interface is no physical network adapter but a device that software made (a virtual Ethernet pair, a bridge, a tunnel): the helper changes only the machine&apos;s own adapters.</source>
        <translation>該介面不是實體網路介面卡，而是由軟體建立的裝置（虛擬乙太網路對、橋接器、通道）：輔助程序只變更本機自己的介面卡。</translation>
    </message>
    <message>
        <source>The adapter has no Energy-Efficient Ethernet.</source>
        <translation>該介面卡不支援節能乙太網路（EEE）。</translation>
    </message>
    <message>
        <source>The adapter&apos;s Energy-Efficient Ethernet was switched as often as the helper allows (%1 changes within %2 seconds), since each switch may renegotiate the link for every user of this computer: try again later.</source>
        <translation>該介面卡的節能乙太網路（EEE）切換次數已達輔助程序允許的上限（%2 秒內 %1 次），因為每次切換都可能為這台電腦的所有使用者重新協商連結：請稍後再試。</translation>
    </message>
    <message>
        <source>card%1 is no graphics card of the amdgpu driver.</source>
        <translation>card%1 不是 amdgpu 驅動程式的顯示卡。</translation>
    </message>
    <message>
        <source>The graphics card does not take this value: the helper writes only values within the card&apos;s own limits.</source>
        <translation>顯示卡不接受此值：輔助程序只寫入顯示卡自身限制範圍內的值。</translation>
    </message>
    <message>
        <source>The system&apos;s prefetch service (Debian&apos;s preload daemon, preload.service) is not installed.</source>
        <translation>系統的預先載入服務（Debian 的 preload 常駐程式，preload.service）未安裝。</translation>
    </message>
    <message>
        <source>The prefetch service was not switched off through Velquor&apos;s helper, so there is nothing to give back: it stays as it is.</source>
        <translation>預先載入服務並非透過 Velquor 的協助程式關閉的，因此沒有可還原的內容：它維持原樣。</translation>
    </message>
    <message>
        <source>The helper does this at most %1 times within %2 seconds, since it changes the computer for every user: try again later.</source>
        <translation>輔助程序在 %2 秒內最多執行 %1 次此操作，因為它會為所有使用者變更這台電腦：請稍後再試。</translation>
    </message>
    <message>
        <source>The helper keeps at most %1 of these at once.</source>
        <translation>輔助程序同時最多保留 %1 個此類項目。</translation>
    </message>
    <message>
        <source>The system&apos;s tool did not finish within %1 seconds, and the helper ended it.</source>
        <translation>系統工具未在 %1 秒內完成，輔助程序已將其結束。</translation>
    </message>
    <message>
        <source>The helper says: %1</source>
        <translation>輔助程序提示：%1</translation>
    </message>
</context>
<context>
    <name>HelperRequests</name>
    <message>
        <source>%1, which Velquor does not have: its helper (velquor-helper) is not installed.</source>
        <translation>%1，而 Velquor 沒有這些權限：它的協助程式（velquor-helper）未安裝。</translation>
    </message>
    <message>
        <source>%1, and Velquor&apos;s helper (velquor-helper) does not run: use this setting&apos;s own switch, which starts the helper (the system asks for an administrator&apos;s password).</source>
        <translation>%1，而 Velquor 的協助程式（velquor-helper）未在執行：請使用此設定本身的開關，它會啟動協助程式（系統會要求輸入管理員密碼）。</translation>
    </message>
    <message>
        <source>%1, and the helper that runs (velquor-helper) is of an older version that cannot do it: restart it, or install Velquor&apos;s helper again.</source>
        <translation>%1，而正在執行的協助程式（velquor-helper）版本較舊，無法執行此操作：請重新啟動它，或重新安裝 Velquor 的協助程式。</translation>
    </message>
    <message>
        <source>%1: Velquor&apos;s helper did not make the change: %2</source>
        <translation>%1：Velquor 的協助程式未進行變更：%2</translation>
    </message>
    <message>
        <source>Velquor&apos;s helper did not make the change</source>
        <translation>Velquor 的協助程式未進行變更</translation>
    </message>
</context>
<context>
    <name>HomePage</name>
    <message>
        <source>Hardware Information</source>
        <translation>硬體資訊</translation>
    </message>
    <message>
        <source>Go to General Settings</source>
        <translation>前往一般設定</translation>
    </message>
    <message>
        <source>Latest added apps</source>
        <translation>最新加入的應用程式</translation>
    </message>
</context>
<context>
    <name>ISPModal</name>
    <message>
        <source>You have received a </source>
        <translation>你獲得了一件</translation>
    </message>
    <message>
        <source>Rare item!</source>
        <translation>稀有道具！</translation>
    </message>
    <message>
        <source>is with you on the game!</source>
        <translation>與你並肩作戰！</translation>
    </message>
    <message>
        <source>Claim</source>
        <translation>領取</translation>
    </message>
    <message>
        <source>Open and find out</source>
        <translation>打開看看</translation>
    </message>
</context>
<context>
    <name>InboxItem</name>
    <message>
        <source>Read</source>
        <translation>已讀</translation>
    </message>
    <message>
        <source>Unread</source>
        <translation>未讀</translation>
    </message>
</context>
<context>
    <name>InboxPopup</name>
    <message>
        <source>Inbox</source>
        <translation>收件匣</translation>
    </message>
    <message>
        <source>Mark all as read</source>
        <translation>全部標示為已讀</translation>
    </message>
    <message>
        <source>Updating your messages...</source>
        <translation>正在更新你的訊息……</translation>
    </message>
    <message>
        <source>You have no messages yet...</source>
        <translation>你還沒有任何訊息……</translation>
    </message>
    <message>
        <source>All of our communications will be displayed here</source>
        <translation>我們傳送的所有訊息都會顯示在這裡</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>關閉</translation>
    </message>
</context>
<context>
    <name>InterfacesPopup</name>
    <message>
        <source>Network priority set!</source>
        <translation>網路優先順序已設定！</translation>
    </message>
    <message>
        <source>Your connections have been prioritized as selected. Multi internet is active.</source>
        <translation>已依你的選擇設定連線優先順序。多重網路 已啟用。</translation>
    </message>
    <message>
        <source>Failed to set network priority!</source>
        <translation>網路優先順序設定失敗！</translation>
    </message>
    <message>
        <source>Set network priority order</source>
        <translation>設定網路優先順序</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Save changes</source>
        <translation>儲存變更</translation>
    </message>
    <message>
        <source>Select a priority for each network.</source>
        <translation>為每個網路選擇優先順序。</translation>
    </message>
    <message>
        <source>Password needed</source>
        <translation>需要密碼</translation>
    </message>
    <message>
        <source>Network priority not set</source>
        <translation>網路優先順序未設定</translation>
    </message>
    <message>
        <source>Your networks keep their order.</source>
        <translation>你的網路維持原有順序。</translation>
    </message>
    <message>
        <source>Not undone: %1</source>
        <translation>未復原：%1</translation>
    </message>
    <message>
        <source>Part of the new order could not be undone.</source>
        <translation>新順序的一部分無法復原。</translation>
    </message>
</context>
<context>
    <name>LastSessionData</name>
    <message>
        <source>Lower ping</source>
        <translation>最低延遲</translation>
    </message>
    <message>
        <source>Average ping</source>
        <translation>平均延遲</translation>
    </message>
    <message>
        <source>Average jitter</source>
        <translation>平均抖動</translation>
    </message>
    <message>
        <source>Packet loss</source>
        <translation>封包遺失率</translation>
    </message>
    <message>
        <source>Last session data</source>
        <translation>上次工作階段資料</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>時長</translation>
    </message>
    <message>
        <source>%1 ms</source>
        <translation>%1 ms</translation>
    </message>
    <message>
        <source>No connections yet</source>
        <translation>尚無連線</translation>
    </message>
    <message>
        <source>View data from your last session here and rate its quality.</source>
        <translation>在這裡查看上次工作階段的資料，並為連線品質評分。</translation>
    </message>
    <message>
        <source>Ready to optimize? &lt;a href=&quot;#&quot;&gt; Add connection &lt;/a&gt;</source>
        <translation>準備好最佳化了嗎？&lt;a href=&quot;#&quot;&gt;新增連線&lt;/a&gt;</translation>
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
        <translation>特權輔助程式 velquor-helper 已結束，遊戲路由也隨之停止。</translation>
    </message>
    <message>
        <source>A new helper could not be started: %1 Velquor tries again in %2 s.</source>
        <translation>無法啟動新的輔助程式：%1 Velquor 將在 %2 秒後重試。</translation>
    </message>
    <message>
        <source>A new helper started but refused the routing rules: %1 Velquor tries again.</source>
        <translation>新的輔助程式已啟動，但拒絕了路由規則：%1 Velquor 將重試。</translation>
    </message>
    <message>
        <source>A new helper has taken over, but it refused to route %1: %2</source>
        <translation>新的輔助程序已接手，但拒絕加速 %1：%2</translation>
    </message>
</context>
<context>
    <name>LoadingSSOModal</name>
    <message>
        <source>Connecting your %1 account...</source>
        <translation>正在連結你的 %1 帳號……</translation>
    </message>
    <message>
        <source>Please continue on your browser to login.</source>
        <translation>請在瀏覽器中繼續登入。</translation>
    </message>
    <message>
        <source>No web browser was found to open the page with. Open this address in a browser by hand:</source>
        <translation>找不到可開啟該頁面的網頁瀏覽器。請在瀏覽器中手動開啟此網址：</translation>
    </message>
    <message>
        <source>Copy address</source>
        <translation>複製網址</translation>
    </message>
    <message>
        <source>Didn’t open?</source>
        <translation>沒有開啟？</translation>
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
        <translation>歐洲</translation>
    </message>
    <message>
        <source>Asia</source>
        <translation>亞洲</translation>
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
        <translation>正在分析路線</translation>
    </message>
</context>
<context>
    <name>LocationHelper</name>
    <message>
        <source>All Regions</source>
        <translation>所有區域</translation>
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
        <translation>歐洲</translation>
    </message>
    <message>
        <source>Asia</source>
        <translation>亞洲</translation>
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
        <translation>南極洲</translation>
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
        <translation>語言已變更</translation>
    </message>
    <message>
        <source>AN AI-POWERED</source>
        <translation>AI 驅動的</translation>
    </message>
    <message>
        <source>GAME OPTIMIZATION</source>
        <translation>遊戲最佳化</translation>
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
        <translation>錯誤</translation>
    </message>
    <message>
        <source>Unable to get hardware information.</source>
        <translation>無法取得硬體資訊。</translation>
    </message>
    <message>
        <source>Logging in</source>
        <translation>正在登入</translation>
    </message>
    <message>
        <source>Loading apps</source>
        <translation>正在載入應用程式</translation>
    </message>
    <message>
        <source>Loading configuration</source>
        <translation>正在載入設定</translation>
    </message>
    <message>
        <source>Saved login</source>
        <translation>已儲存的登入資訊</translation>
    </message>
    <message>
        <source>The saved login cannot be read on this computer. Please log in again.</source>
        <translation>無法在此電腦上讀取已儲存的登入資訊。請重新登入。</translation>
    </message>
    <message>
        <source>The login cannot be saved safely on this computer.</source>
        <translation>無法在此電腦上安全地儲存登入資訊。</translation>
    </message>
    <message>
        <source>Recaptcha verification failed.</source>
        <translation>Recaptcha 驗證失敗。</translation>
    </message>
    <message>
        <source>Login failed after Recaptcha.</source>
        <translation>Recaptcha 驗證後登入失敗。</translation>
    </message>
    <message>
        <source>Could not restart login flow</source>
        <translation>無法重新開始登入流程</translation>
    </message>
    <message>
        <source>A new code has been sent to your email.</source>
        <translation>新的驗證碼已傳送到你的電子郵件。</translation>
    </message>
    <message>
        <source>Please wait before requesting another code.</source>
        <translation>請稍候再重新索取驗證碼。</translation>
    </message>
    <message>
        <source>Failed to resend the code. Please try again.</source>
        <translation>驗證碼重新傳送失敗，請再試一次。</translation>
    </message>
    <message>
        <source>Another login is already under way.</source>
        <translation>另一個登入已在進行中。</translation>
    </message>
    <message>
        <source>Velquor is not ready to log in yet: try again in a moment.</source>
        <translation>Velquor 尚未準備好登入：請稍後再試。</translation>
    </message>
    <message>
        <source>No web browser was found to open the page with. Open this address in a browser by hand:

%1</source>
        <translation>找不到可開啟該頁面的網頁瀏覽器。請在瀏覽器中手動開啟此網址：

%1</translation>
    </message>
</context>
<context>
    <name>LoginFormRect</name>
    <message>
        <source>Login failed.</source>
        <translation>登入失敗。</translation>
    </message>
    <message>
        <source>Invalid phone number or password.</source>
        <translation>手機號碼或密碼錯誤。</translation>
    </message>
    <message>
        <source>Email or password does not match.</source>
        <translation>電子郵件或密碼不正確。</translation>
    </message>
    <message>
        <source>Email not approved.</source>
        <translation>電子郵件未通過驗證。</translation>
    </message>
    <message>
        <source>Please login at %1 to activate your account.</source>
        <translation>請前往 %1 登入以啟用你的帳號。</translation>
    </message>
    <message>
        <source>Phone number confirmation required.</source>
        <translation>需要驗證手機號碼。</translation>
    </message>
    <message>
        <source>Email confirmation required.</source>
        <translation>需要驗證電子郵件。</translation>
    </message>
    <message>
        <source>Please confirm your phone number.</source>
        <translation>請驗證你的手機號碼。</translation>
    </message>
    <message>
        <source>Please confirm your email.</source>
        <translation>請驗證你的電子郵件。</translation>
    </message>
    <message>
        <source>This email is already linked with Discord.</source>
        <translation>此電子郵件已與 Discord 帳號連結。</translation>
    </message>
    <message>
        <source>Please sign in with your Discord account to continue.</source>
        <translation>請使用你的 Discord 帳號登入以繼續。</translation>
    </message>
    <message>
        <source>This email is already linked with Google.</source>
        <translation>此電子郵件已與 Google 帳號連結。</translation>
    </message>
    <message>
        <source>Please sign in with your Google account to continue.</source>
        <translation>請使用你的 Google 帳號登入以繼續。</translation>
    </message>
    <message>
        <source>This email is already linked with Apple.</source>
        <translation>此電子郵件已與 Apple 帳號連結。</translation>
    </message>
    <message>
        <source>Please sign in with your e-mail and password to continue.</source>
        <translation>請使用電子郵件和密碼登入以繼續。</translation>
    </message>
    <message>
        <source>There was a problem with this login method.</source>
        <translation>此登入方式發生問題。</translation>
    </message>
    <message>
        <source>Please try again using your e-mail and password.</source>
        <translation>請使用電子郵件和密碼再試一次。</translation>
    </message>
    <message>
        <source>Access Not Allowed.</source>
        <translation>無存取權限。</translation>
    </message>
    <message>
        <source>You cannot participate in this closed beta test.</source>
        <translation>你無法參加此次封閉測試。</translation>
    </message>
    <message>
        <source>Authentication server changed.</source>
        <translation>驗證伺服器已變更。</translation>
    </message>
    <message>
        <source>Please re-enter email and password.</source>
        <translation>請重新輸入電子郵件和密碼。</translation>
    </message>
    <message>
        <source>Your password has expired.</source>
        <translation>你的密碼已過期。</translation>
    </message>
    <message>
        <source>For better account protection, we ask that you </source>
        <translation>為了更妥善地保護你的帳號，請</translation>
    </message>
    <message>
        <source>reset it now</source>
        <translation>立即重設密碼</translation>
    </message>
    <message>
        <source>Security check required.</source>
        <translation>需要進行安全驗證。</translation>
    </message>
    <message>
        <source>Please complete the security check to continue.</source>
        <translation>請完成安全驗證以繼續。</translation>
    </message>
    <message>
        <source>Your account requires a challenge to be solved,</source>
        <translation>你的帳號需要完成一項驗證，</translation>
    </message>
    <message>
        <source>click here</source>
        <translation>點選這裡</translation>
    </message>
    <message>
        <source>Security check failed.</source>
        <translation>安全驗證失敗。</translation>
    </message>
    <message>
        <source>Recaptcha token is invalid. Please</source>
        <translation>Recaptcha 權杖無效。請</translation>
    </message>
    <message>
        <source>try again</source>
        <translation>再試一次</translation>
    </message>
    <message>
        <source>Please try again.</source>
        <translation>請再試一次。</translation>
    </message>
    <message>
        <source>Invalid email.</source>
        <translation>電子郵件無效。</translation>
    </message>
    <message>
        <source>Please enter a valid email address.</source>
        <translation>請輸入有效的電子郵件地址。</translation>
    </message>
    <message>
        <source>Warning.</source>
        <translation>警告。</translation>
    </message>
    <message>
        <source>An unexpected error occurred.</source>
        <translation>發生未預期的錯誤。</translation>
    </message>
    <message>
        <source>Too many login attempts.</source>
        <translation>登入嘗試次數過多。</translation>
    </message>
    <message>
        <source>Please try again in 3 minutes.</source>
        <translation>請在 3 分鐘後再試一次。</translation>
    </message>
    <message>
        <source>Something went wrong!</source>
        <translation>發生錯誤！</translation>
    </message>
    <message>
        <source>Please try again later. If the issue persists, contact our Support Center </source>
        <translation>請稍後再試。若問題仍然存在，請聯絡客服中心：</translation>
    </message>
    <message>
        <source>here</source>
        <translation>點此前往</translation>
    </message>
    <message>
        <source>&lt;font color=&apos;#4083FF&apos;&gt;&lt;style&gt;&lt;b&gt;Your %1 login requires confirmation!&lt;/b&gt;</source>
        <translation>&lt;font color=&apos;#4083FF&apos;&gt;&lt;style&gt;&lt;b&gt;你的 %1 登入需要確認！&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Go to Velquor portal</source>
        <translation>前往 Velquor 入口網站</translation>
    </message>
    <message>
        <source>Email cannot be empty</source>
        <translation>電子郵件不得為空白</translation>
    </message>
    <message>
        <source>Please enter a valid Email</source>
        <translation>請輸入有效的電子郵件</translation>
    </message>
    <message>
        <source>Enter email</source>
        <translation>輸入電子郵件</translation>
    </message>
    <message>
        <source>Password cannot be empty</source>
        <translation>密碼不得為空白</translation>
    </message>
    <message>
        <source>Enter password</source>
        <translation>輸入密碼</translation>
    </message>
    <message>
        <source>Keep me logged in</source>
        <translation>保持登入</translation>
    </message>
    <message>
        <source>Forgot password?</source>
        <translation>忘記密碼？</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>登入</translation>
    </message>
    <message>
        <source>Or continue with</source>
        <translation>或使用以下方式繼續</translation>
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
        <translation>還沒有帳號？</translation>
    </message>
    <message>
        <source>Register</source>
        <translation>註冊</translation>
    </message>
    <message>
        <source>Signing in with %1 did not complete.</source>
        <translation>使用 %1 登入未完成。</translation>
    </message>
</context>
<context>
    <name>LoginProgress</name>
    <message>
        <source>Looking for updates... </source>
        <translation>正在檢查更新……</translation>
    </message>
</context>
<context>
    <name>LogsPopup</name>
    <message>
        <source>Network interface</source>
        <translation>網路介面</translation>
    </message>
    <message>
        <source>Protocol</source>
        <translation>協定</translation>
    </message>
    <message>
        <source>IP address</source>
        <translation>IP 位址</translation>
    </message>
    <message>
        <source>Highest ping</source>
        <translation>最高延遲</translation>
    </message>
    <message>
        <source>Lowest ping</source>
        <translation>最低延遲</translation>
    </message>
    <message>
        <source>Average ping</source>
        <translation>平均延遲</translation>
    </message>
    <message>
        <source>Registered Logs</source>
        <translation>已記錄的日誌</translation>
    </message>
    <message>
        <source>Session data</source>
        <translation>工作階段資料</translation>
    </message>
    <message>
        <source>Started</source>
        <translation>開始時間</translation>
    </message>
    <message>
        <source>Server</source>
        <translation>伺服器</translation>
    </message>
    <message>
        <source>Events</source>
        <translation>事件</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>篩選</translation>
    </message>
    <message>
        <source>Filter by</source>
        <translation>篩選條件</translation>
    </message>
    <message>
        <source>And/or</source>
        <translation>和/或</translation>
    </message>
    <message>
        <source>Packet loss</source>
        <translation>封包遺失率</translation>
    </message>
    <message>
        <source>Ping successful</source>
        <translation>Ping 成功</translation>
    </message>
    <message>
        <source>Date/time</source>
        <translation>日期/時間</translation>
    </message>
    <message>
        <source>From</source>
        <translation>從</translation>
    </message>
    <message>
        <source>To</source>
        <translation>至</translation>
    </message>
    <message>
        <source>&quot;To&quot; must be after &quot;from&quot;.</source>
        <translation>「至」必須晚於「從」。</translation>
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
        <translation>準備好了嗎？&lt;a href=&apos;start&apos;&gt;開始測試&lt;/a&gt;</translation>
    </message>
    <message>
        <source>Ready? Start test</source>
        <translation>準備好了嗎？開始測試</translation>
    </message>
    <message>
        <source>No response from host</source>
        <translation>主機無回應</translation>
    </message>
    <message>
        <source>Unresponsive</source>
        <translation>無回應</translation>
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
        <translation>檔案儲存成功。</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>開啟</translation>
    </message>
    <message>
        <source>Save MTR results</source>
        <translation>儲存 MTR 結果</translation>
    </message>
    <message>
        <source>Text file (*.txt)</source>
        <translation>文字檔 (*.txt)</translation>
    </message>
    <message>
        <source>No MTR test run yet</source>
        <translation>尚未執行 MTR 測試</translation>
    </message>
    <message>
        <source>This feature shows the path your packets are sent through the network.</source>
        <translation>此功能會顯示封包在網路中經過的路徑。</translation>
    </message>
    <message>
        <source>Running MTR test</source>
        <translation>正在執行 MTR 測試</translation>
    </message>
    <message>
        <source>Analyzing network hops...</source>
        <translation>正在分析網路躍點……</translation>
    </message>
    <message>
        <source>MTR statistics</source>
        <translation>MTR 統計</translation>
    </message>
    <message>
        <source>Breaks down your connection path step by step, helping you see where ping spikes, packet loss, or instability may be affecting your game.</source>
        <translation>逐跳拆解你的連線路徑，幫你找出是哪裡的延遲飆高、封包遺失或不穩定在影響你的遊戲。</translation>
    </message>
    <message>
        <source>Provider:</source>
        <translation>業者：</translation>
    </message>
    <message>
        <source>Copy results</source>
        <translation>複製結果</translation>
    </message>
    <message>
        <source>Host</source>
        <translation>主機</translation>
    </message>
    <message>
        <source>Latency</source>
        <translation>延遲</translation>
    </message>
    <message>
        <source>Loss (%)</source>
        <translation>遺失（%）</translation>
    </message>
    <message>
        <source>Sent</source>
        <translation>已傳送</translation>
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
        <translation>檔案未儲存</translation>
    </message>
    <message>
        <source>The MTR results could not be saved: %1</source>
        <translation>無法儲存 MTR 結果：%1</translation>
    </message>
</context>
<context>
    <name>Main</name>
    <message>
        <source>Restart your computer to apply the changes</source>
        <translation>重新啟動電腦以套用變更</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>重新啟動</translation>
    </message>
    <message>
        <source>After restarting, the changes will be applied.</source>
        <translation>重新啟動後，變更將會生效。</translation>
    </message>
    <message>
        <source>Language changed to </source>
        <translation>語言已切換為 </translation>
    </message>
    <message>
        <source>Restart your game to apply the changes</source>
        <translation>重新啟動遊戲以套用變更</translation>
    </message>
    <message>
        <source>After restarting, your Unreal Engine-based games will be boosted.</source>
        <translation>重新啟動後，你以 Unreal Engine 開發的遊戲將獲得加速。</translation>
    </message>
    <message>
        <source>Authenticating your access</source>
        <translation>正在驗證你的存取權限</translation>
    </message>
    <message>
        <source>Please wait or proceed without auto-login.</source>
        <translation>請稍候，或在不自動登入的情況下繼續。</translation>
    </message>
    <message>
        <source>Multi internet needs attention — inactive status.</source>
        <translation>多重網路 需要注意 — 目前未啟用。</translation>
    </message>
    <message>
        <source>The %1 interface disconnected; only %2 active interface remains. 

Open Multi internet to check.</source>
        <translation>%1 網路介面已中斷，僅剩 %2 個可用介面。

請開啟 多重網路 查看。</translation>
    </message>
    <message>
        <source>The %1 interface disconnected; only %2 active interface remains. Open Multi internet to check.</source>
        <translation>%1 網路介面已中斷，僅剩 %2 個可用介面。請開啟 多重網路 查看。</translation>
    </message>
    <message>
        <source>Connect to the internet to start the guided tour.</source>
        <translation>請連上網路後再開始新手導覽。</translation>
    </message>
    <message>
        <source>Your connection to %1 has been paused — select another server</source>
        <translation>你與 %1 的連線已暫停 — 請選擇其他伺服器</translation>
    </message>
    <message>
        <source>The server &apos;%1&apos; is currently unavailable. Change the server to keep your connection optimized.</source>
        <translation>伺服器「%1」目前無法使用。請更換伺服器，讓連線維持最佳化狀態。</translation>
    </message>
    <message>
        <source>Open Multi internet</source>
        <translation>開啟 多重網路</translation>
    </message>
    <message>
        <source>No internet connection detected.</source>
        <translation>未偵測到網路連線。</translation>
    </message>
    <message>
        <source>Help center</source>
        <translation>說明中心</translation>
    </message>
    <message>
        <source>Check your connection or contact your internet provider. If your internet is working, please reach out to our support team.</source>
        <translation>請檢查你的網路連線或聯絡網路業者。若網路正常，請聯絡我們的客服團隊。</translation>
    </message>
    <message>
        <source>Could not discover network by using all available methods</source>
        <translation>已嘗試所有可用方式，仍無法探測網路</translation>
    </message>
    <message>
        <source>Get in touch</source>
        <translation>聯絡我們</translation>
    </message>
    <message>
        <source>Velquor may work improperly. Please contact the support.</source>
        <translation>Velquor 可能無法正常運作。請聯絡客服。</translation>
    </message>
    <message>
        <source>Game requested!</source>
        <translation>遊戲申請已送出！</translation>
    </message>
    <message>
        <source>We&apos;ll take a look at your request soon.</source>
        <translation>我們會盡快處理你的申請。</translation>
    </message>
    <message>
        <source>Request limit reached</source>
        <translation>已達申請上限</translation>
    </message>
    <message>
        <source>You&apos;ve hit the limit. Try again in 24 hours.</source>
        <translation>你已達到上限。請在 24 小時後再試一次。</translation>
    </message>
    <message>
        <source>Something went wrong!</source>
        <translation>發生錯誤！</translation>
    </message>
    <message>
        <source>Unable to send the request. Please try again or contact support.</source>
        <translation>無法送出申請。請再試一次或聯絡客服。</translation>
    </message>
    <message>
        <source>Restore Window</source>
        <translation>還原視窗</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>結束</translation>
    </message>
    <message>
        <source>Velquor sets your network priority order again: %1</source>
        <translation>Velquor 正在重新設定您的網路優先順序：%1</translation>
    </message>
    <message>
        <source>Language not changed</source>
        <translation>語言未變更</translation>
    </message>
    <message>
        <source>Unable to send the request: %1. Please try again or contact support.</source>
        <translation>無法送出申請：%1。請再試一次或聯絡客服。</translation>
    </message>
</context>
<context>
    <name>MainCsatPopOver</name>
    <message>
        <source>Feedback sent!</source>
        <translation>意見回饋已送出！</translation>
    </message>
    <message>
        <source>Thank you for your feedback.</source>
        <translation>感謝你的意見回饋。</translation>
    </message>
</context>
<context>
    <name>MainDisconnectionWarning</name>
    <message>
        <source>Turn off optimization for %1</source>
        <translation>關閉 %1 的最佳化</translation>
    </message>
    <message>
        <source>This connection will be stopped. To optimize it again, you’ll need to turn the toggle back on.</source>
        <translation>此連線將會停止。如需再次最佳化，請重新開啟開關。</translation>
    </message>
    <message>
        <source>Do you want to continue?</source>
        <translation>要繼續嗎？</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Yes, turn off</source>
        <translation>是，關閉</translation>
    </message>
</context>
<context>
    <name>MainGuidedTourModal</name>
    <message>
        <source>Welcome to Velquor</source>
        <translation>歡迎使用 Velquor</translation>
    </message>
    <message>
        <source>Get the lowest ping and zero packet loss in under 60 seconds.
Pick your game and we handle the rest.</source>
        <translation>60 秒內獲得最低延遲、零封包遺失。
選好遊戲，剩下的交給我們。</translation>
    </message>
    <message>
        <source>Explore on my own</source>
        <translation>我自己看看</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>開始</translation>
    </message>
</context>
<context>
    <name>MainProxyStartNotice</name>
    <message>
        <source>Password needed</source>
        <translation>需要密碼</translation>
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
        <translation>你的工作階段已過期</translation>
    </message>
    <message>
        <source>Please log in again</source>
        <translation>請重新登入</translation>
    </message>
    <message>
        <source>Ok, close</source>
        <translation>好，關閉</translation>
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
        <translation>高效能：並非所有最佳化都已開啟</translation>
    </message>
    <message>
        <source>Default: not every tweak was switched off</source>
        <translation>預設：並非所有最佳化都已關閉</translation>
    </message>
    <message>
        <source>Network priority not changed</source>
        <translation>網路優先順序未變更</translation>
    </message>
    <message>
        <source>You called off the change. Not undone: %1</source>
        <translation>你已取消此變更。未復原：%1</translation>
    </message>
    <message>
        <source>You called off the change. Your networks keep their order.</source>
        <translation>你已取消此變更。你的網路維持原本順序。</translation>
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
        <translation>未儲存的變更</translation>
    </message>
    <message>
        <source>Settings were not saved. Do you really want to leave?</source>
        <translation>設定尚未儲存。確定要離開嗎？</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Yes, I want to leave</source>
        <translation>是，我要離開</translation>
    </message>
</context>
<context>
    <name>ModalGeneralOnboarding</name>
    <message>
        <source>Language changed</source>
        <translation>語言已變更</translation>
    </message>
    <message>
        <source>YOUR </source>
        <translation>你的遊戲體驗</translation>
    </message>
    <message>
        <source>GAMEPLAY</source>
        <translation>遊戲</translation>
    </message>
    <message>
        <source> EXPERIENCE</source>
        <translation>體驗</translation>
    </message>
    <message>
        <source>OPTIMIZED</source>
        <translation>全面最佳化</translation>
    </message>
    <message>
        <source>Our &lt;b&gt;AI-optimized technology&lt;/b&gt; ensures a stable connection.</source>
        <translation>我們的 &lt;b&gt;AI 最佳化技術&lt;/b&gt;確保連線穩定。</translation>
    </message>
    <message>
        <source>IT&apos;S TIME TO TAKE YOUR
CONNECTION TO THE</source>
        <translation>是時候讓你的連線
更上一層樓！</translation>
    </message>
    <message>
        <source>NEXT LEVEL!</source>
        <translation>邁向新境界！</translation>
    </message>
    <message>
        <source>WHY DID YOU PICK US TO LEVEL UP&lt;br&gt; YOUR GAMING &lt;b&gt;EXPERIENCE?&lt;/b&gt;</source>
        <translation>你為什麼選擇我們來提升&lt;br&gt;你的&lt;b&gt;遊戲體驗？&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Low FPS, laggy gameplay</source>
        <translation>幀率低，遊戲卡頓</translation>
    </message>
    <message>
        <source>Can&apos;t optimize server routes</source>
        <translation>無法最佳化伺服器路線</translation>
    </message>
    <message>
        <source>System slowing down performance</source>
        <translation>系統拖慢效能</translation>
    </message>
    <message>
        <source>High ping, slow response</source>
        <translation>延遲高，反應慢</translation>
    </message>
    <message>
        <source>Hard to pick lowest latency server</source>
        <translation>難以選出延遲最低的伺服器</translation>
    </message>
    <message>
        <source>Unstable connection or fluctuations</source>
        <translation>連線不穩定或波動大</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>下一步</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>登入</translation>
    </message>
    <message>
        <source>Create account</source>
        <translation>建立帳號</translation>
    </message>
    <message>
        <source>There are &lt;b&gt;more than %1 titles&lt;/b&gt; for you &lt;br&gt;to play online with &lt;b&gt;quality&lt;/b&gt; and&lt;br&gt;connection &lt;b&gt;speed&lt;/b&gt;.</source>
        <translation>&lt;b&gt;超過 %1 款遊戲&lt;/b&gt;任你&lt;br&gt;線上暢玩，兼顧&lt;b&gt;品質&lt;/b&gt;與&lt;br&gt;連線&lt;b&gt;速度&lt;/b&gt;。</translation>
    </message>
</context>
<context>
    <name>ModalGuidedTour</name>
    <message>
        <source>Welcome to Velquor</source>
        <translation>歡迎使用 Velquor</translation>
    </message>
    <message>
        <source>Get the lowest ping and zero packet loss in under 60 seconds.
Pick your game and we handle the rest.</source>
        <translation>60 秒內獲得最低延遲、零封包遺失。
選好遊戲，剩下的交給我們。</translation>
    </message>
    <message>
        <source>QUICK</source>
        <translation>快速</translation>
    </message>
    <message>
        <source>SETUP</source>
        <translation>設定</translation>
    </message>
    <message>
        <source>Explore on my own</source>
        <translation>我自己看看</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>開始</translation>
    </message>
</context>
<context>
    <name>ModalProxyDisabled</name>
    <message>
        <source>Routes could not be applied</source>
        <translation>無法套用路線</translation>
    </message>
    <message>
        <source>Routes applied successfully!</source>
        <translation>路線套用成功！</translation>
    </message>
    <message>
        <source>Start the game and enjoy a stable connection.</source>
        <translation>啟動遊戲，享受穩定連線。</translation>
    </message>
    <message>
        <source>Apply Routes</source>
        <translation>套用路線</translation>
    </message>
    <message>
        <source>The Velquor proxy is currently disabled</source>
        <translation>Velquor 代理目前已停用</translation>
    </message>
    <message>
        <source>To optimize this connection, the Velquor proxy must be enabled.</source>
        <translation>要最佳化此連線，必須啟用 Velquor 代理。</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Enable and Apply Routes</source>
        <translation>啟用並套用路線</translation>
    </message>
    <message>
        <source>Measuring routes…</source>
        <translation>正在測量路線…</translation>
    </message>
    <message>
        <source>Routes saved, but games are not routed now</source>
        <translation>路由已儲存，但遊戲目前未被路由</translation>
    </message>
    <message>
        <source>Routing did not start.</source>
        <translation>路由未能啟動。</translation>
    </message>
    <message>
        <source>Waiting for the password…</source>
        <translation>正在等待密碼…</translation>
    </message>
    <message>
        <source>Starting routing…</source>
        <translation>正在啟動路由…</translation>
    </message>
</context>
<context>
    <name>ModalRegionRemovedComponent</name>
    <message>
        <source>Server unavailable at the moment</source>
        <translation>伺服器暫時無法使用</translation>
    </message>
    <message>
        <source>Select a different one to keep your connection running.</source>
        <translation>請選擇其他伺服器，保持連線不中斷。</translation>
    </message>
    <message>
        <source>Do it later</source>
        <translation>稍後再說</translation>
    </message>
    <message>
        <source>Change server</source>
        <translation>更換伺服器</translation>
    </message>
</context>
<context>
    <name>ModalSupportCenter</name>
    <message>
        <source>You can copy error message below and contact our support team</source>
        <translation>你可以複製下方的錯誤訊息並聯絡我們的客服團隊</translation>
    </message>
    <message>
        <source>Error message:</source>
        <translation>錯誤訊息：</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>複製</translation>
    </message>
    <message>
        <source>Our support channels</source>
        <translation>客服管道</translation>
    </message>
    <message>
        <source>Discord : &lt;a style=&quot;color:#878D97;&quot; href=&quot;https://discord.gg/velquor&quot;&gt;https://discord.gg/velquor&lt;/a&gt;</source>
        <translation>Discord：&lt;a style=&quot;color:#878D97;&quot; href=&quot;https://discord.gg/velquor&quot;&gt;https://discord.gg/velquor&lt;/a&gt;</translation>
    </message>
    <message>
        <source>Site : &lt;a style=&quot;color:#878D97;&quot; href=&quot;https://www.velquor.com&quot;&gt;https://www.velquor.com&lt;/a&gt;</source>
        <translation>網站：&lt;a style=&quot;color:#878D97;&quot; href=&quot;https://www.velquor.com&quot;&gt;https://www.velquor.com&lt;/a&gt;</translation>
    </message>
    <message>
        <source>Email : support@velquor.com</source>
        <translation>電子郵件：support@velquor.com</translation>
    </message>
    <message>
        <source>Ok, close</source>
        <translation>好，關閉</translation>
    </message>
</context>
<context>
    <name>ModalWhatsTheDifference</name>
    <message>
        <source>What&apos;s the difference?</source>
        <translation>有什麼差別？</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>自動</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>手動</translation>
    </message>
    <message>
        <source>Community</source>
        <translation>社群</translation>
    </message>
    <message>
        <source>Find out more </source>
        <translation>了解更多：</translation>
    </message>
    <message>
        <source>FAQ</source>
        <translation>常見問題</translation>
    </message>
</context>
<context>
    <name>Mtr</name>
    <message>
        <source>No route to the test server</source>
        <translation>沒有通往測試伺服器的路線</translation>
    </message>
</context>
<context>
    <name>MultiInternet</name>
    <message>
        <source>Network priority set!</source>
        <translation>網路優先順序已設定！</translation>
    </message>
    <message>
        <source>Your connections have been prioritized as selected. Multi internet is active.</source>
        <translation>已依你的選擇設定連線優先順序。多重網路 已啟用。</translation>
    </message>
    <message>
        <source>Multi internet</source>
        <translation>多重網路</translation>
    </message>
    <message>
        <source>Use more than one connection simultaneously to optimize your applications, preventing interruptions in your sessions.</source>
        <translation>同時使用多個網路連線來最佳化你的應用程式，避免遊戲過程中斷線。</translation>
    </message>
    <message>
        <source>Refresh networks</source>
        <translation>重新整理網路</translation>
    </message>
    <message>
        <source>See if any new networks are available.</source>
        <translation>查看是否有新的可用網路。</translation>
    </message>
    <message>
        <source>Advanced settings</source>
        <translation>進階設定</translation>
    </message>
    <message>
        <source>Multi internet is not supported in NDIS mode</source>
        <translation>NDIS 模式不支援 多重網路</translation>
    </message>
    <message>
        <source>Identifying connections</source>
        <translation>正在識別連線</translation>
    </message>
    <message>
        <source>Click to turn on Multi internet</source>
        <translation>點選以開啟 多重網路</translation>
    </message>
    <message>
        <source>This will only take a few seconds... </source>
        <translation>只需幾秒鐘……</translation>
    </message>
    <message>
        <source>Use simultaneous connections. Ideal for users with more than one provider.</source>
        <translation>同時使用多個連線，適合擁有多家網路業者的使用者。</translation>
    </message>
    <message>
        <source>Switch to WFP mode in &lt;a href=&quot;settings&quot;&gt;Packets redirection method&lt;/a&gt; in General Settings to use Multi internet.</source>
        <translation>請在一般設定的&lt;a href=&quot;settings&quot;&gt;封包重新導向方式&lt;/a&gt;中切換到 WFP 模式，以使用 多重網路。</translation>
    </message>
    <message>
        <source>Warning:</source>
        <translation>警告：</translation>
    </message>
    <message>
        <source>Multi internet is currently inactive, </source>
        <translation>多重網路 目前未啟用，</translation>
    </message>
    <message>
        <source>you need to have at least two network interfaces selected and with an active service.</source>
        <translation>你需要選擇至少兩個網路服務正常的網路介面。</translation>
    </message>
    <message>
        <source>This feature is blocked on your system</source>
        <translation>此功能在你的系統上遭到封鎖</translation>
    </message>
    <message>
        <source>Velquor couldn&apos;t access the system resources needed to run it.</source>
        <translation>Velquor 無法存取執行此功能所需的系統資源。</translation>
    </message>
    <message>
        <source>Want to know what might be causing this? &lt;a href=&apos;#&apos;&gt;See possible solutions&lt;/a&gt;</source>
        <translation>想知道可能的原因？&lt;a href=&apos;#&apos;&gt;查看可能的解決方法&lt;/a&gt;</translation>
    </message>
    <message>
        <source>Networks refreshed</source>
        <translation>網路已重新整理</translation>
    </message>
    <message>
        <source>All available networks for Multi internet have been listed.</source>
        <translation>已列出所有可用於 多重網路 的網路。</translation>
    </message>
    <message>
        <source>Connections not restarted</source>
        <translation>連線未重新啟動</translation>
    </message>
    <message>
        <source>Your network addresses could not be renewed. Reconnect your networks to apply the new priority.</source>
        <translation>無法更新你的網路位址。請重新連線網路以套用新的優先順序。</translation>
    </message>
    <message>
        <source>Network priorities changed</source>
        <translation>網路優先順序已變更</translation>
    </message>
    <message>
        <source>Your internet will briefly disconnect for the changes to take effect.
If you choose not to apply now, the settings will take effect the next time you restart your PC.</source>
        <translation>為使變更生效，你的網路將短暫中斷。
如果選擇暫不套用，設定將在下次重新啟動電腦後生效。</translation>
    </message>
    <message>
        <source>Do you want to continue?</source>
        <translation>要繼續嗎？</translation>
    </message>
    <message>
        <source>I’ll do it later</source>
        <translation>稍後再說</translation>
    </message>
    <message>
        <source>Yes, restart connections</source>
        <translation>是，重新啟動連線</translation>
    </message>
    <message>
        <source>Multi internet is not supported with packet capture</source>
        <translation>封包擷取模式不支援 多重網路</translation>
    </message>
    <message>
        <source>Switch to Process routing in &lt;a href=&quot;settings&quot;&gt;Redirection method&lt;/a&gt; in General Settings to use Multi internet.</source>
        <translation>請在一般設定的&lt;a href=&quot;settings&quot;&gt;重新導向方式&lt;/a&gt;中切換到處理程序路由，以使用 多重網路。</translation>
    </message>
    <message>
        <source>Do you want to restart your connections now?</source>
        <translation>要立即重新啟動連線嗎？</translation>
    </message>
    <message>
        <source>Not now</source>
        <translation>暫不</translation>
    </message>
    <message>
        <source>Priorities need at least two networks: only one is listed.</source>
        <translation>優先順序至少需要兩個網路：目前只列出一個。</translation>
    </message>
    <message>
        <source>Networking is off</source>
        <translation>網路已關閉</translation>
    </message>
    <message>
        <source>The new order applies now, and NetworkManager keeps it in your connections&apos; settings, also when your computer restarts.</source>
        <translation>新順序現已生效，NetworkManager 會將其儲存在您的連線設定中，電腦重新啟動後依然有效。</translation>
    </message>
    <message>
        <source>The new order applies now. It is not kept when your computer or your connections restart, and your connections cannot be restarted here: %1.</source>
        <translation>新順序立即生效。電腦或連線重新啟動後不會保留，且此處無法重新啟動你的連線：%1。</translation>
    </message>
    <message>
        <source>The new order applies now, and is not kept when your computer or your connections restart: %1.</source>
        <translation>新順序現已生效，但電腦或連線重新啟動後不會保留：%1。</translation>
    </message>
    <message>
        <source>Restarting your connections also renews their addresses: your internet briefly disconnects.</source>
        <translation>重新啟動連線也會更新其位址：您的網路會短暫中斷。</translation>
    </message>
    <message>
        <source>Your connections cannot be restarted here: %1.</source>
        <translation>此處無法重新啟動您的連線：%1。</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>確定</translation>
    </message>
    <message>
        <source>Networks not refreshed</source>
        <translation>網路未重新整理</translation>
    </message>
    <message>
        <source>The system&apos;s routes could not be read: %1</source>
        <translation>無法讀取系統的路由：%1</translation>
    </message>
</context>
<context>
    <name>MultiInternetController</name>
    <message>
        <source>nothing on this system keeps it for Velquor</source>
        <translation>此系統上沒有任何元件為 Velquor 保留它</translation>
    </message>
    <message>
        <source>Switch it on in your network settings, or with “nmcli networking on”.</source>
        <translation>請在網路設定中開啟，或執行「nmcli networking on」。</translation>
    </message>
    <message>
        <source>%1 keeps metric %2 (it had %3): %4</source>
        <translation>%1 保持度量值 %2（原為 %3）：%4</translation>
    </message>
    <message>
        <source>The priority given to the interface %1 is not a number above 0.</source>
        <translation>為介面 %1 設定的優先順序不是大於 0 的數字。</translation>
    </message>
    <message>
        <source>The interface %1 is no longer connected. Open the list again.</source>
        <translation>介面 %1 已不再連線。請重新開啟清單。</translation>
    </message>
    <message>
        <source>An interface was connected meanwhile and has no priority. Open the list again.</source>
        <translation>期間有新的介面連線，它沒有優先順序。請重新開啟清單。</translation>
    </message>
    <message>
        <source>An earlier change of the priorities is still being applied.</source>
        <translation>先前的優先順序變更仍在套用中。</translation>
    </message>
</context>
<context>
    <name>MultiInternetErrorModal</name>
    <message>
        <source>Why is this feature unavailable?</source>
        <translation>為什麼此功能無法使用？</translation>
    </message>
    <message>
        <source>Something on your system is preventing Velquor from running it.</source>
        <translation>你的系統中有某些因素阻止了 Velquor 執行此功能。</translation>
    </message>
    <message>
        <source>Possible causes:</source>
        <translation>可能的原因：</translation>
    </message>
    <message>
        <source>Missing administrator privilege during installation</source>
        <translation>安裝時缺少系統管理員權限</translation>
    </message>
    <message>
        <source>Bad driver installation, needs reinstall</source>
        <translation>驅動程式安裝異常，需要重新安裝</translation>
    </message>
    <message>
        <source>Recent Windows update</source>
        <translation>近期的 Windows 更新</translation>
    </message>
    <message>
        <source>Driver not supported</source>
        <translation>不支援的驅動程式</translation>
    </message>
    <message>
        <source>What you can try:</source>
        <translation>你可以嘗試：</translation>
    </message>
    <message>
        <source>Run Velquor as administrator and try again</source>
        <translation>以系統管理員身分執行 Velquor 後再試一次</translation>
    </message>
    <message>
        <source>Restart your PC and try again</source>
        <translation>重新啟動電腦後再試一次</translation>
    </message>
    <message>
        <source>Uninstall and do a clean Velquor installation</source>
        <translation>解除安裝後重新全新安裝 Velquor</translation>
    </message>
    <message>
        <source>If the error persists, please</source>
        <translation>若問題仍然存在，請</translation>
    </message>
    <message>
        <source>contact our support</source>
        <translation>聯絡客服</translation>
    </message>
    <message>
        <source>Velquor&apos;s helper was not allowed to start</source>
        <translation>Velquor 的輔助程序未獲准啟動</translation>
    </message>
    <message>
        <source>Incomplete Velquor installation, needs reinstall</source>
        <translation>Velquor 安裝不完整，需要重新安裝</translation>
    </message>
    <message>
        <source>A recent system update</source>
        <translation>最近的系統更新</translation>
    </message>
    <message>
        <source>Policy routing not supported by this system&apos;s kernel</source>
        <translation>此系統的核心不支援策略路由</translation>
    </message>
    <message>
        <source>Allow Velquor&apos;s helper when the system asks for your password</source>
        <translation>當系統要求輸入密碼時，允許 Velquor 的輔助程序</translation>
    </message>
    <message>
        <source>Restart Velquor and try again</source>
        <translation>重新啟動 Velquor 後再試一次</translation>
    </message>
</context>
<context>
    <name>MultiInternetInterfaceCard</name>
    <message>
        <source>Unavailable</source>
        <translation>無法使用</translation>
    </message>
    <message>
        <source>Provider:</source>
        <translation>業者：</translation>
    </message>
    <message>
        <source>Interface IPv4:</source>
        <translation>介面 IPv4：</translation>
    </message>
    <message>
        <source>Public IPv4:</source>
        <translation>公用 IPv4：</translation>
    </message>
    <message>
        <source>Public IPv6:</source>
        <translation>公用 IPv6：</translation>
    </message>
</context>
<context>
    <name>Navbar</name>
    <message>
        <source>Velquor ON</source>
        <translation>Velquor 已開啟</translation>
    </message>
    <message>
        <source>Velquor OFF</source>
        <translation>Velquor 已關閉</translation>
    </message>
    <message>
        <source>No internet connection detected.</source>
        <translation>未偵測到網路連線。</translation>
    </message>
    <message>
        <source>Check your connection or contact your internet provider. If your internet is working, please reach out to our support team.</source>
        <translation>請檢查你的網路連線或聯絡網路業者。若網路正常，請聯絡我們的客服團隊。</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>搜尋</translation>
    </message>
    <message>
        <source>No results</source>
        <translation>沒有結果</translation>
    </message>
    <message>
        <source>We could not find &quot;%1&quot;.</source>
        <translation>找不到「%1」。</translation>
    </message>
    <message>
        <source>Didn&apos;t find what you were looking for?</source>
        <translation>沒找到你要找的？</translation>
    </message>
    <message>
        <source>Request application</source>
        <translation>申請新增應用程式</translation>
    </message>
    <message>
        <source>Velquor starting…</source>
        <translation>Velquor 正在啟動…</translation>
    </message>
    <message>
        <source>Not routed</source>
        <translation>未路由</translation>
    </message>
    <message>
        <source>Games are not routed</source>
        <translation>遊戲未被路由</translation>
    </message>
    <message>
        <source>Games are routed again</source>
        <translation>遊戲已重新路由</translation>
    </message>
</context>
<context>
    <name>NetworkInterfaceCard</name>
    <message>
        <source>Unavailable</source>
        <translation>無法使用</translation>
    </message>
    <message>
        <source>Provider:</source>
        <translation>業者：</translation>
    </message>
    <message>
        <source>Interface IPv4:</source>
        <translation>介面 IPv4：</translation>
    </message>
    <message>
        <source>Public IPv4:</source>
        <translation>公用 IPv4：</translation>
    </message>
    <message>
        <source>Public IPv6:</source>
        <translation>公用 IPv6：</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>選擇</translation>
    </message>
</context>
<context>
    <name>NetworkInterfacesPopup</name>
    <message>
        <source>Not available</source>
        <translation>無法使用</translation>
    </message>
    <message>
        <source>Primary network</source>
        <translation>主要網路</translation>
    </message>
    <message>
        <source>Secondary network</source>
        <translation>次要網路</translation>
    </message>
    <message>
        <source>Tertiary network</source>
        <translation>第三網路</translation>
    </message>
    <message>
        <source>Priority %1</source>
        <translation>優先順序 %1</translation>
    </message>
    <message>
        <source>Network interface</source>
        <translation>網路介面</translation>
    </message>
    <message>
        <source>Select a network interface</source>
        <translation>選擇網路介面</translation>
    </message>
    <message>
        <source>Unnamed interface</source>
        <translation>未命名介面</translation>
    </message>
    <message>
        <source>Provider:</source>
        <translation>業者：</translation>
    </message>
    <message>
        <source>Interface IP:</source>
        <translation>介面 IP：</translation>
    </message>
    <message>
        <source>Public IP:</source>
        <translation>公用 IP：</translation>
    </message>
    <message>
        <source>IPV6 IP:</source>
        <translation>IPv6 位址：</translation>
    </message>
</context>
<context>
    <name>NetworkMapController</name>
    <message>
        <source>(Routes:</source>
        <translation>（路線：</translation>
    </message>
    <message>
        <source>Could not discover network by using %1 because your ISP limits number of request.</source>
        <translation>無法透過 %1 探測網路，因為你的網路業者限制了請求次數。</translation>
    </message>
    <message>
        <source>Change the method to %1 and try again?</source>
        <translation>要改用 %1 方式並再試一次嗎？</translation>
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
        <translation>未安裝 NetworkManager（找不到 nmcli）</translation>
    </message>
    <message>
        <source>NetworkManager did not answer in time</source>
        <translation>NetworkManager 未及時回應</translation>
    </message>
    <message>
        <source>NetworkManager is not running</source>
        <translation>NetworkManager 未執行</translation>
    </message>
    <message>
        <source>nmcli ended with exit code %1</source>
        <translation>nmcli 以結束代碼 %1 結束</translation>
    </message>
    <message>
        <source>NetworkManager does not manage %1</source>
        <translation>NetworkManager 不管理 %1</translation>
    </message>
    <message>
        <source>NetworkManager did not keep it: %1</source>
        <translation>NetworkManager 未儲存：%1</translation>
    </message>
    <message>
        <source>The connection profile of %1 keeps its place in the order: %2</source>
        <translation>%1 的連線設定檔保持其在順序中的位置：%2</translation>
    </message>
    <message>
        <source>%1 keeps its place in the order: %2</source>
        <translation>%1 保持其在順序中的位置：%2</translation>
    </message>
    <message>
        <source>%1 keeps its place in the order (it had metric %2 before Velquor first changed it): %3</source>
        <translation>%1 保持其在順序中的位置（在 Velquor 首次變更之前，其度量值為 %2）：%3</translation>
    </message>
</context>
<context>
    <name>News</name>
    <message>
        <source>Stay in</source>
        <translation>最新動態</translation>
    </message>
    <message>
        <source>View all posts</source>
        <translation>查看所有文章</translation>
    </message>
    <message>
        <source>Check it out!</source>
        <translation>去看看！</translation>
    </message>
    <message>
        <source>No posts to show right now.</source>
        <translation>目前沒有可顯示的文章。</translation>
    </message>
</context>
<context>
    <name>NotificationErrorState</name>
    <message>
        <source>This message its no longer available.</source>
        <translation>此訊息已無法使用。</translation>
    </message>
    <message>
        <source>We couldn&apos;t load this message right now.</source>
        <translation>目前無法載入此訊息。</translation>
    </message>
    <message>
        <source>Oops, something went wrong...</source>
        <translation>糟糕，發生了一些問題……</translation>
    </message>
    <message>
        <source>This message have expired or doesn&apos;t exists anymore.</source>
        <translation>此訊息已過期或不存在。</translation>
    </message>
    <message>
        <source>Please click on &quot;Try again&quot; to retry or check our network status.</source>
        <translation>請點選「再試一次」重試，或查看我們的網路狀態。</translation>
    </message>
    <message>
        <source>At this moment, we&apos;re not able to load this notification.</source>
        <translation>目前無法載入此通知。</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>再試一次</translation>
    </message>
    <message>
        <source>or come back later.</source>
        <translation>或稍後再來。</translation>
    </message>
</context>
<context>
    <name>NotificationsReceiver</name>
    <message>
        <source>You have %1 new messages</source>
        <translation>你有 %1 則新訊息</translation>
    </message>
</context>
<context>
    <name>NpsCloseView</name>
    <message>
        <source>Close Velquor</source>
        <translation>關閉 Velquor</translation>
    </message>
    <message>
        <source>%1/%2 characters</source>
        <translation>%1/%2 字</translation>
    </message>
    <message>
        <source>Too long - Max %1 characters</source>
        <translation>內容過長 - 最多 %1 字</translation>
    </message>
</context>
<context>
    <name>OfflineAnimation</name>
    <message>
        <source>Oops! You&apos;re offline</source>
        <translation>糟糕！你已離線</translation>
    </message>
    <message>
        <source>We’ll reconnect automatically as soon as your internet is back.</source>
        <translation>網路恢復後，我們會自動重新連線。</translation>
    </message>
</context>
<context>
    <name>OptimizeButtonComponent</name>
    <message>
        <source>Ready to optimize?</source>
        <translation>準備好最佳化了嗎？</translation>
    </message>
    <message>
        <source>Add a game or app and ensure the best connection route.</source>
        <translation>新增遊戲或應用程式，確保最佳連線路線。</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>新增</translation>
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
        <translation>Velquor 已關閉：再次開啟 Velquor 後，遊戲將被路由。</translation>
    </message>
    <message>
        <source>Routes for %1 could not be applied</source>
        <translation>無法為 %1 套用路由</translation>
    </message>
    <message>
        <source>Routes for %1 saved, but games are not routed now</source>
        <translation>%1 的路由已儲存，但遊戲目前未被路由</translation>
    </message>
    <message>
        <source>Routes for %1 applied successfully!</source>
        <translation>已成功為 %1 套用路由！</translation>
    </message>
    <message>
        <source>Start the game and enjoy a stable connection.</source>
        <translation>啟動遊戲，享受穩定連線。</translation>
    </message>
</context>
<context>
    <name>PasswordExpiredDialog</name>
    <message>
        <source>Your password has expired</source>
        <translation>你的密碼已過期</translation>
    </message>
    <message>
        <source>For security reasons we need you to reset your password.</source>
        <translation>基於安全考量，你需要重設密碼。</translation>
    </message>
    <message>
        <source>You will now be disconnected, your connections will be interrupted.</source>
        <translation>你即將被登出，目前的連線將會中斷。</translation>
    </message>
    <message>
        <source>Login again with your new password to continue using.</source>
        <translation>請使用新密碼重新登入以繼續使用。</translation>
    </message>
    <message>
        <source>Reset password</source>
        <translation>重設密碼</translation>
    </message>
</context>
<context>
    <name>PerformanceBoost</name>
    <message>
        <source>System tweaks</source>
        <translation>系統調校</translation>
    </message>
    <message>
        <source>RAM cleaner</source>
        <translation>記憶體清理</translation>
    </message>
    <message>
        <source>DNS Optimizer</source>
        <translation>DNS 最佳化</translation>
    </message>
    <message>
        <source>PC boost</source>
        <translation>電腦加速</translation>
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
        <translation>系統效能強化</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>預設</translation>
    </message>
    <message>
        <source>High performance</source>
        <translation>高效能</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>自訂</translation>
    </message>
</context>
<context>
    <name>PerformanceModeSwitch</name>
    <message>
        <source>The system did not take the change.</source>
        <translation>系統未接受此變更。</translation>
    </message>
</context>
<context>
    <name>PingChart</name>
    <message>
        <source>Actual ping</source>
        <translation>即時延遲</translation>
    </message>
    <message>
        <source>Average ping</source>
        <translation>平均延遲</translation>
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
        <translation>即時延遲</translation>
    </message>
    <message>
        <source>Latency (ms)</source>
        <translation>延遲（ms）</translation>
    </message>
    <message>
        <source>Packet loss</source>
        <translation>封包遺失率</translation>
    </message>
    <message>
        <source>Multi internet inactive</source>
        <translation>多重網路未啟用</translation>
    </message>
    <message>
        <source>Multi internet enabled</source>
        <translation>多重網路已啟用</translation>
    </message>
    <message>
        <source>Needs attention. Only one interface with active service; Multi internet is currently inactive. You need 2+ interfaces.</source>
        <translation>需要注意：僅有一個網路介面可用，多重網路 目前未啟用。你需要至少 2 個網路介面。</translation>
    </message>
    <message>
        <source>We are using more than one connection simultaneously to optimize your applications, preventing interruptions in your sessions.</source>
        <translation>我們正在同時使用多個網路連線來最佳化你的應用程式，避免遊戲過程中斷線。</translation>
    </message>
</context>
<context>
    <name>PingGameModal</name>
    <message>
        <source>Region ping test failed</source>
        <translation>伺服器區域延遲測試失敗</translation>
    </message>
    <message>
        <source>Region ping test completed</source>
        <translation>伺服器區域延遲測試完成</translation>
    </message>
    <message>
        <source>Searching ping for selected game regions</source>
        <translation>正在測試所選伺服器區域的延遲</translation>
    </message>
    <message>
        <source>It could be a network issue or a temporary error.</source>
        <translation>可能是網路問題或暫時性錯誤。</translation>
    </message>
    <message>
        <source>View region ping results.</source>
        <translation>查看各伺服器區域的延遲結果。</translation>
    </message>
    <message>
        <source>This will only take a few seconds...</source>
        <translation>只需幾秒鐘……</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>關閉</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>View results</source>
        <translation>查看結果</translation>
    </message>
    <message>
        <source>Retry ping test</source>
        <translation>重新測試延遲</translation>
    </message>
</context>
<context>
    <name>PingMonitoring</name>
    <message>
        <source>Run ping test for a game</source>
        <translation>測試遊戲延遲</translation>
    </message>
    <message>
        <source>Choose a game to ping</source>
        <translation>選擇要測試延遲的遊戲</translation>
    </message>
    <message>
        <source>Last average ping result</source>
        <translation>上次平均延遲結果</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>搜尋</translation>
    </message>
    <message>
        <source>Best servers</source>
        <translation>最佳伺服器</translation>
    </message>
    <message>
        <source>Worst servers</source>
        <translation>最差伺服器</translation>
    </message>
    <message>
        <source>Server region (A-Z)</source>
        <translation>伺服器區域（A-Z）</translation>
    </message>
    <message>
        <source>Server region (Z-A)</source>
        <translation>伺服器區域（Z-A）</translation>
    </message>
    <message>
        <source>Servers</source>
        <translation>伺服器</translation>
    </message>
    <message>
        <source>Server unresponsive</source>
        <translation>伺服器無回應</translation>
    </message>
    <message>
        <source>Connection failed</source>
        <translation>連線失敗</translation>
    </message>
    <message>
        <source>%1 ms</source>
        <translation>%1 ms</translation>
    </message>
    <message>
        <source>No ping checked yet</source>
        <translation>尚未測試延遲</translation>
    </message>
    <message>
        <source>Verify the game&apos;s latency without Velquor. Data will appear here.</source>
        <translation>測試不使用 Velquor 時的遊戲延遲，資料會顯示在這裡。</translation>
    </message>
    <message>
        <source>Want to test performance? &lt;a href=&quot;#&quot;&gt;Choose a game to ping&lt;/a&gt;</source>
        <translation>想測試表現？&lt;a href=&quot;#&quot;&gt;選擇要測試延遲的遊戲&lt;/a&gt;</translation>
    </message>
</context>
<context>
    <name>PingTask</name>
    <message>
        <source>The routing library is not ready to measure routes.</source>
        <translation>路由程式庫尚未準備好測量路線。</translation>
    </message>
    <message>
        <source>Your network limits the number of pings.</source>
        <translation>您的網路限制了 ping 的次數。</translation>
    </message>
</context>
<context>
    <name>PingTcpingTool</name>
    <message>
        <source>Loss</source>
        <translation>封包遺失</translation>
    </message>
    <message>
        <source>Result copied to clipboard.</source>
        <translation>結果已複製到剪貼簿。</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>複製</translation>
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
        <translation>延遲（ms）</translation>
    </message>
    <message>
        <source>Uptime</source>
        <translation>正常運作</translation>
    </message>
    <message>
        <source>Packet loss</source>
        <translation>封包遺失率</translation>
    </message>
</context>
<context>
    <name>PopOverCSAT</name>
    <message>
        <source>Feedback not sent</source>
        <translation>意見回饋未送出</translation>
    </message>
    <message>
        <source>Your answer could not be sent: %1</source>
        <translation>無法送出你的回答：%1</translation>
    </message>
    <message>
        <source>Leave your comment here...</source>
        <translation>在這裡留下你的意見……</translation>
    </message>
    <message>
        <source>Don&apos;t show again</source>
        <translation>不再顯示</translation>
    </message>
    <message>
        <source>Submit</source>
        <translation>送出</translation>
    </message>
    <message>
        <source>Please type your comment in the field.</source>
        <translation>請在欄位中填寫你的意見。</translation>
    </message>
</context>
<context>
    <name>PreloadService</name>
    <message>
        <source>Switching the system&apos;s prefetch service (preload), which every user of this computer shares, needs administrator rights</source>
        <translation>切換系統的預先載入服務（preload）需要系統管理員權限，該服務由這台電腦的所有使用者共用</translation>
    </message>
</context>
<context>
    <name>ProcSystemMemory</name>
    <message>
        <source>Velquor&apos;s helper is not running any more: its connection has ended.</source>
        <translation>Velquor 的輔助程序已不再執行：與它的連線已結束。</translation>
    </message>
    <message>
        <source>No cgroup v2 file system is mounted where Velquor runs, and Velquor&apos;s helper needs one.</source>
        <translation>Velquor 執行之處未掛載 cgroup v2 檔案系統，而 Velquor 的輔助程序需要它。</translation>
    </message>
    <message>
        <source>Velquor&apos;s helper (velquor-helper) is not installed.</source>
        <translation>Velquor 的輔助程序（velquor-helper）未安裝。</translation>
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
        <translation>連結已複製到剪貼簿</translation>
    </message>
    <message>
        <source>Profile</source>
        <translation>個人資料</translation>
    </message>
    <message>
        <source>More Details</source>
        <translation>更多詳細資訊</translation>
    </message>
    <message>
        <source>Log Out</source>
        <translation>登出</translation>
    </message>
    <message>
        <source>My data</source>
        <translation>我的資料</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>電子郵件</translation>
    </message>
    <message>
        <source>Internet Provider</source>
        <translation>網路業者</translation>
    </message>
    <message>
        <source>Country</source>
        <translation>國家/地區</translation>
    </message>
    <message>
        <source>My affiliate link</source>
        <translation>我的推薦連結</translation>
    </message>
    <message>
        <source>Activate</source>
        <translation>啟用</translation>
    </message>
    <message>
        <source>Account details</source>
        <translation>帳號詳細資訊</translation>
    </message>
    <message>
        <source>Log out</source>
        <translation>登出</translation>
    </message>
    <message>
        <source> Are you sure you want to log out? </source>
        <translation>確定要登出嗎？</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>確認</translation>
    </message>
    <message>
        <source>Plan</source>
        <translation>方案</translation>
    </message>
    <message>
        <source>Billing cycle</source>
        <translation>計費週期</translation>
    </message>
</context>
<context>
    <name>ProgramSettingsEnvironment</name>
    <message>
        <source>the shortcut&apos;s service is not running</source>
        <translation>快速鍵服務未執行</translation>
    </message>
</context>
<context>
    <name>PwdChangeRect</name>
    <message>
        <source>Reset your password</source>
        <translation>重設你的密碼</translation>
    </message>
    <message>
        <source>The password you received is temporary. We ask that you reset it now.</source>
        <translation>你收到的是臨時密碼，請立即重設。</translation>
    </message>
    <message>
        <source>New password</source>
        <translation>新密碼</translation>
    </message>
    <message>
        <source>Confirm new password</source>
        <translation>確認新密碼</translation>
    </message>
    <message>
        <source>Your password must include:</source>
        <translation>密碼必須包含：</translation>
    </message>
    <message>
        <source>At least 8 characters</source>
        <translation>至少 8 個字元</translation>
    </message>
    <message>
        <source>At least a number</source>
        <translation>至少一個數字</translation>
    </message>
    <message>
        <source>At least a symbol</source>
        <translation>至少一個符號</translation>
    </message>
    <message>
        <source>At least a lowercase letter</source>
        <translation>至少一個小寫字母</translation>
    </message>
    <message>
        <source>At least an uppercase letter</source>
        <translation>至少一個大寫字母</translation>
    </message>
    <message>
        <source>&lt;b&gt;Oops, something went wrong!&lt;/b&gt; Please try again, and if the issue persists, contact support.</source>
        <translation>&lt;b&gt;糟糕，發生錯誤！&lt;/b&gt;請再試一次；若問題仍然存在，請聯絡客服。</translation>
    </message>
    <message>
        <source>Confirm and Login</source>
        <translation>確認並登入</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Verify proxy rule file</source>
        <translation>請檢查代理規則檔案</translation>
    </message>
    <message>
        <source>Settings cannot be saved</source>
        <translation>無法儲存設定</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>確定</translation>
    </message>
    <message>
        <source>HotKey error</source>
        <translation>快速鍵錯誤</translation>
    </message>
    <message>
        <source>All regions</source>
        <translation>所有區域</translation>
    </message>
    <message>
        <source>Africa</source>
        <translation>非洲</translation>
    </message>
    <message>
        <source>Asia</source>
        <translation>亞洲</translation>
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
        <translation>歐洲</translation>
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
        <translation>Velquor 無法啟動。</translation>
    </message>
    <message>
        <source>another program holds this combination</source>
        <translation>另一個程式占用了此組合鍵</translation>
    </message>
    <message>
        <source>this system has no keyboard service to bind it with</source>
        <translation>此系統沒有可用於綁定的鍵盤服務</translation>
    </message>
    <message>
        <source>this system cannot name the key</source>
        <translation>此系統無法識別該按鍵</translation>
    </message>
    <message>
        <source>error %1</source>
        <translation>錯誤 %1</translation>
    </message>
    <message>
        <source>Failed to rebind to hot key {%1, %2}: %3</source>
        <translation>無法重新綁定快速鍵 {%1, %2}：%3</translation>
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
        <translation>使用中</translation>
    </message>
    <message>
        <source>Available</source>
        <translation>可用</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>總計</translation>
    </message>
</context>
<context>
    <name>RamCleanerErrorModal</name>
    <message>
        <source>Missing administrator privileges</source>
        <translation>缺少系統管理員權限</translation>
    </message>
    <message>
        <source>Antivirus, firewall, or other security software blocking access</source>
        <translation>防毒軟體、防火牆或其他安全性軟體封鎖了存取</translation>
    </message>
    <message>
        <source>Check your antivirus and firewall settings</source>
        <translation>檢查防毒軟體和防火牆設定</translation>
    </message>
    <message>
        <source>Why is this feature unavailable?</source>
        <translation>為什麼此功能無法使用？</translation>
    </message>
    <message>
        <source>Something on your system is preventing Velquor from running it.</source>
        <translation>你的系統中有某些因素阻止了 Velquor 執行此功能。</translation>
    </message>
    <message>
        <source>Possible causes:</source>
        <translation>可能的原因：</translation>
    </message>
    <message>
        <source>What you can try:</source>
        <translation>你可以嘗試：</translation>
    </message>
    <message>
        <source>Recent Windows update</source>
        <translation>最近的 Windows 更新</translation>
    </message>
    <message>
        <source>Velquor&apos;s helper is not installed</source>
        <translation>未安裝 Velquor 的輔助程序</translation>
    </message>
    <message>
        <source>Run Velquor as administrator</source>
        <translation>以系統管理員身分執行 Velquor</translation>
    </message>
    <message>
        <source>Restart your PC</source>
        <translation>重新啟動電腦</translation>
    </message>
    <message>
        <source>Install Velquor&apos;s package, which installs its helper</source>
        <translation>安裝 Velquor 的套件，它會安裝輔助程序</translation>
    </message>
    <message>
        <source>No cgroup v2 file system is mounted where Velquor runs (a container or a namespace&apos;s own mounts may hide the system&apos;s), and Velquor&apos;s helper needs one</source>
        <translation>Velquor 執行的位置沒有掛載 cgroup v2 檔案系統（容器或命名空間自己的掛載可能隱藏了系統的掛載），而 Velquor 的輔助程序需要它</translation>
    </message>
    <message>
        <source>Mount one (mount -t cgroup2 none /sys/fs/cgroup), or start Velquor where the system&apos;s is visible</source>
        <translation>掛載一個（mount -t cgroup2 none /sys/fs/cgroup），或在看得到系統掛載的位置啟動 Velquor</translation>
    </message>
</context>
<context>
    <name>RamCleanerTab</name>
    <message>
        <source>Automatic cleanup turned on!</source>
        <translation>自動清理已開啟！</translation>
    </message>
    <message>
        <source>Your device will now be cleaned automatically.</source>
        <translation>你的裝置將會自動清理。</translation>
    </message>
    <message>
        <source>Automatic cleanup turned off!</source>
        <translation>自動清理已關閉！</translation>
    </message>
    <message>
        <source>Automatic cleanups will no longer run.</source>
        <translation>將不再自動清理。</translation>
    </message>
    <message>
        <source>Routine updated!</source>
        <translation>清理排程已更新！</translation>
    </message>
    <message>
        <source>The automatic cleanup settings have been updated.</source>
        <translation>自動清理設定已更新。</translation>
    </message>
    <message>
        <source>Allow list updated!</source>
        <translation>允許清單已更新！</translation>
    </message>
    <message>
        <source>%1 was removed.</source>
        <translation>已移除 %1。</translation>
    </message>
    <message>
        <source>This feature is blocked on your system</source>
        <translation>此功能在你的系統上遭到封鎖</translation>
    </message>
    <message>
        <source>Velquor couldn&apos;t access the system resources needed to run it.</source>
        <translation>Velquor 無法存取執行此功能所需的系統資源。</translation>
    </message>
    <message>
        <source>Want to know what might be causing this? &lt;a href=&apos;#&apos;&gt;See possible solutions&lt;/a&gt;</source>
        <translation>想知道可能的原因？&lt;a href=&apos;#&apos;&gt;查看可能的解決方法&lt;/a&gt;</translation>
    </message>
    <message>
        <source>Routine</source>
        <translation>清理排程</translation>
    </message>
    <message>
        <source>Automate cleanups</source>
        <translation>自動清理</translation>
    </message>
    <message>
        <source>Automatically runs RAM cleanup based on the selected trigger and frequency.</source>
        <translation>依所選的觸發條件和頻率自動清理記憶體。</translation>
    </message>
    <message>
        <source>Run when:</source>
        <translation>執行時機：</translation>
    </message>
    <message>
        <source>a game connection starts</source>
        <translation>遊戲連線開始時</translation>
    </message>
    <message>
        <source>status changes to &quot;Needs cleaning&quot;</source>
        <translation>狀態變為「需要清理」時</translation>
    </message>
    <message>
        <source>Once per hour</source>
        <translation>每小時一次</translation>
    </message>
    <message>
        <source>Once every 6 hours</source>
        <translation>每 6 小時一次</translation>
    </message>
    <message>
        <source>Once every 12 hours</source>
        <translation>每 12 小時一次</translation>
    </message>
    <message>
        <source>Once every 24 hours</source>
        <translation>每 24 小時一次</translation>
    </message>
    <message>
        <source>The cleanup process is quick, but &lt;b&gt;your system may briefly slow down&lt;/b&gt; while it runs.</source>
        <translation>清理過程很快，但執行期間&lt;b&gt;系統可能會短暫變慢&lt;/b&gt;。</translation>
    </message>
    <message>
        <source>Allow list</source>
        <translation>允許清單</translation>
    </message>
    <message>
        <source>Don&apos;t clean these apps</source>
        <translation>不清理這些應用程式</translation>
    </message>
    <message>
        <source>Add App</source>
        <translation>新增應用程式</translation>
    </message>
    <message>
        <source>No exceptions added</source>
        <translation>尚未新增例外</translation>
    </message>
    <message>
        <source>Keep your essential apps untouched</source>
        <translation>讓你的重要應用程式不受影響</translation>
    </message>
    <message>
        <source>Prefer not to clean a specific app? &lt;a href=&apos;#&apos;&gt;Add app&lt;/a&gt;</source>
        <translation>不想清理某個應用程式？&lt;a href=&apos;#&apos;&gt;新增應用程式&lt;/a&gt;</translation>
    </message>
    <message>
        <source>Application</source>
        <translation>應用程式</translation>
    </message>
    <message>
        <source>Local</source>
        <translation>位置</translation>
    </message>
    <message>
        <source>Routine not saved</source>
        <translation>例行程序未儲存</translation>
    </message>
    <message>
        <source>Allow list not updated</source>
        <translation>允許清單未更新</translation>
    </message>
</context>
<context>
    <name>RamCleanup</name>
    <message>
        <source>Emptying the memory of processes is not available on this system.</source>
        <translation>此系統上無法清空程序的記憶體。</translation>
    </message>
    <message>
        <source>The list of processes could not be read.</source>
        <translation>無法讀取程序清單。</translation>
    </message>
    <message>
        <source>No process&apos;s memory could be given back.</source>
        <translation>未能釋放任何程序的記憶體。</translation>
    </message>
</context>
<context>
    <name>RamOptimizer</name>
    <message>
        <source>Velquor&apos;s settings could not be written, so they stay as they were (the log says why).</source>
        <translation>無法寫入 Velquor 的設定，因此設定維持不變（記錄檔中寫明了原因）。</translation>
    </message>
</context>
<context>
    <name>RamStatusCard</name>
    <message>
        <source>RAM cleaner</source>
        <translation>記憶體清理</translation>
    </message>
    <message>
        <source>Boost system performance by clearing unnecessary memory.&lt;br&gt;Useful after extended use or when multiple apps are running.</source>
        <translation>清除不必要的記憶體佔用，提升系統效能。&lt;br&gt;適合長時間使用後或同時執行多個應用程式時使用。</translation>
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
        <translation>已使用</translation>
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
        <translation>需要密碼</translation>
    </message>
    <message>
        <source>%1 Clean starts it first, and the system asks for an administrator&apos;s password.</source>
        <translation>%1 「清理」會先啟動它，系統會要求輸入管理員密碼。</translation>
    </message>
    <message>
        <source>Its last start failed: %1</source>
        <translation>上次啟動失敗：%1</translation>
    </message>
    <message>
        <source>Start helper and clean</source>
        <translation>啟動輔助程序並清理</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>再試一次</translation>
    </message>
    <message>
        <source>Velquor&apos;s helper is not running</source>
        <translation>Velquor 的輔助程序未執行</translation>
    </message>
</context>
<context>
    <name>RealTimeMonitoringTab</name>
    <message>
        <source>Internet</source>
        <translation>網際網路</translation>
    </message>
    <message>
        <source>Gateway</source>
        <translation>閘道</translation>
    </message>
    <message>
        <source>Amazon AWS</source>
        <translation>Amazon AWS</translation>
    </message>
    <message>
        <source>Monitor your internet service</source>
        <translation>監測你的網路服務</translation>
    </message>
    <message>
        <source>IP address </source>
        <translation>IP 位址 </translation>
    </message>
    <message>
        <source>View logs</source>
        <translation>查看日誌</translation>
    </message>
    <message>
        <source>1 min</source>
        <translation>1 分鐘</translation>
    </message>
    <message>
        <source>5 min</source>
        <translation>5 分鐘</translation>
    </message>
    <message>
        <source>15 min</source>
        <translation>15 分鐘</translation>
    </message>
    <message>
        <source>30 min</source>
        <translation>30 分鐘</translation>
    </message>
    <message>
        <source>Latency chart</source>
        <translation>延遲圖表</translation>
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
        <translation>延遲（ms）</translation>
    </message>
    <message>
        <source>Uptime</source>
        <translation>正常運作</translation>
    </message>
    <message>
        <source>Packet loss</source>
        <translation>封包遺失率</translation>
    </message>
    <message>
        <source>Click to turn on Real-time Monitoring</source>
        <translation>點選以開啟即時監測</translation>
    </message>
    <message>
        <source>See your connection quality live and detect issues instantly.</source>
        <translation>即時查看連線品質，第一時間發現問題。</translation>
    </message>
</context>
<context>
    <name>RecaptchaFlow</name>
    <message>
        <source>Unable to start local server</source>
        <translation>無法啟動本機伺服器</translation>
    </message>
</context>
<context>
    <name>RecaptchaModalWebView</name>
    <message>
        <source>Loading...</source>
        <translation>正在載入……</translation>
    </message>
    <message>
        <source>Please wait a moment.</source>
        <translation>請稍候。</translation>
    </message>
    <message>
        <source>The page could not be loaded.</source>
        <translation>無法載入此頁面。</translation>
    </message>
    <message>
        <source>Please check your internet connection and try again.</source>
        <translation>請檢查網路連線後再試一次。</translation>
    </message>
</context>
<context>
    <name>RedirectionRefusals</name>
    <message>
        <source>Packet capture is not available on this system.</source>
        <translation>此系統上無法使用封包擷取。</translation>
    </message>
    <message>
        <source>Packet capture is not available: %1.</source>
        <translation>無法使用封包擷取：%1。</translation>
    </message>
    <message>
        <source>Process routing needs Velquor&apos;s helper (velquor-helper), which is not installed on this system: install Velquor&apos;s package, or run scripts/install-helper.</source>
        <translation>處理程序路由需要 Velquor 的輔助程序（velquor-helper），但此系統上未安裝：請安裝 Velquor 套件，或執行 scripts/install-helper。</translation>
    </message>
    <message>
        <source>Process routing needs a cgroup v2 file system, and none is mounted where Velquor runs (a container or a network namespace&apos;s own mounts may hide the system&apos;s): mount one (mount -t cgroup2 none /sys/fs/cgroup), or start Velquor where the system&apos;s is visible.</source>
        <translation>處理程序路由需要 cgroup v2 檔案系統，但 Velquor 執行的位置沒有掛載（容器或網路命名空間自己的掛載可能隱藏了系統的掛載）：請掛載一個（mount -t cgroup2 none /sys/fs/cgroup），或在看得到系統掛載的位置啟動 Velquor。</translation>
    </message>
    <message>
        <source>Process routing is not available on this system.</source>
        <translation>此系統上無法使用處理程序路由。</translation>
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
        <translation>亞洲</translation>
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
        <translation>歐洲</translation>
    </message>
    <message>
        <source>Oceania</source>
        <translation>大洋洲</translation>
    </message>
    <message>
        <source>When to use it?</source>
        <translation>何時使用？</translation>
    </message>
    <message>
        <source>Automatic server selection</source>
        <translation>自動選擇伺服器</translation>
    </message>
    <message>
        <source>Velquor dynamically selects the most efficient routes for your connection, optimizing it based on the game region, either globally or continentally.</source>
        <translation>Velquor 會依據遊戲所在區域（全球或依洲別）為你的連線動態選擇最有效率的路線並進行最佳化。</translation>
    </message>
    <message>
        <source>For reduced latency and improved stability without needing to know the game server location.</source>
        <translation>無需知道遊戲伺服器的位置，即可降低延遲、提升穩定性。</translation>
    </message>
    <message>
        <source>Manual server selection</source>
        <translation>手動選擇伺服器</translation>
    </message>
    <message>
        <source>You select the Velquor server closest to the game server to optimize your connection and potentially reduce latency.</source>
        <translation>由你選擇離遊戲伺服器最近的 Velquor 節點，以最佳化連線，並有機會降低延遲。</translation>
    </message>
    <message>
        <source>For reduced latency and improved stability, or to force a specific region by selecting a nearby server.</source>
        <translation>用於降低延遲、提升穩定性，或透過選擇附近的節點來固定使用某個區域。</translation>
    </message>
    <message>
        <source>Community server selection</source>
        <translation>選擇社群伺服器</translation>
    </message>
    <message>
        <source>Velquor dynamically selects the most efficient routes for your connection, optimizing it based on the Community server region.</source>
        <translation>Velquor 會依據社群伺服器所在區域，為你的連線動態選擇最有效率的路線並進行最佳化。</translation>
    </message>
    <message>
        <source>For reduced latency and improved stability when connecting to a Community server.</source>
        <translation>連線社群伺服器時，降低延遲、提升穩定性。</translation>
    </message>
    <message>
        <source>Choose the region you&apos;re going to play, and we will find our closest server.</source>
        <translation>選擇你要遊玩的區域，我們會為你找到最近的節點。</translation>
    </message>
    <message>
        <source>Select one of our servers close to the server you&apos;re going to play.</source>
        <translation>選擇一個離你要遊玩的伺服器較近的節點。</translation>
    </message>
    <message>
        <source>Select one of those listed community servers that you want to connect.</source>
        <translation>從清單中選擇你要連線的社群伺服器。</translation>
    </message>
    <message>
        <source>Select a route for %1</source>
        <translation>為 %1 選擇路線</translation>
    </message>
    <message>
        <source>&lt;b&gt;Attention.&lt;/b&gt; To guarantee stability and reduce latency when manually selecting, you must choose the Velquor server closest to the game server, otherwise the service may lose efficiency.</source>
        <translation>&lt;b&gt;注意：&lt;/b&gt;手動選擇時，請務必選擇離遊戲伺服器最近的 Velquor 節點，才能確保穩定並降低延遲，否則加速效果可能會打折扣。</translation>
    </message>
    <message>
        <source>What&apos;s the difference?</source>
        <translation>有什麼差別？</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>自動</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>手動</translation>
    </message>
    <message>
        <source>Community</source>
        <translation>社群</translation>
    </message>
    <message>
        <source>Find out more </source>
        <translation>了解更多：</translation>
    </message>
    <message>
        <source>FAQ</source>
        <translation>常見問題</translation>
    </message>
    <message>
        <source>This Game does not have automatic choice.</source>
        <translation>此遊戲不支援自動選擇。</translation>
    </message>
    <message>
        <source>This browser does not have automatic choice.</source>
        <translation>此瀏覽器不支援自動選擇。</translation>
    </message>
    <message>
        <source>This voice app does not have automatic choice.</source>
        <translation>此語音應用程式不支援自動選擇。</translation>
    </message>
    <message>
        <source>This launcher does not have automatic choice.</source>
        <translation>此啟動器不支援自動選擇。</translation>
    </message>
    <message>
        <source>This streaming app does not have automatic choice.</source>
        <translation>此串流應用程式不支援自動選擇。</translation>
    </message>
    <message>
        <source>This emulator does not have automatic choice.</source>
        <translation>此模擬器不支援自動選擇。</translation>
    </message>
    <message>
        <source>This app does not have automatic choice.</source>
        <translation>此應用程式不支援自動選擇。</translation>
    </message>
</context>
<context>
    <name>RemoteSurveys</name>
    <message>
        <source>Nobody is signed in.</source>
        <translation>目前沒有登入的使用者。</translation>
    </message>
    <message>
        <source>No event service is available.</source>
        <translation>沒有可用的事件服務。</translation>
    </message>
</context>
<context>
    <name>RequestGamePopup</name>
    <message>
        <source>Request a new game/app</source>
        <translation>申請新增遊戲/應用程式</translation>
    </message>
    <message>
        <source>Official</source>
        <translation>官方</translation>
    </message>
    <message>
        <source>Private server</source>
        <translation>私人伺服器</translation>
    </message>
    <message>
        <source>Insert info</source>
        <translation>填寫資訊</translation>
    </message>
    <message>
        <source>Official name *</source>
        <translation>官方名稱 *</translation>
    </message>
    <message>
        <source>Please enter a valid official name</source>
        <translation>請輸入有效的官方名稱</translation>
    </message>
    <message>
        <source>Private server name *</source>
        <translation>私人伺服器名稱 *</translation>
    </message>
    <message>
        <source>Please enter a valid server name</source>
        <translation>請輸入有效的伺服器名稱</translation>
    </message>
    <message>
        <source>Private server website *</source>
        <translation>私人伺服器網站 *</translation>
    </message>
    <message>
        <source>Official website *</source>
        <translation>官方網站 *</translation>
    </message>
    <message>
        <source>Please enter the complete URL, including http:// or https://</source>
        <translation>請輸入完整網址，包含 http:// 或 https://</translation>
    </message>
    <message>
        <source>Regional block</source>
        <translation>區域限制</translation>
    </message>
    <message>
        <source> Can’t access the game because of your location? That’s a regional block.&lt;br&gt;Check this if access is restricted by region.&lt;br&gt;You can add more info below (e.g. Japan only)</source>
        <translation>因所在地區無法進入遊戲？這就是區域限制。&lt;br&gt;如果遊戲有區域存取限制，請勾選此項。&lt;br&gt;你可以在下方補充更多資訊（例如：僅限日本）</translation>
    </message>
    <message>
        <source>Enter additional info (Optional)</source>
        <translation>填寫補充資訊（選填）</translation>
    </message>
    <message>
        <source>Pick a running process (.exe)</source>
        <translation>選擇執行中的處理程序（.exe）</translation>
    </message>
    <message>
        <source>Help us identify the game/app</source>
        <translation>協助我們識別此遊戲/應用程式</translation>
    </message>
    <message>
        <source>Keep the game/app open so that it appears in the selection list.</source>
        <translation>請讓遊戲/應用程式保持開啟，它才會出現在選擇清單中。</translation>
    </message>
    <message>
        <source>I don&apos;t have it installed on my device</source>
        <translation>我的裝置上沒有安裝</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>搜尋</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Processing request</source>
        <translation>正在處理申請</translation>
    </message>
    <message>
        <source>Request</source>
        <translation>申請</translation>
    </message>
    <message>
        <source>Pick a running process to continue.</source>
        <translation>請選擇一個執行中的處理程序以繼續。</translation>
    </message>
    <message>
        <source>Fill in all required fields to continue</source>
        <translation>請填寫所有必填欄位以繼續</translation>
    </message>
    <message>
        <source>Pick a running process</source>
        <translation>選擇執行中的處理程序</translation>
    </message>
    <message>
        <source>The connections of the processes you pick cannot be watched here, so the request goes without them: %1</source>
        <translation>此處無法監看你所選處理程序的連線，因此請求將不包含這些連線：%1</translation>
    </message>
</context>
<context>
    <name>ResetNetworkConfig</name>
    <message>
        <source>The DNS cache was not cleared</source>
        <translation>DNS 快取未清除</translation>
    </message>
    <message>
        <source>The order Velquor gave your networks stays: %1</source>
        <translation>Velquor 為您的網路設定的順序維持不變：%1</translation>
    </message>
    <message>
        <source>The DNS cache was cleared and your network connections were restarted.</source>
        <translation>DNS 快取已清除，網路連線已重新啟動。</translation>
    </message>
    <message>
        <source>Your network connections were restarted.</source>
        <translation>網路連線已重新啟動。</translation>
    </message>
    <message>
        <source>%1: %2 is not installed here.</source>
        <translation>%1：此處未安裝 %2。</translation>
    </message>
    <message>
        <source>%1: %2 failed: %3.</source>
        <translation>%1：%2 失敗：%3。</translation>
    </message>
</context>
<context>
    <name>ResultsPage</name>
    <message>
        <source>Data Used:</source>
        <translation>資料用量：</translation>
    </message>
    <message>
        <source>Average Ping:</source>
        <translation>平均延遲：</translation>
    </message>
    <message>
        <source>Jitter:</source>
        <translation>抖動：</translation>
    </message>
    <message>
        <source>Performance</source>
        <translation>效能</translation>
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
        <translation>最近結果</translation>
    </message>
    <message>
        <source>Result from history</source>
        <translation>歷史結果</translation>
    </message>
    <message>
        <source>Internet Interface</source>
        <translation>網路介面</translation>
    </message>
    <message>
        <source>Internet Provider</source>
        <translation>網路業者</translation>
    </message>
    <message>
        <source>IP address</source>
        <translation>IP 位址</translation>
    </message>
    <message>
        <source>User location</source>
        <translation>使用者位置</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>下載</translation>
    </message>
    <message>
        <source>The speed at which you receive data from the internet, like when downloading files or streaming videos. The higher the speed, the faster you can access online content.</source>
        <translation>從網際網路接收資料的速度，例如下載檔案或觀看串流影片時。速度越高，存取線上內容就越快。</translation>
    </message>
    <message>
        <source>Upload</source>
        <translation>上傳</translation>
    </message>
    <message>
        <source>The speed at which you send data to the internet, such as uploading files or streaming live videos. A higher upload speed means faster uploads.</source>
        <translation>向網際網路傳送資料的速度，例如上傳檔案或進行影片直播時。上傳速度越高，上傳就越快。</translation>
    </message>
    <message>
        <source>Web browsing</source>
        <translation>網頁瀏覽</translation>
    </message>
    <message>
        <source>Audio calls</source>
        <translation>語音通話</translation>
    </message>
    <message>
        <source>4k video streaming</source>
        <translation>4K 影片串流</translation>
    </message>
    <message>
        <source>Video conferencing</source>
        <translation>視訊會議</translation>
    </message>
    <message>
        <source>Low latency gaming</source>
        <translation>低延遲遊戲</translation>
    </message>
    <message>
        <source>Metrics:</source>
        <translation>指標：</translation>
    </message>
    <message>
        <source>Download: &gt; 2 Mb/s | Upload: &gt; 100 Kb/s | Latency: &amp;lt; 500 ms</source>
        <translation>下載：&gt; 2 Mb/s | 上傳：&gt; 100 Kb/s | 延遲：&amp;lt; 500 ms</translation>
    </message>
    <message>
        <source>Download: &gt; 100 Kb/s | Upload: &gt; 100 Kb/s | Latency (95th percentile): &amp;lt; 400 ms</source>
        <translation>下載：&gt; 100 Kb/s | 上傳：&gt; 100 Kb/s | 延遲（第 95 百分位數）：&amp;lt; 400 ms</translation>
    </message>
    <message>
        <source>4K video streaming</source>
        <translation>4K 影片串流</translation>
    </message>
    <message>
        <source>Download: &gt; 25 Mb/s | Latency (95th percentile): &amp;lt; 400 ms</source>
        <translation>下載：&gt; 25 Mb/s | 延遲（第 95 百分位數）：&amp;lt; 400 ms</translation>
    </message>
    <message>
        <source>Download: &gt; 10 Mb/s | Upload: &gt; 5 Mb/s | Latency (95th percentile): &amp;lt; 400 ms</source>
        <translation>下載：&gt; 10 Mb/s | 上傳：&gt; 5 Mb/s | 延遲（第 95 百分位數）：&amp;lt; 400 ms</translation>
    </message>
    <message>
        <source>Download: &gt; 10 Mb/s | Upload: &gt; 3 Mb/s | Latency (95th percentile): &amp;lt; 40 ms</source>
        <translation>下載：&gt; 10 Mb/s | 上傳：&gt; 3 Mb/s | 延遲（第 95 百分位數）：&amp;lt; 40 ms</translation>
    </message>
    <message>
        <source>Activity</source>
        <translation>使用情境</translation>
    </message>
    <message>
        <source>Shows how your connection performs across various activities even during heavy network usage.</source>
        <translation>顯示你的連線在各種使用情境下的表現，包括網路繁忙時。</translation>
    </message>
    <message>
        <source>Under ideal conditions</source>
        <translation>理想狀態下</translation>
    </message>
    <message>
        <source>Under load conditions</source>
        <translation>負載狀態下</translation>
    </message>
    <message>
        <source>Latency</source>
        <translation>延遲</translation>
    </message>
    <message>
        <source>Shows how long it takes for data to travel between your device and the server. The lower the latency, the faster your connection responds.</source>
        <translation>顯示資料在你的裝置與伺服器之間往返所需的時間。延遲越低，連線反應越快。</translation>
    </message>
    <message>
        <source>No load</source>
        <translation>無負載</translation>
    </message>
    <message>
        <source>Under load (Download)</source>
        <translation>負載（下載）</translation>
    </message>
    <message>
        <source>Under load (Upload)</source>
        <translation>負載（上傳）</translation>
    </message>
    <message>
        <source>Bufferbloat</source>
        <translation>緩衝膨脹</translation>
    </message>
    <message>
        <source>Shows how your connection handles heavy traffic. Lower latency increases indicate better stability.</source>
        <translation>顯示你的連線應對大流量的能力。延遲增幅越小，代表穩定性越好。</translation>
    </message>
    <message>
        <source>A+</source>
        <translation>A+</translation>
    </message>
    <message>
        <source>Latency increase &amp;lt; 5 ms</source>
        <translation>延遲增幅 &amp;lt; 5 ms</translation>
    </message>
    <message>
        <source>A</source>
        <translation>A</translation>
    </message>
    <message>
        <source>Latency increase &amp;lt; 30 ms</source>
        <translation>延遲增幅 &amp;lt; 30 ms</translation>
    </message>
    <message>
        <source>B</source>
        <translation>B</translation>
    </message>
    <message>
        <source>Latency increase &amp;lt; 60 ms</source>
        <translation>延遲增幅 &amp;lt; 60 ms</translation>
    </message>
    <message>
        <source>C</source>
        <translation>C</translation>
    </message>
    <message>
        <source>Latency increase &amp;lt; 200 ms</source>
        <translation>延遲增幅 &amp;lt; 200 ms</translation>
    </message>
    <message>
        <source>D</source>
        <translation>D</translation>
    </message>
    <message>
        <source>Latency increase &amp;lt; 400 ms</source>
        <translation>延遲增幅 &amp;lt; 400 ms</translation>
    </message>
    <message>
        <source>F</source>
        <translation>F</translation>
    </message>
    <message>
        <source>Latency increase &gt;= 400 ms</source>
        <translation>延遲增幅 &gt;= 400 ms</translation>
    </message>
</context>
<context>
    <name>RouteDetails</name>
    <message>
        <source>Velquor server</source>
        <translation>Velquor 節點</translation>
    </message>
    <message>
        <source>Network Interface</source>
        <translation>網路介面</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>時長</translation>
    </message>
    <message>
        <source>Sent</source>
        <translation>已傳送</translation>
    </message>
    <message>
        <source>Received</source>
        <translation>已接收</translation>
    </message>
    <message>
        <source>Jitter</source>
        <translation>抖動</translation>
    </message>
    <message>
        <source>Average ping</source>
        <translation>平均延遲</translation>
    </message>
    <message>
        <source>Lower ping</source>
        <translation>最低延遲</translation>
    </message>
    <message>
        <source>Higher ping</source>
        <translation>最高延遲</translation>
    </message>
    <message>
        <source>Last ping</source>
        <translation>最近延遲</translation>
    </message>
    <message>
        <source>Packet loss</source>
        <translation>封包遺失率</translation>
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
        <translation>已中斷</translation>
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
        <translation>%1：對輔助程式啟動的等待已取消。</translation>
    </message>
    <message>
        <source>Changing the order of the network interfaces needs administrator rights (CAP_NET_ADMIN)</source>
        <translation>變更網路介面的順序需要管理員權限（CAP_NET_ADMIN）</translation>
    </message>
    <message>
        <source>%1, which Velquor does not have.</source>
        <translation>%1，而 Velquor 沒有這些權限。</translation>
    </message>
    <message>
        <source>%1: Velquor&apos;s helper sets only the order&apos;s metrics (%2 to %3).</source>
        <translation>%1：Velquor 的協助程式只設定順序所用的躍點數（%2 到 %3）。</translation>
    </message>
    <message>
        <source>%1, and the helper that runs (velquor-helper) is of an older version that cannot change it: restart it, or install Velquor&apos;s helper again.</source>
        <translation>%1，而正在執行的協助程式（velquor-helper）版本較舊，無法變更：請重新啟動它，或重新安裝 Velquor 的協助程式。</translation>
    </message>
    <message>
        <source>Velquor&apos;s helper did not change the order: %1</source>
        <translation>Velquor 的協助程式未變更順序：%1</translation>
    </message>
    <message>
        <source>its %1 default routes keep metric %2, which an earlier run of Velquor gave them; what they had before was known only to that run&apos;s helper, which has ended. They get the system&apos;s own metric again when the connection restarts.</source>
        <translation>其 %1 預設路由保持度量值 %2，這是 Velquor 先前的一次執行所設定的；原本的值只有那次執行的輔助程式知道，而它已經結束。連線重新啟動時，這些路由將恢復系統本身的度量值。</translation>
    </message>
    <message>
        <source>the interface&apos;s %1 default route is shared with other paths (a multipath route or a nexthop object); its metric is not changed</source>
        <translation>該介面的 %1 預設路由與其他路徑共用（多路徑路由或 nexthop 物件）；其度量值不會變更</translation>
    </message>
</context>
<context>
    <name>RttChart</name>
    <message>
        <source>Loss</source>
        <translation>封包遺失</translation>
    </message>
</context>
<context>
    <name>ScannerController</name>
    <message>
        <source>No target is set for the %1 test</source>
        <translation>未設定 %1 測試的目標</translation>
    </message>
    <message>
        <source>The %1 test could not start</source>
        <translation>%1 測試無法啟動</translation>
    </message>
</context>
<context>
    <name>ScannerFinishModal</name>
    <message>
        <source>Share on social media.</source>
        <translation>分享到社群媒體。</translation>
    </message>
    <message>
        <source>SHOW IT OFF!</source>
        <translation>秀出來！</translation>
    </message>
    <message>
        <source>Great stats?</source>
        <translation>數據亮眼？</translation>
    </message>
    <message>
        <source>Flex it!</source>
        <translation>炫耀一下！</translation>
    </message>
    <message>
        <source>Connection issues?</source>
        <translation>連線有問題？</translation>
    </message>
    <message>
        <source>Let your friends know!</source>
        <translation>告訴你的朋友！</translation>
    </message>
    <message>
        <source>Unstable gameplay?</source>
        <translation>遊戲不穩定？</translation>
    </message>
    <message>
        <source>Optimize with Velquor!</source>
        <translation>用 Velquor 來最佳化！</translation>
    </message>
    <message>
        <source>Export result</source>
        <translation>匯出結果</translation>
    </message>
</context>
<context>
    <name>ScannerHistoryPopup</name>
    <message>
        <source>History</source>
        <translation>歷史記錄</translation>
    </message>
    <message>
        <source>Past scanner results</source>
        <translation>過往掃描結果</translation>
    </message>
    <message>
        <source>Protocol</source>
        <translation>協定</translation>
    </message>
</context>
<context>
    <name>ScannerRunningModal</name>
    <message>
        <source>Verifying DNS Resolution</source>
        <translation>正在驗證 DNS 解析</translation>
    </message>
    <message>
        <source>Checking DNS server response time...</source>
        <translation>正在檢查 DNS 伺服器回應時間……</translation>
    </message>
    <message>
        <source>Measuring average DNS resolution speed...</source>
        <translation>正在測量 DNS 平均解析速度……</translation>
    </message>
    <message>
        <source>Assessing server location...</source>
        <translation>正在評估伺服器位置……</translation>
    </message>
    <message>
        <source>Checking Protocol Latency</source>
        <translation>正在檢查協定延遲</translation>
    </message>
    <message>
        <source>Measuring jitter to assess data transmission...</source>
        <translation>正在測量抖動以評估資料傳輸……</translation>
    </message>
    <message>
        <source>Checking average latency for each protocol...</source>
        <translation>正在檢查各協定的平均延遲……</translation>
    </message>
    <message>
        <source>Tracking packet transmission rates...</source>
        <translation>正在追蹤封包傳輸速率……</translation>
    </message>
    <message>
        <source>Measuring packet loss to detect connection...</source>
        <translation>正在測量封包遺失以偵測連線……</translation>
    </message>
    <message>
        <source>Measuring Connection Performance</source>
        <translation>正在測量連線效能</translation>
    </message>
    <message>
        <source>Measuring bufferbloat ...</source>
        <translation>正在測量緩衝膨脹……</translation>
    </message>
    <message>
        <source>Checking latency under no load, download, and upload...</source>
        <translation>正在檢查無負載、下載和上傳時的延遲……</translation>
    </message>
    <message>
        <source>Analyzing performance for browsing, calls, and gaming...</source>
        <translation>正在分析瀏覽、通話和遊戲的表現……</translation>
    </message>
    <message>
        <source>Measuring download speed for data transfer...</source>
        <translation>正在測量資料傳輸的下載速度……</translation>
    </message>
    <message>
        <source>Verifying upload speed...</source>
        <translation>正在驗證上傳速度……</translation>
    </message>
    <message>
        <source>Analyzing Data Routing</source>
        <translation>正在分析資料路由</translation>
    </message>
    <message>
        <source>Measuring each route&apos;s latency...</source>
        <translation>正在測量各路線的延遲……</translation>
    </message>
    <message>
        <source>Tracking packet loss at each hop...</source>
        <translation>正在追蹤每個躍點的封包遺失……</translation>
    </message>
    <message>
        <source>Monitoring sent and received data...</source>
        <translation>正在監測傳送和接收的資料……</translation>
    </message>
    <message>
        <source>Evaluating response times...</source>
        <translation>正在評估回應時間……</translation>
    </message>
    <message>
        <source>Identifying routes with high latency...</source>
        <translation>正在找出高延遲的路線……</translation>
    </message>
    <message>
        <source>Scanner completed</source>
        <translation>掃描完成</translation>
    </message>
    <message>
        <source>Check out your results now</source>
        <translation>立即查看你的結果</translation>
    </message>
    <message>
        <source>Fetching configuration...</source>
        <translation>正在取得設定……</translation>
    </message>
    <message>
        <source>Fetching servers list...</source>
        <translation>正在取得伺服器清單……</translation>
    </message>
    <message>
        <source>Selecting best server based on ping...</source>
        <translation>正在依延遲選擇最佳伺服器……</translation>
    </message>
    <message>
        <source>Starting bufferbloat test...</source>
        <translation>正在開始緩衝膨脹測試……</translation>
    </message>
    <message>
        <source>Starting download test...</source>
        <translation>正在開始下載測試……</translation>
    </message>
    <message>
        <source>Testing download speed...</source>
        <translation>正在測試下載速度……</translation>
    </message>
    <message>
        <source>Starting upload test...</source>
        <translation>正在開始上傳測試……</translation>
    </message>
    <message>
        <source>Testing upload speed...</source>
        <translation>正在測試上傳速度……</translation>
    </message>
    <message>
        <source>Scanner failed!</source>
        <translation>掃描失敗！</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>關閉</translation>
    </message>
    <message>
        <source>View results</source>
        <translation>查看結果</translation>
    </message>
</context>
<context>
    <name>ScannerTab</name>
    <message>
        <source>Export failed</source>
        <translation>匯出失敗</translation>
    </message>
    <message>
        <source>The scanner result could not be saved.</source>
        <translation>無法儲存掃描結果。</translation>
    </message>
    <message>
        <source>Export completed!</source>
        <translation>匯出完成！</translation>
    </message>
    <message>
        <source>Scanner result saved as PNG.</source>
        <translation>掃描結果已儲存為 PNG。</translation>
    </message>
    <message>
        <source>Connection diagnostic</source>
        <translation>連線診斷</translation>
    </message>
    <message>
        <source>Scan your network to identify potential issues and analyze performance.</source>
        <translation>掃描你的網路，找出潛在問題並分析效能。</translation>
    </message>
    <message>
        <source>Export Result</source>
        <translation>匯出結果</translation>
    </message>
    <message>
        <source>View history</source>
        <translation>查看歷史記錄</translation>
    </message>
    <message>
        <source>Run scanner</source>
        <translation>開始掃描</translation>
    </message>
    <message>
        <source>No scanner run yet</source>
        <translation>尚未進行掃描</translation>
    </message>
    <message>
        <source>Run scanner to analyze your connection without Velquor. Data will appear.</source>
        <translation>開始掃描，分析不使用 Velquor 時的連線狀況，資料會顯示在這裡。</translation>
    </message>
    <message>
        <source>Ready to start? &lt;a href=&quot;#&quot;&gt;Run scanner&lt;/a&gt;</source>
        <translation>準備好了嗎？&lt;a href=&quot;#&quot;&gt;開始掃描&lt;/a&gt;</translation>
    </message>
    <message>
        <source>Connection scan</source>
        <translation>連線掃描</translation>
    </message>
    <message>
        <source>A speed test is required to diagnose your network.</source>
        <translation>需要先進行測速才能診斷你的網路。</translation>
    </message>
    <message>
        <source>Network analyzer</source>
        <translation>網路分析</translation>
    </message>
    <message>
        <source>Last result</source>
        <translation>最近結果</translation>
    </message>
    <message>
        <source>Result from history</source>
        <translation>歷史結果</translation>
    </message>
    <message>
        <source>Internet Interface</source>
        <translation>網路介面</translation>
    </message>
    <message>
        <source>Internet Provider</source>
        <translation>網路業者</translation>
    </message>
    <message>
        <source>IP address</source>
        <translation>IP 位址</translation>
    </message>
    <message>
        <source>User location</source>
        <translation>使用者位置</translation>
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
        <translation>遊戲</translation>
    </message>
    <message>
        <source>Browser</source>
        <translation>瀏覽器</translation>
    </message>
    <message>
        <source>Voice</source>
        <translation>語音</translation>
    </message>
    <message>
        <source>Launcher</source>
        <translation>啟動器</translation>
    </message>
    <message>
        <source>Streaming</source>
        <translation>串流</translation>
    </message>
    <message>
        <source>Emulator</source>
        <translation>模擬器</translation>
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
        <translation>自訂區域</translation>
    </message>
    <message>
        <source>REGIONS</source>
        <translation>區域</translation>
    </message>
    <message>
        <source>SERVERS</source>
        <translation>伺服器</translation>
    </message>
    <message>
        <source>Update ping</source>
        <translation>更新延遲</translation>
    </message>
    <message>
        <source>%1 ms</source>
        <translation>%1 ms</translation>
    </message>
    <message>
        <source>Search for a server</source>
        <translation>搜尋伺服器</translation>
    </message>
    <message>
        <source>Search for a custom region</source>
        <translation>搜尋自訂區域</translation>
    </message>
    <message>
        <source>Search for a region</source>
        <translation>搜尋區域</translation>
    </message>
    <message>
        <source>RESULTS</source>
        <translation>結果</translation>
    </message>
    <message>
        <source>No results</source>
        <translation>沒有結果</translation>
    </message>
    <message>
        <source>We could not find &quot;%1&quot;.</source>
        <translation>找不到「%1」。</translation>
    </message>
    <message>
        <source>Not what you hoped for? &lt;a href=&quot;#&quot;&gt; Help Center &lt;/a&gt;</source>
        <translation>不是你想要的？&lt;a href=&quot;#&quot;&gt;說明中心&lt;/a&gt;</translation>
    </message>
    <message>
        <source>(Recommended)</source>
        <translation>（推薦）</translation>
    </message>
</context>
<context>
    <name>SettingsPopup</name>
    <message>
        <source>Auto detect</source>
        <translation>自動偵測</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>自訂</translation>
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
        <translation>請輸入有效的間隔（毫秒）。</translation>
    </message>
    <message>
        <source>Interval should be at least %1ms</source>
        <translation>間隔至少為 %1ms</translation>
    </message>
    <message>
        <source>Interval should be lower than %1ms</source>
        <translation>間隔必須低於 %1ms</translation>
    </message>
    <message>
        <source>Please enter a valid ping size in bytes.</source>
        <translation>請輸入有效的 Ping 封包大小（位元組）。</translation>
    </message>
    <message>
        <source>Ping size should be at least %1 B</source>
        <translation>Ping 封包大小至少為 %1 B</translation>
    </message>
    <message>
        <source>Ping size should be lower than %1 B</source>
        <translation>Ping 封包大小必須低於 %1 B</translation>
    </message>
    <message>
        <source>Please enter a port number.</source>
        <translation>請輸入連接埠號碼。</translation>
    </message>
    <message>
        <source>Port must be a number between %1 and %2.</source>
        <translation>連接埠必須是 %1 到 %2 之間的數字。</translation>
    </message>
    <message>
        <source>%1
and %2</source>
        <translation>%1；
%2</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>設定</translation>
    </message>
    <message>
        <source>Interval</source>
        <translation>間隔</translation>
    </message>
    <message>
        <source>Ping size</source>
        <translation>Ping 封包大小</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>連接埠</translation>
    </message>
    <message>
        <source>Custom port</source>
        <translation>自訂連接埠</translation>
    </message>
    <message>
        <source>Port number</source>
        <translation>連接埠號碼</translation>
    </message>
</context>
<context>
    <name>SettingsRealTimePopup</name>
    <message>
        <source>Settings updated!</source>
        <translation>設定已更新！</translation>
    </message>
    <message>
        <source>Changes to protocol or hosts have been applied.</source>
        <translation>協定或主機的變更已生效。</translation>
    </message>
    <message>
        <source>Something went wrong!</source>
        <translation>發生錯誤！</translation>
    </message>
    <message>
        <source>We couldn&apos;t apply your changes. Try again or contact support.</source>
        <translation>無法套用你的變更。請再試一次或聯絡客服。</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>設定</translation>
    </message>
    <message>
        <source>Configure protocol and hosts for measurements</source>
        <translation>設定測量所用的協定和主機</translation>
    </message>
    <message>
        <source>Protocol</source>
        <translation>協定</translation>
    </message>
    <message>
        <source>Host</source>
        <translation>主機</translation>
    </message>
    <message>
        <source>Host %1</source>
        <translation>主機 %1</translation>
    </message>
</context>
<context>
    <name>ShaperAppRow</name>
    <message>
        <source>Optimized</source>
        <translation>已最佳化</translation>
    </message>
    <message>
        <source>Inactive</source>
        <translation>未啟用</translation>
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
        <translation>優先順序（預設）</translation>
    </message>
    <message>
        <source>Application (A-Z)</source>
        <translation>應用程式（A-Z）</translation>
    </message>
    <message>
        <source>Application (Z-A)</source>
        <translation>應用程式（Z-A）</translation>
    </message>
    <message>
        <source>Download (High - Low)</source>
        <translation>下載（由高到低）</translation>
    </message>
    <message>
        <source>Download (Low - High)</source>
        <translation>下載（由低到高）</translation>
    </message>
    <message>
        <source>Upload (High - Low)</source>
        <translation>上傳（由高到低）</translation>
    </message>
    <message>
        <source>Upload (Low - High)</source>
        <translation>上傳（由低到高）</translation>
    </message>
</context>
<context>
    <name>SideMenu</name>
    <message>
        <source>Programs</source>
        <translation>程式</translation>
    </message>
    <message>
        <source>All</source>
        <translation>全部</translation>
    </message>
    <message>
        <source>Games</source>
        <translation>遊戲</translation>
    </message>
    <message>
        <source>Browser</source>
        <translation>瀏覽器</translation>
    </message>
    <message>
        <source>Voice</source>
        <translation>語音</translation>
    </message>
    <message>
        <source>Launcher</source>
        <translation>啟動器</translation>
    </message>
    <message>
        <source>Streaming</source>
        <translation>串流</translation>
    </message>
    <message>
        <source>Emulator</source>
        <translation>模擬器</translation>
    </message>
</context>
<context>
    <name>Sidebar</name>
    <message>
        <source>Home</source>
        <translation>首頁</translation>
    </message>
    <message>
        <source>Connections</source>
        <translation>連線</translation>
    </message>
    <message>
        <source>Library</source>
        <translation>遊戲庫</translation>
    </message>
    <message>
        <source>Community servers</source>
        <translation>社群伺服器</translation>
    </message>
    <message>
        <source>Network Analyzer</source>
        <translation>網路分析</translation>
    </message>
    <message>
        <source>PC Boost</source>
        <translation>電腦加速</translation>
    </message>
    <message>
        <source>Multi internet</source>
        <translation>多重網路</translation>
    </message>
    <message>
        <source>Traffic Shaper</source>
        <translation>流量調控</translation>
    </message>
    <message>
        <source>General Settings</source>
        <translation>一般設定</translation>
    </message>
    <message>
        <source>Help Center</source>
        <translation>說明中心</translation>
    </message>
    <message>
        <source>Profile</source>
        <translation>個人資料</translation>
    </message>
</context>
<context>
    <name>SidebarModelDelegate</name>
    <message>
        <source>Multi internet</source>
        <translation>多重網路</translation>
    </message>
    <message>
        <source>Community servers</source>
        <translation>社群伺服器</translation>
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
        <translation>測速設定無效</translation>
    </message>
    <message>
        <source>Could not retrieve the speedtest configuration</source>
        <translation>無法取得測速設定</translation>
    </message>
    <message>
        <source>No test servers could be retrieved</source>
        <translation>無法取得測速伺服器</translation>
    </message>
    <message>
        <source>Test servers did not respond</source>
        <translation>測速伺服器沒有回應</translation>
    </message>
    <message>
        <source>Could not resolve the test server address</source>
        <translation>無法解析測速伺服器位址</translation>
    </message>
    <message>
        <source>No data transferred during the upload test</source>
        <translation>上傳測試期間沒有傳輸任何資料</translation>
    </message>
    <message>
        <source>No data transferred during the download test</source>
        <translation>下載測試期間沒有傳輸任何資料</translation>
    </message>
    <message>
        <source>The download pre-test failed</source>
        <translation>下載預先測試失敗</translation>
    </message>
    <message>
        <source>The upload pre-test failed</source>
        <translation>上傳預先測試失敗</translation>
    </message>
</context>
<context>
    <name>SsoFlow</name>
    <message>
        <source>The sign-on cannot receive its answer: port %1 is in use</source>
        <translation>登入無法接收回應：連接埠 %1 已被佔用</translation>
    </message>
    <message>
        <source>Authentication successful. You may close this page and go back to the Velquor app</source>
        <translation>驗證成功。你可以關閉此頁面並返回 Velquor 應用程式</translation>
    </message>
    <message>
        <source>The sign-in was not completed in the browser within %1 minutes.</source>
        <translation>未在 %1 分鐘內於瀏覽器中完成登入。</translation>
    </message>
    <message>
        <source>The sign-in was not completed in the browser within %1 seconds.</source>
        <translation>未在 %1 秒內於瀏覽器中完成登入。</translation>
    </message>
    <message>
        <source>The answer that reached Velquor did not belong to this sign-in, so it was not taken.</source>
        <translation>Velquor 收到的回應不屬於此次登入，因此未被採用。</translation>
    </message>
    <message>
        <source>%1 did not give Velquor the sign-in&apos;s token: %2</source>
        <translation>%1 未向 Velquor 提供此次登入的權杖：%2</translation>
    </message>
    <message>
        <source>%1 refused the sign-in: %2</source>
        <translation>%1 拒絕了登入：%2</translation>
    </message>
</context>
<context>
    <name>StatusTag</name>
    <message>
        <source>Optimized</source>
        <translation>已最佳化</translation>
    </message>
    <message>
        <source>Available</source>
        <translation>可用</translation>
    </message>
    <message>
        <source>Unavailable</source>
        <translation>無法使用</translation>
    </message>
</context>
<context>
    <name>SysMonController</name>
    <message>
        <source>Memory name unknown: udev keeps no record of this computer&apos;s DMI tables</source>
        <translation>記憶體名稱不明：udev 沒有此電腦 DMI 表的記錄</translation>
    </message>
    <message>
        <source>Memory name unknown: the firmware lists no memory modules</source>
        <translation>記憶體名稱不明：韌體沒有列出任何記憶體模組</translation>
    </message>
    <message>
        <source>Memory name unknown: the memory modules give no maker or part number</source>
        <translation>記憶體名稱不明：記憶體模組沒有提供製造商或零件編號</translation>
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
        <translation>效能等級</translation>
    </message>
    <message>
        <source>clock table</source>
        <translation>頻率表</translation>
    </message>
    <message>
        <source>The driver of %1 did not take the %2 &quot;%3&quot;: %4</source>
        <translation>%1 的驅動程式未接受%2「%3」：%4</translation>
    </message>
    <message>
        <source>Changing the %1 of %2 needs administrator rights</source>
        <translation>變更 %2 的%1需要管理員權限</translation>
    </message>
</context>
<context>
    <name>SystemTweakCard</name>
    <message>
        <source>You will need to restart your computer</source>
        <translation>你需要重新啟動電腦</translation>
    </message>
    <message>
        <source>Feature unavailable</source>
        <translation>功能無法使用</translation>
    </message>
    <message>
        <source>Beta</source>
        <translation>Beta</translation>
    </message>
    <message>
        <source>Not recommended if...</source>
        <translation>以下情況不建議開啟……</translation>
    </message>
    <message>
        <source>Not available on this system</source>
        <translation>此系統無法使用</translation>
    </message>
</context>
<context>
    <name>SystemTweaksTab</name>
    <message>
        <source>This stops the system&apos;s prefetch service (preload) for every user of this computer, not only for you, and keeps it from starting; switching it off again gives back what was there before. The program&apos;s helper makes the change.</source>
        <translation>這會為這台電腦的所有使用者（不只是你）停止系統的預先載入服務（preload）並阻止其啟動；再次關閉則還原先前的狀態。由程式的協助程式進行變更。</translation>
    </message>
    <message>
        <source>Unreal Engine Booster</source>
        <translation>Unreal Engine 加速</translation>
    </message>
    <message>
        <source>Boosts frame rates in most Unreal Engine 4 and 5 games. Open each game at least once before turning this on.</source>
        <translation>提升大多數 Unreal Engine 4 和 5 遊戲的幀率。開啟前，請先將每款遊戲至少開啟一次。</translation>
    </message>
    <message>
        <source>If you&apos;ve fine-tuned your game&apos;s graphics or care more about visuals than FPS, keep this off. It applies a lighter preset that lowers shadows, effects and resolution.</source>
        <translation>如果你已精心調整過遊戲畫質，或比起 FPS 更重視畫面，請保持關閉。此功能會套用較輕量的預設，降低陰影、特效和解析度。</translation>
    </message>
    <message>
        <source>After enabling, if you install a new Unreal Engine game, please disable and re-enable the toggle for the new game to be optimized.</source>
        <translation>啟用後如果安裝了新的 Unreal Engine 遊戲，請將開關關閉後再重新開啟，新遊戲才會被最佳化。</translation>
    </message>
    <message>
        <source>In order to enable the optimization, ensure that all your installed Unreal Engine games have been opened at least once.</source>
        <translation>要啟用此最佳化，請確認所有已安裝的 Unreal Engine 遊戲都至少開啟過一次。</translation>
    </message>
    <message>
        <source>GPU high performance</source>
        <translation>GPU 高效能</translation>
    </message>
    <message>
        <source>Configures your GPU driver to prioritize maximum performance over power saving, ensuring consistent frame delivery.</source>
        <translation>將 GPU 驅動程式設定為效能優先而非省電，確保畫面輸出穩定。</translation>
    </message>
    <message>
        <source>If you&apos;re on a laptop running on battery or your PC already runs hot, keep this off. It keeps your GPU at full power, which means more heat, fan noise and energy use.</source>
        <translation>如果你使用電池供電的筆電，或電腦本身溫度已經偏高，請保持關閉。此功能會讓 GPU 全速運作，帶來更多發熱、風扇噪音和耗電。</translation>
    </message>
    <message>
        <source>Not supported by your GPU</source>
        <translation>你的 GPU 不支援</translation>
    </message>
    <message>
        <source>Reduce input lag</source>
        <translation>降低輸入延遲</translation>
    </message>
    <message>
        <source>Reduces the steps that delay the image from appearing on screen, improving the overall sense of smoothness and control.</source>
        <translation>減少畫面顯示到螢幕前的延遲環節，提升整體流暢度與操控感。</translation>
    </message>
    <message>
        <source>If you notice any negative impact, we recommend turning it off. This feature is in Beta and may behave differently depending on your setup.</source>
        <translation>如果發現任何負面影響，建議將其關閉。此功能處於 Beta 階段，效果可能因配備而異。</translation>
    </message>
    <message>
        <source>Reduce keyboard input time</source>
        <translation>縮短鍵盤輸入時間</translation>
    </message>
    <message>
        <source>Decreases the key repeat interval through operating system settings.</source>
        <translation>透過作業系統設定縮短按鍵重複間隔。</translation>
    </message>
    <message>
        <source>If you notice any negative impact, like the game acting as if you were pressing the same key twice, we recommend turning it off.</source>
        <translation>如果發現任何負面影響，例如遊戲中按一次鍵卻像按了兩次，建議將其關閉。</translation>
    </message>
    <message>
        <source>Turn off Windows performance counters</source>
        <translation>關閉 Windows 效能計數器</translation>
    </message>
    <message>
        <source>Disable Windows monitoring to free up CPU resources and improve game performance.</source>
        <translation>關閉 Windows 監控以釋放 CPU 資源，提升遊戲效能。</translation>
    </message>
    <message>
        <source>If you like seeing detailed system performance statistics while gaming or frequently adjusting your PC&apos;s performance, you might prefer to keep monitoring enabled.</source>
        <translation>如果你喜歡在遊戲時查看詳細的系統效能資料，或經常調整電腦效能，建議保持監控開啟。</translation>
    </message>
    <message>
        <source>Maximum performance for games</source>
        <translation>遊戲效能最大化</translation>
    </message>
    <message>
        <source>Prioritizes processing for the game, minimizing the impact of other programs.</source>
        <translation>優先分配運算資源給遊戲，盡量減少其他程式的影響。</translation>
    </message>
    <message>
        <source>If you already have a beast of a machine that runs everything on ultra, you might not even notice a difference. But who said you want to save energy, right?</source>
        <translation>如果你的電腦已是全特效無壓力的效能怪獸，可能感受不到差別。不過，誰說你想省電呢？</translation>
    </message>
    <message>
        <source>Minimum priority for background processes</source>
        <translation>背景處理程序最低優先順序</translation>
    </message>
    <message>
        <source>Lowers the priority of background services and frees up more resources for the game.</source>
        <translation>降低背景服務的優先順序，為遊戲騰出更多資源。</translation>
    </message>
    <message>
        <source>If you often use heavy programs alongside the game (such as recording or streaming), enabling minimum priority may impact the performance of those other tasks.</source>
        <translation>如果你經常在遊戲的同時執行大型程式（例如錄影或直播），啟用最低優先順序可能會影響這些工作的效能。</translation>
    </message>
    <message>
        <source>Turn off Network power-saving</source>
        <translation>關閉網路省電</translation>
    </message>
    <message>
        <source>Disables Network power-saving features to improve connection stability.</source>
        <translation>關閉網路省電功能，提升連線穩定性。</translation>
    </message>
    <message>
        <source>If you&apos;re just browsing the web or watching streams, saving a bit of energy might be a good idea. But if your mission is to win, energy-saving mode could get in the way.</source>
        <translation>如果你只是瀏覽網頁或看直播，省點電也不錯。但如果你的目標是贏，省電模式可能會扯後腿。</translation>
    </message>
    <message>
        <source>Turn off Game Bar background recordings</source>
        <translation>關閉 Game Bar 背景錄製</translation>
    </message>
    <message>
        <source>Disables automatic recordings and captures to free up resources and improve FPS.</source>
        <translation>關閉自動錄製和擷取，釋放資源並提升 FPS。</translation>
    </message>
    <message>
        <source>If you enjoy automatically capturing your best plays and don&apos;t want to miss any epic clips, you might prefer to keep this feature enabled.</source>
        <translation>如果你喜歡自動錄下自己的精彩操作，不想錯過任何精華片段，建議保持此功能開啟。</translation>
    </message>
    <message>
        <source>Keep all cores active</source>
        <translation>保持所有核心運作</translation>
    </message>
    <message>
        <source>Keeps all CPU cores active to ensure maximum performance.</source>
        <translation>讓所有 CPU 核心保持運作，確保效能最大化。</translation>
    </message>
    <message>
        <source>If your goal is to save energy and you&apos;re playing something less demanding, you might not need all cores active all the time.</source>
        <translation>如果你想省電，且玩的遊戲對配備要求不高，可能不需要讓所有核心一直保持運作。</translation>
    </message>
    <message>
        <source>Turn off NTFS Last Access Time stamp</source>
        <translation>關閉 NTFS 上次存取時間戳記</translation>
    </message>
    <message>
        <source>Disables recent files logging to improve disk performance.</source>
        <translation>停止記錄檔案的最近存取，提升磁碟效能。</translation>
    </message>
    <message>
        <source>If you use your PC for work with many files and need the access history for organization or backup, it&apos;s better to keep this enabled.</source>
        <translation>如果你用電腦處理大量檔案，並需要存取記錄來整理或備份，最好保持開啟。</translation>
    </message>
    <message>
        <source>Turn off SuperFetch</source>
        <translation>關閉 SuperFetch</translation>
    </message>
    <message>
        <source>Disable SuperFetch to free up more RAM for the game.</source>
        <translation>關閉 SuperFetch，為遊戲釋放更多記憶體。</translation>
    </message>
    <message>
        <source>If you frequently switch quickly between multiple programs and games, disabling this feature may cause them to load more slowly when not in use.</source>
        <translation>如果你經常在多個程式和遊戲之間快速切換，關閉此功能可能會讓未使用的程式載入變慢。</translation>
    </message>
    <message>
        <source>Turn off Windows file indexing</source>
        <translation>關閉 Windows 檔案索引</translation>
    </message>
    <message>
        <source>Disable Windows file indexing, freeing up the disk for other activities.</source>
        <translation>關閉 Windows 檔案索引，讓磁碟資源留給其他工作。</translation>
    </message>
    <message>
        <source>If you frequently use quick search to find files on your PC and rely on it for work or productivity, you might prefer to keep indexing enabled.</source>
        <translation>如果你經常用快速搜尋尋找電腦上的檔案，並依賴它來工作，建議保持索引開啟。</translation>
    </message>
    <message>
        <source>Ultimate performance mode</source>
        <translation>極致效能模式</translation>
    </message>
    <message>
        <source>Enable Ultimate performance power plan.</source>
        <translation>啟用「極致效能」電源計劃。</translation>
    </message>
    <message>
        <source>If you&apos;re using a laptop unplugged or need to reduce energy consumption, this feature may significantly increase power usage, affecting battery life.</source>
        <translation>如果你的筆電未接電源，或需要降低能耗，此功能可能會大幅增加耗電，影響電池續航力。</translation>
    </message>
    <message>
        <source>Disable &quot;Turn off Network power-saving&quot;?</source>
        <translation>要停用「關閉網路省電」嗎？</translation>
    </message>
    <message>
        <source>Enable &quot;Turn off Network power-saving&quot;?</source>
        <translation>要啟用「關閉網路省電」嗎？</translation>
    </message>
    <message>
        <source>Changing this setting will restart all network connections.</source>
        <translation>變更此設定將重新啟動所有網路連線。</translation>
    </message>
    <message>
        <source>This may cause instability or even disconnect you from active matches. Do you want to continue?</source>
        <translation>這可能導致連線不穩定，甚至讓你從進行中的對戰斷線。要繼續嗎？</translation>
    </message>
    <message>
        <source>Yes, disable</source>
        <translation>是，停用</translation>
    </message>
    <message>
        <source>Yes, enable</source>
        <translation>是，啟用</translation>
    </message>
    <message>
        <source>Overlay conflict</source>
        <translation>遊戲內覆蓋衝突</translation>
    </message>
    <message>
        <source>The &quot;in-game overlay&quot; is currently active. Enabling this feature will turn it off.</source>
        <translation>「遊戲內覆蓋」目前已開啟。啟用此功能會將其關閉。</translation>
    </message>
    <message>
        <source>Do you want to continue?</source>
        <translation>要繼續嗎？</translation>
    </message>
    <message>
        <source>Continue anyway</source>
        <translation>仍要繼續</translation>
    </message>
    <message>
        <source>Attention — Before you enable High Performance</source>
        <translation>注意 — 啟用高效能模式前請先了解</translation>
    </message>
    <message>
        <source>This mode applies multiple system tweaks. It will restart your network, disable the in-game overlay, and require a PC restart to finish applying all changes.</source>
        <translation>此模式會套用多項系統調校：將重新啟動你的網路、關閉遊戲內覆蓋，並需要重新啟動電腦才能完成所有變更。</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Yes, enable High Performance</source>
        <translation>是，啟用高效能模式</translation>
    </message>
    <message>
        <source>Turn off performance counters</source>
        <translation>關閉效能計數器</translation>
    </message>
    <message>
        <source>Disable the system&apos;s performance monitoring to free up CPU resources and improve game performance.</source>
        <translation>關閉系統效能監控以釋放 CPU 資源，提升遊戲效能。</translation>
    </message>
    <message>
        <source>Turn off file indexing</source>
        <translation>關閉檔案索引</translation>
    </message>
    <message>
        <source>Disable file indexing, freeing up the disk for other activities.</source>
        <translation>關閉檔案索引，讓磁碟資源留給其他工作。</translation>
    </message>
    <message>
        <source>Keep the system&apos;s performance power profile while Velquor runs.</source>
        <translation>在 Velquor 執行期間保持系統的效能電源設定檔。</translation>
    </message>
    <message>
        <source>Switching tweaks…</source>
        <translation>正在切換最佳化…</translation>
    </message>
    <message>
        <source>Switching %1 (%2 of %3)…</source>
        <translation>正在切換 %1（第 %2 項，共 %3 項）…</translation>
    </message>
</context>
<context>
    <name>ToggleSwitch</name>
    <message>
        <source>Keep me logged in.</source>
        <translation>保持登入。</translation>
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
        <translation>主要網路</translation>
    </message>
    <message>
        <source>Secondary network</source>
        <translation>次要網路</translation>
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
        <translation>測試完成！</translation>
    </message>
    <message>
        <source>Something went wrong!</source>
        <translation>發生錯誤！</translation>
    </message>
    <message>
        <source>The host is incorrect. Please check and try again.</source>
        <translation>主機位址不正確。請檢查後再試一次。</translation>
    </message>
    <message>
        <source>Please try again.</source>
        <translation>請再試一次。</translation>
    </message>
    <message>
        <source>%1 ms</source>
        <translation>%1 ms</translation>
    </message>
    <message>
        <source>Packets sent / received</source>
        <translation>已傳送 / 已接收封包</translation>
    </message>
    <message>
        <source>Packets lost</source>
        <translation>遺失的封包</translation>
    </message>
    <message>
        <source>Failure</source>
        <translation>失敗</translation>
    </message>
    <message>
        <source>%1%</source>
        <translation>%1%</translation>
    </message>
    <message>
        <source>Average ping</source>
        <translation>平均延遲</translation>
    </message>
    <message>
        <source>Lowest ping</source>
        <translation>最低延遲</translation>
    </message>
    <message>
        <source>Highest ping</source>
        <translation>最高延遲</translation>
    </message>
    <message>
        <source>Probing port %1 on %2…</source>
        <translation>正在探測 %2 的連接埠 %1……</translation>
    </message>
    <message>
        <source>Pinging %1…</source>
        <translation>正在 Ping %1……</translation>
    </message>
    <message>
        <source> (continuous)</source>
        <translation>（持續）</translation>
    </message>
    <message>
        <source>Press Stop to end the test.</source>
        <translation>按「停止」結束測試。</translation>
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
        <translation>測試在收到任何回覆之前就已停止。</translation>
    </message>
    <message>
        <source>Port %1 is unreachable!</source>
        <translation>連接埠 %1 無法連線！</translation>
    </message>
    <message>
        <source>Host %1 is unreachable!</source>
        <translation>主機 %1 無法連線！</translation>
    </message>
    <message>
        <source>All sent packets were lost!</source>
        <translation>所有傳送的封包均已遺失！</translation>
    </message>
    <message>
        <source>Port %1 is open!</source>
        <translation>連接埠 %1 已開放！</translation>
    </message>
    <message>
        <source>Host %1 is reachable</source>
        <translation>主機 %1 可以連線</translation>
    </message>
    <message>
        <source>All sent packets were received and there was no loss.</source>
        <translation>所有傳送的封包均已收到，沒有封包遺失。</translation>
    </message>
    <message>
        <source>The port is open, but there was some packet loss during the test.</source>
        <translation>連接埠已開放，但測試期間發生部分封包遺失。</translation>
    </message>
    <message>
        <source>The host is reachable, but there was some packet loss during the test.</source>
        <translation>主機可以連線，但測試期間發生部分封包遺失。</translation>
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
        <translation>要求等候逾時。
</translation>
    </message>
    <message>
        <source>Reply from %1:%2 time=%3ms
</source>
        <translation>回覆自 %1:%2：時間=%3ms
</translation>
    </message>
    <message>
        <source>
Ping statistics for %1:
</source>
        <translation>
%1 的 Ping 統計：
</translation>
    </message>
    <message>
        <source>    Packets: Sent = %1, Received = %2, Lost = %3 (%4% loss),
</source>
        <translation>    封包：已傳送 = %1，已接收 = %2，遺失 = %3（%4% 遺失），
</translation>
    </message>
    <message>
        <source>Approximate round trip times in milliseconds:
</source>
        <translation>大約的來回時間（毫秒）：
</translation>
    </message>
    <message>
        <source>    Minimum = %1ms, Maximum = %2ms, Average = %3ms</source>
        <translation>    最小值 = %1ms，最大值 = %2ms，平均 = %3ms</translation>
    </message>
    <message>
        <source>Choose your test</source>
        <translation>選擇測試類型</translation>
    </message>
    <message>
        <source>Server IP or domain</source>
        <translation>伺服器 IP 或網域</translation>
    </message>
    <message>
        <source>Please enter a valid host.</source>
        <translation>請輸入有效的主機位址。</translation>
    </message>
    <message>
        <source>Host</source>
        <translation>主機</translation>
    </message>
    <message>
        <source>Ping count</source>
        <translation>Ping 次數</translation>
    </message>
    <message>
        <source>Use 0 (continuous) or at least 4</source>
        <translation>輸入 0（持續）或至少 4</translation>
    </message>
    <message>
        <source>Provider:</source>
        <translation>業者：</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>開始</translation>
    </message>
    <message>
        <source>Ping status</source>
        <translation>Ping 狀態</translation>
    </message>
    <message>
        <source>Results</source>
        <translation>結果</translation>
    </message>
    <message>
        <source>No Ping test run yet</source>
        <translation>尚未執行 Ping 測試</translation>
    </message>
    <message>
        <source>This tool verifies host reachability by sending packets and measures latency, packet loss, and jitter.</source>
        <translation>此工具透過傳送封包來驗證主機是否可連線，並測量延遲、封包遺失和抖動。</translation>
    </message>
    <message>
        <source>Ready to start? &lt;a href=&apos;start&apos;&gt;Start test&lt;/a&gt;</source>
        <translation>準備好了嗎？&lt;a href=&apos;start&apos;&gt;開始測試&lt;/a&gt;</translation>
    </message>
    <message>
        <source>TCPing status</source>
        <translation>TCPing 狀態</translation>
    </message>
    <message>
        <source>No TCPing test run yet</source>
        <translation>尚未執行 TCPing 測試</translation>
    </message>
    <message>
        <source>This tool checks the availability of an address by verifying if a specific TCP port is open and accessible.</source>
        <translation>此工具透過檢查指定的 TCP 連接埠是否開放且可連線，來判斷位址是否可用。</translation>
    </message>
    <message>
        <source>PING %1 (%1) %2(%3) bytes of data.
</source>
        <translation>PING %1 (%1) %2(%3) 位元組資料。
</translation>
    </message>
    <message>
        <source>no answer yet for icmp_seq=%1
</source>
        <translation>尚未收到 icmp_seq=%1 的回應
</translation>
    </message>
    <message>
        <source>%1 bytes from %2: icmp_seq=%3 ttl=%4 time=%5 ms
</source>
        <translation>來自 %2 的 %1 位元組：icmp_seq=%3 ttl=%4 時間=%5 ms
</translation>
    </message>
    <message>
        <source>
--- %1 ping statistics ---
</source>
        <translation>
--- %1 的 ping 統計 ---
</translation>
    </message>
    <message>
        <source>%1 packets transmitted, %2 received, %3% packet loss
</source>
        <translation>已傳送 %1 個封包，已接收 %2 個，封包遺失率 %3%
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
        <translation>自訂</translation>
    </message>
    <message>
        <source>Blocked</source>
        <translation>已封鎖</translation>
    </message>
    <message>
        <source>Priority not changed</source>
        <translation>優先順序未變更</translation>
    </message>
    <message>
        <source>The limits of this priority do not fit the overall limits of your connection.</source>
        <translation>此優先順序的限制超出了你的連線總限制。</translation>
    </message>
    <message>
        <source>Priority changed!</source>
        <translation>優先順序已變更！</translation>
    </message>
    <message>
        <source>Your preferences have been saved.</source>
        <translation>你的偏好已儲存。</translation>
    </message>
    <message>
        <source>Traffic Shaper could not be turned on</source>
        <translation>無法開啟流量調控</translation>
    </message>
    <message>
        <source>Traffic Shaper is not available with the current packet redirection method or software on this computer.</source>
        <translation>在目前的封包重新導向方式或此電腦上的軟體環境下，流量調控無法使用。</translation>
    </message>
    <message>
        <source>Traffic shaper</source>
        <translation>流量調控</translation>
    </message>
    <message>
        <source>Limits speed for connections outside Velquor</source>
        <translation>限制 Velquor 以外連線的速度</translation>
    </message>
    <message>
        <source>Smart Mode</source>
        <translation>智慧模式</translation>
    </message>
    <message>
        <source>Smart mode enabled!</source>
        <translation>智慧模式已啟用！</translation>
    </message>
    <message>
        <source>Traffic will now dynamically adjust based on your bandwidth conditions.</source>
        <translation>流量將依你的頻寬狀況動態調整。</translation>
    </message>
    <message>
        <source>Smart mode disabled!</source>
        <translation>智慧模式已停用！</translation>
    </message>
    <message>
        <source>Traffic will no longer dynamically adjust based on your bandwidth conditions.</source>
        <translation>流量將不再依你的頻寬狀況動態調整。</translation>
    </message>
    <message>
        <source>Dynamically limits traffic based on your bandwidth usage, activating only when the proxy is slow.</source>
        <translation>依頻寬使用情況動態限制流量，僅在代理變慢時生效。</translation>
    </message>
    <message>
        <source>Reset priorities</source>
        <translation>重設優先順序</translation>
    </message>
    <message>
        <source>Traffic Shaper is not compatible with the “Dr.Web” software.</source>
        <translation>流量調控與「Dr.Web」軟體不相容。</translation>
    </message>
    <message>
        <source>To use this feature, you need to uninstall Dr.Web from your computer.</source>
        <translation>要使用此功能，你需要從電腦上解除安裝 Dr.Web。</translation>
    </message>
    <message>
        <source>After removing it, restart your PC to use the Traffic Shaper.</source>
        <translation>解除安裝後，請重新啟動電腦以使用流量調控。</translation>
    </message>
    <message>
        <source>Traffic Shaper is not supported in NDIS mode</source>
        <translation>NDIS 模式不支援流量調控</translation>
    </message>
    <message>
        <source>Switch to WFP mode in &lt;a href=&quot;settings&quot;&gt;Packets redirection method&lt;/a&gt; in General Settings to use Traffic Shaper.</source>
        <translation>請在一般設定的&lt;a href=&quot;settings&quot;&gt;封包重新導向方式&lt;/a&gt;中切換到 WFP 模式，以使用流量調控。</translation>
    </message>
    <message>
        <source>Click to turn on Traffic Shaper</source>
        <translation>點選以開啟流量調控</translation>
    </message>
    <message>
        <source>Reduce congestion and improve stability.</source>
        <translation>減少壅塞，提升穩定性。</translation>
    </message>
    <message>
        <source>Running processes</source>
        <translation>執行中的處理程序</translation>
    </message>
    <message>
        <source>My priorities</source>
        <translation>我的優先順序</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>搜尋</translation>
    </message>
    <message>
        <source>No apps with changed priorities yet</source>
        <translation>尚無變更過優先順序的應用程式</translation>
    </message>
    <message>
        <source>When you change an app’s priority, the setting remains until the app is removed or set back to default.</source>
        <translation>變更應用程式的優先順序後，該設定會一直保留，直到應用程式被移除或還原預設值。</translation>
    </message>
    <message>
        <source>No results found</source>
        <translation>找不到結果</translation>
    </message>
    <message>
        <source>We couldn’t find any process matching your search.</source>
        <translation>找不到符合搜尋條件的處理程序。</translation>
    </message>
    <message>
        <source>Try adjusting your search or check if the process is currently running.</source>
        <translation>請調整搜尋內容，或檢查該處理程序是否正在執行。</translation>
    </message>
    <message>
        <source>Apps optimized by Velquor will appear here</source>
        <translation>Velquor 最佳化的應用程式會顯示在這裡</translation>
    </message>
    <message>
        <source>Other apps</source>
        <translation>其他應用程式</translation>
    </message>
    <message>
        <source>Reset priorities to default</source>
        <translation>將優先順序還原為預設值</translation>
    </message>
    <message>
        <source>This will reset the priorities of all applications to the default (secondary priority). Your settings in &apos;my priorities&apos; will be removed.</source>
        <translation>這會將所有應用程式的優先順序還原為預設值（次要優先順序），「我的優先順序」中的設定將被移除。</translation>
    </message>
    <message>
        <source>Do you want to continue?</source>
        <translation>要繼續嗎？</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Yes, reset</source>
        <translation>是，重設</translation>
    </message>
    <message>
        <source>Priorities reset to default!</source>
        <translation>優先順序已還原為預設值！</translation>
    </message>
    <message>
        <source>Your preferences have been removed.</source>
        <translation>你的偏好已移除。</translation>
    </message>
    <message>
        <source>Bandwidth measurement</source>
        <translation>頻寬測量</translation>
    </message>
    <message>
        <source>A speed test is required to apply traffic prioritization to your network.</source>
        <translation>需要先進行測速，才能為你的網路套用流量優先順序。</translation>
    </message>
    <message>
        <source>Ok, start test</source>
        <translation>好，開始測試</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>套用</translation>
    </message>
    <message numerus="yes">
        <source>My priorities (%n blocked app(s))</source>
        <translation>
            <numerusform>我的優先順序（已封鎖 %n 個應用程式）</numerusform>
        </translation>
    </message>
    <message>
        <source>Traffic Shaper is not supported with packet capture</source>
        <translation>封包擷取模式不支援流量調控</translation>
    </message>
    <message>
        <source>Switch to Process routing in &lt;a href=&quot;settings&quot;&gt;Redirection method&lt;/a&gt; in General Settings to use Traffic Shaper.</source>
        <translation>請在一般設定的&lt;a href=&quot;settings&quot;&gt;重新導向方式&lt;/a&gt;中切換到處理程序路由，以使用流量調控。</translation>
    </message>
    <message>
        <source>Priorities and blocks are not applied</source>
        <translation>優先順序與封鎖未生效</translation>
    </message>
    <message>
        <source>No program&apos;s traffic is shaped now: Velquor sets up its traffic classes, through its helper, when it starts routing games by program, and that routing is not running.</source>
        <translation>目前沒有任何程式的流量受到調控：Velquor 會在開始依程式路由遊戲時透過其輔助程式設定流量類別，而該路由目前未在執行。</translation>
    </message>
    <message>
        <source>Priority changed, but not saved</source>
        <translation>優先順序已變更，但未儲存</translation>
    </message>
    <message>
        <source>Rule removed, but not saved</source>
        <translation>規則已移除，但未儲存</translation>
    </message>
    <message>
        <source>Rule not removed</source>
        <translation>規則未移除</translation>
    </message>
    <message>
        <source>Priorities not reset</source>
        <translation>優先順序未重設</translation>
    </message>
    <message>
        <source>The system did not take this priority for the application&apos;s traffic.</source>
        <translation>系統未對該應用程式的流量採用此優先順序。</translation>
    </message>
    <message>
        <source>Velquor could not save its settings: the priority holds until it ends.</source>
        <translation>Velquor 無法儲存其設定：此優先順序在其結束前有效。</translation>
    </message>
    <message>
        <source>Not measured: ping spikes are looked for only in smart mode.</source>
        <translation>未測量：僅在智慧模式下偵測延遲尖峰。</translation>
    </message>
    <message>
        <source>Not measured: no game is routed now.</source>
        <translation>未測量：目前沒有正在加速的遊戲。</translation>
    </message>
    <message>
        <source>Smart mode changed, but not saved</source>
        <translation>智慧模式已變更，但未儲存</translation>
    </message>
    <message>
        <source>Velquor could not save its settings: smart mode holds until it ends.</source>
        <translation>Velquor 無法儲存其設定：智慧模式在其關閉前維持有效。</translation>
    </message>
    <message>
        <source>Velquor could not save its settings: these limits hold until it ends.</source>
        <translation>Velquor 無法儲存其設定：這些限制在其關閉前有效。</translation>
    </message>
</context>
<context>
    <name>TrafficShaperModel</name>
    <message>
        <source>Windows Process</source>
        <translation>Windows 處理程序</translation>
    </message>
    <message>
        <source>System processes</source>
        <translation>系統處理程序</translation>
    </message>
    <message>
        <source>Traffic Shaper is not running: the priority cannot be changed now.</source>
        <translation>Traffic Shaper 未執行：現在無法變更優先順序。</translation>
    </message>
    <message>
        <source>Velquor could not save its settings: the priorities come back at its next start.</source>
        <translation>Velquor 無法儲存其設定：這些優先順序將在下次啟動時恢復。</translation>
    </message>
</context>
<context>
    <name>TurnOffButton</name>
    <message>
        <source>Turn off</source>
        <translation>關閉</translation>
    </message>
</context>
<context>
    <name>TwoFactorAuthRect</name>
    <message>
        <source>A code has been sent.</source>
        <translation>驗證碼已傳送。</translation>
    </message>
    <message>
        <source>The verification code entered is incorrect. Please try again.</source>
        <translation>輸入的驗證碼不正確。請再試一次。</translation>
    </message>
    <message>
        <source>The verification code is invalid or has expired. Please try again.</source>
        <translation>驗證碼無效或已過期。請再試一次。</translation>
    </message>
    <message>
        <source>Something went wrong. Please try again.</source>
        <translation>發生錯誤，請再試一次。</translation>
    </message>
    <message>
        <source>A new code has been sent.</source>
        <translation>新的驗證碼已傳送。</translation>
    </message>
    <message>
        <source>Please wait before requesting another code.</source>
        <translation>請稍候再重新索取驗證碼。</translation>
    </message>
    <message>
        <source>Failed to resend the code. Please try again.</source>
        <translation>驗證碼重新傳送失敗，請再試一次。</translation>
    </message>
    <message>
        <source>Something went wrong. Please try again. (Error: 2FA-RESEND-CHL-EXP)</source>
        <translation>發生錯誤，請再試一次。（錯誤：2FA-RESEND-CHL-EXP）</translation>
    </message>
    <message>
        <source>Something went wrong. Please try again. (Error: 2FA-RESEND-UNK)</source>
        <translation>發生錯誤，請再試一次。（錯誤：2FA-RESEND-UNK）</translation>
    </message>
    <message>
        <source>Verify it&apos;s you</source>
        <translation>驗證你的身分</translation>
    </message>
    <message>
        <source>Please enter the 6-digit code sent to your email (%1)</source>
        <translation>請輸入傳送到你電子郵件（%1）的 6 位數驗證碼</translation>
    </message>
    <message>
        <source>Resend code (%1s)</source>
        <translation>重新傳送驗證碼（%1 秒）</translation>
    </message>
    <message>
        <source>Resend code</source>
        <translation>重新傳送驗證碼</translation>
    </message>
    <message>
        <source>Verifying code...</source>
        <translation>正在驗證……</translation>
    </message>
    <message>
        <source>Submit</source>
        <translation>送出</translation>
    </message>
    <message>
        <source>Please fill out all fields.</source>
        <translation>請填寫所有欄位。</translation>
    </message>
    <message>
        <source>Don&apos;t have access to this email? &lt;font color=&apos;#EBECED&apos;&gt;&lt;a href=&apos;support&apos; style=&apos;text-decoration: underline; color: #EBECED;&apos;&gt; Talk with our Support&lt;/a&gt;&lt;/font&gt;</source>
        <translation>無法存取此電子郵件？&lt;font color=&apos;#EBECED&apos;&gt;&lt;a href=&apos;support&apos; style=&apos;text-decoration: underline; color: #EBECED;&apos;&gt;聯絡客服&lt;/a&gt;&lt;/font&gt;</translation>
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
        <translation>極佳</translation>
    </message>
    <message>
        <source>Stable</source>
        <translation>穩定</translation>
    </message>
    <message>
        <source>Unstable</source>
        <translation>不穩定</translation>
    </message>
    <message>
        <source>Critical</source>
        <translation>嚴重</translation>
    </message>
</context>
<context>
    <name>VQPrimaryButton</name>
    <message>
        <source>Processing</source>
        <translation>處理中</translation>
    </message>
</context>
<context>
    <name>VQRamCleanerListener</name>
    <message>
        <source>Something went wrong!</source>
        <translation>發生錯誤！</translation>
    </message>
    <message>
        <source>Automatic cleanup couldn’t be completed.</source>
        <translation>自動清理未能完成。</translation>
    </message>
    <message>
        <source>Run now</source>
        <translation>立即執行</translation>
    </message>
    <message>
        <source>%1 MB of RAM is now free.</source>
        <translation>已釋放 %1 MB 記憶體。</translation>
    </message>
    <message>
        <source>Automatic cleanup just ran!</source>
        <translation>剛剛完成了一次自動清理！</translation>
    </message>
    <message>
        <source>Automatic cleanup completed!</source>
        <translation>自動清理完成！</translation>
    </message>
    <message>
        <source>Automatic cleanup couldn’t be completed: %1</source>
        <translation>自動清理未能完成：%1</translation>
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
        <translation>推薦</translation>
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
        <translation>未為其選擇字母或數字鍵</translation>
    </message>
</context>
<context>
    <name>WarningRoute</name>
    <message>
        <source>We don&apos;t recommend using only one route unless you have limited bandwidth. &lt;b&gt; Your game experience may suffer &lt;/b&gt;</source>
        <translation>除非頻寬有限，否則不建議只使用一條路線。&lt;b&gt;你的遊戲體驗可能會受影響&lt;/b&gt;</translation>
    </message>
</context>
<context>
    <name>WinpkFilterThread</name>
    <message>
        <source>Error</source>
        <translation>錯誤</translation>
    </message>
</context>
<context>
    <name>ZodAvevaController</name>
    <message>
        <source>GNOME&apos;s keyboard settings (org.gnome.desktop.peripherals.keyboard, of gsettings-desktop-schemas), where this desktop keeps its key repeat, are not installed here.</source>
        <translation>此桌面儲存按鍵重複的 GNOME 鍵盤設定（org.gnome.desktop.peripherals.keyboard，屬於 gsettings-desktop-schemas）未在此處安裝。</translation>
    </message>
    <message>
        <source>This Wayland desktop keeps its key repeat neither in GNOME&apos;s settings nor in KDE&apos;s, where a program could change it: set the keyboard&apos;s repeat delay and rate in the desktop&apos;s own settings.</source>
        <translation>此 Wayland 桌面既不在 GNOME 的設定中、也不在 KDE 的設定中儲存按鍵重複（程式只能在那裡變更）：請在桌面本身的設定中設定鍵盤的重複延遲與速率。</translation>
    </message>
    <message>
        <source>Looking for the system&apos;s prefetch service…</source>
        <translation>正在尋找系統的預先載入服務…</translation>
    </message>
    <message>
        <source>No prefetch service runs here: Debian&apos;s preload daemon (preload.service), which this switch would stop, is not installed.</source>
        <translation>此處沒有執行預先載入服務：此開關會停止的 Debian preload 常駐程式（preload.service）未安裝。</translation>
    </message>
    <message>
        <source>The desktop&apos;s file indexer was not switched off by this program, so it is left as it is: switch it on in the desktop&apos;s own settings.</source>
        <translation>桌面的檔案索引器並非由本程式關閉，因此保持原樣：請在桌面本身的設定中開啟它。</translation>
    </message>
    <message>
        <source>Looking for the desktop&apos;s file indexer…</source>
        <translation>正在尋找桌面的檔案索引器…</translation>
    </message>
    <message>
        <source>No file indexer runs here: the desktop&apos;s indexer is switched off or not started, and this program leaves it as it is.</source>
        <translation>此處沒有執行任何檔案索引器：桌面的索引器已關閉或未啟動，本程式保持原樣。</translation>
    </message>
    <message>
        <source>No file indexer runs here: neither GNOME&apos;s (the Tracker miner, tracker-miner-fs) nor KDE&apos;s (Baloo) is installed.</source>
        <translation>此處沒有執行任何檔案索引器：既未安裝 GNOME 的（Tracker miner，tracker-miner-fs），也未安裝 KDE 的（Baloo）。</translation>
    </message>
    <message>
        <source>This system has no file indexing service that this program can switch.</source>
        <translation>此系統沒有本程式可以切換的檔案索引服務。</translation>
    </message>
    <message>
        <source>Energy Efficient Ethernet (EEE) reduces power consumption during periods of low data activity, but leads to performance impact. But to disable EEE now, network adapters must be restarted and Internet-connections must be interrupted.</source>
        <translation>節能乙太網路（EEE）會在資料傳輸較少時降低耗電，但會影響效能。不過，要立即停用 EEE，必須重新啟動網路介面卡，並中斷網路連線。</translation>
    </message>
    <message>
        <source>Disable EEE and restart network adapters now?</source>
        <translation>要停用 EEE 並立即重新啟動網路介面卡嗎？</translation>
    </message>
    <message>
        <source>The settings of %1 were not found. Start the game once, then switch the booster on again.</source>
        <translation>找不到 %1 的設定。請先啟動一次遊戲，然後重新開啟加速。</translation>
    </message>
    <message>
        <source>The settings file of %1 could not be read and was left as it is.</source>
        <translation>無法讀取 %1 的設定檔，已保持原樣。</translation>
    </message>
    <message>
        <source>The settings file of %1 could not be read, so its values were not put back: the file and its backup were left as they are.</source>
        <translation>無法讀取 %1 的設定檔，因此未還原其數值：該檔案及其備份均保持原樣。</translation>
    </message>
    <message>
        <source>Unreal Engine Booster</source>
        <translation>Unreal Engine 加速</translation>
    </message>
    <message>
        <source>Password needed</source>
        <translation>需要密碼</translation>
    </message>
    <message>
        <source>None of this computer&apos;s network adapters has Energy-Efficient Ethernet.</source>
        <translation>這台電腦的網路介面卡都不支援節能乙太網路（EEE）。</translation>
    </message>
    <message>
        <source>Looking for a graphics card that can be tuned…</source>
        <translation>正在尋找可調整的顯示卡…</translation>
    </message>
    <message>
        <source>No graphics card here can be tuned: neither an NVIDIA card with its driver&apos;s management library (libnvidia-ml.so.1) nor a card of AMD&apos;s amdgpu driver was found.</source>
        <translation>這裡沒有可調整的顯示卡：既未找到具有驅動程式管理程式庫（libnvidia-ml.so.1）的 NVIDIA 顯示卡，也未找到使用 AMD amdgpu 驅動程式的顯示卡。</translation>
    </message>
    <message>
        <source>The graphics card&apos;s gaming profile was not applied.</source>
        <translation>未套用顯示卡的遊戲設定檔。</translation>
    </message>
    <message>
        <source>The graphics card&apos;s driver defaults were not restored.</source>
        <translation>未還原顯示卡驅動程式的預設值。</translation>
    </message>
    <message>
        <source>Asking the system&apos;s power profiles daemon for its profiles…</source>
        <translation>正在向系統的電源設定檔常駐程式查詢其設定檔…</translation>
    </message>
    <message>
        <source>There is no system message bus here to reach the power profiles daemon (power-profiles-daemon) through.</source>
        <translation>此處沒有可用來連到電源設定檔常駐程式（power-profiles-daemon）的系統訊息匯流排。</translation>
    </message>
    <message>
        <source>The power profiles daemon (power-profiles-daemon), which switches this system&apos;s power profiles, is not running: install it, or start it with &quot;systemctl start power-profiles-daemon&quot;.</source>
        <translation>負責切換本系統電源設定檔的電源設定檔常駐程式（power-profiles-daemon）未在執行：請安裝它，或用 &quot;systemctl start power-profiles-daemon&quot; 啟動它。</translation>
    </message>
    <message>
        <source>This computer offers no performance power profile: the power profiles daemon lists only %1.</source>
        <translation>此電腦沒有效能電源設定檔：電源設定檔常駐程式只列出了 %1。</translation>
    </message>
    <message>
        <source>This system records no games in the background: there is no game capture to switch off.</source>
        <translation>本系統不會在背景錄製遊戲：沒有可關閉的遊戲擷取。</translation>
    </message>
    <message>
        <source>This system&apos;s kernel parks no processor cores: every core that is online takes work.</source>
        <translation>本系統的核心不會停用處理器核心：每個上線的核心都會承擔工作。</translation>
    </message>
    <message>
        <source>This system keeps no performance counters running in the background: its kernel counts only for a program that asks.</source>
        <translation>本系統不會在背景執行效能計數器：其核心只為提出要求的程式計數。</translation>
    </message>
    <message>
        <source>This system&apos;s file systems write a file&apos;s last access time at most once a day already (relatime); leaving it out altogether (noatime) is a mount option in the administrator&apos;s /etc/fstab.</source>
        <translation>本系統的檔案系統本來就每天最多寫入一次檔案的上次存取時間（relatime）；完全不寫（noatime）是管理員在 /etc/fstab 中設定的掛載選項。</translation>
    </message>
    <message>
        <source>This system has no prefetch service: its kernel keeps recently used files in memory by itself and gives that memory to the programs that need it.</source>
        <translation>本系統沒有預先擷取服務：其核心會自行把最近用過的檔案保留在記憶體中，並把這部分記憶體讓給需要它的程式。</translation>
    </message>
    <message>
        <source>There is no X display here whose keyboard repeat could be changed.</source>
        <translation>此處沒有可以變更鍵盤重複設定的 X 顯示。</translation>
    </message>
    <message>
        <source>This X display has no keyboard extension (XKB) to change the keyboard repeat with.</source>
        <translation>此 X 顯示沒有可用來變更鍵盤重複設定的鍵盤擴充功能（XKB）。</translation>
    </message>
    <message>
        <source>Ultimate performance mode was on when Velquor last ran, and the system did not hold the performance power profile again at this start.</source>
        <translation>上次執行 Velquor 時已開啟極致效能模式，但本次啟動時系統未再次保持效能電源設定檔。</translation>
    </message>
    <message>
        <source>The reason: %1.</source>
        <translation>原因：%1。</translation>
    </message>
</context>
</TS>
