<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="en_US">
<context>
    <name>AboutVelquor</name>
    <message>
        <source>Apps added in the Last Month</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Total apps Supported</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Total Connections This Week</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Number of Servers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About Velquor</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AddAppDrawer</name>
    <message>
        <source>Allow list updated!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 %2 added in allow list.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>App</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Apps</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Already in the allow list</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This app is already in the allow list.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>These apps are already in the allow list.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add app</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keep your essential apps untouched</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Running process</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Browse file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose from active processes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Search</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select an .exe file or drag &amp; drop it here</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select a program file or drag &amp; drop it here</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select a program file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add to allow list</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not a program</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Only .exe files can be added to the allow list.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Only program files can be added to the allow list.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Allow list not updated</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AdvancedConfigurationPopUp</name>
    <message>
        <source>Use local routes first</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Velquor will give preference to routes from your location</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Prefer IPv6 routes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Velquor will give preference to IPv6 routes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Download from Velquor CDN</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use specific game server</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Routes through bridges</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TCP Routes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>UDP Routes</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AmazonServersListModel</name>
    <message>
        <source>US East 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NA</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>N. Virginia / us-east-1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>US East 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ohio / us-east-2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>US West 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>N. California / us-west-1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>US West 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Oregon / us-west-2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Canada</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Central / ca-central-1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Canada West</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calgary / ca-west-1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mexico</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Central / mx-central-1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>GovCloud East</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>US-East / us-gov-east-1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>GovCloud West</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>US-West / us-gov-west-1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Europe Central 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>EU</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Frankfurt / eu-central-1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Europe Central 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zurich / eu-central-2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Europe North</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stockholm / eu-north-1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Europe South 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Milan / eu-south-1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Europe South 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Spain / eu-south-2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Europe West 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ireland / eu-west-1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Europe West 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>London / eu-west-2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Europe West 3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paris / eu-west-3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>South America</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SA</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Africa</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AF</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cape Town / af-south-1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Israel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tel Aviv / il-central-1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Middle East Central</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>UAE / me-central-1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Middle East South</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bahrain / me-south-1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Asia Pacific E 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hong Kong / ap-east-1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Asia Pacific E 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Taipei / ap-east-2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Asia Pacific NE 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tokyo / ap-northeast-1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Asia Pacific NE 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Seoul / ap-northeast-2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Asia Pacific NE 3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Osaka / ap-northeast-3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Asia Pacific S 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mumbai / ap-south-1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Asia Pacific S 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hyderabad / ap-south-2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Asia Pacific SE 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Singapore / ap-southeast-1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Asia Pacific SE 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sydney / ap-southeast-2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Asia Pacific SE 3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Jakarta / ap-southeast-3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Asia Pacific SE 4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Melbourne / ap-southeast-4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Asia Pacific SE 5</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Malaysia / ap-southeast-5</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Asia Pacific SE 6</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New Zealand / ap-southeast-6</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Asia Pacific SE 7</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Thailand / ap-southeast-7</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AnimationFallingIcons</name>
    <message>
        <source>Launch any application and enjoy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>When you start any of your optimized apps, you’ll see their data here</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AppController</name>
    <message>
        <source>no file was chosen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No web browser was found to open the page with. Open this address in a browser by hand:

%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Velquor could not save its settings, so the language stays as it was.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No survey service is available in this session.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AppUpdater</name>
    <message>
        <source>The update folder &quot;%1&quot; cannot be made</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Update failed</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AppsRegistry</name>
    <message>
        <source>Apps registry error</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>BandwidthDrawer</name>
    <message>
        <source>Bandwidth not saved</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The bandwidth could not be stored. Check the values and try again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ok, start test</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>View results</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Apply</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Get ready to test your connection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>During the test, your internet may experience temporary instability.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>For more accurate results, pause downloads and avoid using other devices on the network.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This test helps us define the best bandwidth to optimize your connection.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Test completed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Testing your connection...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This is the detected bandwidth for your connection.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please wait while we measure the maximum bandwidth of your connection.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Download</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Upload</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Test failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>It could be a network issue or a temporary error.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Retry</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Primary network</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do you want to set it manually?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inaccurate data?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The test failed. You can manually set your download and upload to continue.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You can manually set the download and upload bandwidth for your connection.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Download (Mbps)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Upload (Mbps)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do not enter values higher than your real bandwidth. This may negatively affect prioritization.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>BandwidthMonitorCard</name>
    <message>
        <source>Based on speed test on %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Manually set on %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bandwidth monitor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Run speed test</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 Mbps</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>BannerCarousel</name>
    <message>
        <source>Start the tour</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Analyze my network</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>For you</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your first optimized match starts here</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Find what slows your connection down</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CardServerSelection</name>
    <message>
        <source>Recommended</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not Available</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This Game does not have automatic server selection.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This Game does not have manual server selection.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This Game does not have community server selection.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This Game does not have this server selection.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CardsConnectionDelegate</name>
    <message>
        <source>Automatic</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Manual</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Community Server</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose another server</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not routed now</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ClientCore</name>
    <message>
        <source>Velquor %1 is available</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Install it through your system&apos;s software updates.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restart needed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please restart the system to use the NDIS driver</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restart</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Proxy error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No packet redirection methods available</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Starting Proxy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stopping Proxy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Closing Velquor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your password has expired. Please log in again and change it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Changing Packet Redirection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>to %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Velquor driver is not installed or failed to load. Please reboot your machine and reinstall Velquor, if the error persists, contact our support.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Games cannot be routed: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Proxy is inactive</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Seems that a Firewall is blocking Velquor driver. The packet redirection method will be changed in an attempt to solve the problem.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Firewall blocked Velquor.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please disable Firewall or add Velquor to exceptions. If error persist contact our support.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Proxy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A bad driver version was detected. Please reinstall Velquor, and if the problem persists, contact our support.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Turn off Velquor optimization</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All active connections will be stopped. You won’t be able to optimize any applications until the toggle is turned back on.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yes, turn off</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do you want to continue?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Running: %1 (%2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Password needed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Games are not routed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Games are routed again</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Velquor will then close.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Velquor is signing out.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Velquor has not finished starting yet.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No event service is available.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ComboboxRoutes</name>
    <message>
        <source>TCP Protocol</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>UDP Protocol</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The connection-oriented protocol provides reliable communication with many features.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connectionless real-time transport protocol offers faster communication process but poor reliability.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CommunityServerCard</name>
    <message>
        <source>Official website</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Optimize server</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Configure</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CommunityServers</name>
    <message>
        <source>All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Adventure</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Arcade</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ARPG</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Battle Royale</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Card</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Co-Op</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FPS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fight</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hack and Slash</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Horror</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MMORPG</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Moba</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Racing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RPG</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RTS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sandbox</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shooter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Simulation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Soulslike</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sport</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Strategy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Survivor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tower Defense</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TCG</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TPS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Turn</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>VR</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Community Servers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Want your server here?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Explore and play</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Play on the best community servers with free Velquor optimization, ensuring better network performance for private games.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Search</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Filter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Done</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Newest</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Favorites</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A-Z</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Z-A</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No results</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nothing matched your search or filters.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Explore other options. &lt;a href=&quot;#&quot;&gt;View all games&lt;/a&gt;</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ComputerRestart</name>
    <message>
        <source>This system offers no way to restart it from here.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There is no system message bus here to reach the login manager (systemd-logind), which restarts the computer.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The login manager (systemd-logind), which restarts the computer, is not running.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The system did not authorise the restart.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The system wants an administrator&apos;s password for the restart, and no authentication agent runs to ask for it: restart the computer from the desktop&apos;s menu.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The system did not answer in time; the computer was not restarted.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The system answered: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not restart computer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restarting the computer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The system may ask for an administrator&apos;s password first.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ConnectionBar</name>
    <message>
        <source>Connections</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Go to Connections</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Games are not routed now</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ConnectionDetails</name>
    <message>
        <source>%1 ms</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 connection details</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>General status</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Velquor server</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Game server</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Duration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Protocol / Port</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ping</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Last ping</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Average ping</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Higher ping</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lower ping</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Data connection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bytes sent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bytes received</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Jitter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Packet loss</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ping chart</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Route details</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ConnectionHealthCard</name>
    <message>
        <source>Connection health</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connection health status</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1. Stable – Good connection with minor variations
2. Unstable – Noticeable fluctuations, may affect gameplay
</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ConnectionPage</name>
    <message>
        <source>Connections</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tutorial</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ALL SET,</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ENJOY!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You configured your first application!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Now, all you need is to open the game and enjoy the full experience of Velquor.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add another game</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enjoy now</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Routes applied successfully!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start the game and enjoy a stable connection.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Games are not routed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Routes saved, but games are not routed now</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ConnectionsClosed</name>
    <message>
        <source>%1 ms</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Multi internet enabled</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Multi internet inactive</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>We are using more than one connection simultaneously to optimize your applications, preventing interruptions in your sessions.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Needs attention. Only one interface with active service; Multi internet is currently inactive. You need 2+ interfaces.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connection details</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Application</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Velquor Server</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Game Server</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Protocol</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Received</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ping</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Details</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ConnectionsEmptyState</name>
    <message>
        <source>No apps configured</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add an app to configure an optimized route, improving stability and ping.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Need help? Run &lt;a href=&quot;#&quot;&gt; Quick Setup &lt;/a&gt;</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ConnectionsModel</name>
    <message>
        <source>Unknown</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ContinentSelection</name>
    <message>
        <source>Where do you want to check the ping?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select which game and server to analyze. Uncheck any you don&apos;t need, or keep all selected to check all available servers.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Continue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 available server regions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change game</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Server region</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Server locations</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ping measurement unavailable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>It could be a server issue or a temporary error. Please try again later.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CustomComboboxPingChart</name>
    <message>
        <source>1 min</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>5 min</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>15 min</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>30 min</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CustomLegend</name>
    <message>
        <source>Actual ping</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DNSOptimizerTab</name>
    <message>
        <source>This DNS entry refers to the local/Windows DNS and may be cached, so its response time cannot be reliably measured.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Good</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fair</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Poor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unresponsive</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not measured</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 ms</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Default Windows DNS applied!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your DNS settings have been reset to the Windows default.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Refreshing DNS list...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Testing all DNS servers and updating their ranks.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fastest DNS applied!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your connection is now using the fastest DNS server available.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DNS applied!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your connection is now using the selected DNS server.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Something went wrong!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unable to apply the DNS server. Please try again or contact support.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DNS applied to some adapters only</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 kept their DNS servers. You can reset them to the Windows default.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rank DNS servers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DNS response time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>An efficient DNS speeds up address resolution, leading to faster and more stable connections.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>≤ 50 ms</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>51–100 ms</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>101–200 ms</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&gt; 200 ms or no reply</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Updated at %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Run test again</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Update DNS analyses</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset Windows default</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Testing DNS servers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This will only take a few seconds...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unable to complete the DNS test.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Something interrupted the automatic analysis.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;a href=&apos;#&apos;&gt;Try again&lt;/a&gt; or come back later.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DNS Optimizer is not supported on IPv6-only networks</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connect or configure your network to use IPv4 to enable it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Current</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fastest</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Avg. response</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose fastest</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This DNS entry refers to the system&apos;s own DNS and may be cached, so its response time cannot be reliably measured.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>System</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Default system DNS applied!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your DNS settings have been reset to the system default.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 kept their DNS servers. You can reset them to the system default.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset system default</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DNS Optimizer is not available on this system</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Changing the DNS servers here needs systemd-resolved, which is not running. Start it, or use your network settings.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Changing the DNS servers… Your system may ask for an administrator&apos;s password.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reading the DNS settings of your network adapters…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This computer is offline</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connect it to a network to use the DNS Optimizer.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DiagnosticInterface</name>
    <message>
        <source>Gateway: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot find gateway: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DiagnosticServer</name>
    <message>
        <source>Monitoring started</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Monitoring stopped</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Spike detected (%1 ms)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DiagnosticTest</name>
    <message>
        <source>DNS resolution timed out</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Host %1 lookup failed: %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Diagnostics</name>
    <message>
        <source>Real-time monitoring</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scanner</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ping for games</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tools</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Network Analyzer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export result</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DiagnosticsController</name>
    <message>
        <source>Velquor could not save its settings, so the change was not applied.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Diagram</name>
    <message>
        <source>Auto</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Destination</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DiagramPage</name>
    <message>
        <source>Diagram updated successfully.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Diagram updated failed. Try again</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Game route diagram</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Refresh diagram</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Multi internet inactive</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Multi internet enabled</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Needs attention. Only one interface with active service; Multi internet is currently inactive. You need 2+ interfaces.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>We are using more than one connection simultaneously to optimize your applications, preventing interruptions in your sessions.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Estimated ping (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Estimated ping</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 ms</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DialogQueue</name>
    <message>
        <source>Traffic Shaper disabled</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>We detected that the “Dr.Web” software is installed on your system.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>It causes conflicts with Traffic Shaper, so this feature has been automatically disabled to avoid connection issues. Please uninstall “Dr.Web” to continue using Traffic Shaper.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Got it</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Conflict with WinDivert detected!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You are currently using a software that uses &quot;WinDivert&quot; driver. This can potentially disrupt all your connections.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please disable other software like &quot;GoodbyeDPI&quot; to continue using Velquor in WFP mode. You can also switch to the Legacy NDIS mode, but some Velquor features will not be available.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Switch to NDIS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connection rules have been updated</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>We have updated our network regions for Asia and Oceania.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>With the introduction of Oceania existing rules might need to be updated. You currently have connection rules using Asia, do you wish to change it?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change to Oceania</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keep Asia</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DnsOptimizer</name>
    <message>
        <source>The system refused to change the DNS servers: the change needs an administrator&apos;s authorisation, which was not given.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Changing the DNS servers needs an administrator&apos;s password, and nothing on this system could ask for it: no authentication agent of the desktop runs.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The system did not answer in time: the administrator&apos;s password was not given.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nothing on this system changes the DNS servers: systemd-resolved does not run.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The network adapters in use could not be determined, so the DNS servers they use are not known.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The system did not tell the DNS servers of the network adapters in time: systemd-resolved did not answer.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The system could not tell the DNS servers of some network adapters.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Another change of the DNS servers is under way: wait for it to end.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The adapters&apos; settings are still being read: try again in a moment.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No network adapter is connected to an IPv4 network.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This DNS server is not in the list any more: run the test again.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DnsTest</name>
    <message>
        <source>Cannot determine the system DNS servers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Local Network</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Local DNS server</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DNS resolution is not working, check your DNS configuration</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DynamicCarousel</name>
    <message>
        <source>Play</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Error</name>
    <message>
        <source>An error occurred while loading</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Try again</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>EthtoolAdapterEee</name>
    <message>
        <source>The driver of %1 did not switch Energy-Efficient Ethernet: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Switching Energy-Efficient Ethernet of %1 needs administrator rights (CAP_NET_ADMIN)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Energy-Efficient Ethernet of %1 was not switched</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Exceptions</name>
    <message>
        <source>Add exception</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose apps to bypass speed limits</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add App.exe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No exceptions added</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add apps to bypass speed restrictions. Data will appear.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unrestricted downloads?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add App</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Application</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Local</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear Exceptions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure you want to clear all exceptions?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FTUE</name>
    <message>
        <source>the app</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restart tutorial</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Back</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exit tutorial</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>If you exit now, your progress won’t be saved.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do you want to continue?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Continue tutorial</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yes, Exit tutorial</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FTUEStartModal</name>
    <message>
        <source>Learn how to set up a game.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This is a route configuration simulation. After completing the tutorial, follow the instructions to set up your game.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Skip tutorial</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FTUESteps</name>
    <message>
        <source>Choose the game or app to optimize</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use the search to quickly find the application you want to optimize.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select a region or server for %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click here to open the selection of servers.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You will have the opportunity to choose between Automatic, Manual or Community if available.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Route type selection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Automatic:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> dynamically selects the best route for your connection.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Manual:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> lets you choose the server yourself.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Community:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> lets you connect through a community server.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Available route types depend on the selected app.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>If an option is unavailable or not displayed, it means that route type isn&apos;t supported for this app.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose how to connect</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Choose &quot;All regions&quot; when available for the best results, or select your preferred region.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> First choose your region, then select the Velquor server you prefer.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Choose a community server from one of our partners to optimize and play.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>For best results, choose the destination server for your game (and not necessarily the one closest to your home) with the lowest latency available.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Advanced options</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Redirect login:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> When you turn this on, Velquor sends your login through our servers. Note: Not every game has this option available.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Re-optimize:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> This refreshes your game routes, but you might lose connection for a moment.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Advanced settings:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Here you can tweak more options for your connection, like prioritizing local routes.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use these features only if you’re familiar with network settings or if you’re having trouble connecting to the game lobby.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ready to optimize</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Now click &quot;Apply routes&quot; to optimize your connection.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FileDownloader</name>
    <message>
        <source>File &quot;%1&quot; cannot be written: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Network error %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FlowFilterPath</name>
    <message>
        <source>%1 Velquor is taking a new helper up.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A new helper has taken over: the routed games&apos; flows go through the bridges again, except a TCP connection a game opened while no helper ran, which stays direct until the game connects again.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FullscreenMessageModal</name>
    <message>
        <source>This message its no longer available.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>We couldn&apos;t load this message right now.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Oops, something went wrong...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>GamePage</name>
    <message>
        <source>Choose a region or server</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Routes could not be applied</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Routes applied successfully!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start the game and enjoy a stable connection.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Settings reset successfully.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Routes disabled successfully.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Apply routes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose a region or server first.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Server</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose the continent or region closest to the game server for best performance.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show connection and hardware performance data</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Activate the Game overlay to display real-time ping and hardware performance stats directly on your screen while gaming. Keep track of your connection speed and system usage without leaving the game.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paused</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disables the optimization setting. May cause disconnection.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Server unavailable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Community</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose another server</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Feel free to check out these options later. Click next to proceed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Redirect login</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Re-optimize</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Advanced settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Re-optimize all routes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do you really want to optimize all routes again? This action may take a few seconds.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yes, re-optimize</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Looks like this selected server is taking a break.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pick another one to keep gaming smooth.? &lt;a href=&quot;#&quot;&gt; Change server &lt;/a&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No game route yet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select route to improve gameplay. Diagram will appear.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Need guidance? &lt;a href=&quot;#&quot;&gt; Tutorial &lt;/a&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Activate in-game overlay</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>To enable this feature, we will need to change some settings for you.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This can include:&lt;br&gt; • Turning on &quot;Hardware data monitoring&quot; in &lt;i&gt;General Settings&lt;/i&gt;; and/or&lt;br&gt; • Turn off the &quot;Turn off Windows Performance Counters&quot; setting in &lt;i&gt;System Tweaks&lt;/i&gt;.&lt;br&gt;&lt;br&gt; Otherwise the overlay won&apos;t work.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restart PC to apply changes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Apply changes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Overlay enabled!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open the game and view the data.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset app settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This will reset the route settings for this application, clearing any applied routes and advanced configurations.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do you want to continue? </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yes, reset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Successfully optimized routes.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Routes cannot be measured</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No route found</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No relay reaches this game&apos;s server right now. Try again later or choose another region.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This can include:&lt;br&gt; • Turning on &quot;Hardware data monitoring&quot; in &lt;i&gt;General Settings&lt;/i&gt;; and/or&lt;br&gt; • Turn off the &quot;Turn off performance counters&quot; setting in &lt;i&gt;System Tweaks&lt;/i&gt;.&lt;br&gt;&lt;br&gt; Otherwise the overlay won&apos;t work.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This turns on &quot;Hardware data monitoring&quot; in &lt;i&gt;General Settings&lt;/i&gt;.&lt;br&gt;&lt;br&gt; Otherwise the overlay won&apos;t work.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Measuring routes…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The routes of your choice are being measured: the game is routed once one is found.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Re-optimizing…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Routes saved, but games are not routed now</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Overlay not enabled</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Velquor&apos;s settings could not be written: the hardware data monitoring stays off.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Routes not re-optimized</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Settings reset until Velquor ends</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Routes disabled until Velquor ends</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>GamePageController</name>
    <message>
        <source>Auto</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IPv6 route</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IPv4 route</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This system does not let Velquor send pings (ICMP echo requests), and the service&apos;s ping rule allows no other kind, so no route to the server can be measured. Allow your user to send pings (net.ipv4.ping_group_range), or choose TCP or UDP pings in the settings.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The game&apos;s page was closed before its routes were measured.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Another game was opened before this one&apos;s routes were measured.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The game&apos;s routing was switched on meanwhile.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The game&apos;s routing was switched off meanwhile.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The game&apos;s route choice was changed meanwhile.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No relay reaches the game&apos;s server right now.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Apply was called off.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No game is open on this page.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The community server you chose is no longer offered for this game.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The region you chose is not offered for this game.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Automatic routes by continent are not offered for this game.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Automatic routes over the whole world are not offered for this game.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The server you chose is not offered for this game: choose a server again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The routes could not be measured.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No measurement of the routes could start: the game&apos;s servers are not known yet.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The game could not be switched on with this choice: no relay reaches its server now. The game keeps its previous choice.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The game could not be switched on with this choice. The game keeps its previous choice.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Velquor could not save its settings, so this game&apos;s stored route settings come back at its next start.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Velquor could not save its settings, so the game is not routed at its next start.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Velquor could not save its settings, so the game is routed again at its next start.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No relay of the routes shown answered their pings.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>GamePageNetworkInterfacesModel</name>
    <message>
        <source>All</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>GameRequestController</name>
    <message>
        <source>Velquor sees the running games and apps only while it is switched on. Switch it on, then open this form again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The running games and apps could not be listed.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>GameTile</name>
    <message>
        <source>Disable %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Configure</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>GamesLibrary</name>
    <message>
        <source>Library</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Request game</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Search</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No results</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>We could not find &quot;%1&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Did not find what you wanted? &lt;a href=&quot;#&quot;&gt; Request Game &lt;/a&gt;</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>GamesPingController</name>
    <message>
        <source>A ping test is already running: wait for its end.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This game has no servers to ping.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>None of this game&apos;s servers on the chosen continents can be pinged.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>None of this game&apos;s servers in the chosen regions can be pinged.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No network interface is up with an address to ping from.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>GamesRepeaterComponent</name>
    <message>
        <source>Library</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 results</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 result</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Search for a game</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No results</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>We could not find &quot;%1&quot;. The game may not be available for ping measurement right now.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ping measurement unavailable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>It could be a server issue or a temporary error. Please try again later.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All programs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Games</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Browser</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Voice</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Launcher</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Streaming</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Emulator</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>GaugeChart</name>
    <message>
        <source>%1 Mbps</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>- Mbps</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>GeneralSettings</name>
    <message>
        <source>Only a letter (A-Z) or a digit (0-9), alone or with Shift, Ctrl, Alt or Win, can be the shortcut.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restart required</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restart</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>After restarting, the NDIS driver will be activated.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Settings reset!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All settings have been reset to default.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>General Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restarting Proxy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset to default</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Language changed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Max. (1440 x 810)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Min. (1080 x 608)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Window Size changed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Application behavior</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Launch on Windows startup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Velquor starts automatically when you boot up
your PC.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Minimize to tray on close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Closing the window keeps Velquor running
in the background.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Low</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Medium</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>High</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ICMP</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TCP</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>UDP</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>UDP/TCP</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IPv4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IPv4/IPv6</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Optimization options</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Real-time optimization</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Monitors your network in real time and automatically
switches routes when a better path is detected.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Smart optimization</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ignores routes with low performance potential, focusing
only on those that can truly improve your connection.
This makes optimization faster and more efficient.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use dual routes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your connection gains an extra bridge along the way,
allowing you to reach your destination faster and reduce
ping, but this additional hop may increase the chance
of packet loss.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use dual routes enabled!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Configuration successfully enabled.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use dual routes disabled!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Configuration successfully disabled.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Optimization accuracy level</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Higher precision optimization checks more paths
to lock in the best route but can take a bit longer.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Optimization accuracy level set as %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Configuration successfully changed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Route analysis protocol</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Network protocol</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IP version for route analysis</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IP version</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Notifications</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Receive an alert when a connection starts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Get notified when an Velquor connection starts.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Receive server unavailable alerts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Get notified if your server goes down.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Advanced options</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hardware data monitoring</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show the PC performance on the home page
(CPU, GPU, RAM).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shortcut to restart all connections</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>When you press the shortcut, the connection
will quickly restart.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select a key</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Redirection method</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Defines how Velquor redirects and optimizes your
network data.

Automatic: Velquor chooses the most suitable method.

WFP: Current method compatible with all features.

NDIS: Legacy method compatible with systems that do not
support WFP. However, it does not support Multi internet
and Traffic Priority features.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NDIS (legacy)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>WFP</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Windows network settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Resets your system&apos;s network settings
to default.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset network settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset all settings to default</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure you want to reset all settings to default?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yes, reset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Apply shortcut to restart all connections</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure you want to create a shortcut to quickly restart all Velquor connections?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yes, apply</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shortcut applied!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A shortcut has been created to restart all Velquor connections.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset Windows network settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your internet connection will be temporarily restarted to apply these changes. </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do you want to continue?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset in progress...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>We&apos;ll notify you once the reset of your Windows network settings is completed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The NDIS is currently not installed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The NDIS is a legacy driver and doesn’t support some features.
We recommend the use of WFP, our modern driver.
Only install the NDIS if you’re having issues with WFP.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do you want to continue with the NDIS installation?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Installing NDIS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Install NDIS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Something went wrong!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unable to install the NDIS driver. Please try again or contact support.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restart your PC to apply the changes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>After restarting, the reset of your Windows network settings will be fully applied.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unable to reset Windows network settings. Please try again or contact support.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Installation successful!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You need to restart your PC to use the NDIS driver.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>We&apos;ll notify you once your network settings reset is completed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Launch when you log in</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Velquor starts automatically when you log in
to your desktop.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Defines how Velquor redirects and optimizes your
network data.

Automatic: Velquor chooses the most suitable method.

Process routing: Current method compatible with all features.

Packet capture: Legacy method for systems where process
routing is not available. However, it does not support Multi internet
and Traffic Priority features.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Packet capture (legacy)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Process routing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Network settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clears the DNS cache and restarts your
network connections.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Network settings reset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Packet capture is not available here</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Packet capture works below the network stack, through TAP devices and raw packet sockets. Opening them takes the CAP_NET_ADMIN and CAP_NET_RAW capabilities, which Velquor, running as your user, does not have.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Got it</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>To use it, make the TAP device first (ip tuntap add dev TAP mode tap), then start Velquor with --packet-divert TAP:WIRE as a user who has both capabilities; WIRE is an interface without addresses, such as one end of a veth pair. Process routing works without them.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The network settings were not reset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not every setting was reset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>These settings keep their values: %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>In this Wayland session the shortcut works only while an X11 window, such as most games, has the keyboard. While a native Wayland window has it, the shortcut does nothing.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No X server runs in this session to catch the shortcut: it does not work here.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shortcut not available</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No X server runs in this session to catch the shortcut.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>It works in X11 windows, such as most games, not in Wayland windows.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This setting cannot apply here: this desktop shows no system tray (no tray or status notifier host runs), so closing the window quits Velquor, after asking while games are routed.</source>
        <translation></translation>
    </message>
    <message>
        <source>Window size not saved</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Velquor&apos;s settings could not be written: the next start keeps the size stored before.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Optimization accuracy level not changed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Velquor&apos;s settings could not be written: the level stays as it was.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shortcut not applied</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The shortcut could not be set: %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The network settings were partly reset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Velquor could not save its settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>GeneralSettingsController</name>
    <message>
        <source>Beta - WFP driver is not available</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Legacy - NDIS driver is not available</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot change packet redirection method</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restart needed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please restart the system to use the NDIS driver</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restart</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HardwareInfoCard</name>
    <message>
        <source>%1%2MHz</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HealthMonitoringPanel</name>
    <message>
        <source>Latency</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 ms</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Packet loss</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Jitter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Spikes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connection health</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connection health status</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1. Stable – metrics are steady and within expected ranges.
2. Unstable – occasional spikes/variations; may affect gameplay.
3. Critical – very high latency/packet loss or frequent drops; severe impact.
4. Unknown – not enough data or internet service is down.
</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Help</name>
    <message>
        <source>Help Center</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Need help? Get support through the channels below.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FAQ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Common questions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chat</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Talk to support</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Discord</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Join the community</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disconnected?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scan with another device to get help.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HelpCenter</name>
    <message>
        <source>FAQ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Find answers to common questions and learn how to get the most out of Velquor.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chat</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Get the assistance you need from our dedicated support team.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Discord</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Join our Discord server for real-time support and assistance from our gaming community.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Help Center</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Go to</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HelperFlowControls</name>
    <message>
        <source>Velquor&apos;s helper is not running: the traffic classes are set again once it runs.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The helper could not set up traffic shaping: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The helper could not put a flow into its traffic class: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The helper could not set a traffic class: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HelperIpWatch</name>
    <message>
        <source>Velquor&apos;s helper (velquor-helper) has ended: they are watched again once a helper runs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the packets the helper relays cannot be read here</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>only a program with CAP_NET_RAW may read the packets of its connections here, and Velquor&apos;s helper (velquor-helper), which reads those of your own programs for it, is not installed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>only a program with CAP_NET_RAW may read the packets of its connections here, and Velquor&apos;s helper (velquor-helper), which reads those of your own programs for it, cannot be reached: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the helper that runs (velquor-helper) is of an older version that cannot watch them: restart it, or install Velquor&apos;s helper again</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>its answer carried no relay</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Velquor&apos;s helper (velquor-helper) could not watch them: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HelperLink</name>
    <message>
        <source>the helper&apos;s socket path %1 is too long</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>what listens at %1 is not the helper</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>enable the helper as a service (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>start the helper for your user as root, in a terminal of its own (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Routing games on Linux needs velquor-helper, which is not installed next to the program: reinstall Velquor.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Starting the helper needs polkit&apos;s pkexec (Debian package &quot;pkexec&quot;), or %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The runtime folder %1 is too long a path for the helper&apos;s socket: start Velquor with a shorter XDG_RUNTIME_DIR.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>pkexec could not be started: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Starting the helper needs polkit&apos;s daemon, which is not installed: install the Debian package &quot;polkitd&quot;, or %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The helper ended at once: %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The authorisation for the helper was refused (the password question was dismissed).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Starting the helper needs polkit&apos;s daemon (polkitd), which is not running: start it (systemctl start polkit), or %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Starting the helper needs polkit&apos;s daemon (polkitd), which is not running: start it with the system&apos;s message bus (dbus), or %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No polkit authentication agent could ask for the administrator&apos;s password: start your desktop&apos;s agent, start Velquor from a terminal (polkit asks there), or %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>polkit did not authorise this user to start the helper (wrong password, or no administrator&apos;s rights): ask an administrator to %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The helper ended at once (status %1): see the system log or the output of the terminal that started Velquor.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>in your desktop&apos;s password window</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>in your desktop&apos;s password window or, where none opens, in the terminal that started Velquor (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The helper&apos;s start was given up: the program ends.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The system asks for an administrator&apos;s password to start Velquor&apos;s helper (velquor-helper), %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The helper did not start in time: the system still waits for the administrator&apos;s password, %1. Answer it, then turn Velquor on again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The helper did not start in time.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The helper is not running at %1 (%2).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The helper running here serves another user.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Another Velquor of this user is already using the helper.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The helper did not answer: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This system has no usable cgroup v2 tree (mounted under /sys/fs/cgroup), which routing games needs.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The kernel&apos;s nftables could not be used (Debian package &quot;libnftables1&quot; and a kernel with nf_tables).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The kernel lacks TPROXY support for nftables (nft_tproxy), which routing games needs.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The policy route for diverted traffic could not be added.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The kernel refused transparent sockets (IP_TRANSPARENT).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The kernel&apos;s traffic control (HTB) could not be set up.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The kernel lacks IFB devices (module ifb), which limiting downloads needs.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No uplink interface (default route) was found to shape.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The kernel runs no socket programs for the helper: a game&apos;s sockets are steered once the game is found.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The kernel lacks process_madvise, which trimming other processes needs.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A facility of the system is missing.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The helper refused the request.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The helper is busy with another request of the same kind.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The helper was asked out of order.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The helper did not make what the request names.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The kernel refused: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The helper does not understand this program&apos;s request: reinstall Velquor.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The helper answered with an unknown status.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The helper did not answer in time: it may hang.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The wait for the helper was called off: the program ends.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The helper is not connected: it has ended, or was not started.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The helper running here serves only the programs of its own network namespace, and this Velquor runs in another one: start Velquor in the helper&apos;s namespace, or a helper in Velquor&apos;s.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The helper of this make run did not start: %1. %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The helper&apos;s start was called off.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The kernel&apos;s packet log for programs (nfnetlink_log) could not be used.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The process %1 is not one of yours: the helper acts only on the processes of the user it serves.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The process %1 has ended.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The process %1 is no game that Velquor routes: only a routed game is raised above normal priority.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No connection of yours has these ends: the helper acts only on your own connections.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No socket of yours has this address: the helper acts only on your own sockets.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No network interface with the index %1 is here: it may have gone.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The interface is no physical network adapter but a device that software made (a virtual Ethernet pair, a bridge, a tunnel): the helper changes only the machine&apos;s own adapters.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The adapter has no Energy-Efficient Ethernet.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The adapter&apos;s Energy-Efficient Ethernet was switched as often as the helper allows (%1 changes within %2 seconds), since each switch may renegotiate the link for every user of this computer: try again later.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>card%1 is no graphics card of the amdgpu driver.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The graphics card does not take this value: the helper writes only values within the card&apos;s own limits.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The system&apos;s prefetch service (Debian&apos;s preload daemon, preload.service) is not installed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The prefetch service was not switched off through Velquor&apos;s helper, so there is nothing to give back: it stays as it is.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The helper does this at most %1 times within %2 seconds, since it changes the computer for every user: try again later.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The helper keeps at most %1 of these at once.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The system&apos;s tool did not finish within %1 seconds, and the helper ended it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The helper says: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HelperRequests</name>
    <message>
        <source>%1, which Velquor does not have: its helper (velquor-helper) is not installed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, and Velquor&apos;s helper (velquor-helper) does not run: use this setting&apos;s own switch, which starts the helper (the system asks for an administrator&apos;s password).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, and the helper that runs (velquor-helper) is of an older version that cannot do it: restart it, or install Velquor&apos;s helper again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: Velquor&apos;s helper did not make the change: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Velquor&apos;s helper did not make the change</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HomePage</name>
    <message>
        <source>Hardware Information</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Go to General Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Latest added apps</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ISPModal</name>
    <message>
        <source>You have received a </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rare item!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>is with you on the game!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Claim</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open and find out</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>InboxItem</name>
    <message>
        <source>Read</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unread</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>InboxPopup</name>
    <message>
        <source>Inbox</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mark all as read</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Updating your messages...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You have no messages yet...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All of our communications will be displayed here</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>InterfacesPopup</name>
    <message>
        <source>Network priority set!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your connections have been prioritized as selected. Multi internet is active.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to set network priority!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set network priority order</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save changes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select a priority for each network.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Password needed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Network priority not set</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your networks keep their order.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not undone: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Part of the new order could not be undone.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LastSessionData</name>
    <message>
        <source>Lower ping</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Average ping</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Average jitter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Packet loss</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Last session data</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Duration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 ms</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No connections yet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>View data from your last session here and rate its quality.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ready to optimize? &lt;a href=&quot;#&quot;&gt; Add connection &lt;/a&gt;</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LimitSlider</name>
    <message>
        <source>Limited to %1 Mbps</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LinuxFlowDivert</name>
    <message>
        <source>The privileged helper velquor-helper has ended, and with it the routing of games.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A new helper could not be started: %1 Velquor tries again in %2 s.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A new helper started but refused the routing rules: %1 Velquor tries again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A new helper has taken over, but it refused to route %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LoadingSSOModal</name>
    <message>
        <source>Connecting your %1 account...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please continue on your browser to login.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No web browser was found to open the page with. Open this address in a browser by hand:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy address</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Didn’t open?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LoadingScreen</name>
    <message>
        <source>North America</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>South America</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Europe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Asia</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Africa</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Oceania</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Analyzing routes</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LocationHelper</name>
    <message>
        <source>All Regions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>North America</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>South America</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Europe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Asia</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Africa</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Oceania</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Antarctica</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Login</name>
    <message>
        <source>Language changed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AN AI-POWERED</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>GAME OPTIMIZATION</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PLATFORM</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LoginController</name>
    <message>
        <source>Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unable to get hardware information.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Logging in</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loading apps</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loading configuration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Saved login</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The saved login cannot be read on this computer. Please log in again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The login cannot be saved safely on this computer.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recaptcha verification failed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Login failed after Recaptcha.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not restart login flow</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A new code has been sent to your email.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please wait before requesting another code.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to resend the code. Please try again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Another login is already under way.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Velquor is not ready to log in yet: try again in a moment.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No web browser was found to open the page with. Open this address in a browser by hand:

%1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LoginFormRect</name>
    <message>
        <source>Login failed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid phone number or password.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Email or password does not match.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Email not approved.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please login at %1 to activate your account.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Phone number confirmation required.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Email confirmation required.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please confirm your phone number.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please confirm your email.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This email is already linked with Discord.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please sign in with your Discord account to continue.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This email is already linked with Google.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please sign in with your Google account to continue.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This email is already linked with Apple.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please sign in with your e-mail and password to continue.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There was a problem with this login method.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please try again using your e-mail and password.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Access Not Allowed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You cannot participate in this closed beta test.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Authentication server changed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please re-enter email and password.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your password has expired.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>For better account protection, we ask that you </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>reset it now</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Security check required.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please complete the security check to continue.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your account requires a challenge to be solved,</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>click here</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Security check failed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recaptcha token is invalid. Please</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>try again</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please try again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid email.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please enter a valid email address.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Warning.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>An unexpected error occurred.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Too many login attempts.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please try again in 3 minutes.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Something went wrong!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please try again later. If the issue persists, contact our Support Center </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>here</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;font color=&apos;#4083FF&apos;&gt;&lt;style&gt;&lt;b&gt;Your %1 login requires confirmation!&lt;/b&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Go to Velquor portal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Email cannot be empty</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please enter a valid Email</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter email</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Password cannot be empty</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keep me logged in</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Forgot password?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Login</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Or continue with</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Google</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Discord</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Don&apos;t have an account?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Register</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Signing in with %1 did not complete.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LoginProgress</name>
    <message>
        <source>Looking for updates... </source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LogsPopup</name>
    <message>
        <source>Network interface</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Protocol</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IP address</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Highest ping</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lowest ping</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Average ping</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Registered Logs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Session data</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Started</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Server</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Events</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Filter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Filter by</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>And/or</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Packet loss</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ping successful</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Date/time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>From</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>To</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;To&quot; must be after &quot;from&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear all</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Done</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MTRTool</name>
    <message>
        <source>Ready? &lt;a href=&apos;start&apos;&gt;Start test&lt;/a&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ready? Start test</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No response from host</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unresponsive</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>High</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Medium</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Low</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File saved successfully.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save MTR results</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Text file (*.txt)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No MTR test run yet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This feature shows the path your packets are sent through the network.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Running MTR test</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Analyzing network hops...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MTR statistics</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Breaks down your connection path step by step, helping you see where ping spikes, packet loss, or instability may be affecting your game.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Provider:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy results</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Host</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Latency</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loss (%)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Received</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Best (ms)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Average (ms)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Worst (ms)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Last (ms)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File not saved</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The MTR results could not be saved: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Main</name>
    <message>
        <source>Restart your computer to apply the changes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restart</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>After restarting, the changes will be applied.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Language changed to </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restart your game to apply the changes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>After restarting, your Unreal Engine-based games will be boosted.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Authenticating your access</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please wait or proceed without auto-login.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Multi internet needs attention — inactive status.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The %1 interface disconnected; only %2 active interface remains. 

Open Multi internet to check.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The %1 interface disconnected; only %2 active interface remains. Open Multi internet to check.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connect to the internet to start the guided tour.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your connection to %1 has been paused — select another server</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The server &apos;%1&apos; is currently unavailable. Change the server to keep your connection optimized.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open Multi internet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No internet connection detected.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Help center</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Check your connection or contact your internet provider. If your internet is working, please reach out to our support team.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not discover network by using all available methods</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Get in touch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Velquor may work improperly. Please contact the support.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Game requested!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>We&apos;ll take a look at your request soon.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Request limit reached</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You&apos;ve hit the limit. Try again in 24 hours.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Something went wrong!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unable to send the request. Please try again or contact support.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restore Window</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Velquor sets your network priority order again: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Language not changed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unable to send the request: %1. Please try again or contact support.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MainCsatPopOver</name>
    <message>
        <source>Feedback sent!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Thank you for your feedback.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MainDisconnectionWarning</name>
    <message>
        <source>Turn off optimization for %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This connection will be stopped. To optimize it again, you’ll need to turn the toggle back on.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do you want to continue?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yes, turn off</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MainGuidedTourModal</name>
    <message>
        <source>Welcome to Velquor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Get the lowest ping and zero packet loss in under 60 seconds.
Pick your game and we handle the rest.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Explore on my own</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MainProxyStartNotice</name>
    <message>
        <source>Password needed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Call off</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MainSessionExpiredDialog</name>
    <message>
        <source>Your session has expired</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please log in again</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ok, close</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MainSwitchEnds</name>
    <message>
        <source>%1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>High performance: not every tweak was switched on</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Default: not every tweak was switched off</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Network priority not changed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You called off the change. Not undone: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You called off the change. Your networks keep their order.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MessageDialog</name>
    <message>
        <source>Yes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ModalComponentSetRoutesConfirmation</name>
    <message>
        <source>Unsaved Changes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Settings were not saved. Do you really want to leave?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yes, I want to leave</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ModalGeneralOnboarding</name>
    <message>
        <source>Language changed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>YOUR </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>GAMEPLAY</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> EXPERIENCE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OPTIMIZED</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Our &lt;b&gt;AI-optimized technology&lt;/b&gt; ensures a stable connection.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IT&apos;S TIME TO TAKE YOUR
CONNECTION TO THE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NEXT LEVEL!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>WHY DID YOU PICK US TO LEVEL UP&lt;br&gt; YOUR GAMING &lt;b&gt;EXPERIENCE?&lt;/b&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Low FPS, laggy gameplay</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Can&apos;t optimize server routes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>System slowing down performance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>High ping, slow response</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hard to pick lowest latency server</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unstable connection or fluctuations</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Login</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Create account</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There are &lt;b&gt;more than %1 titles&lt;/b&gt; for you &lt;br&gt;to play online with &lt;b&gt;quality&lt;/b&gt; and&lt;br&gt;connection &lt;b&gt;speed&lt;/b&gt;.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ModalGuidedTour</name>
    <message>
        <source>Welcome to Velquor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Get the lowest ping and zero packet loss in under 60 seconds.
Pick your game and we handle the rest.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>QUICK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SETUP</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Explore on my own</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ModalProxyDisabled</name>
    <message>
        <source>Routes could not be applied</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Routes applied successfully!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start the game and enjoy a stable connection.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Apply Routes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Velquor proxy is currently disabled</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>To optimize this connection, the Velquor proxy must be enabled.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable and Apply Routes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Measuring routes…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Routes saved, but games are not routed now</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Routing did not start.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Waiting for the password…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Starting routing…</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ModalRegionRemovedComponent</name>
    <message>
        <source>Server unavailable at the moment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select a different one to keep your connection running.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do it later</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change server</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ModalSupportCenter</name>
    <message>
        <source>You can copy error message below and contact our support team</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error message:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Our support channels</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Discord : &lt;a style=&quot;color:#878D97;&quot; href=&quot;https://discord.gg/velquor&quot;&gt;https://discord.gg/velquor&lt;/a&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Site : &lt;a style=&quot;color:#878D97;&quot; href=&quot;https://www.velquor.com&quot;&gt;https://www.velquor.com&lt;/a&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Email : support@velquor.com</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ok, close</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ModalWhatsTheDifference</name>
    <message>
        <source>What&apos;s the difference?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Manual</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Community</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Find out more </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FAQ</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Mtr</name>
    <message>
        <source>No route to the test server</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MultiInternet</name>
    <message>
        <source>Network priority set!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your connections have been prioritized as selected. Multi internet is active.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Multi internet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use more than one connection simultaneously to optimize your applications, preventing interruptions in your sessions.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Refresh networks</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>See if any new networks are available.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Advanced settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Multi internet is not supported in NDIS mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Identifying connections</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click to turn on Multi internet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This will only take a few seconds... </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use simultaneous connections. Ideal for users with more than one provider.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Switch to WFP mode in &lt;a href=&quot;settings&quot;&gt;Packets redirection method&lt;/a&gt; in General Settings to use Multi internet.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Warning:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Multi internet is currently inactive, </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>you need to have at least two network interfaces selected and with an active service.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This feature is blocked on your system</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Velquor couldn&apos;t access the system resources needed to run it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Want to know what might be causing this? &lt;a href=&apos;#&apos;&gt;See possible solutions&lt;/a&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Networks refreshed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All available networks for Multi internet have been listed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connections not restarted</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your network addresses could not be renewed. Reconnect your networks to apply the new priority.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Network priorities changed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your internet will briefly disconnect for the changes to take effect.
If you choose not to apply now, the settings will take effect the next time you restart your PC.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do you want to continue?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>I’ll do it later</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yes, restart connections</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Multi internet is not supported with packet capture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Switch to Process routing in &lt;a href=&quot;settings&quot;&gt;Redirection method&lt;/a&gt; in General Settings to use Multi internet.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do you want to restart your connections now?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not now</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Priorities need at least two networks: only one is listed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Networking is off</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The new order applies now, and NetworkManager keeps it in your connections&apos; settings, also when your computer restarts.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The new order applies now. It is not kept when your computer or your connections restart, and your connections cannot be restarted here: %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The new order applies now, and is not kept when your computer or your connections restart: %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restarting your connections also renews their addresses: your internet briefly disconnects.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your connections cannot be restarted here: %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Networks not refreshed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The system&apos;s routes could not be read: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MultiInternetController</name>
    <message>
        <source>nothing on this system keeps it for Velquor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Switch it on in your network settings, or with “nmcli networking on”.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 keeps metric %2 (it had %3): %4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The priority given to the interface %1 is not a number above 0.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The interface %1 is no longer connected. Open the list again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>An interface was connected meanwhile and has no priority. Open the list again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>An earlier change of the priorities is still being applied.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MultiInternetErrorModal</name>
    <message>
        <source>Why is this feature unavailable?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Something on your system is preventing Velquor from running it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Possible causes:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Missing administrator privilege during installation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bad driver installation, needs reinstall</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recent Windows update</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Driver not supported</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>What you can try:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Run Velquor as administrator and try again</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restart your PC and try again</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Uninstall and do a clean Velquor installation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>If the error persists, please</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>contact our support</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Velquor&apos;s helper was not allowed to start</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Incomplete Velquor installation, needs reinstall</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A recent system update</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Policy routing not supported by this system&apos;s kernel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Allow Velquor&apos;s helper when the system asks for your password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restart Velquor and try again</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MultiInternetInterfaceCard</name>
    <message>
        <source>Unavailable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Provider:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Interface IPv4:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Public IPv4:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Public IPv6:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Navbar</name>
    <message>
        <source>Velquor ON</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Velquor OFF</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No internet connection detected.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Check your connection or contact your internet provider. If your internet is working, please reach out to our support team.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Search</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No results</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>We could not find &quot;%1&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Didn&apos;t find what you were looking for?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Request application</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Velquor starting…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not routed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Games are not routed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Games are routed again</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>NetworkInterfaceCard</name>
    <message>
        <source>Unavailable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Provider:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Interface IPv4:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Public IPv4:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Public IPv6:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>NetworkInterfacesPopup</name>
    <message>
        <source>Not available</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Primary network</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Secondary network</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tertiary network</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Priority %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Network interface</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select a network interface</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unnamed interface</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Provider:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Interface IP:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Public IP:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IPV6 IP:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>NetworkMapController</name>
    <message>
        <source>(Routes:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not discover network by using %1 because your ISP limits number of request.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change the method to %1 and try again?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>NetworkOrderKeeper</name>
    <message>
        <source>called off</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NetworkManager is not installed (nmcli was not found)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NetworkManager did not answer in time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NetworkManager is not running</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>nmcli ended with exit code %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NetworkManager does not manage %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NetworkManager did not keep it: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The connection profile of %1 keeps its place in the order: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 keeps its place in the order: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 keeps its place in the order (it had metric %2 before Velquor first changed it): %3</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>News</name>
    <message>
        <source>Stay in</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>View all posts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Check it out!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No posts to show right now.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>NotificationErrorState</name>
    <message>
        <source>This message its no longer available.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>We couldn&apos;t load this message right now.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Oops, something went wrong...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This message have expired or doesn&apos;t exists anymore.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please click on &quot;Try again&quot; to retry or check our network status.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>At this moment, we&apos;re not able to load this notification.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Try again</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>or come back later.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>NotificationsReceiver</name>
    <message>
        <source>You have %1 new messages</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>NpsCloseView</name>
    <message>
        <source>Close Velquor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1/%2 characters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Too long - Max %1 characters</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>OfflineAnimation</name>
    <message>
        <source>Oops! You&apos;re offline</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>We’ll reconnect automatically as soon as your internet is back.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>OptimizeButtonComponent</name>
    <message>
        <source>Ready to optimize?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add a game or app and ensure the best connection route.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>OverlayHud</name>
    <message>
        <source>%1 FPS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>—— FPS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 ms</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>—— ms</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>GPU %1%</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CPU %1%</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PagesLoader</name>
    <message>
        <source>Routes for %1 could not be applied</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Routes for %1 saved, but games are not routed now</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Routes for %1 applied successfully!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start the game and enjoy a stable connection.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Velquor is off: the game is routed once Velquor is switched on again.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PasswordExpiredDialog</name>
    <message>
        <source>Your password has expired</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>For security reasons we need you to reset your password.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You will now be disconnected, your connections will be interrupted.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Login again with your new password to continue using.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset password</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PerformanceBoost</name>
    <message>
        <source>System tweaks</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RAM cleaner</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DNS Optimizer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PC boost</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PerformanceBoostButtonsRow</name>
    <message>
        <source>System performance enhancements</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Default</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>High performance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Custom</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PerformanceModeSwitch</name>
    <message>
        <source>The system did not take the change.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PingChart</name>
    <message>
        <source>Actual ping</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Average ping</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PingComponent</name>
    <message>
        <source> ms</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PingDetailsRttChart</name>
    <message>
        <source>Actual ping</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Latency (ms)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Packet loss</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Multi internet inactive</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Multi internet enabled</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Needs attention. Only one interface with active service; Multi internet is currently inactive. You need 2+ interfaces.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>We are using more than one connection simultaneously to optimize your applications, preventing interruptions in your sessions.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PingGameModal</name>
    <message>
        <source>Region ping test failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Region ping test completed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Searching ping for selected game regions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>It could be a network issue or a temporary error.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>View region ping results.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This will only take a few seconds...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>View results</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Retry ping test</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PingMonitoring</name>
    <message>
        <source>Run ping test for a game</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose a game to ping</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Last average ping result</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Search</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Best servers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Worst servers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Server region (A-Z)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Server region (Z-A)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Servers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Server unresponsive</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connection failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 ms</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No ping checked yet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Verify the game&apos;s latency without Velquor. Data will appear here.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Want to test performance? &lt;a href=&quot;#&quot;&gt;Choose a game to ping&lt;/a&gt;</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PingTask</name>
    <message>
        <source>The routing library is not ready to measure routes.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your network limits the number of pings.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PingTcpingTool</name>
    <message>
        <source>Loss</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Result copied to clipboard.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Avg.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Min.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Max.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Latency (ms)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Uptime</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Packet loss</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PopOverCSAT</name>
    <message>
        <source>Feedback not sent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your answer could not be sent: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Leave your comment here...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Don&apos;t show again</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Submit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please type your comment in the field.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PreloadService</name>
    <message>
        <source>Switching the system&apos;s prefetch service (preload), which every user of this computer shares, needs administrator rights</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ProcSystemMemory</name>
    <message>
        <source>Velquor&apos;s helper is not running any more: its connection has ended.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No cgroup v2 file system is mounted where Velquor runs, and Velquor&apos;s helper needs one.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Velquor&apos;s helper (velquor-helper) is not installed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The cleanup was called off.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Profile</name>
    <message>
        <source>Link copied to clipboard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Profile</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>More Details</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Log Out</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>My data</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Email</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Internet Provider</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Country</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>My affiliate link</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Activate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Account details</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Log out</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Are you sure you want to log out? </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Plan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Billing cycle</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ProgramSettingsEnvironment</name>
    <message>
        <source>the shortcut&apos;s service is not running</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PwdChangeRect</name>
    <message>
        <source>Reset your password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The password you received is temporary. We ask that you reset it now.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Confirm new password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your password must include:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>At least 8 characters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>At least a number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>At least a symbol</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>At least a lowercase letter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>At least an uppercase letter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;b&gt;Oops, something went wrong!&lt;/b&gt; Please try again, and if the issue persists, contact support.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Confirm and Login</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Verify proxy rule file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Settings cannot be saved</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HotKey error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All regions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Africa</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Asia</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>North America</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>South America</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Europe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Oceania</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Velquor could not start.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>another program holds this combination</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>this system has no keyboard service to bind it with</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>this system cannot name the key</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>error %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to rebind to hot key {%1, %2}: %3</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RAMInfoCard</name>
    <message>
        <source>%1 GB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1%</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>In use</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Available</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Total</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RamCleanerErrorModal</name>
    <message>
        <source>Missing administrator privileges</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Antivirus, firewall, or other security software blocking access</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Check your antivirus and firewall settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Why is this feature unavailable?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Something on your system is preventing Velquor from running it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Possible causes:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>What you can try:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recent Windows update</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Velquor&apos;s helper is not installed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Run Velquor as administrator</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restart your PC</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Install Velquor&apos;s package, which installs its helper</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No cgroup v2 file system is mounted where Velquor runs (a container or a namespace&apos;s own mounts may hide the system&apos;s), and Velquor&apos;s helper needs one</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mount one (mount -t cgroup2 none /sys/fs/cgroup), or start Velquor where the system&apos;s is visible</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RamCleanerTab</name>
    <message>
        <source>Automatic cleanup turned on!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your device will now be cleaned automatically.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Automatic cleanup turned off!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Automatic cleanups will no longer run.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Routine updated!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The automatic cleanup settings have been updated.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Allow list updated!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 was removed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This feature is blocked on your system</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Velquor couldn&apos;t access the system resources needed to run it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Want to know what might be causing this? &lt;a href=&apos;#&apos;&gt;See possible solutions&lt;/a&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Routine</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Automate cleanups</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Automatically runs RAM cleanup based on the selected trigger and frequency.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Run when:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a game connection starts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>status changes to &quot;Needs cleaning&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Once per hour</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Once every 6 hours</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Once every 12 hours</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Once every 24 hours</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The cleanup process is quick, but &lt;b&gt;your system may briefly slow down&lt;/b&gt; while it runs.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Allow list</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Don&apos;t clean these apps</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add App</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No exceptions added</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keep your essential apps untouched</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Prefer not to clean a specific app? &lt;a href=&apos;#&apos;&gt;Add app&lt;/a&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Application</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Local</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Routine not saved</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Allow list not updated</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RamCleanup</name>
    <message>
        <source>Emptying the memory of processes is not available on this system.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The list of processes could not be read.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No process&apos;s memory could be given back.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RamOptimizer</name>
    <message>
        <source>Velquor&apos;s settings could not be written, so they stay as they were (the log says why).</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RamStatusCard</name>
    <message>
        <source>RAM cleaner</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Boost system performance by clearing unnecessary memory.&lt;br&gt;Useful after extended use or when multiple apps are running.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Needs cleaning</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Last cleanup on %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clean</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Used</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 GB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Free</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 GB total</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Password needed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 Clean starts it first, and the system asks for an administrator&apos;s password.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Its last start failed: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start helper and clean</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Try again</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Velquor&apos;s helper is not running</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RealTimeMonitoringTab</name>
    <message>
        <source>Internet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gateway</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Amazon AWS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Monitor your internet service</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IP address </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>View logs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 min</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>5 min</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>15 min</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>30 min</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Latency chart</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 ms</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Avg.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Min.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Max.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Latency (ms)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Uptime</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Packet loss</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click to turn on Real-time Monitoring</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>See your connection quality live and detect issues instantly.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RecaptchaFlow</name>
    <message>
        <source>Unable to start local server</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RecaptchaModalWebView</name>
    <message>
        <source>Loading...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please wait a moment.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The page could not be loaded.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please check your internet connection and try again.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RedirectionRefusals</name>
    <message>
        <source>Packet capture is not available on this system.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Packet capture is not available: %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Process routing needs Velquor&apos;s helper (velquor-helper), which is not installed on this system: install Velquor&apos;s package, or run scripts/install-helper.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Process routing needs a cgroup v2 file system, and none is mounted where Velquor runs (a container or a network namespace&apos;s own mounts may hide the system&apos;s): mount one (mount -t cgroup2 none /sys/fs/cgroup), or start Velquor where the system&apos;s is visible.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Process routing is not available on this system.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RegionSelection</name>
    <message>
        <source>World</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Africa</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Asia</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>North America</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>South America</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Europe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Oceania</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>When to use it?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Automatic server selection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Velquor dynamically selects the most efficient routes for your connection, optimizing it based on the game region, either globally or continentally.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>For reduced latency and improved stability without needing to know the game server location.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Manual server selection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You select the Velquor server closest to the game server to optimize your connection and potentially reduce latency.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>For reduced latency and improved stability, or to force a specific region by selecting a nearby server.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Community server selection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Velquor dynamically selects the most efficient routes for your connection, optimizing it based on the Community server region.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>For reduced latency and improved stability when connecting to a Community server.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose the region you&apos;re going to play, and we will find our closest server.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select one of our servers close to the server you&apos;re going to play.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select one of those listed community servers that you want to connect.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select a route for %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;b&gt;Attention.&lt;/b&gt; To guarantee stability and reduce latency when manually selecting, you must choose the Velquor server closest to the game server, otherwise the service may lose efficiency.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>What&apos;s the difference?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Manual</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Community</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Find out more </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FAQ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This Game does not have automatic choice.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This browser does not have automatic choice.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This voice app does not have automatic choice.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This launcher does not have automatic choice.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This streaming app does not have automatic choice.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This emulator does not have automatic choice.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This app does not have automatic choice.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RemoteSurveys</name>
    <message>
        <source>Nobody is signed in.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No event service is available.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RequestGamePopup</name>
    <message>
        <source>Request a new game/app</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Official</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Private server</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Insert info</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Official name *</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please enter a valid official name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Private server name *</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please enter a valid server name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Private server website *</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Official website *</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please enter the complete URL, including http:// or https://</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Regional block</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Can’t access the game because of your location? That’s a regional block.&lt;br&gt;Check this if access is restricted by region.&lt;br&gt;You can add more info below (e.g. Japan only)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter additional info (Optional)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pick a running process (.exe)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Help us identify the game/app</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keep the game/app open so that it appears in the selection list.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>I don&apos;t have it installed on my device</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Search</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Processing request</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Request</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pick a running process to continue.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fill in all required fields to continue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pick a running process</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The connections of the processes you pick cannot be watched here, so the request goes without them: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ResetNetworkConfig</name>
    <message>
        <source>The DNS cache was not cleared</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The order Velquor gave your networks stays: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The DNS cache was cleared and your network connections were restarted.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your network connections were restarted.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: %2 is not installed here.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: %2 failed: %3.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ResultsPage</name>
    <message>
        <source>Data Used:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Average Ping:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Jitter:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Performance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 MB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 ms</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Last result</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Result from history</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Internet Interface</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Internet Provider</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IP address</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>User location</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Download</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The speed at which you receive data from the internet, like when downloading files or streaming videos. The higher the speed, the faster you can access online content.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Upload</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The speed at which you send data to the internet, such as uploading files or streaming live videos. A higher upload speed means faster uploads.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Web browsing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Audio calls</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>4k video streaming</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Video conferencing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Low latency gaming</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Metrics:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Download: &gt; 2 Mb/s | Upload: &gt; 100 Kb/s | Latency: &amp;lt; 500 ms</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Download: &gt; 100 Kb/s | Upload: &gt; 100 Kb/s | Latency (95th percentile): &amp;lt; 400 ms</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>4K video streaming</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Download: &gt; 25 Mb/s | Latency (95th percentile): &amp;lt; 400 ms</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Download: &gt; 10 Mb/s | Upload: &gt; 5 Mb/s | Latency (95th percentile): &amp;lt; 400 ms</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Download: &gt; 10 Mb/s | Upload: &gt; 3 Mb/s | Latency (95th percentile): &amp;lt; 40 ms</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Activity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shows how your connection performs across various activities even during heavy network usage.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Under ideal conditions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Under load conditions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Latency</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shows how long it takes for data to travel between your device and the server. The lower the latency, the faster your connection responds.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No load</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Under load (Download)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Under load (Upload)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bufferbloat</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shows how your connection handles heavy traffic. Lower latency increases indicate better stability.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A+</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Latency increase &amp;lt; 5 ms</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Latency increase &amp;lt; 30 ms</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>B</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Latency increase &amp;lt; 60 ms</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>C</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Latency increase &amp;lt; 200 ms</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>D</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Latency increase &amp;lt; 400 ms</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>F</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Latency increase &gt;= 400 ms</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RouteDetails</name>
    <message>
        <source>Velquor server</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Network Interface</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Duration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Received</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Jitter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Average ping</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lower ping</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Higher ping</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Last ping</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Packet loss</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 ms</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RoutesDetailsModel</name>
    <message>
        <source>Lost</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Established</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RtnetlinkNetworkTables</name>
    <message>
        <source>%1: the wait for the helper&apos;s start was called off.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Changing the order of the network interfaces needs administrator rights (CAP_NET_ADMIN)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, which Velquor does not have.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: Velquor&apos;s helper sets only the order&apos;s metrics (%2 to %3).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, and the helper that runs (velquor-helper) is of an older version that cannot change it: restart it, or install Velquor&apos;s helper again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Velquor&apos;s helper did not change the order: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>its %1 default routes keep metric %2, which an earlier run of Velquor gave them; what they had before was known only to that run&apos;s helper, which has ended. They get the system&apos;s own metric again when the connection restarts.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the interface&apos;s %1 default route is shared with other paths (a multipath route or a nexthop object); its metric is not changed</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RttChart</name>
    <message>
        <source>Loss</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ScannerController</name>
    <message>
        <source>No target is set for the %1 test</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The %1 test could not start</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ScannerFinishModal</name>
    <message>
        <source>Share on social media.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SHOW IT OFF!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Great stats?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Flex it!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connection issues?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Let your friends know!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unstable gameplay?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Optimize with Velquor!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export result</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ScannerHistoryPopup</name>
    <message>
        <source>History</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Past scanner results</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Protocol</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ScannerRunningModal</name>
    <message>
        <source>Verifying DNS Resolution</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Checking DNS server response time...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Measuring average DNS resolution speed...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Assessing server location...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Checking Protocol Latency</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Measuring jitter to assess data transmission...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Checking average latency for each protocol...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tracking packet transmission rates...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Measuring packet loss to detect connection...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Measuring Connection Performance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Measuring bufferbloat ...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Checking latency under no load, download, and upload...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Analyzing performance for browsing, calls, and gaming...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Measuring download speed for data transfer...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Verifying upload speed...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Analyzing Data Routing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Measuring each route&apos;s latency...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tracking packet loss at each hop...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Monitoring sent and received data...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Evaluating response times...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Identifying routes with high latency...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scanner completed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Check out your results now</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fetching configuration...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fetching servers list...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Selecting best server based on ping...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Starting bufferbloat test...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Starting download test...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Testing download speed...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Starting upload test...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Testing upload speed...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scanner failed!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>View results</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ScannerTab</name>
    <message>
        <source>Export failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The scanner result could not be saved.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export completed!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scanner result saved as PNG.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connection diagnostic</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scan your network to identify potential issues and analyze performance.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export Result</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>View history</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Run scanner</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No scanner run yet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Run scanner to analyze your connection without Velquor. Data will appear.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ready to start? &lt;a href=&quot;#&quot;&gt;Run scanner&lt;/a&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connection scan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A speed test is required to diagnose your network.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Network analyzer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Last result</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Result from history</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Internet Interface</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Internet Provider</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IP address</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>User location</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Scripts</name>
    <message>
        <source>B</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>KB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>GB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Game</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Browser</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Voice</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Launcher</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Streaming</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Emulator</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>interface_order_%1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ServersDropdown</name>
    <message>
        <source>CUSTOM REGIONS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>REGIONS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SERVERS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Update ping</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 ms</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Search for a server</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Search for a custom region</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Search for a region</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RESULTS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No results</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>We could not find &quot;%1&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not what you hoped for? &lt;a href=&quot;#&quot;&gt; Help Center &lt;/a&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(Recommended)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SettingsPopup</name>
    <message>
        <source>Auto detect</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Custom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear all</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Done</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please enter a valid interval in milliseconds.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Interval should be at least %1ms</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Interval should be lower than %1ms</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please enter a valid ping size in bytes.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ping size should be at least %1 B</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ping size should be lower than %1 B</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please enter a port number.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Port must be a number between %1 and %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1
and %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Interval</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ping size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Port</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Custom port</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Port number</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SettingsRealTimePopup</name>
    <message>
        <source>Settings updated!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Changes to protocol or hosts have been applied.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Something went wrong!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>We couldn&apos;t apply your changes. Try again or contact support.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Configure protocol and hosts for measurements</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Protocol</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Host</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Host %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ShaperAppRow</name>
    <message>
        <source>Optimized</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inactive</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not applied</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ShaperSortButton</name>
    <message>
        <source>Priority (Default)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Application (A-Z)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Application (Z-A)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Download (High - Low)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Download (Low - High)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Upload (High - Low)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Upload (Low - High)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SideMenu</name>
    <message>
        <source>Programs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Games</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Browser</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Voice</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Launcher</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Streaming</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Emulator</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Sidebar</name>
    <message>
        <source>Home</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connections</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Library</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Community servers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Network Analyzer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PC Boost</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Multi internet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Traffic Shaper</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>General Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Help Center</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Profile</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SidebarModelDelegate</name>
    <message>
        <source>Multi internet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Community servers</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SpeedColumn</name>
    <message>
        <source>%1 Mbps</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Speedtest</name>
    <message>
        <source>Invalid speedtest configuration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not retrieve the speedtest configuration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No test servers could be retrieved</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Test servers did not respond</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not resolve the test server address</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No data transferred during the upload test</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No data transferred during the download test</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The download pre-test failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The upload pre-test failed</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SsoFlow</name>
    <message>
        <source>The sign-on cannot receive its answer: port %1 is in use</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Authentication successful. You may close this page and go back to the Velquor app</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The sign-in was not completed in the browser within %1 minutes.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The sign-in was not completed in the browser within %1 seconds.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The answer that reached Velquor did not belong to this sign-in, so it was not taken.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 did not give Velquor the sign-in&apos;s token: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 refused the sign-in: %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>StatusTag</name>
    <message>
        <source>Optimized</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Available</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unavailable</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SysMonController</name>
    <message>
        <source>Memory name unknown: udev keeps no record of this computer&apos;s DMI tables</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Memory name unknown: the firmware lists no memory modules</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Memory name unknown: the memory modules give no maker or part number</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SysfsAmdgpuCard</name>
    <message>
        <source>power cap</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>performance level</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>clock table</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The driver of %1 did not take the %2 &quot;%3&quot;: %4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Changing the %1 of %2 needs administrator rights</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SystemTweakCard</name>
    <message>
        <source>You will need to restart your computer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Feature unavailable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Beta</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not recommended if...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not available on this system</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SystemTweaksTab</name>
    <message>
        <source>This stops the system&apos;s prefetch service (preload) for every user of this computer, not only for you, and keeps it from starting; switching it off again gives back what was there before. The program&apos;s helper makes the change.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unreal Engine Booster</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Boosts frame rates in most Unreal Engine 4 and 5 games. Open each game at least once before turning this on.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>If you&apos;ve fine-tuned your game&apos;s graphics or care more about visuals than FPS, keep this off. It applies a lighter preset that lowers shadows, effects and resolution.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>After enabling, if you install a new Unreal Engine game, please disable and re-enable the toggle for the new game to be optimized.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>In order to enable the optimization, ensure that all your installed Unreal Engine games have been opened at least once.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>GPU high performance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Configures your GPU driver to prioritize maximum performance over power saving, ensuring consistent frame delivery.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>If you&apos;re on a laptop running on battery or your PC already runs hot, keep this off. It keeps your GPU at full power, which means more heat, fan noise and energy use.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not supported by your GPU</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reduce input lag</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reduces the steps that delay the image from appearing on screen, improving the overall sense of smoothness and control.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>If you notice any negative impact, we recommend turning it off. This feature is in Beta and may behave differently depending on your setup.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reduce keyboard input time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Decreases the key repeat interval through operating system settings.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>If you notice any negative impact, like the game acting as if you were pressing the same key twice, we recommend turning it off.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Turn off Windows performance counters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disable Windows monitoring to free up CPU resources and improve game performance.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>If you like seeing detailed system performance statistics while gaming or frequently adjusting your PC&apos;s performance, you might prefer to keep monitoring enabled.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maximum performance for games</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Prioritizes processing for the game, minimizing the impact of other programs.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>If you already have a beast of a machine that runs everything on ultra, you might not even notice a difference. But who said you want to save energy, right?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Minimum priority for background processes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lowers the priority of background services and frees up more resources for the game.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>If you often use heavy programs alongside the game (such as recording or streaming), enabling minimum priority may impact the performance of those other tasks.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Turn off Network power-saving</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disables Network power-saving features to improve connection stability.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>If you&apos;re just browsing the web or watching streams, saving a bit of energy might be a good idea. But if your mission is to win, energy-saving mode could get in the way.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Turn off Game Bar background recordings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disables automatic recordings and captures to free up resources and improve FPS.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>If you enjoy automatically capturing your best plays and don&apos;t want to miss any epic clips, you might prefer to keep this feature enabled.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keep all cores active</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keeps all CPU cores active to ensure maximum performance.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>If your goal is to save energy and you&apos;re playing something less demanding, you might not need all cores active all the time.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Turn off NTFS Last Access Time stamp</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disables recent files logging to improve disk performance.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>If you use your PC for work with many files and need the access history for organization or backup, it&apos;s better to keep this enabled.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Turn off SuperFetch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disable SuperFetch to free up more RAM for the game.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>If you frequently switch quickly between multiple programs and games, disabling this feature may cause them to load more slowly when not in use.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Turn off Windows file indexing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disable Windows file indexing, freeing up the disk for other activities.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>If you frequently use quick search to find files on your PC and rely on it for work or productivity, you might prefer to keep indexing enabled.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ultimate performance mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable Ultimate performance power plan.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>If you&apos;re using a laptop unplugged or need to reduce energy consumption, this feature may significantly increase power usage, affecting battery life.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disable &quot;Turn off Network power-saving&quot;?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable &quot;Turn off Network power-saving&quot;?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Changing this setting will restart all network connections.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This may cause instability or even disconnect you from active matches. Do you want to continue?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yes, disable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yes, enable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Overlay conflict</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The &quot;in-game overlay&quot; is currently active. Enabling this feature will turn it off.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do you want to continue?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Continue anyway</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Attention — Before you enable High Performance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This mode applies multiple system tweaks. It will restart your network, disable the in-game overlay, and require a PC restart to finish applying all changes.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yes, enable High Performance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Turn off performance counters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disable the system&apos;s performance monitoring to free up CPU resources and improve game performance.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Turn off file indexing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disable file indexing, freeing up the disk for other activities.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keep the system&apos;s performance power profile while Velquor runs.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Switching tweaks…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Switching %1 (%2 of %3)…</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ToggleSwitch</name>
    <message>
        <source>Keep me logged in.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ToolsTab</name>
    <message>
        <source>Primary network</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Secondary network</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MTR</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ping</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TCPing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Test completed!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Something went wrong!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The host is incorrect. Please check and try again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please try again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 ms</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Packets sent / received</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Packets lost</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failure</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1%</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Average ping</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lowest ping</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Highest ping</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Probing port %1 on %2…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pinging %1…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> (continuous)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Press Stop to end the test.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TCPing stopped</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ping stopped</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Test was stopped before receiving any reply.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Port %1 is unreachable!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Host %1 is unreachable!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All sent packets were lost!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Port %1 is open!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Host %1 is reachable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All sent packets were received and there was no loss.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The port is open, but there was some packet loss during the test.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The host is reachable, but there was some packet loss during the test.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pinging %1:
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Request timed out.
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reply from %1:%2 time=%3ms
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>
Ping statistics for %1:
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>    Packets: Sent = %1, Received = %2, Lost = %3 (%4% loss),
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Approximate round trip times in milliseconds:
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>    Minimum = %1ms, Maximum = %2ms, Average = %3ms</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose your test</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Server IP or domain</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please enter a valid host.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Host</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ping count</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use 0 (continuous) or at least 4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Provider:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ping status</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Results</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No Ping test run yet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This tool verifies host reachability by sending packets and measures latency, packet loss, and jitter.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ready to start? &lt;a href=&apos;start&apos;&gt;Start test&lt;/a&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TCPing status</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No TCPing test run yet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This tool checks the availability of an address by verifying if a specific TCP port is open and accessible.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PING %1 (%1) %2(%3) bytes of data.
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no answer yet for icmp_seq=%1
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 bytes from %2: icmp_seq=%3 ttl=%4 time=%5 ms
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>
--- %1 ping statistics ---
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 packets transmitted, %2 received, %3% packet loss
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>rtt min/avg/max = %1/%2/%3 ms</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TrafficShaper</name>
    <message>
        <source>Primary</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Secondary</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Custom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Blocked</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Priority not changed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The limits of this priority do not fit the overall limits of your connection.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Priority changed!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your preferences have been saved.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Traffic Shaper could not be turned on</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Traffic Shaper is not available with the current packet redirection method or software on this computer.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Traffic shaper</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Limits speed for connections outside Velquor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Smart Mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Smart mode enabled!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Traffic will now dynamically adjust based on your bandwidth conditions.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Smart mode disabled!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Traffic will no longer dynamically adjust based on your bandwidth conditions.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dynamically limits traffic based on your bandwidth usage, activating only when the proxy is slow.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset priorities</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Traffic Shaper is not compatible with the “Dr.Web” software.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>To use this feature, you need to uninstall Dr.Web from your computer.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>After removing it, restart your PC to use the Traffic Shaper.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Traffic Shaper is not supported in NDIS mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Switch to WFP mode in &lt;a href=&quot;settings&quot;&gt;Packets redirection method&lt;/a&gt; in General Settings to use Traffic Shaper.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click to turn on Traffic Shaper</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reduce congestion and improve stability.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Running processes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>My priorities</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Search</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No apps with changed priorities yet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>When you change an app’s priority, the setting remains until the app is removed or set back to default.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No results found</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>We couldn’t find any process matching your search.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Try adjusting your search or check if the process is currently running.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Apps optimized by Velquor will appear here</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Other apps</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset priorities to default</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This will reset the priorities of all applications to the default (secondary priority). Your settings in &apos;my priorities&apos; will be removed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do you want to continue?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yes, reset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Priorities reset to default!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your preferences have been removed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bandwidth measurement</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A speed test is required to apply traffic prioritization to your network.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ok, start test</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Apply</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>My priorities (%n blocked app(s))</source>
        <translation>
            <numerusform>My priorities (%n blocked app)</numerusform>
            <numerusform>My priorities (%n blocked apps)</numerusform>
        </translation>
    </message>
    <message>
        <source>Traffic Shaper is not supported with packet capture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Switch to Process routing in &lt;a href=&quot;settings&quot;&gt;Redirection method&lt;/a&gt; in General Settings to use Traffic Shaper.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Priorities and blocks are not applied</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No program&apos;s traffic is shaped now: Velquor sets up its traffic classes, through its helper, when it starts routing games by program, and that routing is not running.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Priority changed, but not saved</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rule removed, but not saved</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rule not removed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Priorities not reset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The system did not take this priority for the application&apos;s traffic.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Velquor could not save its settings: the priority holds until it ends.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not measured: ping spikes are looked for only in smart mode.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not measured: no game is routed now.</source>
        <translation></translation>
    </message>
    <message>
        <source>Smart mode changed, but not saved</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Velquor could not save its settings: smart mode holds until it ends.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Velquor could not save its settings: these limits hold until it ends.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TrafficShaperModel</name>
    <message>
        <source>Windows Process</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>System processes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Traffic Shaper is not running: the priority cannot be changed now.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Velquor could not save its settings: the priorities come back at its next start.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TurnOffButton</name>
    <message>
        <source>Turn off</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TwoFactorAuthRect</name>
    <message>
        <source>A code has been sent.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The verification code entered is incorrect. Please try again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The verification code is invalid or has expired. Please try again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Something went wrong. Please try again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A new code has been sent.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please wait before requesting another code.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to resend the code. Please try again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Something went wrong. Please try again. (Error: 2FA-RESEND-CHL-EXP)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Something went wrong. Please try again. (Error: 2FA-RESEND-UNK)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Verify it&apos;s you</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please enter the 6-digit code sent to your email (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Resend code (%1s)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Resend code</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Verifying code...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Submit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please fill out all fields.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Don&apos;t have access to this email? &lt;font color=&apos;#EBECED&apos;&gt;&lt;a href=&apos;support&apos; style=&apos;text-decoration: underline; color: #EBECED;&apos;&gt; Talk with our Support&lt;/a&gt;&lt;/font&gt;</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>VQHealthStatus</name>
    <message>
        <source>Unknown</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Excellent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unstable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Critical</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>VQPrimaryButton</name>
    <message>
        <source>Processing</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>VQRamCleanerListener</name>
    <message>
        <source>Something went wrong!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Automatic cleanup couldn’t be completed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Run now</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 MB of RAM is now free.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Automatic cleanup just ran!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Automatic cleanup completed!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Automatic cleanup couldn’t be completed: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>VQTextArea</name>
    <message>
        <source>characters</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>VelquorToolTip</name>
    <message>
        <source>New</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Velquor_ConfigLine</name>
    <message>
        <source>Beta</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recommended</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Velquor_Page</name>
    <message>
        <source>New</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>VezuveRoru</name>
    <message>
        <source>no letter or digit key is chosen for it</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>WarningRoute</name>
    <message>
        <source>We don&apos;t recommend using only one route unless you have limited bandwidth. &lt;b&gt; Your game experience may suffer &lt;/b&gt;</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>WinpkFilterThread</name>
    <message>
        <source>Error</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ZodAvevaController</name>
    <message>
        <source>GNOME&apos;s keyboard settings (org.gnome.desktop.peripherals.keyboard, of gsettings-desktop-schemas), where this desktop keeps its key repeat, are not installed here.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This Wayland desktop keeps its key repeat neither in GNOME&apos;s settings nor in KDE&apos;s, where a program could change it: set the keyboard&apos;s repeat delay and rate in the desktop&apos;s own settings.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Looking for the system&apos;s prefetch service…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No prefetch service runs here: Debian&apos;s preload daemon (preload.service), which this switch would stop, is not installed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The desktop&apos;s file indexer was not switched off by this program, so it is left as it is: switch it on in the desktop&apos;s own settings.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Looking for the desktop&apos;s file indexer…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No file indexer runs here: the desktop&apos;s indexer is switched off or not started, and this program leaves it as it is.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No file indexer runs here: neither GNOME&apos;s (the Tracker miner, tracker-miner-fs) nor KDE&apos;s (Baloo) is installed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This system has no file indexing service that this program can switch.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Energy Efficient Ethernet (EEE) reduces power consumption during periods of low data activity, but leads to performance impact. But to disable EEE now, network adapters must be restarted and Internet-connections must be interrupted.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disable EEE and restart network adapters now?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The settings of %1 were not found. Start the game once, then switch the booster on again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The settings file of %1 could not be read and was left as it is.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The settings file of %1 could not be read, so its values were not put back: the file and its backup were left as they are.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unreal Engine Booster</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Password needed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>None of this computer&apos;s network adapters has Energy-Efficient Ethernet.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Looking for a graphics card that can be tuned…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No graphics card here can be tuned: neither an NVIDIA card with its driver&apos;s management library (libnvidia-ml.so.1) nor a card of AMD&apos;s amdgpu driver was found.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The graphics card&apos;s gaming profile was not applied.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The graphics card&apos;s driver defaults were not restored.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Asking the system&apos;s power profiles daemon for its profiles…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There is no system message bus here to reach the power profiles daemon (power-profiles-daemon) through.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The power profiles daemon (power-profiles-daemon), which switches this system&apos;s power profiles, is not running: install it, or start it with &quot;systemctl start power-profiles-daemon&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This computer offers no performance power profile: the power profiles daemon lists only %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This system records no games in the background: there is no game capture to switch off.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This system&apos;s kernel parks no processor cores: every core that is online takes work.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This system keeps no performance counters running in the background: its kernel counts only for a program that asks.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This system&apos;s file systems write a file&apos;s last access time at most once a day already (relatime); leaving it out altogether (noatime) is a mount option in the administrator&apos;s /etc/fstab.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This system has no prefetch service: its kernel keeps recently used files in memory by itself and gives that memory to the programs that need it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There is no X display here whose keyboard repeat could be changed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This X display has no keyboard extension (XKB) to change the keyboard repeat with.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ultimate performance mode was on when Velquor last ran, and the system did not hold the performance power profile again at this start.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The reason: %1.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
