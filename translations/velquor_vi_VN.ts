<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="vi_VN" sourcelanguage="en_US">
<context>
    <name>AboutVelquor</name>
    <message>
        <source>Apps added in the Last Month</source>
        <translation>Ứng dụng được thêm trong tháng qua</translation>
    </message>
    <message>
        <source>Total apps Supported</source>
        <translation>Tổng số ứng dụng được hỗ trợ</translation>
    </message>
    <message>
        <source>Total Connections This Week</source>
        <translation>Tổng số kết nối trong tuần này</translation>
    </message>
    <message>
        <source>Number of Servers</source>
        <translation>Số lượng máy chủ</translation>
    </message>
    <message>
        <source>About Velquor</source>
        <translation>Giới thiệu về Velquor</translation>
    </message>
</context>
<context>
    <name>AddAppDrawer</name>
    <message>
        <source>Allow list updated!</source>
        <translation>Đã cập nhật danh sách cho phép!</translation>
    </message>
    <message>
        <source>%1 %2 added in allow list.</source>
        <translation>Đã thêm %1 %2 vào danh sách cho phép.</translation>
    </message>
    <message>
        <source>App</source>
        <translation>ứng dụng</translation>
    </message>
    <message>
        <source>Apps</source>
        <translation>ứng dụng</translation>
    </message>
    <message>
        <source>Already in the allow list</source>
        <translation>Đã có trong danh sách cho phép</translation>
    </message>
    <message>
        <source>This app is already in the allow list.</source>
        <translation>Ứng dụng này đã có trong danh sách cho phép.</translation>
    </message>
    <message>
        <source>These apps are already in the allow list.</source>
        <translation>Các ứng dụng này đã có trong danh sách cho phép.</translation>
    </message>
    <message>
        <source>Add app</source>
        <translation>Thêm ứng dụng</translation>
    </message>
    <message>
        <source>Keep your essential apps untouched</source>
        <translation>Giữ nguyên các ứng dụng thiết yếu của bạn</translation>
    </message>
    <message>
        <source>Running process</source>
        <translation>Tiến trình đang chạy</translation>
    </message>
    <message>
        <source>Browse file</source>
        <translation>Chọn tệp</translation>
    </message>
    <message>
        <source>Choose from active processes</source>
        <translation>Chọn từ các tiến trình đang chạy</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Tìm kiếm</translation>
    </message>
    <message>
        <source>Select an .exe file or drag &amp; drop it here</source>
        <translation>Chọn tệp .exe hoặc kéo thả vào đây</translation>
    </message>
    <message>
        <source>Select a program file or drag &amp; drop it here</source>
        <translation>Chọn tệp chương trình hoặc kéo thả vào đây</translation>
    </message>
    <message>
        <source>Select a program file</source>
        <translation>Chọn tệp chương trình</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Hủy</translation>
    </message>
    <message>
        <source>Add to allow list</source>
        <translation>Thêm vào danh sách cho phép</translation>
    </message>
    <message>
        <source>Not a program</source>
        <translation>Không phải chương trình</translation>
    </message>
    <message>
        <source>Only .exe files can be added to the allow list.</source>
        <translation>Chỉ có thể thêm tệp .exe vào danh sách cho phép.</translation>
    </message>
    <message>
        <source>Only program files can be added to the allow list.</source>
        <translation>Chỉ có thể thêm tệp chương trình vào danh sách cho phép.</translation>
    </message>
    <message>
        <source>Allow list not updated</source>
        <translation>Danh sách cho phép chưa được cập nhật</translation>
    </message>
</context>
<context>
    <name>AdvancedConfigurationPopUp</name>
    <message>
        <source>Use local routes first</source>
        <translation>Ưu tiên tuyến nội địa</translation>
    </message>
    <message>
        <source>Velquor will give preference to routes from your location</source>
        <translation>Velquor sẽ ưu tiên các tuyến từ vị trí của bạn</translation>
    </message>
    <message>
        <source>Prefer IPv6 routes</source>
        <translation>Ưu tiên tuyến IPv6</translation>
    </message>
    <message>
        <source>Velquor will give preference to IPv6 routes</source>
        <translation>Velquor sẽ ưu tiên các tuyến IPv6</translation>
    </message>
    <message>
        <source>Download from Velquor CDN</source>
        <translation>Tải xuống từ CDN của Velquor</translation>
    </message>
    <message>
        <source>Use specific game server</source>
        <translation>Dùng máy chủ game cụ thể</translation>
    </message>
    <message>
        <source>Routes through bridges</source>
        <translation>Tuyến qua cầu nối</translation>
    </message>
    <message>
        <source>TCP Routes</source>
        <translation>Tuyến TCP</translation>
    </message>
    <message>
        <source>UDP Routes</source>
        <translation>Tuyến UDP</translation>
    </message>
</context>
<context>
    <name>AmazonServersListModel</name>
    <message>
        <source>US East 1</source>
        <translation>Miền Đông Hoa Kỳ 1</translation>
    </message>
    <message>
        <source>NA</source>
        <translation>NA</translation>
    </message>
    <message>
        <source>N. Virginia / us-east-1</source>
        <translation>Bắc Virginia / us-east-1</translation>
    </message>
    <message>
        <source>US East 2</source>
        <translation>Miền Đông Hoa Kỳ 2</translation>
    </message>
    <message>
        <source>Ohio / us-east-2</source>
        <translation>Ohio / us-east-2</translation>
    </message>
    <message>
        <source>US West 1</source>
        <translation>Miền Tây Hoa Kỳ 1</translation>
    </message>
    <message>
        <source>N. California / us-west-1</source>
        <translation>Bắc California / us-west-1</translation>
    </message>
    <message>
        <source>US West 2</source>
        <translation>Miền Tây Hoa Kỳ 2</translation>
    </message>
    <message>
        <source>Oregon / us-west-2</source>
        <translation>Oregon / us-west-2</translation>
    </message>
    <message>
        <source>Canada</source>
        <translation>Canada</translation>
    </message>
    <message>
        <source>Central / ca-central-1</source>
        <translation>Miền Trung / ca-central-1</translation>
    </message>
    <message>
        <source>Canada West</source>
        <translation>Miền Tây Canada</translation>
    </message>
    <message>
        <source>Calgary / ca-west-1</source>
        <translation>Calgary / ca-west-1</translation>
    </message>
    <message>
        <source>Mexico</source>
        <translation>Mexico</translation>
    </message>
    <message>
        <source>Central / mx-central-1</source>
        <translation>Miền Trung / mx-central-1</translation>
    </message>
    <message>
        <source>GovCloud East</source>
        <translation>GovCloud miền Đông</translation>
    </message>
    <message>
        <source>US-East / us-gov-east-1</source>
        <translation>Đông Hoa Kỳ / us-gov-east-1</translation>
    </message>
    <message>
        <source>GovCloud West</source>
        <translation>GovCloud miền Tây</translation>
    </message>
    <message>
        <source>US-West / us-gov-west-1</source>
        <translation>Tây Hoa Kỳ / us-gov-west-1</translation>
    </message>
    <message>
        <source>Europe Central 1</source>
        <translation>Trung Âu 1</translation>
    </message>
    <message>
        <source>EU</source>
        <translation>EU</translation>
    </message>
    <message>
        <source>Frankfurt / eu-central-1</source>
        <translation>Frankfurt / eu-central-1</translation>
    </message>
    <message>
        <source>Europe Central 2</source>
        <translation>Trung Âu 2</translation>
    </message>
    <message>
        <source>Zurich / eu-central-2</source>
        <translation>Zurich / eu-central-2</translation>
    </message>
    <message>
        <source>Europe North</source>
        <translation>Bắc Âu</translation>
    </message>
    <message>
        <source>Stockholm / eu-north-1</source>
        <translation>Stockholm / eu-north-1</translation>
    </message>
    <message>
        <source>Europe South 1</source>
        <translation>Nam Âu 1</translation>
    </message>
    <message>
        <source>Milan / eu-south-1</source>
        <translation>Milan / eu-south-1</translation>
    </message>
    <message>
        <source>Europe South 2</source>
        <translation>Nam Âu 2</translation>
    </message>
    <message>
        <source>Spain / eu-south-2</source>
        <translation>Tây Ban Nha / eu-south-2</translation>
    </message>
    <message>
        <source>Europe West 1</source>
        <translation>Tây Âu 1</translation>
    </message>
    <message>
        <source>Ireland / eu-west-1</source>
        <translation>Ireland / eu-west-1</translation>
    </message>
    <message>
        <source>Europe West 2</source>
        <translation>Tây Âu 2</translation>
    </message>
    <message>
        <source>London / eu-west-2</source>
        <translation>London / eu-west-2</translation>
    </message>
    <message>
        <source>Europe West 3</source>
        <translation>Tây Âu 3</translation>
    </message>
    <message>
        <source>Paris / eu-west-3</source>
        <translation>Paris / eu-west-3</translation>
    </message>
    <message>
        <source>South America</source>
        <translation>Nam Mỹ</translation>
    </message>
    <message>
        <source>SA</source>
        <translation>SA</translation>
    </message>
    <message>
        <source>Africa</source>
        <translation>Châu Phi</translation>
    </message>
    <message>
        <source>AF</source>
        <translation>AF</translation>
    </message>
    <message>
        <source>Cape Town / af-south-1</source>
        <translation>Cape Town / af-south-1</translation>
    </message>
    <message>
        <source>Israel</source>
        <translation>Israel</translation>
    </message>
    <message>
        <source>AS</source>
        <translation>AS</translation>
    </message>
    <message>
        <source>Tel Aviv / il-central-1</source>
        <translation>Tel Aviv / il-central-1</translation>
    </message>
    <message>
        <source>Middle East Central</source>
        <translation>Trung Đông (miền Trung)</translation>
    </message>
    <message>
        <source>UAE / me-central-1</source>
        <translation>UAE / me-central-1</translation>
    </message>
    <message>
        <source>Middle East South</source>
        <translation>Trung Đông (miền Nam)</translation>
    </message>
    <message>
        <source>Bahrain / me-south-1</source>
        <translation>Bahrain / me-south-1</translation>
    </message>
    <message>
        <source>Asia Pacific E 1</source>
        <translation>Châu Á-Thái Bình Dương Đông 1</translation>
    </message>
    <message>
        <source>Hong Kong / ap-east-1</source>
        <translation>Hồng Kông / ap-east-1</translation>
    </message>
    <message>
        <source>Asia Pacific E 2</source>
        <translation>Châu Á-Thái Bình Dương Đông 2</translation>
    </message>
    <message>
        <source>Taipei / ap-east-2</source>
        <translation>Đài Bắc / ap-east-2</translation>
    </message>
    <message>
        <source>Asia Pacific NE 1</source>
        <translation>Châu Á-Thái Bình Dương Đông Bắc 1</translation>
    </message>
    <message>
        <source>Tokyo / ap-northeast-1</source>
        <translation>Tokyo / ap-northeast-1</translation>
    </message>
    <message>
        <source>Asia Pacific NE 2</source>
        <translation>Châu Á-Thái Bình Dương Đông Bắc 2</translation>
    </message>
    <message>
        <source>Seoul / ap-northeast-2</source>
        <translation>Seoul / ap-northeast-2</translation>
    </message>
    <message>
        <source>Asia Pacific NE 3</source>
        <translation>Châu Á-Thái Bình Dương Đông Bắc 3</translation>
    </message>
    <message>
        <source>Osaka / ap-northeast-3</source>
        <translation>Osaka / ap-northeast-3</translation>
    </message>
    <message>
        <source>Asia Pacific S 1</source>
        <translation>Châu Á-Thái Bình Dương Nam 1</translation>
    </message>
    <message>
        <source>Mumbai / ap-south-1</source>
        <translation>Mumbai / ap-south-1</translation>
    </message>
    <message>
        <source>Asia Pacific S 2</source>
        <translation>Châu Á-Thái Bình Dương Nam 2</translation>
    </message>
    <message>
        <source>Hyderabad / ap-south-2</source>
        <translation>Hyderabad / ap-south-2</translation>
    </message>
    <message>
        <source>Asia Pacific SE 1</source>
        <translation>Châu Á-Thái Bình Dương Đông Nam 1</translation>
    </message>
    <message>
        <source>Singapore / ap-southeast-1</source>
        <translation>Singapore / ap-southeast-1</translation>
    </message>
    <message>
        <source>Asia Pacific SE 2</source>
        <translation>Châu Á-Thái Bình Dương Đông Nam 2</translation>
    </message>
    <message>
        <source>Sydney / ap-southeast-2</source>
        <translation>Sydney / ap-southeast-2</translation>
    </message>
    <message>
        <source>Asia Pacific SE 3</source>
        <translation>Châu Á-Thái Bình Dương Đông Nam 3</translation>
    </message>
    <message>
        <source>Jakarta / ap-southeast-3</source>
        <translation>Jakarta / ap-southeast-3</translation>
    </message>
    <message>
        <source>Asia Pacific SE 4</source>
        <translation>Châu Á-Thái Bình Dương Đông Nam 4</translation>
    </message>
    <message>
        <source>Melbourne / ap-southeast-4</source>
        <translation>Melbourne / ap-southeast-4</translation>
    </message>
    <message>
        <source>Asia Pacific SE 5</source>
        <translation>Châu Á-Thái Bình Dương Đông Nam 5</translation>
    </message>
    <message>
        <source>Malaysia / ap-southeast-5</source>
        <translation>Malaysia / ap-southeast-5</translation>
    </message>
    <message>
        <source>Asia Pacific SE 6</source>
        <translation>Châu Á-Thái Bình Dương Đông Nam 6</translation>
    </message>
    <message>
        <source>New Zealand / ap-southeast-6</source>
        <translation>New Zealand / ap-southeast-6</translation>
    </message>
    <message>
        <source>Asia Pacific SE 7</source>
        <translation>Châu Á-Thái Bình Dương Đông Nam 7</translation>
    </message>
    <message>
        <source>Thailand / ap-southeast-7</source>
        <translation>Thái Lan / ap-southeast-7</translation>
    </message>
</context>
<context>
    <name>AnimationFallingIcons</name>
    <message>
        <source>Launch any application and enjoy</source>
        <translation>Mở bất kỳ ứng dụng nào và tận hưởng</translation>
    </message>
    <message>
        <source>When you start any of your optimized apps, you’ll see their data here</source>
        <translation>Khi bạn mở bất kỳ ứng dụng đã tối ưu nào, dữ liệu của chúng sẽ hiển thị tại đây</translation>
    </message>
</context>
<context>
    <name>AppController</name>
    <message>
        <source>no file was chosen</source>
        <translation>chưa chọn tệp nào</translation>
    </message>
    <message>
        <source>No web browser was found to open the page with. Open this address in a browser by hand:

%1</source>
        <translation>Không tìm thấy trình duyệt web nào để mở trang. Hãy tự mở địa chỉ này trong trình duyệt:

%1</translation>
    </message>
    <message>
        <source>Velquor could not save its settings, so the language stays as it was.</source>
        <translation>Velquor không thể lưu cài đặt nên ngôn ngữ vẫn giữ nguyên.</translation>
    </message>
    <message>
        <source>No survey service is available in this session.</source>
        <translation>Không có dịch vụ khảo sát nào trong phiên này.</translation>
    </message>
</context>
<context>
    <name>AppUpdater</name>
    <message>
        <source>The update folder &quot;%1&quot; cannot be made</source>
        <translation>Không thể tạo thư mục cập nhật &quot;%1&quot;</translation>
    </message>
    <message>
        <source>Update failed</source>
        <translation>Cập nhật thất bại</translation>
    </message>
</context>
<context>
    <name>AppsRegistry</name>
    <message>
        <source>Apps registry error</source>
        <translation>Lỗi danh sách ứng dụng</translation>
    </message>
</context>
<context>
    <name>BandwidthDrawer</name>
    <message>
        <source>Bandwidth not saved</source>
        <translation>Chưa lưu băng thông</translation>
    </message>
    <message>
        <source>The bandwidth could not be stored. Check the values and try again.</source>
        <translation>Không thể lưu băng thông. Hãy kiểm tra các giá trị và thử lại.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Hủy</translation>
    </message>
    <message>
        <source>Ok, start test</source>
        <translation>OK, bắt đầu kiểm tra</translation>
    </message>
    <message>
        <source>View results</source>
        <translation>Xem kết quả</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Áp dụng</translation>
    </message>
    <message>
        <source>Get ready to test your connection</source>
        <translation>Sẵn sàng kiểm tra kết nối của bạn</translation>
    </message>
    <message>
        <source>During the test, your internet may experience temporary instability.</source>
        <translation>Trong khi kiểm tra, internet của bạn có thể tạm thời không ổn định.</translation>
    </message>
    <message>
        <source>For more accurate results, pause downloads and avoid using other devices on the network.</source>
        <translation>Để có kết quả chính xác hơn, hãy tạm dừng các lượt tải xuống và tránh dùng thiết bị khác trong mạng.</translation>
    </message>
    <message>
        <source>This test helps us define the best bandwidth to optimize your connection.</source>
        <translation>Bài kiểm tra này giúp chúng tôi xác định băng thông tốt nhất để tối ưu kết nối của bạn.</translation>
    </message>
    <message>
        <source>Test completed</source>
        <translation>Đã hoàn tất kiểm tra</translation>
    </message>
    <message>
        <source>Testing your connection...</source>
        <translation>Đang kiểm tra kết nối...</translation>
    </message>
    <message>
        <source>This is the detected bandwidth for your connection.</source>
        <translation>Đây là băng thông được phát hiện cho kết nối của bạn.</translation>
    </message>
    <message>
        <source>Please wait while we measure the maximum bandwidth of your connection.</source>
        <translation>Vui lòng chờ trong khi chúng tôi đo băng thông tối đa của kết nối.</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Tải xuống</translation>
    </message>
    <message>
        <source>Upload</source>
        <translation>Tải lên</translation>
    </message>
    <message>
        <source>Test failed</source>
        <translation>Kiểm tra thất bại</translation>
    </message>
    <message>
        <source>It could be a network issue or a temporary error.</source>
        <translation>Có thể do sự cố mạng hoặc lỗi tạm thời.</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Thử lại</translation>
    </message>
    <message>
        <source>Primary network</source>
        <translation>Mạng chính</translation>
    </message>
    <message>
        <source>Do you want to set it manually?</source>
        <translation>Bạn muốn đặt thủ công?</translation>
    </message>
    <message>
        <source>Inaccurate data?</source>
        <translation>Dữ liệu không chính xác?</translation>
    </message>
    <message>
        <source>The test failed. You can manually set your download and upload to continue.</source>
        <translation>Kiểm tra thất bại. Bạn có thể đặt thủ công tốc độ tải xuống và tải lên để tiếp tục.</translation>
    </message>
    <message>
        <source>You can manually set the download and upload bandwidth for your connection.</source>
        <translation>Bạn có thể đặt thủ công băng thông tải xuống và tải lên cho kết nối của mình.</translation>
    </message>
    <message>
        <source>Download (Mbps)</source>
        <translation>Tải xuống (Mbps)</translation>
    </message>
    <message>
        <source>Upload (Mbps)</source>
        <translation>Tải lên (Mbps)</translation>
    </message>
    <message>
        <source>Do not enter values higher than your real bandwidth. This may negatively affect prioritization.</source>
        <translation>Không nhập giá trị cao hơn băng thông thực tế. Điều này có thể ảnh hưởng xấu đến việc ưu tiên.</translation>
    </message>
</context>
<context>
    <name>BandwidthMonitorCard</name>
    <message>
        <source>Based on speed test on %1</source>
        <translation>Dựa trên kiểm tra tốc độ lúc %1</translation>
    </message>
    <message>
        <source>Manually set on %1</source>
        <translation>Đặt thủ công lúc %1</translation>
    </message>
    <message>
        <source>Bandwidth monitor</source>
        <translation>Theo dõi băng thông</translation>
    </message>
    <message>
        <source>Run speed test</source>
        <translation>Kiểm tra tốc độ</translation>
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
        <translation>Bắt đầu tham quan</translation>
    </message>
    <message>
        <source>Analyze my network</source>
        <translation>Phân tích mạng của tôi</translation>
    </message>
    <message>
        <source>For you</source>
        <translation>Dành cho bạn</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 / %2</translation>
    </message>
    <message>
        <source>Your first optimized match starts here</source>
        <translation>Trận đấu tối ưu đầu tiên của bạn bắt đầu từ đây</translation>
    </message>
    <message>
        <source>Find what slows your connection down</source>
        <translation>Tìm ra điều làm chậm kết nối của bạn</translation>
    </message>
</context>
<context>
    <name>CardServerSelection</name>
    <message>
        <source>Recommended</source>
        <translation>Đề xuất</translation>
    </message>
    <message>
        <source>Not Available</source>
        <translation>Không khả dụng</translation>
    </message>
    <message>
        <source>This Game does not have automatic server selection.</source>
        <translation>Game này không hỗ trợ tự động chọn máy chủ.</translation>
    </message>
    <message>
        <source>This Game does not have manual server selection.</source>
        <translation>Game này không hỗ trợ chọn máy chủ thủ công.</translation>
    </message>
    <message>
        <source>This Game does not have community server selection.</source>
        <translation>Game này không hỗ trợ chọn máy chủ cộng đồng.</translation>
    </message>
    <message>
        <source>This Game does not have this server selection.</source>
        <translation>Game này không hỗ trợ kiểu chọn máy chủ này.</translation>
    </message>
</context>
<context>
    <name>CardsConnectionDelegate</name>
    <message>
        <source>Automatic</source>
        <translation>Tự động</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Thủ công</translation>
    </message>
    <message>
        <source>Community Server</source>
        <translation>Máy chủ cộng đồng</translation>
    </message>
    <message>
        <source>Choose another server</source>
        <translation>Chọn máy chủ khác</translation>
    </message>
    <message>
        <source>Not routed now</source>
        <translation>Hiện không được định tuyến</translation>
    </message>
</context>
<context>
    <name>ClientCore</name>
    <message>
        <source>Velquor %1 is available</source>
        <translation>Đã có Velquor %1</translation>
    </message>
    <message>
        <source>Install it through your system&apos;s software updates.</source>
        <translation>Hãy cài đặt qua trình cập nhật phần mềm của hệ thống.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Lỗi</translation>
    </message>
    <message>
        <source>Restart needed</source>
        <translation>Cần khởi động lại</translation>
    </message>
    <message>
        <source>Please restart the system to use the NDIS driver</source>
        <translation>Hãy khởi động lại hệ thống để dùng trình điều khiển NDIS</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Hủy</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>Khởi động lại</translation>
    </message>
    <message>
        <source>Proxy error</source>
        <translation>Lỗi proxy</translation>
    </message>
    <message>
        <source>No packet redirection methods available</source>
        <translation>Không có phương thức chuyển hướng gói tin nào khả dụng</translation>
    </message>
    <message>
        <source>Starting Proxy</source>
        <translation>Đang khởi động proxy</translation>
    </message>
    <message>
        <source>Stopping Proxy</source>
        <translation>Đang dừng proxy</translation>
    </message>
    <message>
        <source>Closing Velquor</source>
        <translation>Đang đóng Velquor</translation>
    </message>
    <message>
        <source>Your password has expired. Please log in again and change it.</source>
        <translation>Mật khẩu của bạn đã hết hạn. Vui lòng đăng nhập lại và đổi mật khẩu.</translation>
    </message>
    <message>
        <source>Changing Packet Redirection</source>
        <translation>Đang thay đổi chuyển hướng gói tin</translation>
    </message>
    <message>
        <source>to %1</source>
        <translation>sang %1</translation>
    </message>
    <message>
        <source>Velquor driver is not installed or failed to load. Please reboot your machine and reinstall Velquor, if the error persists, contact our support.</source>
        <translation>Trình điều khiển Velquor chưa được cài đặt hoặc không tải được. Hãy khởi động lại máy và cài đặt lại Velquor; nếu lỗi vẫn còn, hãy liên hệ bộ phận hỗ trợ.</translation>
    </message>
    <message>
        <source>Games cannot be routed: %1</source>
        <translation>Không thể định tuyến game: %1</translation>
    </message>
    <message>
        <source>Proxy is inactive</source>
        <translation>Proxy không hoạt động</translation>
    </message>
    <message>
        <source>Seems that a Firewall is blocking Velquor driver. The packet redirection method will be changed in an attempt to solve the problem.</source>
        <translation>Có vẻ tường lửa đang chặn trình điều khiển Velquor. Phương thức chuyển hướng gói tin sẽ được thay đổi để thử khắc phục sự cố.</translation>
    </message>
    <message>
        <source>Firewall blocked Velquor.</source>
        <translation>Tường lửa đã chặn Velquor.</translation>
    </message>
    <message>
        <source>Please disable Firewall or add Velquor to exceptions. If error persist contact our support.</source>
        <translation>Hãy tắt tường lửa hoặc thêm Velquor vào danh sách ngoại lệ. Nếu lỗi vẫn còn, hãy liên hệ bộ phận hỗ trợ.</translation>
    </message>
    <message>
        <source>Proxy</source>
        <translation>Proxy</translation>
    </message>
    <message>
        <source>A bad driver version was detected. Please reinstall Velquor, and if the problem persists, contact our support.</source>
        <translation>Phát hiện phiên bản trình điều khiển không hợp lệ. Hãy cài đặt lại Velquor và nếu sự cố vẫn còn, hãy liên hệ bộ phận hỗ trợ.</translation>
    </message>
    <message>
        <source>Turn off Velquor optimization</source>
        <translation>Tắt tối ưu hóa Velquor</translation>
    </message>
    <message>
        <source>All active connections will be stopped. You won’t be able to optimize any applications until the toggle is turned back on.</source>
        <translation>Mọi kết nối đang hoạt động sẽ bị dừng. Bạn sẽ không thể tối ưu ứng dụng nào cho đến khi bật lại công tắc.</translation>
    </message>
    <message>
        <source>Yes, turn off</source>
        <translation>Có, tắt</translation>
    </message>
    <message>
        <source>Do you want to continue?</source>
        <translation>Bạn có muốn tiếp tục?</translation>
    </message>
    <message>
        <source>Running: %1 (%2)</source>
        <translation>Đang chạy: %1 (%2)</translation>
    </message>
    <message>
        <source>Password needed</source>
        <translation>Cần mật khẩu</translation>
    </message>
    <message>
        <source>Games are not routed</source>
        <translation>Trò chơi không được định tuyến</translation>
    </message>
    <message>
        <source>Games are routed again</source>
        <translation>Trò chơi đã được định tuyến lại</translation>
    </message>
    <message>
        <source>Velquor will then close.</source>
        <translation>Sau đó Velquor sẽ đóng.</translation>
    </message>
    <message>
        <source>Velquor is signing out.</source>
        <translation>Velquor đang đăng xuất.</translation>
    </message>
    <message>
        <source>Velquor has not finished starting yet.</source>
        <translation>Velquor chưa khởi động xong.</translation>
    </message>
    <message>
        <source>No event service is available.</source>
        <translation>Không có dịch vụ sự kiện nào khả dụng.</translation>
    </message>
</context>
<context>
    <name>ComboboxRoutes</name>
    <message>
        <source>TCP Protocol</source>
        <translation>Giao thức TCP</translation>
    </message>
    <message>
        <source>UDP Protocol</source>
        <translation>Giao thức UDP</translation>
    </message>
    <message>
        <source>The connection-oriented protocol provides reliable communication with many features.</source>
        <translation>Giao thức hướng kết nối mang lại liên lạc tin cậy với nhiều tính năng.</translation>
    </message>
    <message>
        <source>Connectionless real-time transport protocol offers faster communication process but poor reliability.</source>
        <translation>Giao thức truyền tải thời gian thực không kết nối giúp liên lạc nhanh hơn nhưng kém tin cậy.</translation>
    </message>
</context>
<context>
    <name>CommunityServerCard</name>
    <message>
        <source>Official website</source>
        <translation>Trang web chính thức</translation>
    </message>
    <message>
        <source>Optimize server</source>
        <translation>Tối ưu máy chủ</translation>
    </message>
    <message>
        <source>Configure</source>
        <translation>Cấu hình</translation>
    </message>
</context>
<context>
    <name>CommunityServers</name>
    <message>
        <source>All</source>
        <translation>Tất cả</translation>
    </message>
    <message>
        <source>Adventure</source>
        <translation>Phiêu lưu</translation>
    </message>
    <message>
        <source>Arcade</source>
        <translation>Arcade</translation>
    </message>
    <message>
        <source>ARPG</source>
        <translation>ARPG</translation>
    </message>
    <message>
        <source>Battle Royale</source>
        <translation>Battle Royale</translation>
    </message>
    <message>
        <source>Card</source>
        <translation>Thẻ bài</translation>
    </message>
    <message>
        <source>Co-Op</source>
        <translation>Co-op</translation>
    </message>
    <message>
        <source>FPS</source>
        <translation>FPS</translation>
    </message>
    <message>
        <source>Fight</source>
        <translation>Đối kháng</translation>
    </message>
    <message>
        <source>Hack and Slash</source>
        <translation>Hack and Slash</translation>
    </message>
    <message>
        <source>Horror</source>
        <translation>Kinh dị</translation>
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
        <translation>Đua xe</translation>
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
        <translation>Sandbox</translation>
    </message>
    <message>
        <source>Shooter</source>
        <translation>Bắn súng</translation>
    </message>
    <message>
        <source>Simulation</source>
        <translation>Mô phỏng</translation>
    </message>
    <message>
        <source>Soulslike</source>
        <translation>Soulslike</translation>
    </message>
    <message>
        <source>Sport</source>
        <translation>Thể thao</translation>
    </message>
    <message>
        <source>Strategy</source>
        <translation>Chiến thuật</translation>
    </message>
    <message>
        <source>Survivor</source>
        <translation>Sinh tồn</translation>
    </message>
    <message>
        <source>Tower Defense</source>
        <translation>Tower Defense</translation>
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
        <translation>Theo lượt</translation>
    </message>
    <message>
        <source>VR</source>
        <translation>VR</translation>
    </message>
    <message>
        <source>Community Servers</source>
        <translation>Máy chủ cộng đồng</translation>
    </message>
    <message>
        <source>Want your server here?</source>
        <translation>Muốn máy chủ của bạn có mặt ở đây?</translation>
    </message>
    <message>
        <source>Explore and play</source>
        <translation>Khám phá và chơi</translation>
    </message>
    <message>
        <source>Play on the best community servers with free Velquor optimization, ensuring better network performance for private games.</source>
        <translation>Chơi trên những máy chủ cộng đồng tốt nhất với tối ưu hóa Velquor miễn phí, đảm bảo hiệu suất mạng tốt hơn cho các trận đấu riêng.</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Tìm kiếm</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Lọc</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Xóa</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Xong</translation>
    </message>
    <message>
        <source>Newest</source>
        <translation>Mới nhất</translation>
    </message>
    <message>
        <source>Recent</source>
        <translation>Gần đây</translation>
    </message>
    <message>
        <source>Favorites</source>
        <translation>Yêu thích</translation>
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
        <translation>Không có kết quả</translation>
    </message>
    <message>
        <source>Nothing matched your search or filters.</source>
        <translation>Không có kết quả phù hợp với tìm kiếm hoặc bộ lọc của bạn.</translation>
    </message>
    <message>
        <source>Explore other options. &lt;a href=&quot;#&quot;&gt;View all games&lt;/a&gt;</source>
        <translation>Khám phá các lựa chọn khác. &lt;a href=&quot;#&quot;&gt;Xem tất cả game&lt;/a&gt;</translation>
    </message>
</context>
<context>
    <name>ComputerRestart</name>
    <message>
        <source>This system offers no way to restart it from here.</source>
        <translation>Hệ thống này không cho phép khởi động lại từ đây.</translation>
    </message>
    <message>
        <source>There is no system message bus here to reach the login manager (systemd-logind), which restarts the computer.</source>
        <translation>Ở đây không có bus tin nhắn hệ thống để liên lạc với trình quản lý đăng nhập (systemd-logind), thứ khởi động lại máy tính.</translation>
    </message>
    <message>
        <source>The login manager (systemd-logind), which restarts the computer, is not running.</source>
        <translation>Trình quản lý đăng nhập (systemd-logind), thứ khởi động lại máy tính, đang không chạy.</translation>
    </message>
    <message>
        <source>The system did not authorise the restart.</source>
        <translation>Hệ thống không cho phép khởi động lại.</translation>
    </message>
    <message>
        <source>The system wants an administrator&apos;s password for the restart, and no authentication agent runs to ask for it: restart the computer from the desktop&apos;s menu.</source>
        <translation>Hệ thống cần mật khẩu quản trị viên để khởi động lại, nhưng không có tác nhân xác thực nào đang chạy để hỏi: hãy khởi động lại máy tính từ menu của môi trường máy tính.</translation>
    </message>
    <message>
        <source>The system did not answer in time; the computer was not restarted.</source>
        <translation>Hệ thống không trả lời kịp; máy tính chưa được khởi động lại.</translation>
    </message>
    <message>
        <source>The system answered: %1</source>
        <translation>Hệ thống trả lời: %1</translation>
    </message>
    <message>
        <source>Could not restart computer</source>
        <translation>Không thể khởi động lại máy tính</translation>
    </message>
    <message>
        <source>Restarting the computer</source>
        <translation>Đang khởi động lại máy tính</translation>
    </message>
    <message>
        <source>The system may ask for an administrator&apos;s password first.</source>
        <translation>Hệ thống có thể hỏi mật khẩu quản trị viên trước.</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Thất bại</translation>
    </message>
</context>
<context>
    <name>ConnectionBar</name>
    <message>
        <source>Connections</source>
        <translation>Kết nối</translation>
    </message>
    <message>
        <source>Go to Connections</source>
        <translation>Đến trang Kết nối</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Thêm</translation>
    </message>
    <message>
        <source>Games are not routed now</source>
        <translation>Hiện trò chơi không được định tuyến</translation>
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
        <translation>Chi tiết kết nối của %1</translation>
    </message>
    <message>
        <source>General status</source>
        <translation>Trạng thái chung</translation>
    </message>
    <message>
        <source>Velquor server</source>
        <translation>Máy chủ Velquor</translation>
    </message>
    <message>
        <source>Game server</source>
        <translation>Máy chủ game</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>Thời lượng</translation>
    </message>
    <message>
        <source>Protocol / Port</source>
        <translation>Giao thức / Cổng</translation>
    </message>
    <message>
        <source>Ping</source>
        <translation>Ping</translation>
    </message>
    <message>
        <source>Last ping</source>
        <translation>Ping gần nhất</translation>
    </message>
    <message>
        <source>Average ping</source>
        <translation>Ping trung bình</translation>
    </message>
    <message>
        <source>Higher ping</source>
        <translation>Ping cao nhất</translation>
    </message>
    <message>
        <source>Lower ping</source>
        <translation>Ping thấp nhất</translation>
    </message>
    <message>
        <source>Data connection</source>
        <translation>Kết nối dữ liệu</translation>
    </message>
    <message>
        <source>Bytes sent</source>
        <translation>Byte đã gửi</translation>
    </message>
    <message>
        <source>Bytes received</source>
        <translation>Byte đã nhận</translation>
    </message>
    <message>
        <source>Jitter</source>
        <translation>Jitter</translation>
    </message>
    <message>
        <source>Packet loss</source>
        <translation>Mất gói</translation>
    </message>
    <message>
        <source>Ping chart</source>
        <translation>Biểu đồ ping</translation>
    </message>
    <message>
        <source>Route details</source>
        <translation>Chi tiết tuyến</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Không xác định</translation>
    </message>
</context>
<context>
    <name>ConnectionHealthCard</name>
    <message>
        <source>Connection health</source>
        <translation>Tình trạng kết nối</translation>
    </message>
    <message>
        <source>Connection health status</source>
        <translation>Trạng thái sức khỏe kết nối</translation>
    </message>
    <message>
        <source>1. Stable – Good connection with minor variations
2. Unstable – Noticeable fluctuations, may affect gameplay
</source>
        <translation>1. Ổn định – Kết nối tốt, chỉ dao động nhẹ
2. Không ổn định – Dao động rõ rệt, có thể ảnh hưởng đến trải nghiệm chơi
</translation>
    </message>
</context>
<context>
    <name>ConnectionPage</name>
    <message>
        <source>Connections</source>
        <translation>Kết nối</translation>
    </message>
    <message>
        <source>Tutorial</source>
        <translation>Hướng dẫn</translation>
    </message>
    <message>
        <source>ALL SET,</source>
        <translation>ĐÃ SẴN SÀNG,</translation>
    </message>
    <message>
        <source>ENJOY!</source>
        <translation>CHIẾN THÔI!</translation>
    </message>
    <message>
        <source>You configured your first application!</source>
        <translation>Bạn đã cấu hình ứng dụng đầu tiên!</translation>
    </message>
    <message>
        <source>Now, all you need is to open the game and enjoy the full experience of Velquor.</source>
        <translation>Giờ bạn chỉ cần mở game và tận hưởng trọn vẹn trải nghiệm Velquor.</translation>
    </message>
    <message>
        <source>Add another game</source>
        <translation>Thêm game khác</translation>
    </message>
    <message>
        <source>Enjoy now</source>
        <translation>Chơi ngay</translation>
    </message>
    <message>
        <source>Routes applied successfully!</source>
        <translation>Đã áp dụng tuyến thành công!</translation>
    </message>
    <message>
        <source>Start the game and enjoy a stable connection.</source>
        <translation>Mở game và tận hưởng kết nối ổn định.</translation>
    </message>
    <message>
        <source>Games are not routed</source>
        <translation>Trò chơi không được định tuyến</translation>
    </message>
    <message>
        <source>Routes saved, but games are not routed now</source>
        <translation>Đã lưu tuyến, nhưng hiện trò chơi không được định tuyến</translation>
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
        <translation>Đã bật đa Internet</translation>
    </message>
    <message>
        <source>Multi internet inactive</source>
        <translation>Đa Internet không hoạt động</translation>
    </message>
    <message>
        <source>We are using more than one connection simultaneously to optimize your applications, preventing interruptions in your sessions.</source>
        <translation>Chúng tôi đang dùng đồng thời nhiều kết nối để tối ưu ứng dụng của bạn, tránh gián đoạn phiên chơi.</translation>
    </message>
    <message>
        <source>Needs attention. Only one interface with active service; Multi internet is currently inactive. You need 2+ interfaces.</source>
        <translation>Cần chú ý. Chỉ có một giao diện mạng đang có dịch vụ; Đa Internet hiện không hoạt động. Bạn cần từ 2 giao diện trở lên.</translation>
    </message>
    <message>
        <source>Connection details</source>
        <translation>Chi tiết kết nối</translation>
    </message>
    <message>
        <source>Application</source>
        <translation>Ứng dụng</translation>
    </message>
    <message>
        <source>Velquor Server</source>
        <translation>Máy chủ Velquor</translation>
    </message>
    <message>
        <source>Game Server</source>
        <translation>Máy chủ game</translation>
    </message>
    <message>
        <source>Protocol</source>
        <translation>Giao thức</translation>
    </message>
    <message>
        <source>Sent</source>
        <translation>Đã gửi</translation>
    </message>
    <message>
        <source>Received</source>
        <translation>Đã nhận</translation>
    </message>
    <message>
        <source>Ping</source>
        <translation>Ping</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Chi tiết</translation>
    </message>
</context>
<context>
    <name>ConnectionsEmptyState</name>
    <message>
        <source>No apps configured</source>
        <translation>Chưa cấu hình ứng dụng nào</translation>
    </message>
    <message>
        <source>Add an app to configure an optimized route, improving stability and ping.</source>
        <translation>Thêm ứng dụng để cấu hình tuyến tối ưu, cải thiện độ ổn định và ping.</translation>
    </message>
    <message>
        <source>Need help? Run &lt;a href=&quot;#&quot;&gt; Quick Setup &lt;/a&gt;</source>
        <translation>Cần trợ giúp? Chạy &lt;a href=&quot;#&quot;&gt; Thiết lập nhanh &lt;/a&gt;</translation>
    </message>
</context>
<context>
    <name>ConnectionsModel</name>
    <message>
        <source>Unknown</source>
        <translation>Không xác định</translation>
    </message>
</context>
<context>
    <name>ContinentSelection</name>
    <message>
        <source>Where do you want to check the ping?</source>
        <translation>Bạn muốn kiểm tra ping ở đâu?</translation>
    </message>
    <message>
        <source>Select which game and server to analyze. Uncheck any you don&apos;t need, or keep all selected to check all available servers.</source>
        <translation>Chọn game và máy chủ cần phân tích. Bỏ chọn những mục không cần, hoặc giữ nguyên tất cả để kiểm tra mọi máy chủ hiện có.</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Tiếp tục</translation>
    </message>
    <message>
        <source>%1 available server regions</source>
        <translation>%1 khu vực máy chủ khả dụng</translation>
    </message>
    <message>
        <source>Change game</source>
        <translation>Đổi game</translation>
    </message>
    <message>
        <source>Server region</source>
        <translation>Khu vực máy chủ</translation>
    </message>
    <message>
        <source>Server locations</source>
        <translation>Vị trí máy chủ</translation>
    </message>
    <message>
        <source>Ping measurement unavailable</source>
        <translation>Không thể đo ping</translation>
    </message>
    <message>
        <source>It could be a server issue or a temporary error. Please try again later.</source>
        <translation>Có thể do sự cố máy chủ hoặc lỗi tạm thời. Vui lòng thử lại sau.</translation>
    </message>
</context>
<context>
    <name>CustomComboboxPingChart</name>
    <message>
        <source>1 min</source>
        <translation>1 phút</translation>
    </message>
    <message>
        <source>5 min</source>
        <translation>5 phút</translation>
    </message>
    <message>
        <source>15 min</source>
        <translation>15 phút</translation>
    </message>
    <message>
        <source>30 min</source>
        <translation>30 phút</translation>
    </message>
</context>
<context>
    <name>CustomLegend</name>
    <message>
        <source>Actual ping</source>
        <translation>Ping hiện tại</translation>
    </message>
</context>
<context>
    <name>DNSOptimizerTab</name>
    <message>
        <source>This DNS entry refers to the local/Windows DNS and may be cached, so its response time cannot be reliably measured.</source>
        <translation>Mục DNS này là DNS cục bộ/Windows và có thể đã được lưu đệm, nên không thể đo chính xác thời gian phản hồi.</translation>
    </message>
    <message>
        <source>Good</source>
        <translation>Tốt</translation>
    </message>
    <message>
        <source>Fair</source>
        <translation>Trung bình</translation>
    </message>
    <message>
        <source>Poor</source>
        <translation>Kém</translation>
    </message>
    <message>
        <source>Unresponsive</source>
        <translation>Không phản hồi</translation>
    </message>
    <message>
        <source>Not measured</source>
        <translation>Chưa đo</translation>
    </message>
    <message>
        <source>%1 ms</source>
        <translation>%1 ms</translation>
    </message>
    <message>
        <source>Default Windows DNS applied!</source>
        <translation>Đã áp dụng DNS mặc định của Windows!</translation>
    </message>
    <message>
        <source>Your DNS settings have been reset to the Windows default.</source>
        <translation>Cài đặt DNS của bạn đã được đặt lại về mặc định của Windows.</translation>
    </message>
    <message>
        <source>Refreshing DNS list...</source>
        <translation>Đang làm mới danh sách DNS...</translation>
    </message>
    <message>
        <source>Testing all DNS servers and updating their ranks.</source>
        <translation>Đang kiểm tra tất cả máy chủ DNS và cập nhật thứ hạng.</translation>
    </message>
    <message>
        <source>Fastest DNS applied!</source>
        <translation>Đã áp dụng DNS nhanh nhất!</translation>
    </message>
    <message>
        <source>Your connection is now using the fastest DNS server available.</source>
        <translation>Kết nối của bạn đang dùng máy chủ DNS nhanh nhất hiện có.</translation>
    </message>
    <message>
        <source>DNS applied!</source>
        <translation>Đã áp dụng DNS!</translation>
    </message>
    <message>
        <source>Your connection is now using the selected DNS server.</source>
        <translation>Kết nối của bạn đang dùng máy chủ DNS đã chọn.</translation>
    </message>
    <message>
        <source>Something went wrong!</source>
        <translation>Đã xảy ra lỗi!</translation>
    </message>
    <message>
        <source>Unable to apply the DNS server. Please try again or contact support.</source>
        <translation>Không thể áp dụng máy chủ DNS. Vui lòng thử lại hoặc liên hệ hỗ trợ.</translation>
    </message>
    <message>
        <source>DNS applied to some adapters only</source>
        <translation>Chỉ áp dụng DNS cho một số bộ điều hợp</translation>
    </message>
    <message>
        <source>%1 kept their DNS servers. You can reset them to the Windows default.</source>
        <translation>%1 vẫn giữ máy chủ DNS riêng. Bạn có thể đặt lại về mặc định của Windows.</translation>
    </message>
    <message>
        <source>Rank DNS servers</source>
        <translation>Xếp hạng máy chủ DNS</translation>
    </message>
    <message>
        <source>DNS response time</source>
        <translation>Thời gian phản hồi DNS</translation>
    </message>
    <message>
        <source>An efficient DNS speeds up address resolution, leading to faster and more stable connections.</source>
        <translation>DNS hiệu quả giúp phân giải địa chỉ nhanh hơn, cho kết nối nhanh và ổn định hơn.</translation>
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
        <translation>&gt; 200 ms hoặc không phản hồi</translation>
    </message>
    <message>
        <source>Updated at %1</source>
        <translation>Cập nhật lúc %1</translation>
    </message>
    <message>
        <source>Run test again</source>
        <translation>Kiểm tra lại</translation>
    </message>
    <message>
        <source>Update DNS analyses</source>
        <translation>Cập nhật phân tích DNS</translation>
    </message>
    <message>
        <source>Reset Windows default</source>
        <translation>Đặt lại mặc định Windows</translation>
    </message>
    <message>
        <source>Testing DNS servers</source>
        <translation>Đang kiểm tra máy chủ DNS</translation>
    </message>
    <message>
        <source>This will only take a few seconds...</source>
        <translation>Chỉ mất vài giây...</translation>
    </message>
    <message>
        <source>Unable to complete the DNS test.</source>
        <translation>Không thể hoàn tất kiểm tra DNS.</translation>
    </message>
    <message>
        <source>Something interrupted the automatic analysis.</source>
        <translation>Có gì đó đã làm gián đoạn quá trình phân tích tự động.</translation>
    </message>
    <message>
        <source>&lt;a href=&apos;#&apos;&gt;Try again&lt;/a&gt; or come back later.</source>
        <translation>&lt;a href=&apos;#&apos;&gt;Thử lại&lt;/a&gt; hoặc quay lại sau.</translation>
    </message>
    <message>
        <source>DNS Optimizer is not supported on IPv6-only networks</source>
        <translation>Tối ưu DNS không hỗ trợ mạng chỉ dùng IPv6</translation>
    </message>
    <message>
        <source>Connect or configure your network to use IPv4 to enable it.</source>
        <translation>Hãy kết nối hoặc cấu hình mạng dùng IPv4 để bật tính năng này.</translation>
    </message>
    <message>
        <source>Current</source>
        <translation>Hiện tại</translation>
    </message>
    <message>
        <source>Fastest</source>
        <translation>Nhanh nhất</translation>
    </message>
    <message>
        <source>Avg. response</source>
        <translation>Phản hồi TB</translation>
    </message>
    <message>
        <source>Choose fastest</source>
        <translation>Chọn nhanh nhất</translation>
    </message>
    <message>
        <source>Choose</source>
        <translation>Chọn</translation>
    </message>
    <message>
        <source>This DNS entry refers to the system&apos;s own DNS and may be cached, so its response time cannot be reliably measured.</source>
        <translation>Mục DNS này là DNS riêng của hệ thống và có thể đã được lưu đệm, nên không thể đo chính xác thời gian phản hồi.</translation>
    </message>
    <message>
        <source>System</source>
        <translation>Hệ thống</translation>
    </message>
    <message>
        <source>Default system DNS applied!</source>
        <translation>Đã áp dụng DNS mặc định của hệ thống!</translation>
    </message>
    <message>
        <source>Your DNS settings have been reset to the system default.</source>
        <translation>Cài đặt DNS của bạn đã được đặt lại về mặc định của hệ thống.</translation>
    </message>
    <message>
        <source>%1 kept their DNS servers. You can reset them to the system default.</source>
        <translation>%1 vẫn giữ máy chủ DNS riêng. Bạn có thể đặt lại về mặc định của hệ thống.</translation>
    </message>
    <message>
        <source>Reset system default</source>
        <translation>Đặt lại mặc định hệ thống</translation>
    </message>
    <message>
        <source>DNS Optimizer is not available on this system</source>
        <translation>Tối ưu DNS không khả dụng trên hệ thống này</translation>
    </message>
    <message>
        <source>Changing the DNS servers here needs systemd-resolved, which is not running. Start it, or use your network settings.</source>
        <translation>Để đổi máy chủ DNS ở đây cần systemd-resolved, nhưng dịch vụ này không chạy. Hãy khởi động nó hoặc dùng cài đặt mạng.</translation>
    </message>
    <message>
        <source>Changing the DNS servers… Your system may ask for an administrator&apos;s password.</source>
        <translation>Đang thay đổi máy chủ DNS… Hệ thống có thể yêu cầu mật khẩu quản trị viên.</translation>
    </message>
    <message>
        <source>Reading the DNS settings of your network adapters…</source>
        <translation>Đang đọc cài đặt DNS của các bộ điều hợp mạng…</translation>
    </message>
    <message>
        <source>This computer is offline</source>
        <translation>Máy tính này đang ngoại tuyến</translation>
    </message>
    <message>
        <source>Connect it to a network to use the DNS Optimizer.</source>
        <translation>Hãy kết nối nó với một mạng để dùng Tối ưu DNS.</translation>
    </message>
</context>
<context>
    <name>DiagnosticInterface</name>
    <message>
        <source>Gateway: %1</source>
        <translation>Cổng mặc định: %1</translation>
    </message>
    <message>
        <source>Cannot find gateway: %1</source>
        <translation>Không tìm thấy cổng mặc định: %1</translation>
    </message>
</context>
<context>
    <name>DiagnosticServer</name>
    <message>
        <source>Monitoring started</source>
        <translation>Đã bắt đầu giám sát</translation>
    </message>
    <message>
        <source>Monitoring stopped</source>
        <translation>Đã dừng giám sát</translation>
    </message>
    <message>
        <source>Spike detected (%1 ms)</source>
        <translation>Phát hiện ping tăng vọt (%1 ms)</translation>
    </message>
</context>
<context>
    <name>DiagnosticTest</name>
    <message>
        <source>DNS resolution timed out</source>
        <translation>Phân giải DNS quá thời gian chờ</translation>
    </message>
    <message>
        <source>Host %1 lookup failed: %2</source>
        <translation>Tra cứu host %1 thất bại: %2</translation>
    </message>
</context>
<context>
    <name>Diagnostics</name>
    <message>
        <source>Real-time monitoring</source>
        <translation>Giám sát thời gian thực</translation>
    </message>
    <message>
        <source>Scanner</source>
        <translation>Trình quét</translation>
    </message>
    <message>
        <source>Ping for games</source>
        <translation>Ping game</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Công cụ</translation>
    </message>
    <message>
        <source>Network Analyzer</source>
        <translation>Phân tích mạng</translation>
    </message>
    <message>
        <source>Export result</source>
        <translation>Xuất kết quả</translation>
    </message>
</context>
<context>
    <name>DiagnosticsController</name>
    <message>
        <source>Velquor could not save its settings, so the change was not applied.</source>
        <translation>Velquor không thể lưu cài đặt nên thay đổi chưa được áp dụng.</translation>
    </message>
</context>
<context>
    <name>Diagram</name>
    <message>
        <source>Auto</source>
        <translation>Tự động</translation>
    </message>
    <message>
        <source>Destination</source>
        <translation>Đích đến</translation>
    </message>
</context>
<context>
    <name>DiagramPage</name>
    <message>
        <source>Diagram updated successfully.</source>
        <translation>Đã cập nhật sơ đồ thành công.</translation>
    </message>
    <message>
        <source>Diagram updated failed. Try again</source>
        <translation>Cập nhật sơ đồ thất bại. Hãy thử lại</translation>
    </message>
    <message>
        <source>Game route diagram</source>
        <translation>Sơ đồ tuyến game</translation>
    </message>
    <message>
        <source>Refresh diagram</source>
        <translation>Làm mới sơ đồ</translation>
    </message>
    <message>
        <source>Multi internet inactive</source>
        <translation>Đa Internet không hoạt động</translation>
    </message>
    <message>
        <source>Multi internet enabled</source>
        <translation>Đã bật đa Internet</translation>
    </message>
    <message>
        <source>Needs attention. Only one interface with active service; Multi internet is currently inactive. You need 2+ interfaces.</source>
        <translation>Cần chú ý. Chỉ có một giao diện mạng đang có dịch vụ; Đa Internet hiện không hoạt động. Bạn cần từ 2 giao diện trở lên.</translation>
    </message>
    <message>
        <source>We are using more than one connection simultaneously to optimize your applications, preventing interruptions in your sessions.</source>
        <translation>Chúng tôi đang dùng đồng thời nhiều kết nối để tối ưu ứng dụng của bạn, tránh gián đoạn phiên chơi.</translation>
    </message>
    <message>
        <source>Estimated ping (%1)</source>
        <translation>Ping ước tính (%1)</translation>
    </message>
    <message>
        <source>Estimated ping</source>
        <translation>Ping ước tính</translation>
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
        <translation>Đã tắt Điều phối lưu lượng</translation>
    </message>
    <message>
        <source>We detected that the “Dr.Web” software is installed on your system.</source>
        <translation>Chúng tôi phát hiện phần mềm “Dr.Web” đã được cài trên hệ thống của bạn.</translation>
    </message>
    <message>
        <source>It causes conflicts with Traffic Shaper, so this feature has been automatically disabled to avoid connection issues. Please uninstall “Dr.Web” to continue using Traffic Shaper.</source>
        <translation>Phần mềm này xung đột với Điều phối lưu lượng, nên tính năng đã được tự động tắt để tránh sự cố kết nối. Hãy gỡ cài đặt “Dr.Web” để tiếp tục dùng Điều phối lưu lượng.</translation>
    </message>
    <message>
        <source>Got it</source>
        <translation>Đã hiểu</translation>
    </message>
    <message>
        <source>Conflict with WinDivert detected!</source>
        <translation>Phát hiện xung đột với WinDivert!</translation>
    </message>
    <message>
        <source>You are currently using a software that uses &quot;WinDivert&quot; driver. This can potentially disrupt all your connections.</source>
        <translation>Bạn đang dùng phần mềm sử dụng trình điều khiển &quot;WinDivert&quot;. Điều này có thể làm gián đoạn mọi kết nối của bạn.</translation>
    </message>
    <message>
        <source>Please disable other software like &quot;GoodbyeDPI&quot; to continue using Velquor in WFP mode. You can also switch to the Legacy NDIS mode, but some Velquor features will not be available.</source>
        <translation>Hãy tắt các phần mềm khác như &quot;GoodbyeDPI&quot; để tiếp tục dùng Velquor ở chế độ WFP. Bạn cũng có thể chuyển sang chế độ NDIS cũ, nhưng một số tính năng của Velquor sẽ không khả dụng.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Đóng</translation>
    </message>
    <message>
        <source>Switch to NDIS</source>
        <translation>Chuyển sang NDIS</translation>
    </message>
    <message>
        <source>Connection rules have been updated</source>
        <translation>Quy tắc kết nối đã được cập nhật</translation>
    </message>
    <message>
        <source>We have updated our network regions for Asia and Oceania.</source>
        <translation>Chúng tôi đã cập nhật các khu vực mạng cho Châu Á và Châu Đại Dương.</translation>
    </message>
    <message>
        <source>With the introduction of Oceania existing rules might need to be updated. You currently have connection rules using Asia, do you wish to change it?</source>
        <translation>Với việc bổ sung Châu Đại Dương, các quy tắc hiện có có thể cần cập nhật. Bạn đang có quy tắc kết nối dùng Châu Á, bạn có muốn thay đổi không?</translation>
    </message>
    <message>
        <source>Change to Oceania</source>
        <translation>Đổi sang Châu Đại Dương</translation>
    </message>
    <message>
        <source>Keep Asia</source>
        <translation>Giữ Châu Á</translation>
    </message>
</context>
<context>
    <name>DnsOptimizer</name>
    <message>
        <source>The system refused to change the DNS servers: the change needs an administrator&apos;s authorisation, which was not given.</source>
        <translation>Hệ thống đã từ chối thay đổi máy chủ DNS: thay đổi này cần quyền của quản trị viên, nhưng quyền đó không được cấp.</translation>
    </message>
    <message>
        <source>Changing the DNS servers needs an administrator&apos;s password, and nothing on this system could ask for it: no authentication agent of the desktop runs.</source>
        <translation>Thay đổi máy chủ DNS cần mật khẩu quản trị viên, nhưng không có gì trên hệ thống này có thể hỏi mật khẩu: không có tác nhân xác thực nào của màn hình nền đang chạy.</translation>
    </message>
    <message>
        <source>The system did not answer in time: the administrator&apos;s password was not given.</source>
        <translation>Hệ thống không trả lời kịp: mật khẩu quản trị viên chưa được nhập.</translation>
    </message>
    <message>
        <source>Nothing on this system changes the DNS servers: systemd-resolved does not run.</source>
        <translation>Không có gì trên hệ thống này thay đổi máy chủ DNS: systemd-resolved không chạy.</translation>
    </message>
    <message>
        <source>The network adapters in use could not be determined, so the DNS servers they use are not known.</source>
        <translation>Không xác định được các bộ điều hợp mạng đang dùng, nên không biết máy chủ DNS mà chúng sử dụng.</translation>
    </message>
    <message>
        <source>The system did not tell the DNS servers of the network adapters in time: systemd-resolved did not answer.</source>
        <translation>Hệ thống không cho biết kịp thời máy chủ DNS của các bộ điều hợp mạng: systemd-resolved không phản hồi.</translation>
    </message>
    <message>
        <source>The system could not tell the DNS servers of some network adapters.</source>
        <translation>Hệ thống không cho biết được máy chủ DNS của một số bộ điều hợp mạng.</translation>
    </message>
    <message>
        <source>Another change of the DNS servers is under way: wait for it to end.</source>
        <translation>Một thay đổi máy chủ DNS khác đang diễn ra: hãy đợi nó kết thúc.</translation>
    </message>
    <message>
        <source>The adapters&apos; settings are still being read: try again in a moment.</source>
        <translation>Cài đặt của các bộ điều hợp vẫn đang được đọc: hãy thử lại sau giây lát.</translation>
    </message>
    <message>
        <source>No network adapter is connected to an IPv4 network.</source>
        <translation>Không có bộ điều hợp mạng nào kết nối với mạng IPv4.</translation>
    </message>
    <message>
        <source>This DNS server is not in the list any more: run the test again.</source>
        <translation>Máy chủ DNS này không còn trong danh sách: hãy chạy lại bài kiểm tra.</translation>
    </message>
</context>
<context>
    <name>DnsTest</name>
    <message>
        <source>Cannot determine the system DNS servers</source>
        <translation>Không thể xác định máy chủ DNS của hệ thống</translation>
    </message>
    <message>
        <source>Local Network</source>
        <translation>Mạng cục bộ</translation>
    </message>
    <message>
        <source>Local DNS server</source>
        <translation>Máy chủ DNS cục bộ</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Không xác định</translation>
    </message>
    <message>
        <source>DNS resolution is not working, check your DNS configuration</source>
        <translation>Phân giải DNS không hoạt động, hãy kiểm tra cấu hình DNS</translation>
    </message>
</context>
<context>
    <name>DynamicCarousel</name>
    <message>
        <source>Play</source>
        <translation>Chơi</translation>
    </message>
</context>
<context>
    <name>Error</name>
    <message>
        <source>An error occurred while loading</source>
        <translation>Đã xảy ra lỗi khi tải</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Thử lại</translation>
    </message>
</context>
<context>
    <name>EthtoolAdapterEee</name>
    <message>
        <source>The driver of %1 did not switch Energy-Efficient Ethernet: %2</source>
        <translation>Trình điều khiển của %1 không chuyển Energy-Efficient Ethernet: %2</translation>
    </message>
    <message>
        <source>Switching Energy-Efficient Ethernet of %1 needs administrator rights (CAP_NET_ADMIN)</source>
        <translation>Chuyển Energy-Efficient Ethernet của %1 cần quyền quản trị viên (CAP_NET_ADMIN)</translation>
    </message>
    <message>
        <source>Energy-Efficient Ethernet of %1 was not switched</source>
        <translation>Energy-Efficient Ethernet của %1 chưa được chuyển</translation>
    </message>
</context>
<context>
    <name>Exceptions</name>
    <message>
        <source>Add exception</source>
        <translation>Thêm ngoại lệ</translation>
    </message>
    <message>
        <source>Choose apps to bypass speed limits</source>
        <translation>Chọn ứng dụng được bỏ qua giới hạn tốc độ</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Xóa</translation>
    </message>
    <message>
        <source>Add App.exe</source>
        <translation>Thêm App.exe</translation>
    </message>
    <message>
        <source>No exceptions added</source>
        <translation>Chưa có ngoại lệ nào</translation>
    </message>
    <message>
        <source>Add apps to bypass speed restrictions. Data will appear.</source>
        <translation>Thêm ứng dụng để bỏ qua giới hạn tốc độ. Dữ liệu sẽ hiển thị tại đây.</translation>
    </message>
    <message>
        <source>Unrestricted downloads?</source>
        <translation>Tải xuống không giới hạn?</translation>
    </message>
    <message>
        <source>Add App</source>
        <translation>Thêm ứng dụng</translation>
    </message>
    <message>
        <source>Application</source>
        <translation>Ứng dụng</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Loại</translation>
    </message>
    <message>
        <source>Local</source>
        <translation>Vị trí</translation>
    </message>
    <message>
        <source>Clear Exceptions</source>
        <translation>Xóa ngoại lệ</translation>
    </message>
    <message>
        <source>Are you sure you want to clear all exceptions?</source>
        <translation>Bạn có chắc muốn xóa tất cả ngoại lệ?</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Hủy</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Xác nhận</translation>
    </message>
</context>
<context>
    <name>FTUE</name>
    <message>
        <source>the app</source>
        <translation>ứng dụng</translation>
    </message>
    <message>
        <source>Restart tutorial</source>
        <translation>Bắt đầu lại hướng dẫn</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Quay lại</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Tiếp</translation>
    </message>
    <message>
        <source>Exit tutorial</source>
        <translation>Thoát hướng dẫn</translation>
    </message>
    <message>
        <source>If you exit now, your progress won’t be saved.</source>
        <translation>Nếu thoát bây giờ, tiến trình của bạn sẽ không được lưu.</translation>
    </message>
    <message>
        <source>Do you want to continue?</source>
        <translation>Bạn có muốn tiếp tục?</translation>
    </message>
    <message>
        <source>Continue tutorial</source>
        <translation>Tiếp tục hướng dẫn</translation>
    </message>
    <message>
        <source>Yes, Exit tutorial</source>
        <translation>Có, thoát hướng dẫn</translation>
    </message>
</context>
<context>
    <name>FTUEStartModal</name>
    <message>
        <source>Learn how to set up a game.</source>
        <translation>Tìm hiểu cách thiết lập game.</translation>
    </message>
    <message>
        <source>This is a route configuration simulation. After completing the tutorial, follow the instructions to set up your game.</source>
        <translation>Đây là mô phỏng cấu hình tuyến. Sau khi hoàn tất hướng dẫn, hãy làm theo chỉ dẫn để thiết lập game của bạn.</translation>
    </message>
    <message>
        <source>Skip tutorial</source>
        <translation>Bỏ qua hướng dẫn</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Bắt đầu</translation>
    </message>
</context>
<context>
    <name>FTUESteps</name>
    <message>
        <source>Choose the game or app to optimize</source>
        <translation>Chọn game hoặc ứng dụng cần tối ưu</translation>
    </message>
    <message>
        <source>Use the search to quickly find the application you want to optimize.</source>
        <translation>Dùng thanh tìm kiếm để nhanh chóng tìm ứng dụng bạn muốn tối ưu.</translation>
    </message>
    <message>
        <source>Select a region or server for %1</source>
        <translation>Chọn khu vực hoặc máy chủ cho %1</translation>
    </message>
    <message>
        <source>Click here to open the selection of servers.</source>
        <translation>Nhấn vào đây để mở danh sách chọn máy chủ.</translation>
    </message>
    <message>
        <source>You will have the opportunity to choose between Automatic, Manual or Community if available.</source>
        <translation>Bạn có thể chọn giữa Tự động, Thủ công hoặc Cộng đồng nếu có.</translation>
    </message>
    <message>
        <source>Route type selection</source>
        <translation>Chọn loại tuyến</translation>
    </message>
    <message>
        <source>Automatic:</source>
        <translation>Tự động:</translation>
    </message>
    <message>
        <source> dynamically selects the best route for your connection.</source>
        <translation> tự động chọn tuyến tốt nhất cho kết nối của bạn.</translation>
    </message>
    <message>
        <source>Manual:</source>
        <translation>Thủ công:</translation>
    </message>
    <message>
        <source> lets you choose the server yourself.</source>
        <translation> cho phép bạn tự chọn máy chủ.</translation>
    </message>
    <message>
        <source>Community:</source>
        <translation>Cộng đồng:</translation>
    </message>
    <message>
        <source> lets you connect through a community server.</source>
        <translation> cho phép bạn kết nối qua máy chủ cộng đồng.</translation>
    </message>
    <message>
        <source>Available route types depend on the selected app.</source>
        <translation>Các loại tuyến khả dụng tùy thuộc vào ứng dụng đã chọn.</translation>
    </message>
    <message>
        <source>If an option is unavailable or not displayed, it means that route type isn&apos;t supported for this app.</source>
        <translation>Nếu một tùy chọn không khả dụng hoặc không hiển thị, nghĩa là loại tuyến đó không được hỗ trợ cho ứng dụng này.</translation>
    </message>
    <message>
        <source>Choose how to connect</source>
        <translation>Chọn cách kết nối</translation>
    </message>
    <message>
        <source> Choose &quot;All regions&quot; when available for the best results, or select your preferred region.</source>
        <translation> Chọn &quot;Tất cả khu vực&quot; khi có để đạt kết quả tốt nhất, hoặc chọn khu vực bạn muốn.</translation>
    </message>
    <message>
        <source> First choose your region, then select the Velquor server you prefer.</source>
        <translation> Trước tiên hãy chọn khu vực, sau đó chọn máy chủ Velquor bạn muốn.</translation>
    </message>
    <message>
        <source> Choose a community server from one of our partners to optimize and play.</source>
        <translation> Chọn một máy chủ cộng đồng từ đối tác của chúng tôi để tối ưu và chơi.</translation>
    </message>
    <message>
        <source>For best results, choose the destination server for your game (and not necessarily the one closest to your home) with the lowest latency available.</source>
        <translation>Để đạt kết quả tốt nhất, hãy chọn máy chủ đích của game (không nhất thiết là máy chủ gần nhà bạn nhất) có độ trễ thấp nhất.</translation>
    </message>
    <message>
        <source>Advanced options</source>
        <translation>Tùy chọn nâng cao</translation>
    </message>
    <message>
        <source>Redirect login:</source>
        <translation>Chuyển hướng đăng nhập:</translation>
    </message>
    <message>
        <source> When you turn this on, Velquor sends your login through our servers. Note: Not every game has this option available.</source>
        <translation> Khi bật, Velquor sẽ gửi thông tin đăng nhập qua máy chủ của chúng tôi. Lưu ý: không phải game nào cũng có tùy chọn này.</translation>
    </message>
    <message>
        <source>Re-optimize:</source>
        <translation>Tối ưu lại:</translation>
    </message>
    <message>
        <source> This refreshes your game routes, but you might lose connection for a moment.</source>
        <translation> Làm mới tuyến của game, nhưng bạn có thể mất kết nối trong giây lát.</translation>
    </message>
    <message>
        <source>Advanced settings:</source>
        <translation>Cài đặt nâng cao:</translation>
    </message>
    <message>
        <source> Here you can tweak more options for your connection, like prioritizing local routes.</source>
        <translation> Tại đây bạn có thể tinh chỉnh thêm tùy chọn kết nối, như ưu tiên tuyến nội địa.</translation>
    </message>
    <message>
        <source>Use these features only if you’re familiar with network settings or if you’re having trouble connecting to the game lobby.</source>
        <translation>Chỉ dùng các tính năng này nếu bạn hiểu rõ cài đặt mạng hoặc gặp khó khăn khi kết nối vào sảnh game.</translation>
    </message>
    <message>
        <source>Ready to optimize</source>
        <translation>Sẵn sàng tối ưu</translation>
    </message>
    <message>
        <source>Now click &quot;Apply routes&quot; to optimize your connection.</source>
        <translation>Giờ hãy nhấn &quot;Áp dụng tuyến&quot; để tối ưu kết nối của bạn.</translation>
    </message>
</context>
<context>
    <name>FileDownloader</name>
    <message>
        <source>File &quot;%1&quot; cannot be written: %2</source>
        <translation>Không thể ghi tệp &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>Network error %1: %2</source>
        <translation>Lỗi mạng %1: %2</translation>
    </message>
</context>
<context>
    <name>FlowFilterPath</name>
    <message>
        <source>%1 Velquor is taking a new helper up.</source>
        <translation>%1 Velquor đang khởi động một tiến trình hỗ trợ mới.</translation>
    </message>
    <message>
        <source>A new helper has taken over: the routed games&apos; flows go through the bridges again, except a TCP connection a game opened while no helper ran, which stays direct until the game connects again.</source>
        <translation>Một tiến trình hỗ trợ mới đã tiếp quản: các luồng của game được định tuyến lại đi qua các cầu nối, trừ kết nối TCP mà game mở trong lúc không có tiến trình hỗ trợ nào chạy, kết nối đó vẫn đi trực tiếp cho đến khi game kết nối lại.</translation>
    </message>
</context>
<context>
    <name>FullscreenMessageModal</name>
    <message>
        <source>This message its no longer available.</source>
        <translation>Tin nhắn này không còn khả dụng.</translation>
    </message>
    <message>
        <source>We couldn&apos;t load this message right now.</source>
        <translation>Hiện không thể tải tin nhắn này.</translation>
    </message>
    <message>
        <source>Oops, something went wrong...</source>
        <translation>Rất tiếc, đã xảy ra lỗi...</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 / %2</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Đóng</translation>
    </message>
</context>
<context>
    <name>GamePage</name>
    <message>
        <source>Choose a region or server</source>
        <translation>Chọn khu vực hoặc máy chủ</translation>
    </message>
    <message>
        <source>Routes could not be applied</source>
        <translation>Không thể áp dụng tuyến</translation>
    </message>
    <message>
        <source>Routes applied successfully!</source>
        <translation>Đã áp dụng tuyến thành công!</translation>
    </message>
    <message>
        <source>Start the game and enjoy a stable connection.</source>
        <translation>Mở game và tận hưởng kết nối ổn định.</translation>
    </message>
    <message>
        <source>Settings reset successfully.</source>
        <translation>Đã đặt lại cài đặt thành công.</translation>
    </message>
    <message>
        <source>Routes disabled successfully.</source>
        <translation>Đã tắt tuyến thành công.</translation>
    </message>
    <message>
        <source>Reset settings</source>
        <translation>Đặt lại cài đặt</translation>
    </message>
    <message>
        <source>Apply routes</source>
        <translation>Áp dụng tuyến</translation>
    </message>
    <message>
        <source>Choose a region or server first.</source>
        <translation>Hãy chọn khu vực hoặc máy chủ trước.</translation>
    </message>
    <message>
        <source>Server</source>
        <translation>Máy chủ</translation>
    </message>
    <message>
        <source>Choose the continent or region closest to the game server for best performance.</source>
        <translation>Chọn châu lục hoặc khu vực gần máy chủ game nhất để có hiệu suất tốt nhất.</translation>
    </message>
    <message>
        <source>Show connection and hardware performance data</source>
        <translation>Hiển thị dữ liệu kết nối và hiệu năng phần cứng</translation>
    </message>
    <message>
        <source>Activate the Game overlay to display real-time ping and hardware performance stats directly on your screen while gaming. Keep track of your connection speed and system usage without leaving the game.</source>
        <translation>Bật lớp phủ trong game để hiển thị ping và hiệu năng phần cứng theo thời gian thực ngay trên màn hình khi chơi. Theo dõi tốc độ kết nối và mức sử dụng hệ thống mà không cần rời game.</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>Tạm dừng</translation>
    </message>
    <message>
        <source>Disables the optimization setting. May cause disconnection.</source>
        <translation>Tắt tối ưu hóa. Có thể gây mất kết nối.</translation>
    </message>
    <message>
        <source>Server unavailable</source>
        <translation>Máy chủ không khả dụng</translation>
    </message>
    <message>
        <source>Community</source>
        <translation>Cộng đồng</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Tự động</translation>
    </message>
    <message>
        <source>Choose another server</source>
        <translation>Chọn máy chủ khác</translation>
    </message>
    <message>
        <source>Feel free to check out these options later. Click next to proceed.</source>
        <translation>Bạn có thể xem các tùy chọn này sau. Nhấn Tiếp để tiếp tục.</translation>
    </message>
    <message>
        <source>Redirect login</source>
        <translation>Chuyển hướng đăng nhập</translation>
    </message>
    <message>
        <source>Re-optimize</source>
        <translation>Tối ưu lại</translation>
    </message>
    <message>
        <source>Advanced settings</source>
        <translation>Cài đặt nâng cao</translation>
    </message>
    <message>
        <source>Re-optimize all routes</source>
        <translation>Tối ưu lại tất cả tuyến</translation>
    </message>
    <message>
        <source>Do you really want to optimize all routes again? This action may take a few seconds.</source>
        <translation>Bạn có chắc muốn tối ưu lại tất cả tuyến? Việc này có thể mất vài giây.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Hủy</translation>
    </message>
    <message>
        <source>Yes, re-optimize</source>
        <translation>Có, tối ưu lại</translation>
    </message>
    <message>
        <source>Looks like this selected server is taking a break.</source>
        <translation>Có vẻ máy chủ đã chọn đang tạm nghỉ.</translation>
    </message>
    <message>
        <source>Pick another one to keep gaming smooth.? &lt;a href=&quot;#&quot;&gt; Change server &lt;/a&gt;</source>
        <translation>Hãy chọn máy chủ khác để tiếp tục chơi mượt mà. &lt;a href=&quot;#&quot;&gt; Đổi máy chủ &lt;/a&gt;</translation>
    </message>
    <message>
        <source>No game route yet</source>
        <translation>Chưa có tuyến game nào</translation>
    </message>
    <message>
        <source>Select route to improve gameplay. Diagram will appear.</source>
        <translation>Chọn tuyến để cải thiện trải nghiệm chơi. Sơ đồ sẽ hiển thị tại đây.</translation>
    </message>
    <message>
        <source>Need guidance? &lt;a href=&quot;#&quot;&gt; Tutorial &lt;/a&gt;</source>
        <translation>Cần hướng dẫn? &lt;a href=&quot;#&quot;&gt; Xem hướng dẫn &lt;/a&gt;</translation>
    </message>
    <message>
        <source>Activate in-game overlay</source>
        <translation>Bật lớp phủ trong game</translation>
    </message>
    <message>
        <source>To enable this feature, we will need to change some settings for you.</source>
        <translation>Để bật tính năng này, chúng tôi cần thay đổi một số cài đặt giúp bạn.</translation>
    </message>
    <message>
        <source>This can include:&lt;br&gt; • Turning on &quot;Hardware data monitoring&quot; in &lt;i&gt;General Settings&lt;/i&gt;; and/or&lt;br&gt; • Turn off the &quot;Turn off Windows Performance Counters&quot; setting in &lt;i&gt;System Tweaks&lt;/i&gt;.&lt;br&gt;&lt;br&gt; Otherwise the overlay won&apos;t work.</source>
        <translation>Có thể bao gồm:&lt;br&gt; • Bật &quot;Giám sát dữ liệu phần cứng&quot; trong &lt;i&gt;Cài đặt chung&lt;/i&gt;; và/hoặc&lt;br&gt; • Tắt tùy chọn &quot;Tắt bộ đếm hiệu năng Windows&quot; trong &lt;i&gt;Tinh chỉnh hệ thống&lt;/i&gt;.&lt;br&gt;&lt;br&gt; Nếu không, lớp phủ sẽ không hoạt động.</translation>
    </message>
    <message>
        <source>Restart PC to apply changes</source>
        <translation>Khởi động lại PC để áp dụng thay đổi</translation>
    </message>
    <message>
        <source>Apply changes</source>
        <translation>Áp dụng thay đổi</translation>
    </message>
    <message>
        <source>Overlay enabled!</source>
        <translation>Đã bật lớp phủ!</translation>
    </message>
    <message>
        <source>Open the game and view the data.</source>
        <translation>Mở game và xem dữ liệu.</translation>
    </message>
    <message>
        <source>Reset app settings</source>
        <translation>Đặt lại cài đặt ứng dụng</translation>
    </message>
    <message>
        <source>This will reset the route settings for this application, clearing any applied routes and advanced configurations.</source>
        <translation>Thao tác này sẽ đặt lại cài đặt tuyến của ứng dụng, xóa mọi tuyến đã áp dụng và cấu hình nâng cao.</translation>
    </message>
    <message>
        <source>Do you want to continue? </source>
        <translation>Bạn có muốn tiếp tục? </translation>
    </message>
    <message>
        <source>Yes, reset</source>
        <translation>Có, đặt lại</translation>
    </message>
    <message>
        <source>Successfully optimized routes.</source>
        <translation>Đã tối ưu tuyến thành công.</translation>
    </message>
    <message>
        <source>Routes cannot be measured</source>
        <translation>Không thể đo các tuyến</translation>
    </message>
    <message>
        <source>No route found</source>
        <translation>Không tìm thấy tuyến</translation>
    </message>
    <message>
        <source>No relay reaches this game&apos;s server right now. Try again later or choose another region.</source>
        <translation>Hiện không có máy chủ chuyển tiếp nào kết nối được tới máy chủ của game này. Hãy thử lại sau hoặc chọn khu vực khác.</translation>
    </message>
    <message>
        <source>This can include:&lt;br&gt; • Turning on &quot;Hardware data monitoring&quot; in &lt;i&gt;General Settings&lt;/i&gt;; and/or&lt;br&gt; • Turn off the &quot;Turn off performance counters&quot; setting in &lt;i&gt;System Tweaks&lt;/i&gt;.&lt;br&gt;&lt;br&gt; Otherwise the overlay won&apos;t work.</source>
        <translation>Có thể bao gồm:&lt;br&gt; • Bật &quot;Giám sát dữ liệu phần cứng&quot; trong &lt;i&gt;Cài đặt chung&lt;/i&gt;; và/hoặc&lt;br&gt; • Tắt tùy chọn &quot;Tắt bộ đếm hiệu năng&quot; trong &lt;i&gt;Tinh chỉnh hệ thống&lt;/i&gt;.&lt;br&gt;&lt;br&gt; Nếu không, lớp phủ sẽ không hoạt động.</translation>
    </message>
    <message>
        <source>This turns on &quot;Hardware data monitoring&quot; in &lt;i&gt;General Settings&lt;/i&gt;.&lt;br&gt;&lt;br&gt; Otherwise the overlay won&apos;t work.</source>
        <translation>Thao tác này bật &quot;Giám sát dữ liệu phần cứng&quot; trong &lt;i&gt;Cài đặt chung&lt;/i&gt;.&lt;br&gt;&lt;br&gt; Nếu không, lớp phủ sẽ không hoạt động.</translation>
    </message>
    <message>
        <source>Measuring routes…</source>
        <translation>Đang đo tuyến…</translation>
    </message>
    <message>
        <source>The routes of your choice are being measured: the game is routed once one is found.</source>
        <translation>Các tuyến của lựa chọn của bạn đang được đo: trò chơi sẽ được định tuyến ngay khi tìm thấy một tuyến.</translation>
    </message>
    <message>
        <source>Re-optimizing…</source>
        <translation>Đang tối ưu lại…</translation>
    </message>
    <message>
        <source>Routes saved, but games are not routed now</source>
        <translation>Đã lưu tuyến, nhưng hiện trò chơi không được định tuyến</translation>
    </message>
    <message>
        <source>Overlay not enabled</source>
        <translation>Chưa bật lớp phủ</translation>
    </message>
    <message>
        <source>Velquor&apos;s settings could not be written: the hardware data monitoring stays off.</source>
        <translation>Không thể ghi cài đặt của Velquor: tính năng theo dõi dữ liệu phần cứng vẫn tắt.</translation>
    </message>
    <message>
        <source>Routes not re-optimized</source>
        <translation>Chưa tối ưu lại các tuyến</translation>
    </message>
    <message>
        <source>Settings reset until Velquor ends</source>
        <translation>Cài đặt được đặt lại cho đến khi Velquor đóng</translation>
    </message>
    <message>
        <source>Routes disabled until Velquor ends</source>
        <translation>Tuyến đã tắt cho đến khi Velquor đóng</translation>
    </message>
</context>
<context>
    <name>GamePageController</name>
    <message>
        <source>Auto</source>
        <translation>Tự động</translation>
    </message>
    <message>
        <source>IPv6 route</source>
        <translation>Tuyến IPv6</translation>
    </message>
    <message>
        <source>IPv4 route</source>
        <translation>Tuyến IPv4</translation>
    </message>
    <message>
        <source>This system does not let Velquor send pings (ICMP echo requests), and the service&apos;s ping rule allows no other kind, so no route to the server can be measured. Allow your user to send pings (net.ipv4.ping_group_range), or choose TCP or UDP pings in the settings.</source>
        <translation>Hệ thống này không cho phép Velquor gửi ping (yêu cầu echo ICMP), và quy tắc ping của dịch vụ không cho phép loại nào khác, nên không thể đo tuyến nào tới máy chủ. Hãy cho phép người dùng của bạn gửi ping (net.ipv4.ping_group_range), hoặc chọn ping TCP hoặc UDP trong phần cài đặt.</translation>
    </message>
    <message>
        <source>The game&apos;s page was closed before its routes were measured.</source>
        <translation>Trang của trò chơi đã bị đóng trước khi đo xong các tuyến.</translation>
    </message>
    <message>
        <source>Another game was opened before this one&apos;s routes were measured.</source>
        <translation>Một trò chơi khác đã được mở trước khi đo xong các tuyến của trò chơi này.</translation>
    </message>
    <message>
        <source>The game&apos;s routing was switched on meanwhile.</source>
        <translation>Trong lúc đó, định tuyến của trò chơi đã được bật.</translation>
    </message>
    <message>
        <source>The game&apos;s routing was switched off meanwhile.</source>
        <translation>Trong lúc đó, định tuyến của trò chơi đã bị tắt.</translation>
    </message>
    <message>
        <source>The game&apos;s route choice was changed meanwhile.</source>
        <translation>Trong lúc đó, lựa chọn tuyến của trò chơi đã bị thay đổi.</translation>
    </message>
    <message>
        <source>No relay reaches the game&apos;s server right now.</source>
        <translation>Hiện không có máy chuyển tiếp nào đến được máy chủ của trò chơi.</translation>
    </message>
    <message>
        <source>The Apply was called off.</source>
        <translation>Việc áp dụng đã bị hủy.</translation>
    </message>
    <message>
        <source>No game is open on this page.</source>
        <translation>Không có trò chơi nào đang mở trên trang này.</translation>
    </message>
    <message>
        <source>The community server you chose is no longer offered for this game.</source>
        <translation>Máy chủ cộng đồng bạn đã chọn không còn được cung cấp cho trò chơi này.</translation>
    </message>
    <message>
        <source>The region you chose is not offered for this game.</source>
        <translation>Khu vực bạn đã chọn không được cung cấp cho trò chơi này.</translation>
    </message>
    <message>
        <source>Automatic routes by continent are not offered for this game.</source>
        <translation>Trò chơi này không có tuyến tự động theo châu lục.</translation>
    </message>
    <message>
        <source>Automatic routes over the whole world are not offered for this game.</source>
        <translation>Trò chơi này không có tuyến tự động trên toàn thế giới.</translation>
    </message>
    <message>
        <source>The server you chose is not offered for this game: choose a server again.</source>
        <translation>Máy chủ bạn đã chọn không được cung cấp cho trò chơi này: hãy chọn lại máy chủ.</translation>
    </message>
    <message>
        <source>The routes could not be measured.</source>
        <translation>Không thể đo các tuyến.</translation>
    </message>
    <message>
        <source>No measurement of the routes could start: the game&apos;s servers are not known yet.</source>
        <translation>Không thể bắt đầu đo các tuyến: chưa biết các máy chủ của game.</translation>
    </message>
    <message>
        <source>The game could not be switched on with this choice: no relay reaches its server now. The game keeps its previous choice.</source>
        <translation>Không thể bật game với lựa chọn này: hiện không có máy chủ chuyển tiếp nào kết nối được tới máy chủ của nó. Game giữ lựa chọn trước đó.</translation>
    </message>
    <message>
        <source>The game could not be switched on with this choice. The game keeps its previous choice.</source>
        <translation>Không thể bật game với lựa chọn này. Game giữ lựa chọn trước đó.</translation>
    </message>
    <message>
        <source>Velquor could not save its settings, so this game&apos;s stored route settings come back at its next start.</source>
        <translation>Velquor không thể lưu cài đặt, nên cài đặt tuyến đã lưu của trò chơi này sẽ quay lại ở lần khởi động tiếp theo.</translation>
    </message>
    <message>
        <source>Velquor could not save its settings, so the game is not routed at its next start.</source>
        <translation>Velquor không thể lưu cài đặt, nên trò chơi sẽ không được định tuyến ở lần khởi động tiếp theo.</translation>
    </message>
    <message>
        <source>Velquor could not save its settings, so the game is routed again at its next start.</source>
        <translation>Velquor không thể lưu cài đặt, nên trò chơi sẽ được định tuyến lại ở lần khởi động tiếp theo.</translation>
    </message>
    <message>
        <source>No relay of the routes shown answered their pings.</source>
        <translation>Không relay nào của các tuyến hiển thị trả lời ping.</translation>
    </message>
</context>
<context>
    <name>GamePageNetworkInterfacesModel</name>
    <message>
        <source>All</source>
        <translation>Tất cả</translation>
    </message>
</context>
<context>
    <name>GameRequestController</name>
    <message>
        <source>Velquor sees the running games and apps only while it is switched on. Switch it on, then open this form again.</source>
        <translation>Velquor chỉ thấy các game và ứng dụng đang chạy khi nó đang bật. Hãy bật nó, rồi mở lại biểu mẫu này.</translation>
    </message>
    <message>
        <source>The running games and apps could not be listed.</source>
        <translation>Không thể liệt kê các game và ứng dụng đang chạy.</translation>
    </message>
</context>
<context>
    <name>GameTile</name>
    <message>
        <source>Disable %1</source>
        <translation>Tắt %1</translation>
    </message>
    <message>
        <source>Configure</source>
        <translation>Cấu hình</translation>
    </message>
</context>
<context>
    <name>GamesLibrary</name>
    <message>
        <source>Library</source>
        <translation>Thư viện</translation>
    </message>
    <message>
        <source>Request game</source>
        <translation>Yêu cầu game</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Tìm kiếm</translation>
    </message>
    <message>
        <source>No results</source>
        <translation>Không có kết quả</translation>
    </message>
    <message>
        <source>We could not find &quot;%1&quot;.</source>
        <translation>Không tìm thấy &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Did not find what you wanted? &lt;a href=&quot;#&quot;&gt; Request Game &lt;/a&gt;</source>
        <translation>Không tìm thấy thứ bạn cần? &lt;a href=&quot;#&quot;&gt; Yêu cầu game &lt;/a&gt;</translation>
    </message>
</context>
<context>
    <name>GamesPingController</name>
    <message>
        <source>A ping test is already running: wait for its end.</source>
        <translation>Một bài kiểm tra ping đang chạy: hãy đợi nó kết thúc.</translation>
    </message>
    <message>
        <source>This game has no servers to ping.</source>
        <translation>Trò chơi này không có máy chủ nào để ping.</translation>
    </message>
    <message>
        <source>None of this game&apos;s servers on the chosen continents can be pinged.</source>
        <translation>Không máy chủ nào của trò chơi này ở các châu lục đã chọn có thể ping được.</translation>
    </message>
    <message>
        <source>None of this game&apos;s servers in the chosen regions can be pinged.</source>
        <translation>Không máy chủ nào của trò chơi này ở các khu vực đã chọn có thể ping được.</translation>
    </message>
    <message>
        <source>No network interface is up with an address to ping from.</source>
        <translation>Không có giao diện mạng nào đang hoạt động với địa chỉ để ping.</translation>
    </message>
</context>
<context>
    <name>GamesRepeaterComponent</name>
    <message>
        <source>Library</source>
        <translation>Thư viện</translation>
    </message>
    <message>
        <source>%1 results</source>
        <translation>%1 kết quả</translation>
    </message>
    <message>
        <source>%1 result</source>
        <translation>%1 kết quả</translation>
    </message>
    <message>
        <source>Search for a game</source>
        <translation>Tìm kiếm game</translation>
    </message>
    <message>
        <source>No results</source>
        <translation>Không có kết quả</translation>
    </message>
    <message>
        <source>We could not find &quot;%1&quot;. The game may not be available for ping measurement right now.</source>
        <translation>Không tìm thấy &quot;%1&quot;. Game này có thể hiện chưa hỗ trợ đo ping.</translation>
    </message>
    <message>
        <source>Ping measurement unavailable</source>
        <translation>Không thể đo ping</translation>
    </message>
    <message>
        <source>It could be a server issue or a temporary error. Please try again later.</source>
        <translation>Có thể do sự cố máy chủ hoặc lỗi tạm thời. Vui lòng thử lại sau.</translation>
    </message>
    <message>
        <source>All programs</source>
        <translation>Tất cả chương trình</translation>
    </message>
    <message>
        <source>Games</source>
        <translation>Game</translation>
    </message>
    <message>
        <source>Browser</source>
        <translation>Trình duyệt</translation>
    </message>
    <message>
        <source>Voice</source>
        <translation>Thoại</translation>
    </message>
    <message>
        <source>Launcher</source>
        <translation>Trình khởi chạy</translation>
    </message>
    <message>
        <source>Streaming</source>
        <translation>Phát trực tuyến</translation>
    </message>
    <message>
        <source>Emulator</source>
        <translation>Trình giả lập</translation>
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
        <translation>Phím tắt chỉ có thể là một chữ cái (A-Z) hoặc chữ số (0-9), đứng riêng hoặc kèm Shift, Ctrl, Alt hay Win.</translation>
    </message>
    <message>
        <source>Restart required</source>
        <translation>Cần khởi động lại</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>Khởi động lại</translation>
    </message>
    <message>
        <source>After restarting, the NDIS driver will be activated.</source>
        <translation>Sau khi khởi động lại, trình điều khiển NDIS sẽ được kích hoạt.</translation>
    </message>
    <message>
        <source>Settings reset!</source>
        <translation>Đã đặt lại cài đặt!</translation>
    </message>
    <message>
        <source>All settings have been reset to default.</source>
        <translation>Mọi cài đặt đã được đặt lại về mặc định.</translation>
    </message>
    <message>
        <source>General Settings</source>
        <translation>Cài đặt chung</translation>
    </message>
    <message>
        <source>Restarting Proxy</source>
        <translation>Đang khởi động lại proxy</translation>
    </message>
    <message>
        <source>Reset to default</source>
        <translation>Khôi phục mặc định</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Tùy chọn</translation>
    </message>
    <message>
        <source>Language changed</source>
        <translation>Đã đổi ngôn ngữ</translation>
    </message>
    <message>
        <source>Max. (1440 x 810)</source>
        <translation>Tối đa (1440 x 810)</translation>
    </message>
    <message>
        <source>Min. (1080 x 608)</source>
        <translation>Tối thiểu (1080 x 608)</translation>
    </message>
    <message>
        <source>Window Size changed</source>
        <translation>Đã đổi kích thước cửa sổ</translation>
    </message>
    <message>
        <source>Application behavior</source>
        <translation>Hoạt động của ứng dụng</translation>
    </message>
    <message>
        <source>Launch on Windows startup</source>
        <translation>Khởi động cùng Windows</translation>
    </message>
    <message>
        <source>Velquor starts automatically when you boot up
your PC.</source>
        <translation>Velquor tự khởi động khi bạn bật
máy tính.</translation>
    </message>
    <message>
        <source>Minimize to tray on close</source>
        <translation>Thu nhỏ xuống khay khi đóng</translation>
    </message>
    <message>
        <source>Closing the window keeps Velquor running
in the background.</source>
        <translation>Đóng cửa sổ vẫn giữ Velquor chạy
ở chế độ nền.</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Thấp</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Trung bình</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Cao</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Tự động</translation>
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
        <translation>Tùy chọn tối ưu hóa</translation>
    </message>
    <message>
        <source>Real-time optimization</source>
        <translation>Tối ưu hóa thời gian thực</translation>
    </message>
    <message>
        <source>Monitors your network in real time and automatically
switches routes when a better path is detected.</source>
        <translation>Giám sát mạng theo thời gian thực và tự động đổi tuyến
khi phát hiện đường đi tốt hơn.</translation>
    </message>
    <message>
        <source>Smart optimization</source>
        <translation>Tối ưu hóa thông minh</translation>
    </message>
    <message>
        <source>Ignores routes with low performance potential, focusing
only on those that can truly improve your connection.
This makes optimization faster and more efficient.</source>
        <translation>Bỏ qua các tuyến có tiềm năng hiệu suất thấp, chỉ tập trung
vào những tuyến thực sự cải thiện được kết nối của bạn.
Nhờ đó việc tối ưu nhanh và hiệu quả hơn.</translation>
    </message>
    <message>
        <source>Use dual routes</source>
        <translation>Dùng tuyến kép</translation>
    </message>
    <message>
        <source>Your connection gains an extra bridge along the way,
allowing you to reach your destination faster and reduce
ping, but this additional hop may increase the chance
of packet loss.</source>
        <translation>Kết nối của bạn có thêm một cầu nối trên đường đi,
giúp đến đích nhanh hơn và giảm
ping, nhưng chặng bổ sung này có thể làm tăng nguy cơ
mất gói.</translation>
    </message>
    <message>
        <source>Use dual routes enabled!</source>
        <translation>Đã bật tuyến kép!</translation>
    </message>
    <message>
        <source>Configuration successfully enabled.</source>
        <translation>Đã bật cấu hình thành công.</translation>
    </message>
    <message>
        <source>Use dual routes disabled!</source>
        <translation>Đã tắt tuyến kép!</translation>
    </message>
    <message>
        <source>Configuration successfully disabled.</source>
        <translation>Đã tắt cấu hình thành công.</translation>
    </message>
    <message>
        <source>Optimization accuracy level</source>
        <translation>Mức độ chính xác tối ưu hóa</translation>
    </message>
    <message>
        <source>Higher precision optimization checks more paths
to lock in the best route but can take a bit longer.</source>
        <translation>Tối ưu với độ chính xác cao hơn sẽ kiểm tra nhiều đường hơn
để chốt tuyến tốt nhất, nhưng có thể lâu hơn một chút.</translation>
    </message>
    <message>
        <source>Optimization accuracy level set as %1</source>
        <translation>Đã đặt mức độ chính xác tối ưu hóa: %1</translation>
    </message>
    <message>
        <source>Configuration successfully changed.</source>
        <translation>Đã thay đổi cấu hình thành công.</translation>
    </message>
    <message>
        <source>Route analysis protocol</source>
        <translation>Giao thức phân tích tuyến</translation>
    </message>
    <message>
        <source>Network protocol</source>
        <translation>Giao thức mạng</translation>
    </message>
    <message>
        <source>IP version for route analysis</source>
        <translation>Phiên bản IP để phân tích tuyến</translation>
    </message>
    <message>
        <source>IP version</source>
        <translation>Phiên bản IP</translation>
    </message>
    <message>
        <source>Notifications</source>
        <translation>Thông báo</translation>
    </message>
    <message>
        <source>Receive an alert when a connection starts</source>
        <translation>Nhận cảnh báo khi kết nối bắt đầu</translation>
    </message>
    <message>
        <source>Get notified when an Velquor connection starts.</source>
        <translation>Nhận thông báo khi một kết nối Velquor bắt đầu.</translation>
    </message>
    <message>
        <source>Receive server unavailable alerts</source>
        <translation>Nhận cảnh báo máy chủ không khả dụng</translation>
    </message>
    <message>
        <source>Get notified if your server goes down.</source>
        <translation>Nhận thông báo nếu máy chủ của bạn gặp sự cố.</translation>
    </message>
    <message>
        <source>Advanced options</source>
        <translation>Tùy chọn nâng cao</translation>
    </message>
    <message>
        <source>Hardware data monitoring</source>
        <translation>Giám sát dữ liệu phần cứng</translation>
    </message>
    <message>
        <source>Show the PC performance on the home page
(CPU, GPU, RAM).</source>
        <translation>Hiển thị hiệu năng PC trên trang chủ
(CPU, GPU, RAM).</translation>
    </message>
    <message>
        <source>Shortcut to restart all connections</source>
        <translation>Phím tắt khởi động lại mọi kết nối</translation>
    </message>
    <message>
        <source>When you press the shortcut, the connection
will quickly restart.</source>
        <translation>Khi bạn nhấn phím tắt, kết nối
sẽ nhanh chóng khởi động lại.</translation>
    </message>
    <message>
        <source>Select a key</source>
        <translation>Chọn một phím</translation>
    </message>
    <message>
        <source>Redirection method</source>
        <translation>Phương thức chuyển hướng</translation>
    </message>
    <message>
        <source>Defines how Velquor redirects and optimizes your
network data.

Automatic: Velquor chooses the most suitable method.

WFP: Current method compatible with all features.

NDIS: Legacy method compatible with systems that do not
support WFP. However, it does not support Multi internet
and Traffic Priority features.</source>
        <translation>Xác định cách Velquor chuyển hướng và tối ưu
dữ liệu mạng của bạn.

Tự động: Velquor chọn phương thức phù hợp nhất.

WFP: phương thức hiện hành, tương thích mọi tính năng.

NDIS: phương thức cũ, dành cho hệ thống không
hỗ trợ WFP. Tuy nhiên, không hỗ trợ tính năng Đa Internet
và Ưu tiên lưu lượng.</translation>
    </message>
    <message>
        <source>NDIS (legacy)</source>
        <translation>NDIS (cũ)</translation>
    </message>
    <message>
        <source>WFP</source>
        <translation>WFP</translation>
    </message>
    <message>
        <source>Windows network settings</source>
        <translation>Cài đặt mạng Windows</translation>
    </message>
    <message>
        <source>Resets your system&apos;s network settings
to default.</source>
        <translation>Đặt lại cài đặt mạng của hệ thống
về mặc định.</translation>
    </message>
    <message>
        <source>Reset network settings</source>
        <translation>Đặt lại cài đặt mạng</translation>
    </message>
    <message>
        <source>Reset all settings to default</source>
        <translation>Khôi phục mọi cài đặt về mặc định</translation>
    </message>
    <message>
        <source>Are you sure you want to reset all settings to default?</source>
        <translation>Bạn có chắc muốn khôi phục mọi cài đặt về mặc định?</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Hủy</translation>
    </message>
    <message>
        <source>Yes, reset</source>
        <translation>Có, đặt lại</translation>
    </message>
    <message>
        <source>Apply shortcut to restart all connections</source>
        <translation>Áp dụng phím tắt khởi động lại mọi kết nối</translation>
    </message>
    <message>
        <source>Are you sure you want to create a shortcut to quickly restart all Velquor connections?</source>
        <translation>Bạn có chắc muốn tạo phím tắt để nhanh chóng khởi động lại mọi kết nối Velquor?</translation>
    </message>
    <message>
        <source>Yes, apply</source>
        <translation>Có, áp dụng</translation>
    </message>
    <message>
        <source>Shortcut applied!</source>
        <translation>Đã áp dụng phím tắt!</translation>
    </message>
    <message>
        <source>A shortcut has been created to restart all Velquor connections.</source>
        <translation>Đã tạo phím tắt để khởi động lại mọi kết nối Velquor.</translation>
    </message>
    <message>
        <source>Reset Windows network settings</source>
        <translation>Đặt lại cài đặt mạng Windows</translation>
    </message>
    <message>
        <source>Your internet connection will be temporarily restarted to apply these changes. </source>
        <translation>Kết nối internet của bạn sẽ tạm thời khởi động lại để áp dụng các thay đổi này. </translation>
    </message>
    <message>
        <source>Do you want to continue?</source>
        <translation>Bạn có muốn tiếp tục?</translation>
    </message>
    <message>
        <source>Reset in progress...</source>
        <translation>Đang đặt lại...</translation>
    </message>
    <message>
        <source>We&apos;ll notify you once the reset of your Windows network settings is completed.</source>
        <translation>Chúng tôi sẽ thông báo khi hoàn tất đặt lại cài đặt mạng Windows.</translation>
    </message>
    <message>
        <source>The NDIS is currently not installed</source>
        <translation>NDIS hiện chưa được cài đặt</translation>
    </message>
    <message>
        <source>The NDIS is a legacy driver and doesn’t support some features.
We recommend the use of WFP, our modern driver.
Only install the NDIS if you’re having issues with WFP.</source>
        <translation>NDIS là trình điều khiển cũ và không hỗ trợ một số tính năng.
Chúng tôi khuyên dùng WFP, trình điều khiển hiện đại của chúng tôi.
Chỉ cài NDIS nếu bạn gặp sự cố với WFP.</translation>
    </message>
    <message>
        <source>Do you want to continue with the NDIS installation?</source>
        <translation>Bạn có muốn tiếp tục cài đặt NDIS?</translation>
    </message>
    <message>
        <source>Installing NDIS</source>
        <translation>Đang cài đặt NDIS</translation>
    </message>
    <message>
        <source>Install NDIS</source>
        <translation>Cài đặt NDIS</translation>
    </message>
    <message>
        <source>Something went wrong!</source>
        <translation>Đã xảy ra lỗi!</translation>
    </message>
    <message>
        <source>Unable to install the NDIS driver. Please try again or contact support.</source>
        <translation>Không thể cài đặt trình điều khiển NDIS. Vui lòng thử lại hoặc liên hệ hỗ trợ.</translation>
    </message>
    <message>
        <source>Restart your PC to apply the changes</source>
        <translation>Khởi động lại PC để áp dụng thay đổi</translation>
    </message>
    <message>
        <source>After restarting, the reset of your Windows network settings will be fully applied.</source>
        <translation>Sau khi khởi động lại, việc đặt lại cài đặt mạng Windows sẽ được áp dụng hoàn toàn.</translation>
    </message>
    <message>
        <source>Unable to reset Windows network settings. Please try again or contact support.</source>
        <translation>Không thể đặt lại cài đặt mạng Windows. Vui lòng thử lại hoặc liên hệ hỗ trợ.</translation>
    </message>
    <message>
        <source>Installation successful!</source>
        <translation>Cài đặt thành công!</translation>
    </message>
    <message>
        <source>You need to restart your PC to use the NDIS driver.</source>
        <translation>Bạn cần khởi động lại PC để dùng trình điều khiển NDIS.</translation>
    </message>
    <message>
        <source>We&apos;ll notify you once your network settings reset is completed.</source>
        <translation>Chúng tôi sẽ thông báo khi hoàn tất đặt lại cài đặt mạng.</translation>
    </message>
    <message>
        <source>Launch when you log in</source>
        <translation>Khởi động khi đăng nhập</translation>
    </message>
    <message>
        <source>Velquor starts automatically when you log in
to your desktop.</source>
        <translation>Velquor tự khởi động khi bạn đăng nhập
vào máy tính.</translation>
    </message>
    <message>
        <source>Defines how Velquor redirects and optimizes your
network data.

Automatic: Velquor chooses the most suitable method.

Process routing: Current method compatible with all features.

Packet capture: Legacy method for systems where process
routing is not available. However, it does not support Multi internet
and Traffic Priority features.</source>
        <translation>Xác định cách Velquor chuyển hướng và tối ưu
dữ liệu mạng của bạn.

Tự động: Velquor chọn phương thức phù hợp nhất.

Định tuyến theo tiến trình: phương thức hiện hành, tương thích mọi tính năng.

Bắt gói tin: phương thức cũ, dành cho hệ thống không có
định tuyến theo tiến trình. Tuy nhiên, không hỗ trợ tính năng Đa Internet
và Ưu tiên lưu lượng.</translation>
    </message>
    <message>
        <source>Packet capture (legacy)</source>
        <translation>Bắt gói tin (cũ)</translation>
    </message>
    <message>
        <source>Process routing</source>
        <translation>Định tuyến theo tiến trình</translation>
    </message>
    <message>
        <source>Network settings</source>
        <translation>Cài đặt mạng</translation>
    </message>
    <message>
        <source>Clears the DNS cache and restarts your
network connections.</source>
        <translation>Xóa bộ nhớ đệm DNS và khởi động lại
các kết nối mạng của bạn.</translation>
    </message>
    <message>
        <source>Network settings reset</source>
        <translation>Đã đặt lại cài đặt mạng</translation>
    </message>
    <message>
        <source>Packet capture is not available here</source>
        <translation>Bắt gói tin không khả dụng ở đây</translation>
    </message>
    <message>
        <source>Packet capture works below the network stack, through TAP devices and raw packet sockets. Opening them takes the CAP_NET_ADMIN and CAP_NET_RAW capabilities, which Velquor, running as your user, does not have.</source>
        <translation>Bắt gói tin hoạt động bên dưới ngăn xếp mạng, thông qua thiết bị TAP và socket gói tin thô. Việc mở chúng cần các quyền CAP_NET_ADMIN và CAP_NET_RAW, mà Velquor chạy bằng người dùng của bạn không có.</translation>
    </message>
    <message>
        <source>Got it</source>
        <translation>Đã hiểu</translation>
    </message>
    <message>
        <source>To use it, make the TAP device first (ip tuntap add dev TAP mode tap), then start Velquor with --packet-divert TAP:WIRE as a user who has both capabilities; WIRE is an interface without addresses, such as one end of a veth pair. Process routing works without them.</source>
        <translation>Để dùng nó, trước tiên hãy tạo thiết bị TAP (ip tuntap add dev TAP mode tap), rồi khởi động Velquor với --packet-divert TAP:WIRE bằng một người dùng có cả hai quyền; WIRE là một giao diện không có địa chỉ, ví dụ một đầu của cặp veth. Định tuyến theo tiến trình không cần chúng.</translation>
    </message>
    <message>
        <source>The network settings were not reset</source>
        <translation>Cài đặt mạng chưa được đặt lại</translation>
    </message>
    <message>
        <source>Not every setting was reset</source>
        <translation>Không phải mọi cài đặt đều đã được đặt lại</translation>
    </message>
    <message>
        <source>These settings keep their values: %1.</source>
        <translation>Các cài đặt này giữ nguyên giá trị: %1.</translation>
    </message>
    <message>
        <source>In this Wayland session the shortcut works only while an X11 window, such as most games, has the keyboard. While a native Wayland window has it, the shortcut does nothing.</source>
        <translation>Trong phiên Wayland này, phím tắt chỉ hoạt động khi một cửa sổ X11, như của hầu hết các trò chơi, đang nhận bàn phím. Khi một cửa sổ Wayland gốc nhận bàn phím, phím tắt không làm gì cả.</translation>
    </message>
    <message>
        <source>No X server runs in this session to catch the shortcut: it does not work here.</source>
        <translation>Không có máy chủ X nào chạy trong phiên này để bắt phím tắt: phím tắt không hoạt động ở đây.</translation>
    </message>
    <message>
        <source>Shortcut not available</source>
        <translation>Phím tắt không khả dụng</translation>
    </message>
    <message>
        <source>No X server runs in this session to catch the shortcut.</source>
        <translation>Không có máy chủ X nào chạy trong phiên này để bắt phím tắt.</translation>
    </message>
    <message>
        <source>It works in X11 windows, such as most games, not in Wayland windows.</source>
        <translation>Hoạt động trong cửa sổ X11, như hầu hết trò chơi, không hoạt động trong cửa sổ Wayland.</translation>
    </message>
    <message>
        <source>This setting cannot apply here: this desktop shows no system tray (no tray or status notifier host runs), so closing the window quits Velquor, after asking while games are routed.</source>
        <translation>Cài đặt này không thể áp dụng ở đây: màn hình nền này không có khay hệ thống (không có khay hay máy chủ thông báo trạng thái nào đang chạy), nên đóng cửa sổ sẽ thoát Velquor, sau khi hỏi nếu đang định tuyến trò chơi.</translation>
    </message>
    <message>
        <source>Window size not saved</source>
        <translation>Chưa lưu kích thước cửa sổ</translation>
    </message>
    <message>
        <source>Velquor&apos;s settings could not be written: the next start keeps the size stored before.</source>
        <translation>Không thể ghi cài đặt của Velquor: lần khởi động tới sẽ giữ kích thước đã lưu trước đó.</translation>
    </message>
    <message>
        <source>Optimization accuracy level not changed</source>
        <translation>Chưa thay đổi mức độ chính xác tối ưu hóa</translation>
    </message>
    <message>
        <source>Velquor&apos;s settings could not be written: the level stays as it was.</source>
        <translation>Không thể ghi cài đặt của Velquor: mức độ vẫn giữ nguyên.</translation>
    </message>
    <message>
        <source>Shortcut not applied</source>
        <translation>Chưa áp dụng phím tắt</translation>
    </message>
    <message>
        <source>The shortcut could not be set: %1.</source>
        <translation>Không thể đặt phím tắt: %1.</translation>
    </message>
    <message>
        <source>The network settings were partly reset</source>
        <translation>Cài đặt mạng đã được đặt lại một phần</translation>
    </message>
    <message>
        <source>Velquor could not save its settings</source>
        <translation>Velquor không thể lưu cài đặt</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
</context>
<context>
    <name>GeneralSettingsController</name>
    <message>
        <source>Beta - WFP driver is not available</source>
        <translation>Beta - trình điều khiển WFP không khả dụng</translation>
    </message>
    <message>
        <source>Legacy - NDIS driver is not available</source>
        <translation>Cũ - trình điều khiển NDIS không khả dụng</translation>
    </message>
    <message>
        <source>Cannot change packet redirection method</source>
        <translation>Không thể thay đổi phương thức chuyển hướng gói tin</translation>
    </message>
    <message>
        <source>Restart needed</source>
        <translation>Cần khởi động lại</translation>
    </message>
    <message>
        <source>Please restart the system to use the NDIS driver</source>
        <translation>Hãy khởi động lại hệ thống để dùng trình điều khiển NDIS</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Hủy</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>Khởi động lại</translation>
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
        <translation>Dùng</translation>
    </message>
</context>
<context>
    <name>HealthMonitoringPanel</name>
    <message>
        <source>Latency</source>
        <translation>Độ trễ</translation>
    </message>
    <message>
        <source>%1 ms</source>
        <translation>%1 ms</translation>
    </message>
    <message>
        <source>Packet loss</source>
        <translation>Mất gói</translation>
    </message>
    <message>
        <source>Jitter</source>
        <translation>Jitter</translation>
    </message>
    <message>
        <source>Spikes</source>
        <translation>Đột biến</translation>
    </message>
    <message>
        <source>Connection health</source>
        <translation>Tình trạng kết nối</translation>
    </message>
    <message>
        <source>Connection health status</source>
        <translation>Trạng thái sức khỏe kết nối</translation>
    </message>
    <message>
        <source>1. Stable – metrics are steady and within expected ranges.
2. Unstable – occasional spikes/variations; may affect gameplay.
3. Critical – very high latency/packet loss or frequent drops; severe impact.
4. Unknown – not enough data or internet service is down.
</source>
        <translation>1. Ổn định – các chỉ số ổn định và nằm trong ngưỡng dự kiến.
2. Không ổn định – thỉnh thoảng có đột biến/dao động; có thể ảnh hưởng trải nghiệm chơi.
3. Nghiêm trọng – độ trễ/mất gói rất cao hoặc rớt mạng thường xuyên; ảnh hưởng nặng.
4. Không xác định – chưa đủ dữ liệu hoặc dịch vụ internet đang gián đoạn.
</translation>
    </message>
</context>
<context>
    <name>Help</name>
    <message>
        <source>Help Center</source>
        <translation>Trung tâm trợ giúp</translation>
    </message>
    <message>
        <source>Need help? Get support through the channels below.</source>
        <translation>Cần trợ giúp? Nhận hỗ trợ qua các kênh bên dưới.</translation>
    </message>
    <message>
        <source>FAQ</source>
        <translation>Câu hỏi thường gặp</translation>
    </message>
    <message>
        <source>Common questions</source>
        <translation>Giải đáp thắc mắc</translation>
    </message>
    <message>
        <source>Chat</source>
        <translation>Trò chuyện</translation>
    </message>
    <message>
        <source>Talk to support</source>
        <translation>Trò chuyện với hỗ trợ</translation>
    </message>
    <message>
        <source>Discord</source>
        <translation>Discord</translation>
    </message>
    <message>
        <source>Join the community</source>
        <translation>Tham gia cộng đồng</translation>
    </message>
    <message>
        <source>Disconnected?</source>
        <translation>Mất kết nối?</translation>
    </message>
    <message>
        <source>Scan with another device to get help.</source>
        <translation>Quét bằng thiết bị khác để được trợ giúp.</translation>
    </message>
</context>
<context>
    <name>HelpCenter</name>
    <message>
        <source>FAQ</source>
        <translation>Câu hỏi thường gặp</translation>
    </message>
    <message>
        <source>Find answers to common questions and learn how to get the most out of Velquor.</source>
        <translation>Tìm câu trả lời cho các câu hỏi thường gặp và cách tận dụng tối đa Velquor.</translation>
    </message>
    <message>
        <source>Chat</source>
        <translation>Trò chuyện</translation>
    </message>
    <message>
        <source>Get the assistance you need from our dedicated support team.</source>
        <translation>Nhận sự hỗ trợ bạn cần từ đội ngũ hỗ trợ tận tâm của chúng tôi.</translation>
    </message>
    <message>
        <source>Discord</source>
        <translation>Discord</translation>
    </message>
    <message>
        <source>Join our Discord server for real-time support and assistance from our gaming community.</source>
        <translation>Tham gia máy chủ Discord của chúng tôi để được hỗ trợ theo thời gian thực từ cộng đồng game thủ.</translation>
    </message>
    <message>
        <source>Help Center</source>
        <translation>Trung tâm trợ giúp</translation>
    </message>
    <message>
        <source>Go to</source>
        <translation>Truy cập</translation>
    </message>
</context>
<context>
    <name>HelperFlowControls</name>
    <message>
        <source>Velquor&apos;s helper is not running: the traffic classes are set again once it runs.</source>
        <translation>Tiến trình hỗ trợ của Velquor không chạy: các lớp lưu lượng sẽ được đặt lại ngay khi nó chạy.</translation>
    </message>
    <message>
        <source>The helper could not set up traffic shaping: %1</source>
        <translation>Tiến trình hỗ trợ không thể thiết lập định hình lưu lượng: %1</translation>
    </message>
    <message>
        <source>The helper could not put a flow into its traffic class: %1</source>
        <translation>Tiến trình hỗ trợ không thể đưa một luồng vào lớp lưu lượng của nó: %1</translation>
    </message>
    <message>
        <source>The helper could not set a traffic class: %1</source>
        <translation>Tiến trình hỗ trợ không thể đặt một lớp lưu lượng: %1</translation>
    </message>
</context>
<context>
    <name>HelperIpWatch</name>
    <message>
        <source>Velquor&apos;s helper (velquor-helper) has ended: they are watched again once a helper runs</source>
        <translation>trình trợ giúp của Velquor (velquor-helper) đã kết thúc: chúng sẽ được theo dõi lại ngay khi có một trình trợ giúp chạy</translation>
    </message>
    <message>
        <source>the packets the helper relays cannot be read here</source>
        <translation>không thể đọc tại đây các gói mà trình trợ giúp chuyển tiếp</translation>
    </message>
    <message>
        <source>only a program with CAP_NET_RAW may read the packets of its connections here, and Velquor&apos;s helper (velquor-helper), which reads those of your own programs for it, is not installed</source>
        <translation>tại đây chỉ chương trình có CAP_NET_RAW mới đọc được các gói của kết nối của nó, và trình trợ giúp của Velquor (velquor-helper), vốn đọc thay nó các gói của chính chương trình của bạn, chưa được cài đặt</translation>
    </message>
    <message>
        <source>only a program with CAP_NET_RAW may read the packets of its connections here, and Velquor&apos;s helper (velquor-helper), which reads those of your own programs for it, cannot be reached: %1</source>
        <translation>tại đây chỉ chương trình có CAP_NET_RAW mới đọc được các gói của kết nối của nó, và không liên lạc được với trình trợ giúp của Velquor (velquor-helper), vốn đọc thay nó các gói của chính chương trình của bạn: %1</translation>
    </message>
    <message>
        <source>the helper that runs (velquor-helper) is of an older version that cannot watch them: restart it, or install Velquor&apos;s helper again</source>
        <translation>trình trợ giúp đang chạy (velquor-helper) là phiên bản cũ hơn không theo dõi được chúng: hãy khởi động lại nó, hoặc cài lại trình trợ giúp của Velquor</translation>
    </message>
    <message>
        <source>its answer carried no relay</source>
        <translation>câu trả lời của nó không kèm kênh chuyển tiếp nào</translation>
    </message>
    <message>
        <source>Velquor&apos;s helper (velquor-helper) could not watch them: %1</source>
        <translation>trình trợ giúp của Velquor (velquor-helper) không theo dõi được chúng: %1</translation>
    </message>
</context>
<context>
    <name>HelperLink</name>
    <message>
        <source>the helper&apos;s socket path %1 is too long</source>
        <translation>đường dẫn socket của tiến trình hỗ trợ %1 quá dài</translation>
    </message>
    <message>
        <source>what listens at %1 is not the helper</source>
        <translation>thứ đang lắng nghe tại %1 không phải tiến trình hỗ trợ</translation>
    </message>
    <message>
        <source>enable the helper as a service (%1)</source>
        <translation>bật tiến trình hỗ trợ thành dịch vụ (%1)</translation>
    </message>
    <message>
        <source>start the helper for your user as root, in a terminal of its own (%1)</source>
        <translation>khởi động tiến trình hỗ trợ cho người dùng của bạn với quyền root, trong một terminal riêng (%1)</translation>
    </message>
    <message>
        <source>Routing games on Linux needs velquor-helper, which is not installed next to the program: reinstall Velquor.</source>
        <translation>Định tuyến game trên Linux cần velquor-helper, nhưng nó không được cài cùng chương trình: hãy cài lại Velquor.</translation>
    </message>
    <message>
        <source>Starting the helper needs polkit&apos;s pkexec (Debian package &quot;pkexec&quot;), or %1.</source>
        <translation>Khởi động tiến trình hỗ trợ cần pkexec của polkit (gói Debian &quot;pkexec&quot;), hoặc %1.</translation>
    </message>
    <message>
        <source>The runtime folder %1 is too long a path for the helper&apos;s socket: start Velquor with a shorter XDG_RUNTIME_DIR.</source>
        <translation>Thư mục runtime %1 là đường dẫn quá dài cho socket của tiến trình hỗ trợ: hãy khởi động Velquor với XDG_RUNTIME_DIR ngắn hơn.</translation>
    </message>
    <message>
        <source>pkexec could not be started: %1</source>
        <translation>Không thể khởi động pkexec: %1</translation>
    </message>
    <message>
        <source>Starting the helper needs polkit&apos;s daemon, which is not installed: install the Debian package &quot;polkitd&quot;, or %1.</source>
        <translation>Khởi động tiến trình hỗ trợ cần daemon của polkit, nhưng nó chưa được cài: hãy cài gói Debian &quot;polkitd&quot;, hoặc %1.</translation>
    </message>
    <message>
        <source>The helper ended at once: %1.</source>
        <translation>Tiến trình hỗ trợ đã kết thúc ngay lập tức: %1.</translation>
    </message>
    <message>
        <source>The authorisation for the helper was refused (the password question was dismissed).</source>
        <translation>Quyền chạy tiến trình hỗ trợ đã bị từ chối (yêu cầu mật khẩu đã bị bỏ qua).</translation>
    </message>
    <message>
        <source>Starting the helper needs polkit&apos;s daemon (polkitd), which is not running: start it (systemctl start polkit), or %1.</source>
        <translation>Khởi động tiến trình hỗ trợ cần daemon của polkit (polkitd), nhưng nó không chạy: hãy khởi động nó (systemctl start polkit), hoặc %1.</translation>
    </message>
    <message>
        <source>Starting the helper needs polkit&apos;s daemon (polkitd), which is not running: start it with the system&apos;s message bus (dbus), or %1.</source>
        <translation>Khởi động tiến trình hỗ trợ cần daemon của polkit (polkitd), nhưng nó không chạy: hãy khởi động nó cùng bus thông điệp của hệ thống (dbus), hoặc %1.</translation>
    </message>
    <message>
        <source>No polkit authentication agent could ask for the administrator&apos;s password: start your desktop&apos;s agent, start Velquor from a terminal (polkit asks there), or %1.</source>
        <translation>Không có tác nhân xác thực polkit nào có thể hỏi mật khẩu quản trị viên: hãy khởi động tác nhân của môi trường desktop, khởi động Velquor từ terminal (polkit sẽ hỏi ở đó), hoặc %1.</translation>
    </message>
    <message>
        <source>polkit did not authorise this user to start the helper (wrong password, or no administrator&apos;s rights): ask an administrator to %1.</source>
        <translation>polkit không cho phép người dùng này khởi động tiến trình hỗ trợ (sai mật khẩu hoặc không có quyền quản trị viên): hãy nhờ quản trị viên %1.</translation>
    </message>
    <message>
        <source>The helper ended at once (status %1): see the system log or the output of the terminal that started Velquor.</source>
        <translation>Tiến trình hỗ trợ đã kết thúc ngay lập tức (trạng thái %1): hãy xem nhật ký hệ thống hoặc đầu ra của terminal đã khởi động Velquor.</translation>
    </message>
    <message>
        <source>in your desktop&apos;s password window</source>
        <translation>trong cửa sổ mật khẩu của môi trường desktop</translation>
    </message>
    <message>
        <source>in your desktop&apos;s password window or, where none opens, in the terminal that started Velquor (%1)</source>
        <translation>trong cửa sổ mật khẩu của môi trường desktop hoặc, nếu không có cửa sổ nào mở ra, trong terminal đã khởi động Velquor (%1)</translation>
    </message>
    <message>
        <source>The helper&apos;s start was given up: the program ends.</source>
        <translation>Đã bỏ việc khởi động tiến trình hỗ trợ: chương trình đang kết thúc.</translation>
    </message>
    <message>
        <source>The system asks for an administrator&apos;s password to start Velquor&apos;s helper (velquor-helper), %1.</source>
        <translation>Hệ thống yêu cầu mật khẩu quản trị viên để khởi động tiến trình hỗ trợ của Velquor (velquor-helper), %1.</translation>
    </message>
    <message>
        <source>The helper did not start in time: the system still waits for the administrator&apos;s password, %1. Answer it, then turn Velquor on again.</source>
        <translation>Tiến trình hỗ trợ không khởi động kịp: hệ thống vẫn đang chờ mật khẩu quản trị viên, %1. Hãy trả lời, rồi bật Velquor lại.</translation>
    </message>
    <message>
        <source>The helper did not start in time.</source>
        <translation>Tiến trình hỗ trợ không khởi động kịp.</translation>
    </message>
    <message>
        <source>The helper is not running at %1 (%2).</source>
        <translation>Tiến trình hỗ trợ không chạy tại %1 (%2).</translation>
    </message>
    <message>
        <source>The helper running here serves another user.</source>
        <translation>Tiến trình hỗ trợ đang chạy ở đây phục vụ người dùng khác.</translation>
    </message>
    <message>
        <source>Another Velquor of this user is already using the helper.</source>
        <translation>Một Velquor khác của người dùng này đang dùng tiến trình hỗ trợ.</translation>
    </message>
    <message>
        <source>The helper did not answer: %1</source>
        <translation>Tiến trình hỗ trợ không trả lời: %1</translation>
    </message>
    <message>
        <source>This system has no usable cgroup v2 tree (mounted under /sys/fs/cgroup), which routing games needs.</source>
        <translation>Hệ thống này không có cây cgroup v2 dùng được (gắn tại /sys/fs/cgroup), thứ cần cho việc định tuyến game.</translation>
    </message>
    <message>
        <source>The kernel&apos;s nftables could not be used (Debian package &quot;libnftables1&quot; and a kernel with nf_tables).</source>
        <translation>Không thể dùng nftables của kernel (gói Debian &quot;libnftables1&quot; và kernel có nf_tables).</translation>
    </message>
    <message>
        <source>The kernel lacks TPROXY support for nftables (nft_tproxy), which routing games needs.</source>
        <translation>Kernel thiếu hỗ trợ TPROXY cho nftables (nft_tproxy), thứ cần cho việc định tuyến game.</translation>
    </message>
    <message>
        <source>The policy route for diverted traffic could not be added.</source>
        <translation>Không thể thêm tuyến chính sách cho lưu lượng được chuyển hướng.</translation>
    </message>
    <message>
        <source>The kernel refused transparent sockets (IP_TRANSPARENT).</source>
        <translation>Kernel từ chối socket trong suốt (IP_TRANSPARENT).</translation>
    </message>
    <message>
        <source>The kernel&apos;s traffic control (HTB) could not be set up.</source>
        <translation>Không thể thiết lập điều khiển lưu lượng của kernel (HTB).</translation>
    </message>
    <message>
        <source>The kernel lacks IFB devices (module ifb), which limiting downloads needs.</source>
        <translation>Kernel thiếu thiết bị IFB (module ifb), thứ cần để giới hạn tải xuống.</translation>
    </message>
    <message>
        <source>No uplink interface (default route) was found to shape.</source>
        <translation>Không tìm thấy giao diện uplink (tuyến mặc định) nào để điều tiết.</translation>
    </message>
    <message>
        <source>The kernel runs no socket programs for the helper: a game&apos;s sockets are steered once the game is found.</source>
        <translation>Kernel không chạy chương trình socket cho tiến trình hỗ trợ: socket của game được điều hướng khi tìm thấy game.</translation>
    </message>
    <message>
        <source>The kernel lacks process_madvise, which trimming other processes needs.</source>
        <translation>Kernel thiếu process_madvise, thứ cần để thu gọn bộ nhớ của tiến trình khác.</translation>
    </message>
    <message>
        <source>A facility of the system is missing.</source>
        <translation>Thiếu một tính năng của hệ thống.</translation>
    </message>
    <message>
        <source>The helper refused the request.</source>
        <translation>Tiến trình hỗ trợ đã từ chối yêu cầu.</translation>
    </message>
    <message>
        <source>The helper is busy with another request of the same kind.</source>
        <translation>Tiến trình hỗ trợ đang bận với một yêu cầu khác cùng loại.</translation>
    </message>
    <message>
        <source>The helper was asked out of order.</source>
        <translation>Tiến trình hỗ trợ được yêu cầu sai thứ tự.</translation>
    </message>
    <message>
        <source>The helper did not make what the request names.</source>
        <translation>Tiến trình hỗ trợ không tạo ra thứ mà yêu cầu nêu.</translation>
    </message>
    <message>
        <source>The kernel refused: %1</source>
        <translation>Kernel từ chối: %1</translation>
    </message>
    <message>
        <source>The helper does not understand this program&apos;s request: reinstall Velquor.</source>
        <translation>Tiến trình hỗ trợ không hiểu yêu cầu của chương trình này: hãy cài lại Velquor.</translation>
    </message>
    <message>
        <source>The helper answered with an unknown status.</source>
        <translation>Tiến trình hỗ trợ trả lời với trạng thái không xác định.</translation>
    </message>
    <message>
        <source>The helper did not answer in time: it may hang.</source>
        <translation>Trình trợ giúp không trả lời kịp thời: có thể nó đã bị treo.</translation>
    </message>
    <message>
        <source>The wait for the helper was called off: the program ends.</source>
        <translation>Việc chờ trình trợ giúp đã bị hủy: chương trình đang kết thúc.</translation>
    </message>
    <message>
        <source>The helper is not connected: it has ended, or was not started.</source>
        <translation>Trình trợ giúp không được kết nối: nó đã kết thúc hoặc chưa được khởi động.</translation>
    </message>
    <message>
        <source>The helper running here serves only the programs of its own network namespace, and this Velquor runs in another one: start Velquor in the helper&apos;s namespace, or a helper in Velquor&apos;s.</source>
        <translation>Tiến trình hỗ trợ đang chạy ở đây chỉ phục vụ các chương trình trong không gian tên mạng của chính nó, còn Velquor này chạy trong một không gian khác: hãy khởi động Velquor trong không gian tên của tiến trình hỗ trợ, hoặc khởi động một tiến trình hỗ trợ trong không gian của Velquor.</translation>
    </message>
    <message>
        <source>The helper of this make run did not start: %1. %2</source>
        <translation>Tiến trình hỗ trợ của lần make run này không khởi động được: %1. %2</translation>
    </message>
    <message>
        <source>The helper&apos;s start was called off.</source>
        <translation>Việc khởi động tiến trình trợ giúp đã bị hủy.</translation>
    </message>
    <message>
        <source>The kernel&apos;s packet log for programs (nfnetlink_log) could not be used.</source>
        <translation>Không thể dùng nhật ký gói của nhân dành cho chương trình (nfnetlink_log).</translation>
    </message>
    <message>
        <source>The process %1 is not one of yours: the helper acts only on the processes of the user it serves.</source>
        <translation>Tiến trình %1 không phải của bạn: tiến trình hỗ trợ chỉ tác động lên các tiến trình của người dùng mà nó phục vụ.</translation>
    </message>
    <message>
        <source>The process %1 has ended.</source>
        <translation>Tiến trình %1 đã kết thúc.</translation>
    </message>
    <message>
        <source>The process %1 is no game that Velquor routes: only a routed game is raised above normal priority.</source>
        <translation>Tiến trình %1 không phải là trò chơi mà Velquor định tuyến: chỉ trò chơi được định tuyến mới được nâng lên trên mức ưu tiên bình thường.</translation>
    </message>
    <message>
        <source>No connection of yours has these ends: the helper acts only on your own connections.</source>
        <translation>Không có kết nối nào của bạn có các đầu này: tiến trình hỗ trợ chỉ tác động lên các kết nối của chính bạn.</translation>
    </message>
    <message>
        <source>No socket of yours has this address: the helper acts only on your own sockets.</source>
        <translation>Không có socket nào của bạn có địa chỉ này: tiến trình hỗ trợ chỉ tác động lên các socket của chính bạn.</translation>
    </message>
    <message>
        <source>No network interface with the index %1 is here: it may have gone.</source>
        <translation>Không có giao diện mạng nào có chỉ số %1 ở đây: có thể nó đã biến mất.</translation>
    </message>
    <message>
        <source>The interface is no physical network adapter but a device that software made (a virtual Ethernet pair, a bridge, a tunnel): the helper changes only the machine&apos;s own adapters.</source>
        <translation>Giao diện này không phải là bộ điều hợp mạng vật lý mà là một thiết bị do phần mềm tạo ra (một cặp Ethernet ảo, một cầu nối, một đường hầm): tiến trình hỗ trợ chỉ thay đổi các bộ điều hợp của chính máy.</translation>
    </message>
    <message>
        <source>The adapter has no Energy-Efficient Ethernet.</source>
        <translation>Bộ điều hợp không có Energy-Efficient Ethernet.</translation>
    </message>
    <message>
        <source>The adapter&apos;s Energy-Efficient Ethernet was switched as often as the helper allows (%1 changes within %2 seconds), since each switch may renegotiate the link for every user of this computer: try again later.</source>
        <translation>Energy-Efficient Ethernet của bộ điều hợp đã được chuyển nhiều lần nhất mà tiến trình hỗ trợ cho phép (%1 lần thay đổi trong %2 giây), vì mỗi lần chuyển có thể đàm phán lại liên kết cho mọi người dùng của máy tính này: hãy thử lại sau.</translation>
    </message>
    <message>
        <source>card%1 is no graphics card of the amdgpu driver.</source>
        <translation>card%1 không phải là card đồ họa của trình điều khiển amdgpu.</translation>
    </message>
    <message>
        <source>The graphics card does not take this value: the helper writes only values within the card&apos;s own limits.</source>
        <translation>Card đồ họa không nhận giá trị này: tiến trình hỗ trợ chỉ ghi các giá trị nằm trong giới hạn của chính card.</translation>
    </message>
    <message>
        <source>The system&apos;s prefetch service (Debian&apos;s preload daemon, preload.service) is not installed.</source>
        <translation>Dịch vụ nạp trước của hệ thống (trình nền preload của Debian, preload.service) chưa được cài đặt.</translation>
    </message>
    <message>
        <source>The prefetch service was not switched off through Velquor&apos;s helper, so there is nothing to give back: it stays as it is.</source>
        <translation>Dịch vụ nạp trước không được tắt thông qua trình trợ giúp của Velquor, nên không có gì để trả lại: nó vẫn giữ nguyên.</translation>
    </message>
    <message>
        <source>The helper does this at most %1 times within %2 seconds, since it changes the computer for every user: try again later.</source>
        <translation>Tiến trình hỗ trợ chỉ làm việc này tối đa %1 lần trong %2 giây, vì nó thay đổi máy tính cho mọi người dùng: hãy thử lại sau.</translation>
    </message>
    <message>
        <source>The helper keeps at most %1 of these at once.</source>
        <translation>Tiến trình hỗ trợ chỉ giữ tối đa %1 mục như vậy cùng lúc.</translation>
    </message>
    <message>
        <source>The system&apos;s tool did not finish within %1 seconds, and the helper ended it.</source>
        <translation>Công cụ của hệ thống không hoàn tất trong %1 giây, và tiến trình hỗ trợ đã dừng nó.</translation>
    </message>
    <message>
        <source>The helper says: %1</source>
        <translation>Tiến trình hỗ trợ cho biết: %1</translation>
    </message>
</context>
<context>
    <name>HelperRequests</name>
    <message>
        <source>%1, which Velquor does not have: its helper (velquor-helper) is not installed.</source>
        <translation>%1, mà Velquor không có: trình trợ giúp của nó (velquor-helper) chưa được cài đặt.</translation>
    </message>
    <message>
        <source>%1, and Velquor&apos;s helper (velquor-helper) does not run: use this setting&apos;s own switch, which starts the helper (the system asks for an administrator&apos;s password).</source>
        <translation>%1, và trình trợ giúp của Velquor (velquor-helper) không chạy: hãy dùng công tắc riêng của cài đặt này, công tắc đó sẽ khởi động trình trợ giúp (hệ thống sẽ hỏi mật khẩu quản trị viên).</translation>
    </message>
    <message>
        <source>%1, and the helper that runs (velquor-helper) is of an older version that cannot do it: restart it, or install Velquor&apos;s helper again.</source>
        <translation>%1, và trình trợ giúp đang chạy (velquor-helper) là phiên bản cũ hơn không làm được việc này: hãy khởi động lại nó, hoặc cài lại trình trợ giúp của Velquor.</translation>
    </message>
    <message>
        <source>%1: Velquor&apos;s helper did not make the change: %2</source>
        <translation>%1: trình trợ giúp của Velquor đã không thực hiện thay đổi: %2</translation>
    </message>
    <message>
        <source>Velquor&apos;s helper did not make the change</source>
        <translation>Trình trợ giúp của Velquor đã không thực hiện thay đổi</translation>
    </message>
</context>
<context>
    <name>HomePage</name>
    <message>
        <source>Hardware Information</source>
        <translation>Thông tin phần cứng</translation>
    </message>
    <message>
        <source>Go to General Settings</source>
        <translation>Đến Cài đặt chung</translation>
    </message>
    <message>
        <source>Latest added apps</source>
        <translation>Ứng dụng mới thêm gần đây</translation>
    </message>
</context>
<context>
    <name>ISPModal</name>
    <message>
        <source>You have received a </source>
        <translation>Bạn đã nhận được </translation>
    </message>
    <message>
        <source>Rare item!</source>
        <translation>vật phẩm hiếm!</translation>
    </message>
    <message>
        <source>is with you on the game!</source>
        <translation>đồng hành cùng bạn trong game!</translation>
    </message>
    <message>
        <source>Claim</source>
        <translation>Nhận</translation>
    </message>
    <message>
        <source>Open and find out</source>
        <translation>Mở ra để khám phá</translation>
    </message>
</context>
<context>
    <name>InboxItem</name>
    <message>
        <source>Read</source>
        <translation>Đã đọc</translation>
    </message>
    <message>
        <source>Unread</source>
        <translation>Chưa đọc</translation>
    </message>
</context>
<context>
    <name>InboxPopup</name>
    <message>
        <source>Inbox</source>
        <translation>Hộp thư</translation>
    </message>
    <message>
        <source>Mark all as read</source>
        <translation>Đánh dấu tất cả đã đọc</translation>
    </message>
    <message>
        <source>Updating your messages...</source>
        <translation>Đang cập nhật tin nhắn...</translation>
    </message>
    <message>
        <source>You have no messages yet...</source>
        <translation>Bạn chưa có tin nhắn nào...</translation>
    </message>
    <message>
        <source>All of our communications will be displayed here</source>
        <translation>Mọi thông báo từ chúng tôi sẽ hiển thị tại đây</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Đóng</translation>
    </message>
</context>
<context>
    <name>InterfacesPopup</name>
    <message>
        <source>Network priority set!</source>
        <translation>Đã đặt mức ưu tiên mạng!</translation>
    </message>
    <message>
        <source>Your connections have been prioritized as selected. Multi internet is active.</source>
        <translation>Các kết nối đã được ưu tiên theo lựa chọn của bạn. Đa Internet đang hoạt động.</translation>
    </message>
    <message>
        <source>Failed to set network priority!</source>
        <translation>Không thể đặt mức ưu tiên mạng!</translation>
    </message>
    <message>
        <source>Set network priority order</source>
        <translation>Đặt thứ tự ưu tiên mạng</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Hủy</translation>
    </message>
    <message>
        <source>Save changes</source>
        <translation>Lưu thay đổi</translation>
    </message>
    <message>
        <source>Select a priority for each network.</source>
        <translation>Chọn mức ưu tiên cho từng mạng.</translation>
    </message>
    <message>
        <source>Password needed</source>
        <translation>Cần mật khẩu</translation>
    </message>
    <message>
        <source>Network priority not set</source>
        <translation>Chưa đặt mức ưu tiên mạng</translation>
    </message>
    <message>
        <source>Your networks keep their order.</source>
        <translation>Các mạng của bạn giữ nguyên thứ tự.</translation>
    </message>
    <message>
        <source>Not undone: %1</source>
        <translation>Chưa hoàn tác: %1</translation>
    </message>
    <message>
        <source>Part of the new order could not be undone.</source>
        <translation>Không thể hoàn tác một phần thứ tự mới.</translation>
    </message>
</context>
<context>
    <name>LastSessionData</name>
    <message>
        <source>Lower ping</source>
        <translation>Ping thấp nhất</translation>
    </message>
    <message>
        <source>Average ping</source>
        <translation>Ping trung bình</translation>
    </message>
    <message>
        <source>Average jitter</source>
        <translation>Jitter trung bình</translation>
    </message>
    <message>
        <source>Packet loss</source>
        <translation>Mất gói</translation>
    </message>
    <message>
        <source>Last session data</source>
        <translation>Dữ liệu phiên gần nhất</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>Thời lượng</translation>
    </message>
    <message>
        <source>%1 ms</source>
        <translation>%1 ms</translation>
    </message>
    <message>
        <source>No connections yet</source>
        <translation>Chưa có kết nối nào</translation>
    </message>
    <message>
        <source>View data from your last session here and rate its quality.</source>
        <translation>Xem dữ liệu phiên gần nhất tại đây và đánh giá chất lượng.</translation>
    </message>
    <message>
        <source>Ready to optimize? &lt;a href=&quot;#&quot;&gt; Add connection &lt;/a&gt;</source>
        <translation>Sẵn sàng tối ưu? &lt;a href=&quot;#&quot;&gt; Thêm kết nối &lt;/a&gt;</translation>
    </message>
</context>
<context>
    <name>LimitSlider</name>
    <message>
        <source>Limited to %1 Mbps</source>
        <translation>Giới hạn ở %1 Mbps</translation>
    </message>
</context>
<context>
    <name>LinuxFlowDivert</name>
    <message>
        <source>The privileged helper velquor-helper has ended, and with it the routing of games.</source>
        <translation>Tiến trình trợ giúp đặc quyền velquor-helper đã kết thúc, kéo theo việc định tuyến trò chơi.</translation>
    </message>
    <message>
        <source>A new helper could not be started: %1 Velquor tries again in %2 s.</source>
        <translation>Không thể khởi động tiến trình trợ giúp mới: %1 Velquor sẽ thử lại sau %2 giây.</translation>
    </message>
    <message>
        <source>A new helper started but refused the routing rules: %1 Velquor tries again.</source>
        <translation>Một tiến trình trợ giúp mới đã khởi động nhưng từ chối các quy tắc định tuyến: %1 Velquor sẽ thử lại.</translation>
    </message>
    <message>
        <source>A new helper has taken over, but it refused to route %1: %2</source>
        <translation>Một tiến trình hỗ trợ mới đã tiếp quản nhưng từ chối định tuyến %1: %2</translation>
    </message>
</context>
<context>
    <name>LoadingSSOModal</name>
    <message>
        <source>Connecting your %1 account...</source>
        <translation>Đang kết nối tài khoản %1...</translation>
    </message>
    <message>
        <source>Please continue on your browser to login.</source>
        <translation>Vui lòng tiếp tục trên trình duyệt để đăng nhập.</translation>
    </message>
    <message>
        <source>No web browser was found to open the page with. Open this address in a browser by hand:</source>
        <translation>Không tìm thấy trình duyệt web nào để mở trang. Hãy tự mở địa chỉ này trong trình duyệt:</translation>
    </message>
    <message>
        <source>Copy address</source>
        <translation>Sao chép địa chỉ</translation>
    </message>
    <message>
        <source>Didn’t open?</source>
        <translation>Không mở được?</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Hủy</translation>
    </message>
</context>
<context>
    <name>LoadingScreen</name>
    <message>
        <source>North America</source>
        <translation>Bắc Mỹ</translation>
    </message>
    <message>
        <source>South America</source>
        <translation>Nam Mỹ</translation>
    </message>
    <message>
        <source>Europe</source>
        <translation>Châu Âu</translation>
    </message>
    <message>
        <source>Asia</source>
        <translation>Châu Á</translation>
    </message>
    <message>
        <source>Africa</source>
        <translation>Châu Phi</translation>
    </message>
    <message>
        <source>Oceania</source>
        <translation>Châu Đại Dương</translation>
    </message>
    <message>
        <source>Analyzing routes</source>
        <translation>Đang phân tích tuyến</translation>
    </message>
</context>
<context>
    <name>LocationHelper</name>
    <message>
        <source>All Regions</source>
        <translation>Tất cả khu vực</translation>
    </message>
    <message>
        <source>North America</source>
        <translation>Bắc Mỹ</translation>
    </message>
    <message>
        <source>South America</source>
        <translation>Nam Mỹ</translation>
    </message>
    <message>
        <source>Europe</source>
        <translation>Châu Âu</translation>
    </message>
    <message>
        <source>Asia</source>
        <translation>Châu Á</translation>
    </message>
    <message>
        <source>Africa</source>
        <translation>Châu Phi</translation>
    </message>
    <message>
        <source>Oceania</source>
        <translation>Châu Đại Dương</translation>
    </message>
    <message>
        <source>Antarctica</source>
        <translation>Châu Nam Cực</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Không xác định</translation>
    </message>
</context>
<context>
    <name>Login</name>
    <message>
        <source>Language changed</source>
        <translation>Đã đổi ngôn ngữ</translation>
    </message>
    <message>
        <source>AN AI-POWERED</source>
        <translation>NỀN TẢNG</translation>
    </message>
    <message>
        <source>GAME OPTIMIZATION</source>
        <translation>TỐI ƯU GAME</translation>
    </message>
    <message>
        <source>PLATFORM</source>
        <translation>BẰNG AI</translation>
    </message>
</context>
<context>
    <name>LoginController</name>
    <message>
        <source>Error</source>
        <translation>Lỗi</translation>
    </message>
    <message>
        <source>Unable to get hardware information.</source>
        <translation>Không thể lấy thông tin phần cứng.</translation>
    </message>
    <message>
        <source>Logging in</source>
        <translation>Đang đăng nhập</translation>
    </message>
    <message>
        <source>Loading apps</source>
        <translation>Đang tải ứng dụng</translation>
    </message>
    <message>
        <source>Loading configuration</source>
        <translation>Đang tải cấu hình</translation>
    </message>
    <message>
        <source>Saved login</source>
        <translation>Thông tin đăng nhập đã lưu</translation>
    </message>
    <message>
        <source>The saved login cannot be read on this computer. Please log in again.</source>
        <translation>Không thể đọc thông tin đăng nhập đã lưu trên máy tính này. Vui lòng đăng nhập lại.</translation>
    </message>
    <message>
        <source>The login cannot be saved safely on this computer.</source>
        <translation>Không thể lưu thông tin đăng nhập an toàn trên máy tính này.</translation>
    </message>
    <message>
        <source>Recaptcha verification failed.</source>
        <translation>Xác minh reCAPTCHA thất bại.</translation>
    </message>
    <message>
        <source>Login failed after Recaptcha.</source>
        <translation>Đăng nhập thất bại sau reCAPTCHA.</translation>
    </message>
    <message>
        <source>Could not restart login flow</source>
        <translation>Không thể bắt đầu lại quá trình đăng nhập</translation>
    </message>
    <message>
        <source>A new code has been sent to your email.</source>
        <translation>Mã mới đã được gửi đến email của bạn.</translation>
    </message>
    <message>
        <source>Please wait before requesting another code.</source>
        <translation>Vui lòng chờ trước khi yêu cầu mã khác.</translation>
    </message>
    <message>
        <source>Failed to resend the code. Please try again.</source>
        <translation>Không thể gửi lại mã. Vui lòng thử lại.</translation>
    </message>
    <message>
        <source>Another login is already under way.</source>
        <translation>Một lần đăng nhập khác đang diễn ra.</translation>
    </message>
    <message>
        <source>Velquor is not ready to log in yet: try again in a moment.</source>
        <translation>Velquor chưa sẵn sàng để đăng nhập: hãy thử lại sau giây lát.</translation>
    </message>
    <message>
        <source>No web browser was found to open the page with. Open this address in a browser by hand:

%1</source>
        <translation>Không tìm thấy trình duyệt web nào để mở trang. Hãy tự mở địa chỉ này trong trình duyệt:

%1</translation>
    </message>
</context>
<context>
    <name>LoginFormRect</name>
    <message>
        <source>Login failed.</source>
        <translation>Đăng nhập thất bại.</translation>
    </message>
    <message>
        <source>Invalid phone number or password.</source>
        <translation>Số điện thoại hoặc mật khẩu không hợp lệ.</translation>
    </message>
    <message>
        <source>Email or password does not match.</source>
        <translation>Email hoặc mật khẩu không khớp.</translation>
    </message>
    <message>
        <source>Email not approved.</source>
        <translation>Email chưa được phê duyệt.</translation>
    </message>
    <message>
        <source>Please login at %1 to activate your account.</source>
        <translation>Vui lòng đăng nhập tại %1 để kích hoạt tài khoản.</translation>
    </message>
    <message>
        <source>Phone number confirmation required.</source>
        <translation>Cần xác nhận số điện thoại.</translation>
    </message>
    <message>
        <source>Email confirmation required.</source>
        <translation>Cần xác nhận email.</translation>
    </message>
    <message>
        <source>Please confirm your phone number.</source>
        <translation>Vui lòng xác nhận số điện thoại của bạn.</translation>
    </message>
    <message>
        <source>Please confirm your email.</source>
        <translation>Vui lòng xác nhận email của bạn.</translation>
    </message>
    <message>
        <source>This email is already linked with Discord.</source>
        <translation>Email này đã được liên kết với Discord.</translation>
    </message>
    <message>
        <source>Please sign in with your Discord account to continue.</source>
        <translation>Vui lòng đăng nhập bằng tài khoản Discord để tiếp tục.</translation>
    </message>
    <message>
        <source>This email is already linked with Google.</source>
        <translation>Email này đã được liên kết với Google.</translation>
    </message>
    <message>
        <source>Please sign in with your Google account to continue.</source>
        <translation>Vui lòng đăng nhập bằng tài khoản Google để tiếp tục.</translation>
    </message>
    <message>
        <source>This email is already linked with Apple.</source>
        <translation>Email này đã được liên kết với Apple.</translation>
    </message>
    <message>
        <source>Please sign in with your e-mail and password to continue.</source>
        <translation>Vui lòng đăng nhập bằng email và mật khẩu để tiếp tục.</translation>
    </message>
    <message>
        <source>There was a problem with this login method.</source>
        <translation>Đã xảy ra sự cố với phương thức đăng nhập này.</translation>
    </message>
    <message>
        <source>Please try again using your e-mail and password.</source>
        <translation>Vui lòng thử lại bằng email và mật khẩu.</translation>
    </message>
    <message>
        <source>Access Not Allowed.</source>
        <translation>Không được phép truy cập.</translation>
    </message>
    <message>
        <source>You cannot participate in this closed beta test.</source>
        <translation>Bạn không thể tham gia bản thử nghiệm beta kín này.</translation>
    </message>
    <message>
        <source>Authentication server changed.</source>
        <translation>Máy chủ xác thực đã thay đổi.</translation>
    </message>
    <message>
        <source>Please re-enter email and password.</source>
        <translation>Vui lòng nhập lại email và mật khẩu.</translation>
    </message>
    <message>
        <source>Your password has expired.</source>
        <translation>Mật khẩu của bạn đã hết hạn.</translation>
    </message>
    <message>
        <source>For better account protection, we ask that you </source>
        <translation>Để bảo vệ tài khoản tốt hơn, chúng tôi đề nghị bạn </translation>
    </message>
    <message>
        <source>reset it now</source>
        <translation>đặt lại mật khẩu ngay</translation>
    </message>
    <message>
        <source>Security check required.</source>
        <translation>Cần kiểm tra bảo mật.</translation>
    </message>
    <message>
        <source>Please complete the security check to continue.</source>
        <translation>Vui lòng hoàn tất kiểm tra bảo mật để tiếp tục.</translation>
    </message>
    <message>
        <source>Your account requires a challenge to be solved,</source>
        <translation>Tài khoản của bạn cần giải một thử thách,</translation>
    </message>
    <message>
        <source>click here</source>
        <translation>nhấn vào đây</translation>
    </message>
    <message>
        <source>Security check failed.</source>
        <translation>Kiểm tra bảo mật thất bại.</translation>
    </message>
    <message>
        <source>Recaptcha token is invalid. Please</source>
        <translation>Mã reCAPTCHA không hợp lệ. Vui lòng</translation>
    </message>
    <message>
        <source>try again</source>
        <translation>thử lại</translation>
    </message>
    <message>
        <source>Please try again.</source>
        <translation>Vui lòng thử lại.</translation>
    </message>
    <message>
        <source>Invalid email.</source>
        <translation>Email không hợp lệ.</translation>
    </message>
    <message>
        <source>Please enter a valid email address.</source>
        <translation>Vui lòng nhập địa chỉ email hợp lệ.</translation>
    </message>
    <message>
        <source>Warning.</source>
        <translation>Cảnh báo.</translation>
    </message>
    <message>
        <source>An unexpected error occurred.</source>
        <translation>Đã xảy ra lỗi không mong muốn.</translation>
    </message>
    <message>
        <source>Too many login attempts.</source>
        <translation>Quá nhiều lần đăng nhập.</translation>
    </message>
    <message>
        <source>Please try again in 3 minutes.</source>
        <translation>Vui lòng thử lại sau 3 phút.</translation>
    </message>
    <message>
        <source>Something went wrong!</source>
        <translation>Đã xảy ra lỗi!</translation>
    </message>
    <message>
        <source>Please try again later. If the issue persists, contact our Support Center </source>
        <translation>Vui lòng thử lại sau. Nếu sự cố vẫn còn, hãy liên hệ Trung tâm hỗ trợ của chúng tôi </translation>
    </message>
    <message>
        <source>here</source>
        <translation>tại đây</translation>
    </message>
    <message>
        <source>&lt;font color=&apos;#4083FF&apos;&gt;&lt;style&gt;&lt;b&gt;Your %1 login requires confirmation!&lt;/b&gt;</source>
        <translation>&lt;font color=&apos;#4083FF&apos;&gt;&lt;style&gt;&lt;b&gt;Đăng nhập %1 của bạn cần được xác nhận!&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Go to Velquor portal</source>
        <translation>Đến cổng thông tin Velquor</translation>
    </message>
    <message>
        <source>Email cannot be empty</source>
        <translation>Email không được để trống</translation>
    </message>
    <message>
        <source>Please enter a valid Email</source>
        <translation>Vui lòng nhập email hợp lệ</translation>
    </message>
    <message>
        <source>Enter email</source>
        <translation>Nhập email</translation>
    </message>
    <message>
        <source>Password cannot be empty</source>
        <translation>Mật khẩu không được để trống</translation>
    </message>
    <message>
        <source>Enter password</source>
        <translation>Nhập mật khẩu</translation>
    </message>
    <message>
        <source>Keep me logged in</source>
        <translation>Duy trì đăng nhập</translation>
    </message>
    <message>
        <source>Forgot password?</source>
        <translation>Quên mật khẩu?</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Đăng nhập</translation>
    </message>
    <message>
        <source>Or continue with</source>
        <translation>Hoặc tiếp tục với</translation>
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
        <translation>Chưa có tài khoản?</translation>
    </message>
    <message>
        <source>Register</source>
        <translation>Đăng ký</translation>
    </message>
    <message>
        <source>Signing in with %1 did not complete.</source>
        <translation>Đăng nhập bằng %1 chưa hoàn tất.</translation>
    </message>
</context>
<context>
    <name>LoginProgress</name>
    <message>
        <source>Looking for updates... </source>
        <translation>Đang kiểm tra cập nhật... </translation>
    </message>
</context>
<context>
    <name>LogsPopup</name>
    <message>
        <source>Network interface</source>
        <translation>Giao diện mạng</translation>
    </message>
    <message>
        <source>Protocol</source>
        <translation>Giao thức</translation>
    </message>
    <message>
        <source>IP address</source>
        <translation>Địa chỉ IP</translation>
    </message>
    <message>
        <source>Highest ping</source>
        <translation>Ping cao nhất</translation>
    </message>
    <message>
        <source>Lowest ping</source>
        <translation>Ping thấp nhất</translation>
    </message>
    <message>
        <source>Average ping</source>
        <translation>Ping trung bình</translation>
    </message>
    <message>
        <source>Registered Logs</source>
        <translation>Nhật ký đã ghi</translation>
    </message>
    <message>
        <source>Session data</source>
        <translation>Dữ liệu phiên</translation>
    </message>
    <message>
        <source>Started</source>
        <translation>Bắt đầu</translation>
    </message>
    <message>
        <source>Server</source>
        <translation>Máy chủ</translation>
    </message>
    <message>
        <source>Events</source>
        <translation>Sự kiện</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Lọc</translation>
    </message>
    <message>
        <source>Filter by</source>
        <translation>Lọc theo</translation>
    </message>
    <message>
        <source>And/or</source>
        <translation>Và/hoặc</translation>
    </message>
    <message>
        <source>Packet loss</source>
        <translation>Mất gói</translation>
    </message>
    <message>
        <source>Ping successful</source>
        <translation>Ping thành công</translation>
    </message>
    <message>
        <source>Date/time</source>
        <translation>Ngày/giờ</translation>
    </message>
    <message>
        <source>From</source>
        <translation>Từ</translation>
    </message>
    <message>
        <source>To</source>
        <translation>Đến</translation>
    </message>
    <message>
        <source>&quot;To&quot; must be after &quot;from&quot;.</source>
        <translation>&quot;Đến&quot; phải sau &quot;Từ&quot;.</translation>
    </message>
    <message>
        <source>Clear all</source>
        <translation>Xóa tất cả</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Xong</translation>
    </message>
</context>
<context>
    <name>MTRTool</name>
    <message>
        <source>Ready? &lt;a href=&apos;start&apos;&gt;Start test&lt;/a&gt;</source>
        <translation>Sẵn sàng? &lt;a href=&apos;start&apos;&gt;Bắt đầu kiểm tra&lt;/a&gt;</translation>
    </message>
    <message>
        <source>Ready? Start test</source>
        <translation>Sẵn sàng? Bắt đầu kiểm tra</translation>
    </message>
    <message>
        <source>No response from host</source>
        <translation>Host không phản hồi</translation>
    </message>
    <message>
        <source>Unresponsive</source>
        <translation>Không phản hồi</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Cao</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Trung bình</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Thấp</translation>
    </message>
    <message>
        <source>File saved successfully.</source>
        <translation>Đã lưu tệp thành công.</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Mở</translation>
    </message>
    <message>
        <source>Save MTR results</source>
        <translation>Lưu kết quả MTR</translation>
    </message>
    <message>
        <source>Text file (*.txt)</source>
        <translation>Tệp văn bản (*.txt)</translation>
    </message>
    <message>
        <source>No MTR test run yet</source>
        <translation>Chưa chạy kiểm tra MTR nào</translation>
    </message>
    <message>
        <source>This feature shows the path your packets are sent through the network.</source>
        <translation>Tính năng này hiển thị đường đi của các gói tin qua mạng.</translation>
    </message>
    <message>
        <source>Running MTR test</source>
        <translation>Đang chạy kiểm tra MTR</translation>
    </message>
    <message>
        <source>Analyzing network hops...</source>
        <translation>Đang phân tích các chặng mạng...</translation>
    </message>
    <message>
        <source>MTR statistics</source>
        <translation>Thống kê MTR</translation>
    </message>
    <message>
        <source>Breaks down your connection path step by step, helping you see where ping spikes, packet loss, or instability may be affecting your game.</source>
        <translation>Phân tích từng bước đường đi của kết nối, giúp bạn thấy nơi ping tăng vọt, mất gói hoặc mất ổn định có thể đang ảnh hưởng đến game.</translation>
    </message>
    <message>
        <source>Provider:</source>
        <translation>Nhà mạng:</translation>
    </message>
    <message>
        <source>Copy results</source>
        <translation>Sao chép kết quả</translation>
    </message>
    <message>
        <source>Host</source>
        <translation>Host</translation>
    </message>
    <message>
        <source>Latency</source>
        <translation>Độ trễ</translation>
    </message>
    <message>
        <source>Loss (%)</source>
        <translation>Mất gói (%)</translation>
    </message>
    <message>
        <source>Sent</source>
        <translation>Đã gửi</translation>
    </message>
    <message>
        <source>Received</source>
        <translation>Đã nhận</translation>
    </message>
    <message>
        <source>Best (ms)</source>
        <translation>Tốt nhất (ms)</translation>
    </message>
    <message>
        <source>Average (ms)</source>
        <translation>Trung bình (ms)</translation>
    </message>
    <message>
        <source>Worst (ms)</source>
        <translation>Kém nhất (ms)</translation>
    </message>
    <message>
        <source>Last (ms)</source>
        <translation>Gần nhất (ms)</translation>
    </message>
    <message>
        <source>File not saved</source>
        <translation>Chưa lưu tệp</translation>
    </message>
    <message>
        <source>The MTR results could not be saved: %1</source>
        <translation>Không thể lưu kết quả MTR: %1</translation>
    </message>
</context>
<context>
    <name>Main</name>
    <message>
        <source>Restart your computer to apply the changes</source>
        <translation>Khởi động lại máy tính để áp dụng thay đổi</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>Khởi động lại</translation>
    </message>
    <message>
        <source>After restarting, the changes will be applied.</source>
        <translation>Sau khi khởi động lại, các thay đổi sẽ được áp dụng.</translation>
    </message>
    <message>
        <source>Language changed to </source>
        <translation>Đã đổi ngôn ngữ sang </translation>
    </message>
    <message>
        <source>Restart your game to apply the changes</source>
        <translation>Khởi động lại game để áp dụng thay đổi</translation>
    </message>
    <message>
        <source>After restarting, your Unreal Engine-based games will be boosted.</source>
        <translation>Sau khi khởi động lại, các game dùng Unreal Engine của bạn sẽ được tăng tốc.</translation>
    </message>
    <message>
        <source>Authenticating your access</source>
        <translation>Đang xác thực quyền truy cập</translation>
    </message>
    <message>
        <source>Please wait or proceed without auto-login.</source>
        <translation>Vui lòng chờ hoặc tiếp tục mà không tự động đăng nhập.</translation>
    </message>
    <message>
        <source>Multi internet needs attention — inactive status.</source>
        <translation>Đa Internet cần chú ý — đang không hoạt động.</translation>
    </message>
    <message>
        <source>The %1 interface disconnected; only %2 active interface remains. 

Open Multi internet to check.</source>
        <translation>Giao diện %1 đã ngắt kết nối; chỉ còn %2 giao diện hoạt động.

Mở Đa Internet để kiểm tra.</translation>
    </message>
    <message>
        <source>The %1 interface disconnected; only %2 active interface remains. Open Multi internet to check.</source>
        <translation>Giao diện %1 đã ngắt kết nối; chỉ còn %2 giao diện hoạt động. Mở Đa Internet để kiểm tra.</translation>
    </message>
    <message>
        <source>Connect to the internet to start the guided tour.</source>
        <translation>Kết nối internet để bắt đầu hướng dẫn tham quan.</translation>
    </message>
    <message>
        <source>Your connection to %1 has been paused — select another server</source>
        <translation>Kết nối tới %1 đã bị tạm dừng — hãy chọn máy chủ khác</translation>
    </message>
    <message>
        <source>The server &apos;%1&apos; is currently unavailable. Change the server to keep your connection optimized.</source>
        <translation>Máy chủ &apos;%1&apos; hiện không khả dụng. Hãy đổi máy chủ để giữ kết nối được tối ưu.</translation>
    </message>
    <message>
        <source>Open Multi internet</source>
        <translation>Mở Đa Internet</translation>
    </message>
    <message>
        <source>No internet connection detected.</source>
        <translation>Không phát hiện kết nối internet.</translation>
    </message>
    <message>
        <source>Help center</source>
        <translation>Trung tâm trợ giúp</translation>
    </message>
    <message>
        <source>Check your connection or contact your internet provider. If your internet is working, please reach out to our support team.</source>
        <translation>Hãy kiểm tra kết nối hoặc liên hệ nhà cung cấp internet. Nếu internet vẫn hoạt động, vui lòng liên hệ đội ngũ hỗ trợ của chúng tôi.</translation>
    </message>
    <message>
        <source>Could not discover network by using all available methods</source>
        <translation>Không thể dò tìm mạng bằng bất kỳ phương thức khả dụng nào</translation>
    </message>
    <message>
        <source>Get in touch</source>
        <translation>Liên hệ</translation>
    </message>
    <message>
        <source>Velquor may work improperly. Please contact the support.</source>
        <translation>Velquor có thể hoạt động không ổn định. Vui lòng liên hệ hỗ trợ.</translation>
    </message>
    <message>
        <source>Game requested!</source>
        <translation>Đã gửi yêu cầu game!</translation>
    </message>
    <message>
        <source>We&apos;ll take a look at your request soon.</source>
        <translation>Chúng tôi sẽ sớm xem xét yêu cầu của bạn.</translation>
    </message>
    <message>
        <source>Request limit reached</source>
        <translation>Đã đạt giới hạn yêu cầu</translation>
    </message>
    <message>
        <source>You&apos;ve hit the limit. Try again in 24 hours.</source>
        <translation>Bạn đã đạt giới hạn. Vui lòng thử lại sau 24 giờ.</translation>
    </message>
    <message>
        <source>Something went wrong!</source>
        <translation>Đã xảy ra lỗi!</translation>
    </message>
    <message>
        <source>Unable to send the request. Please try again or contact support.</source>
        <translation>Không thể gửi yêu cầu. Vui lòng thử lại hoặc liên hệ hỗ trợ.</translation>
    </message>
    <message>
        <source>Restore Window</source>
        <translation>Khôi phục cửa sổ</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Thoát</translation>
    </message>
    <message>
        <source>Velquor sets your network priority order again: %1</source>
        <translation>Velquor đang đặt lại thứ tự ưu tiên mạng của bạn: %1</translation>
    </message>
    <message>
        <source>Language not changed</source>
        <translation>Chưa đổi ngôn ngữ</translation>
    </message>
    <message>
        <source>Unable to send the request: %1. Please try again or contact support.</source>
        <translation>Không thể gửi yêu cầu: %1. Vui lòng thử lại hoặc liên hệ hỗ trợ.</translation>
    </message>
</context>
<context>
    <name>MainCsatPopOver</name>
    <message>
        <source>Feedback sent!</source>
        <translation>Đã gửi phản hồi!</translation>
    </message>
    <message>
        <source>Thank you for your feedback.</source>
        <translation>Cảm ơn phản hồi của bạn.</translation>
    </message>
</context>
<context>
    <name>MainDisconnectionWarning</name>
    <message>
        <source>Turn off optimization for %1</source>
        <translation>Tắt tối ưu hóa cho %1</translation>
    </message>
    <message>
        <source>This connection will be stopped. To optimize it again, you’ll need to turn the toggle back on.</source>
        <translation>Kết nối này sẽ bị dừng. Để tối ưu lại, bạn cần bật lại công tắc.</translation>
    </message>
    <message>
        <source>Do you want to continue?</source>
        <translation>Bạn có muốn tiếp tục?</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Hủy</translation>
    </message>
    <message>
        <source>Yes, turn off</source>
        <translation>Có, tắt</translation>
    </message>
</context>
<context>
    <name>MainGuidedTourModal</name>
    <message>
        <source>Welcome to Velquor</source>
        <translation>Chào mừng đến với Velquor</translation>
    </message>
    <message>
        <source>Get the lowest ping and zero packet loss in under 60 seconds.
Pick your game and we handle the rest.</source>
        <translation>Đạt ping thấp nhất và không mất gói trong chưa đầy 60 giây.
Chọn game, phần còn lại để chúng tôi lo.</translation>
    </message>
    <message>
        <source>Explore on my own</source>
        <translation>Tự khám phá</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Bắt đầu</translation>
    </message>
</context>
<context>
    <name>MainProxyStartNotice</name>
    <message>
        <source>Password needed</source>
        <translation>Cần mật khẩu</translation>
    </message>
    <message>
        <source>Call off</source>
        <translation>Hủy</translation>
    </message>
</context>
<context>
    <name>MainSessionExpiredDialog</name>
    <message>
        <source>Your session has expired</source>
        <translation>Phiên đăng nhập đã hết hạn</translation>
    </message>
    <message>
        <source>Please log in again</source>
        <translation>Vui lòng đăng nhập lại</translation>
    </message>
    <message>
        <source>Ok, close</source>
        <translation>OK, đóng</translation>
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
        <translation>Hiệu suất cao: không phải mọi tinh chỉnh đều đã được bật</translation>
    </message>
    <message>
        <source>Default: not every tweak was switched off</source>
        <translation>Mặc định: không phải mọi tinh chỉnh đều đã được tắt</translation>
    </message>
    <message>
        <source>Network priority not changed</source>
        <translation>Chưa thay đổi mức ưu tiên mạng</translation>
    </message>
    <message>
        <source>You called off the change. Not undone: %1</source>
        <translation>Bạn đã hủy thay đổi. Chưa hoàn tác: %1</translation>
    </message>
    <message>
        <source>You called off the change. Your networks keep their order.</source>
        <translation>Bạn đã hủy thay đổi. Các mạng của bạn giữ nguyên thứ tự.</translation>
    </message>
</context>
<context>
    <name>MessageDialog</name>
    <message>
        <source>Yes</source>
        <translation>Có</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Không</translation>
    </message>
</context>
<context>
    <name>ModalComponentSetRoutesConfirmation</name>
    <message>
        <source>Unsaved Changes</source>
        <translation>Thay đổi chưa lưu</translation>
    </message>
    <message>
        <source>Settings were not saved. Do you really want to leave?</source>
        <translation>Cài đặt chưa được lưu. Bạn có thật sự muốn rời đi?</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Hủy</translation>
    </message>
    <message>
        <source>Yes, I want to leave</source>
        <translation>Có, tôi muốn rời đi</translation>
    </message>
</context>
<context>
    <name>ModalGeneralOnboarding</name>
    <message>
        <source>Language changed</source>
        <translation>Đã đổi ngôn ngữ</translation>
    </message>
    <message>
        <source>YOUR </source>
        <translation>TRẢI NGHIỆM </translation>
    </message>
    <message>
        <source>GAMEPLAY</source>
        <translation>CHƠI GAME</translation>
    </message>
    <message>
        <source> EXPERIENCE</source>
        <translation> CỦA BẠN</translation>
    </message>
    <message>
        <source>OPTIMIZED</source>
        <translation>TỐI ƯU</translation>
    </message>
    <message>
        <source>Our &lt;b&gt;AI-optimized technology&lt;/b&gt; ensures a stable connection.</source>
        <translation>&lt;b&gt;Công nghệ tối ưu bằng AI&lt;/b&gt; của chúng tôi đảm bảo kết nối ổn định.</translation>
    </message>
    <message>
        <source>IT&apos;S TIME TO TAKE YOUR
CONNECTION TO THE</source>
        <translation>ĐÃ ĐẾN LÚC ĐƯA
KẾT NỐI CỦA BẠN LÊN</translation>
    </message>
    <message>
        <source>NEXT LEVEL!</source>
        <translation>TẦM CAO MỚI!</translation>
    </message>
    <message>
        <source>WHY DID YOU PICK US TO LEVEL UP&lt;br&gt; YOUR GAMING &lt;b&gt;EXPERIENCE?&lt;/b&gt;</source>
        <translation>VÌ SAO BẠN CHỌN CHÚNG TÔI ĐỂ NÂNG TẦM&lt;br&gt; &lt;b&gt;TRẢI NGHIỆM CHƠI GAME?&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Low FPS, laggy gameplay</source>
        <translation>FPS thấp, chơi giật lag</translation>
    </message>
    <message>
        <source>Can&apos;t optimize server routes</source>
        <translation>Không tối ưu được tuyến tới máy chủ</translation>
    </message>
    <message>
        <source>System slowing down performance</source>
        <translation>Hệ thống làm chậm hiệu năng</translation>
    </message>
    <message>
        <source>High ping, slow response</source>
        <translation>Ping cao, phản hồi chậm</translation>
    </message>
    <message>
        <source>Hard to pick lowest latency server</source>
        <translation>Khó chọn máy chủ có độ trễ thấp nhất</translation>
    </message>
    <message>
        <source>Unstable connection or fluctuations</source>
        <translation>Kết nối không ổn định hoặc dao động</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Tiếp</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Đăng nhập</translation>
    </message>
    <message>
        <source>Create account</source>
        <translation>Tạo tài khoản</translation>
    </message>
    <message>
        <source>There are &lt;b&gt;more than %1 titles&lt;/b&gt; for you &lt;br&gt;to play online with &lt;b&gt;quality&lt;/b&gt; and&lt;br&gt;connection &lt;b&gt;speed&lt;/b&gt;.</source>
        <translation>Có &lt;b&gt;hơn %1 tựa game&lt;/b&gt; để bạn &lt;br&gt;chơi trực tuyến với &lt;b&gt;chất lượng&lt;/b&gt; và&lt;br&gt;kết nối &lt;b&gt;tốc độ cao&lt;/b&gt;.</translation>
    </message>
</context>
<context>
    <name>ModalGuidedTour</name>
    <message>
        <source>Welcome to Velquor</source>
        <translation>Chào mừng đến với Velquor</translation>
    </message>
    <message>
        <source>Get the lowest ping and zero packet loss in under 60 seconds.
Pick your game and we handle the rest.</source>
        <translation>Đạt ping thấp nhất và không mất gói trong chưa đầy 60 giây.
Chọn game, phần còn lại để chúng tôi lo.</translation>
    </message>
    <message>
        <source>QUICK</source>
        <translation>THIẾT LẬP</translation>
    </message>
    <message>
        <source>SETUP</source>
        <translation>NHANH</translation>
    </message>
    <message>
        <source>Explore on my own</source>
        <translation>Tự khám phá</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Bắt đầu</translation>
    </message>
</context>
<context>
    <name>ModalProxyDisabled</name>
    <message>
        <source>Routes could not be applied</source>
        <translation>Không thể áp dụng tuyến</translation>
    </message>
    <message>
        <source>Routes applied successfully!</source>
        <translation>Đã áp dụng tuyến thành công!</translation>
    </message>
    <message>
        <source>Start the game and enjoy a stable connection.</source>
        <translation>Mở game và tận hưởng kết nối ổn định.</translation>
    </message>
    <message>
        <source>Apply Routes</source>
        <translation>Áp dụng tuyến</translation>
    </message>
    <message>
        <source>The Velquor proxy is currently disabled</source>
        <translation>Proxy Velquor hiện đang tắt</translation>
    </message>
    <message>
        <source>To optimize this connection, the Velquor proxy must be enabled.</source>
        <translation>Để tối ưu kết nối này, cần bật proxy Velquor.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Hủy</translation>
    </message>
    <message>
        <source>Enable and Apply Routes</source>
        <translation>Bật và áp dụng tuyến</translation>
    </message>
    <message>
        <source>Measuring routes…</source>
        <translation>Đang đo tuyến…</translation>
    </message>
    <message>
        <source>Routes saved, but games are not routed now</source>
        <translation>Đã lưu tuyến, nhưng hiện trò chơi không được định tuyến</translation>
    </message>
    <message>
        <source>Routing did not start.</source>
        <translation>Định tuyến chưa được khởi động.</translation>
    </message>
    <message>
        <source>Waiting for the password…</source>
        <translation>Đang chờ mật khẩu…</translation>
    </message>
    <message>
        <source>Starting routing…</source>
        <translation>Đang khởi động định tuyến…</translation>
    </message>
</context>
<context>
    <name>ModalRegionRemovedComponent</name>
    <message>
        <source>Server unavailable at the moment</source>
        <translation>Máy chủ hiện không khả dụng</translation>
    </message>
    <message>
        <source>Select a different one to keep your connection running.</source>
        <translation>Hãy chọn máy chủ khác để giữ kết nối hoạt động.</translation>
    </message>
    <message>
        <source>Do it later</source>
        <translation>Để sau</translation>
    </message>
    <message>
        <source>Change server</source>
        <translation>Đổi máy chủ</translation>
    </message>
</context>
<context>
    <name>ModalSupportCenter</name>
    <message>
        <source>You can copy error message below and contact our support team</source>
        <translation>Bạn có thể sao chép thông báo lỗi bên dưới và liên hệ đội ngũ hỗ trợ của chúng tôi</translation>
    </message>
    <message>
        <source>Error message:</source>
        <translation>Thông báo lỗi:</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Sao chép</translation>
    </message>
    <message>
        <source>Our support channels</source>
        <translation>Các kênh hỗ trợ của chúng tôi</translation>
    </message>
    <message>
        <source>Discord : &lt;a style=&quot;color:#878D97;&quot; href=&quot;https://discord.gg/velquor&quot;&gt;https://discord.gg/velquor&lt;/a&gt;</source>
        <translation>Discord: &lt;a style=&quot;color:#878D97;&quot; href=&quot;https://discord.gg/velquor&quot;&gt;https://discord.gg/velquor&lt;/a&gt;</translation>
    </message>
    <message>
        <source>Site : &lt;a style=&quot;color:#878D97;&quot; href=&quot;https://www.velquor.com&quot;&gt;https://www.velquor.com&lt;/a&gt;</source>
        <translation>Trang web: &lt;a style=&quot;color:#878D97;&quot; href=&quot;https://www.velquor.com&quot;&gt;https://www.velquor.com&lt;/a&gt;</translation>
    </message>
    <message>
        <source>Email : support@velquor.com</source>
        <translation>Email: support@velquor.com</translation>
    </message>
    <message>
        <source>Ok, close</source>
        <translation>OK, đóng</translation>
    </message>
</context>
<context>
    <name>ModalWhatsTheDifference</name>
    <message>
        <source>What&apos;s the difference?</source>
        <translation>Khác nhau thế nào?</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Tự động</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Thủ công</translation>
    </message>
    <message>
        <source>Community</source>
        <translation>Cộng đồng</translation>
    </message>
    <message>
        <source>Find out more </source>
        <translation>Tìm hiểu thêm tại </translation>
    </message>
    <message>
        <source>FAQ</source>
        <translation>Câu hỏi thường gặp</translation>
    </message>
</context>
<context>
    <name>Mtr</name>
    <message>
        <source>No route to the test server</source>
        <translation>Không có tuyến tới máy chủ kiểm tra</translation>
    </message>
</context>
<context>
    <name>MultiInternet</name>
    <message>
        <source>Network priority set!</source>
        <translation>Đã đặt mức ưu tiên mạng!</translation>
    </message>
    <message>
        <source>Your connections have been prioritized as selected. Multi internet is active.</source>
        <translation>Các kết nối đã được ưu tiên theo lựa chọn của bạn. Đa Internet đang hoạt động.</translation>
    </message>
    <message>
        <source>Multi internet</source>
        <translation>Đa Internet</translation>
    </message>
    <message>
        <source>Use more than one connection simultaneously to optimize your applications, preventing interruptions in your sessions.</source>
        <translation>Dùng đồng thời nhiều kết nối để tối ưu ứng dụng, tránh gián đoạn phiên chơi.</translation>
    </message>
    <message>
        <source>Refresh networks</source>
        <translation>Làm mới mạng</translation>
    </message>
    <message>
        <source>See if any new networks are available.</source>
        <translation>Kiểm tra xem có mạng mới khả dụng không.</translation>
    </message>
    <message>
        <source>Advanced settings</source>
        <translation>Cài đặt nâng cao</translation>
    </message>
    <message>
        <source>Multi internet is not supported in NDIS mode</source>
        <translation>Đa Internet không hỗ trợ chế độ NDIS</translation>
    </message>
    <message>
        <source>Identifying connections</source>
        <translation>Đang nhận diện kết nối</translation>
    </message>
    <message>
        <source>Click to turn on Multi internet</source>
        <translation>Nhấn để bật Đa Internet</translation>
    </message>
    <message>
        <source>This will only take a few seconds... </source>
        <translation>Chỉ mất vài giây... </translation>
    </message>
    <message>
        <source>Use simultaneous connections. Ideal for users with more than one provider.</source>
        <translation>Dùng nhiều kết nối cùng lúc. Lý tưởng cho người dùng có nhiều nhà mạng.</translation>
    </message>
    <message>
        <source>Switch to WFP mode in &lt;a href=&quot;settings&quot;&gt;Packets redirection method&lt;/a&gt; in General Settings to use Multi internet.</source>
        <translation>Chuyển sang chế độ WFP trong &lt;a href=&quot;settings&quot;&gt;Phương thức chuyển hướng gói tin&lt;/a&gt; ở Cài đặt chung để dùng Đa Internet.</translation>
    </message>
    <message>
        <source>Warning:</source>
        <translation>Cảnh báo:</translation>
    </message>
    <message>
        <source>Multi internet is currently inactive, </source>
        <translation>Đa Internet hiện không hoạt động, </translation>
    </message>
    <message>
        <source>you need to have at least two network interfaces selected and with an active service.</source>
        <translation>bạn cần chọn ít nhất hai giao diện mạng đang có dịch vụ.</translation>
    </message>
    <message>
        <source>This feature is blocked on your system</source>
        <translation>Tính năng này bị chặn trên hệ thống của bạn</translation>
    </message>
    <message>
        <source>Velquor couldn&apos;t access the system resources needed to run it.</source>
        <translation>Velquor không thể truy cập tài nguyên hệ thống cần thiết để chạy tính năng này.</translation>
    </message>
    <message>
        <source>Want to know what might be causing this? &lt;a href=&apos;#&apos;&gt;See possible solutions&lt;/a&gt;</source>
        <translation>Muốn biết nguyên nhân có thể là gì? &lt;a href=&apos;#&apos;&gt;Xem giải pháp khả thi&lt;/a&gt;</translation>
    </message>
    <message>
        <source>Networks refreshed</source>
        <translation>Đã làm mới mạng</translation>
    </message>
    <message>
        <source>All available networks for Multi internet have been listed.</source>
        <translation>Đã liệt kê tất cả mạng khả dụng cho Đa Internet.</translation>
    </message>
    <message>
        <source>Connections not restarted</source>
        <translation>Chưa khởi động lại kết nối</translation>
    </message>
    <message>
        <source>Your network addresses could not be renewed. Reconnect your networks to apply the new priority.</source>
        <translation>Không thể làm mới địa chỉ mạng. Hãy kết nối lại các mạng để áp dụng mức ưu tiên mới.</translation>
    </message>
    <message>
        <source>Network priorities changed</source>
        <translation>Đã thay đổi mức ưu tiên mạng</translation>
    </message>
    <message>
        <source>Your internet will briefly disconnect for the changes to take effect.
If you choose not to apply now, the settings will take effect the next time you restart your PC.</source>
        <translation>Internet của bạn sẽ ngắt kết nối trong giây lát để thay đổi có hiệu lực.
Nếu bạn không áp dụng ngay, cài đặt sẽ có hiệu lực vào lần khởi động lại PC tiếp theo.</translation>
    </message>
    <message>
        <source>Do you want to continue?</source>
        <translation>Bạn có muốn tiếp tục?</translation>
    </message>
    <message>
        <source>I’ll do it later</source>
        <translation>Để sau</translation>
    </message>
    <message>
        <source>Yes, restart connections</source>
        <translation>Có, khởi động lại kết nối</translation>
    </message>
    <message>
        <source>Multi internet is not supported with packet capture</source>
        <translation>Đa Internet không hỗ trợ khi bắt gói tin</translation>
    </message>
    <message>
        <source>Switch to Process routing in &lt;a href=&quot;settings&quot;&gt;Redirection method&lt;/a&gt; in General Settings to use Multi internet.</source>
        <translation>Chuyển sang Định tuyến theo tiến trình trong &lt;a href=&quot;settings&quot;&gt;Phương thức chuyển hướng&lt;/a&gt; ở Cài đặt chung để dùng Đa Internet.</translation>
    </message>
    <message>
        <source>Do you want to restart your connections now?</source>
        <translation>Bạn có muốn khởi động lại kết nối ngay bây giờ?</translation>
    </message>
    <message>
        <source>Not now</source>
        <translation>Để sau</translation>
    </message>
    <message>
        <source>Priorities need at least two networks: only one is listed.</source>
        <translation>Thứ tự ưu tiên cần ít nhất hai mạng: chỉ có một mạng trong danh sách.</translation>
    </message>
    <message>
        <source>Networking is off</source>
        <translation>Mạng đang tắt</translation>
    </message>
    <message>
        <source>The new order applies now, and NetworkManager keeps it in your connections&apos; settings, also when your computer restarts.</source>
        <translation>Thứ tự mới có hiệu lực ngay, và NetworkManager lưu nó trong cài đặt kết nối của bạn, kể cả khi máy tính khởi động lại.</translation>
    </message>
    <message>
        <source>The new order applies now. It is not kept when your computer or your connections restart, and your connections cannot be restarted here: %1.</source>
        <translation>Thứ tự mới được áp dụng ngay. Thứ tự này không được giữ khi máy tính hoặc các kết nối khởi động lại, và không thể khởi động lại các kết nối tại đây: %1.</translation>
    </message>
    <message>
        <source>The new order applies now, and is not kept when your computer or your connections restart: %1.</source>
        <translation>Thứ tự mới có hiệu lực ngay, nhưng không được giữ khi máy tính hoặc các kết nối của bạn khởi động lại: %1.</translation>
    </message>
    <message>
        <source>Restarting your connections also renews their addresses: your internet briefly disconnects.</source>
        <translation>Khởi động lại các kết nối cũng làm mới địa chỉ của chúng: internet của bạn sẽ mất kết nối trong chốc lát.</translation>
    </message>
    <message>
        <source>Your connections cannot be restarted here: %1.</source>
        <translation>Không thể khởi động lại các kết nối của bạn ở đây: %1.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Networks not refreshed</source>
        <translation>Chưa làm mới mạng</translation>
    </message>
    <message>
        <source>The system&apos;s routes could not be read: %1</source>
        <translation>Không thể đọc các tuyến của hệ thống: %1</translation>
    </message>
</context>
<context>
    <name>MultiInternetController</name>
    <message>
        <source>nothing on this system keeps it for Velquor</source>
        <translation>không có gì trên hệ thống này giữ nó cho Velquor</translation>
    </message>
    <message>
        <source>Switch it on in your network settings, or with “nmcli networking on”.</source>
        <translation>Hãy bật lại trong cài đặt mạng, hoặc bằng “nmcli networking on”.</translation>
    </message>
    <message>
        <source>%1 keeps metric %2 (it had %3): %4</source>
        <translation>%1 giữ metric %2 (trước đây là %3): %4</translation>
    </message>
    <message>
        <source>The priority given to the interface %1 is not a number above 0.</source>
        <translation>Mức ưu tiên đặt cho giao diện %1 không phải là số lớn hơn 0.</translation>
    </message>
    <message>
        <source>The interface %1 is no longer connected. Open the list again.</source>
        <translation>Giao diện %1 không còn được kết nối. Hãy mở lại danh sách.</translation>
    </message>
    <message>
        <source>An interface was connected meanwhile and has no priority. Open the list again.</source>
        <translation>Trong lúc đó một giao diện đã được kết nối và chưa có mức ưu tiên. Hãy mở lại danh sách.</translation>
    </message>
    <message>
        <source>An earlier change of the priorities is still being applied.</source>
        <translation>Một thay đổi mức ưu tiên trước đó vẫn đang được áp dụng.</translation>
    </message>
</context>
<context>
    <name>MultiInternetErrorModal</name>
    <message>
        <source>Why is this feature unavailable?</source>
        <translation>Vì sao tính năng này không khả dụng?</translation>
    </message>
    <message>
        <source>Something on your system is preventing Velquor from running it.</source>
        <translation>Có gì đó trên hệ thống đang ngăn Velquor chạy tính năng này.</translation>
    </message>
    <message>
        <source>Possible causes:</source>
        <translation>Nguyên nhân có thể:</translation>
    </message>
    <message>
        <source>Missing administrator privilege during installation</source>
        <translation>Thiếu quyền quản trị viên khi cài đặt</translation>
    </message>
    <message>
        <source>Bad driver installation, needs reinstall</source>
        <translation>Trình điều khiển cài đặt lỗi, cần cài lại</translation>
    </message>
    <message>
        <source>Recent Windows update</source>
        <translation>Bản cập nhật Windows gần đây</translation>
    </message>
    <message>
        <source>Driver not supported</source>
        <translation>Trình điều khiển không được hỗ trợ</translation>
    </message>
    <message>
        <source>What you can try:</source>
        <translation>Bạn có thể thử:</translation>
    </message>
    <message>
        <source>Run Velquor as administrator and try again</source>
        <translation>Chạy Velquor với quyền quản trị viên và thử lại</translation>
    </message>
    <message>
        <source>Restart your PC and try again</source>
        <translation>Khởi động lại PC và thử lại</translation>
    </message>
    <message>
        <source>Uninstall and do a clean Velquor installation</source>
        <translation>Gỡ cài đặt và cài mới hoàn toàn Velquor</translation>
    </message>
    <message>
        <source>If the error persists, please</source>
        <translation>Nếu lỗi vẫn còn, vui lòng</translation>
    </message>
    <message>
        <source>contact our support</source>
        <translation>liên hệ bộ phận hỗ trợ</translation>
    </message>
    <message>
        <source>Velquor&apos;s helper was not allowed to start</source>
        <translation>Tiến trình hỗ trợ của Velquor không được phép khởi động</translation>
    </message>
    <message>
        <source>Incomplete Velquor installation, needs reinstall</source>
        <translation>Velquor cài đặt chưa đầy đủ, cần cài lại</translation>
    </message>
    <message>
        <source>A recent system update</source>
        <translation>Một bản cập nhật hệ thống gần đây</translation>
    </message>
    <message>
        <source>Policy routing not supported by this system&apos;s kernel</source>
        <translation>Nhân của hệ thống này không hỗ trợ định tuyến theo chính sách</translation>
    </message>
    <message>
        <source>Allow Velquor&apos;s helper when the system asks for your password</source>
        <translation>Cho phép tiến trình hỗ trợ của Velquor khi hệ thống yêu cầu mật khẩu của bạn</translation>
    </message>
    <message>
        <source>Restart Velquor and try again</source>
        <translation>Khởi động lại Velquor và thử lại</translation>
    </message>
</context>
<context>
    <name>MultiInternetInterfaceCard</name>
    <message>
        <source>Unavailable</source>
        <translation>Không khả dụng</translation>
    </message>
    <message>
        <source>Provider:</source>
        <translation>Nhà mạng:</translation>
    </message>
    <message>
        <source>Interface IPv4:</source>
        <translation>IPv4 giao diện:</translation>
    </message>
    <message>
        <source>Public IPv4:</source>
        <translation>IPv4 công khai:</translation>
    </message>
    <message>
        <source>Public IPv6:</source>
        <translation>IPv6 công khai:</translation>
    </message>
</context>
<context>
    <name>Navbar</name>
    <message>
        <source>Velquor ON</source>
        <translation>Velquor BẬT</translation>
    </message>
    <message>
        <source>Velquor OFF</source>
        <translation>Velquor TẮT</translation>
    </message>
    <message>
        <source>No internet connection detected.</source>
        <translation>Không phát hiện kết nối internet.</translation>
    </message>
    <message>
        <source>Check your connection or contact your internet provider. If your internet is working, please reach out to our support team.</source>
        <translation>Hãy kiểm tra kết nối hoặc liên hệ nhà cung cấp internet. Nếu internet vẫn hoạt động, vui lòng liên hệ đội ngũ hỗ trợ của chúng tôi.</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Tìm kiếm</translation>
    </message>
    <message>
        <source>No results</source>
        <translation>Không có kết quả</translation>
    </message>
    <message>
        <source>We could not find &quot;%1&quot;.</source>
        <translation>Không tìm thấy &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Didn&apos;t find what you were looking for?</source>
        <translation>Không tìm thấy thứ bạn cần?</translation>
    </message>
    <message>
        <source>Request application</source>
        <translation>Yêu cầu ứng dụng</translation>
    </message>
    <message>
        <source>Velquor starting…</source>
        <translation>Velquor đang khởi động…</translation>
    </message>
    <message>
        <source>Not routed</source>
        <translation>Không được định tuyến</translation>
    </message>
    <message>
        <source>Games are not routed</source>
        <translation>Trò chơi không được định tuyến</translation>
    </message>
    <message>
        <source>Games are routed again</source>
        <translation>Trò chơi đã được định tuyến lại</translation>
    </message>
</context>
<context>
    <name>NetworkInterfaceCard</name>
    <message>
        <source>Unavailable</source>
        <translation>Không khả dụng</translation>
    </message>
    <message>
        <source>Provider:</source>
        <translation>Nhà mạng:</translation>
    </message>
    <message>
        <source>Interface IPv4:</source>
        <translation>IPv4 giao diện:</translation>
    </message>
    <message>
        <source>Public IPv4:</source>
        <translation>IPv4 công khai:</translation>
    </message>
    <message>
        <source>Public IPv6:</source>
        <translation>IPv6 công khai:</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Chọn</translation>
    </message>
</context>
<context>
    <name>NetworkInterfacesPopup</name>
    <message>
        <source>Not available</source>
        <translation>Không khả dụng</translation>
    </message>
    <message>
        <source>Primary network</source>
        <translation>Mạng chính</translation>
    </message>
    <message>
        <source>Secondary network</source>
        <translation>Mạng phụ</translation>
    </message>
    <message>
        <source>Tertiary network</source>
        <translation>Mạng thứ ba</translation>
    </message>
    <message>
        <source>Priority %1</source>
        <translation>Ưu tiên %1</translation>
    </message>
    <message>
        <source>Network interface</source>
        <translation>Giao diện mạng</translation>
    </message>
    <message>
        <source>Select a network interface</source>
        <translation>Chọn giao diện mạng</translation>
    </message>
    <message>
        <source>Unnamed interface</source>
        <translation>Giao diện chưa đặt tên</translation>
    </message>
    <message>
        <source>Provider:</source>
        <translation>Nhà mạng:</translation>
    </message>
    <message>
        <source>Interface IP:</source>
        <translation>IP giao diện:</translation>
    </message>
    <message>
        <source>Public IP:</source>
        <translation>IP công khai:</translation>
    </message>
    <message>
        <source>IPV6 IP:</source>
        <translation>IP IPv6:</translation>
    </message>
</context>
<context>
    <name>NetworkMapController</name>
    <message>
        <source>(Routes:</source>
        <translation>(Tuyến:</translation>
    </message>
    <message>
        <source>Could not discover network by using %1 because your ISP limits number of request.</source>
        <translation>Không thể dò tìm mạng bằng %1 vì nhà mạng của bạn giới hạn số lượng yêu cầu.</translation>
    </message>
    <message>
        <source>Change the method to %1 and try again?</source>
        <translation>Đổi phương thức sang %1 và thử lại?</translation>
    </message>
</context>
<context>
    <name>NetworkOrderKeeper</name>
    <message>
        <source>called off</source>
        <translation>đã bị hủy</translation>
    </message>
    <message>
        <source>NetworkManager is not installed (nmcli was not found)</source>
        <translation>NetworkManager chưa được cài đặt (không tìm thấy nmcli)</translation>
    </message>
    <message>
        <source>NetworkManager did not answer in time</source>
        <translation>NetworkManager không phản hồi kịp thời</translation>
    </message>
    <message>
        <source>NetworkManager is not running</source>
        <translation>NetworkManager không chạy</translation>
    </message>
    <message>
        <source>nmcli ended with exit code %1</source>
        <translation>nmcli kết thúc với mã thoát %1</translation>
    </message>
    <message>
        <source>NetworkManager does not manage %1</source>
        <translation>NetworkManager không quản lý %1</translation>
    </message>
    <message>
        <source>NetworkManager did not keep it: %1</source>
        <translation>NetworkManager không lưu nó: %1</translation>
    </message>
    <message>
        <source>The connection profile of %1 keeps its place in the order: %2</source>
        <translation>Hồ sơ kết nối của %1 giữ vị trí của nó trong thứ tự: %2</translation>
    </message>
    <message>
        <source>%1 keeps its place in the order: %2</source>
        <translation>%1 giữ vị trí của nó trong thứ tự: %2</translation>
    </message>
    <message>
        <source>%1 keeps its place in the order (it had metric %2 before Velquor first changed it): %3</source>
        <translation>%1 giữ nguyên vị trí trong thứ tự (trước khi Velquor thay đổi lần đầu, nó có metric %2): %3</translation>
    </message>
</context>
<context>
    <name>News</name>
    <message>
        <source>Stay in</source>
        <translation>Tin tức mới</translation>
    </message>
    <message>
        <source>View all posts</source>
        <translation>Xem tất cả bài viết</translation>
    </message>
    <message>
        <source>Check it out!</source>
        <translation>Xem ngay!</translation>
    </message>
    <message>
        <source>No posts to show right now.</source>
        <translation>Hiện chưa có bài viết nào.</translation>
    </message>
</context>
<context>
    <name>NotificationErrorState</name>
    <message>
        <source>This message its no longer available.</source>
        <translation>Tin nhắn này không còn khả dụng.</translation>
    </message>
    <message>
        <source>We couldn&apos;t load this message right now.</source>
        <translation>Hiện không thể tải tin nhắn này.</translation>
    </message>
    <message>
        <source>Oops, something went wrong...</source>
        <translation>Rất tiếc, đã xảy ra lỗi...</translation>
    </message>
    <message>
        <source>This message have expired or doesn&apos;t exists anymore.</source>
        <translation>Tin nhắn này đã hết hạn hoặc không còn tồn tại.</translation>
    </message>
    <message>
        <source>Please click on &quot;Try again&quot; to retry or check our network status.</source>
        <translation>Vui lòng nhấn &quot;Thử lại&quot; hoặc kiểm tra trạng thái mạng của chúng tôi.</translation>
    </message>
    <message>
        <source>At this moment, we&apos;re not able to load this notification.</source>
        <translation>Hiện chúng tôi không thể tải thông báo này.</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Thử lại</translation>
    </message>
    <message>
        <source>or come back later.</source>
        <translation>hoặc quay lại sau.</translation>
    </message>
</context>
<context>
    <name>NotificationsReceiver</name>
    <message>
        <source>You have %1 new messages</source>
        <translation>Bạn có %1 tin nhắn mới</translation>
    </message>
</context>
<context>
    <name>NpsCloseView</name>
    <message>
        <source>Close Velquor</source>
        <translation>Đóng Velquor</translation>
    </message>
    <message>
        <source>%1/%2 characters</source>
        <translation>%1/%2 ký tự</translation>
    </message>
    <message>
        <source>Too long - Max %1 characters</source>
        <translation>Quá dài - tối đa %1 ký tự</translation>
    </message>
</context>
<context>
    <name>OfflineAnimation</name>
    <message>
        <source>Oops! You&apos;re offline</source>
        <translation>Ôi! Bạn đang ngoại tuyến</translation>
    </message>
    <message>
        <source>We’ll reconnect automatically as soon as your internet is back.</source>
        <translation>Chúng tôi sẽ tự động kết nối lại ngay khi có internet.</translation>
    </message>
</context>
<context>
    <name>OptimizeButtonComponent</name>
    <message>
        <source>Ready to optimize?</source>
        <translation>Sẵn sàng tối ưu?</translation>
    </message>
    <message>
        <source>Add a game or app and ensure the best connection route.</source>
        <translation>Thêm game hoặc ứng dụng để có tuyến kết nối tốt nhất.</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Thêm</translation>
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
        <translation>Velquor đang tắt: trò chơi sẽ được định tuyến khi Velquor được bật lại.</translation>
    </message>
    <message>
        <source>Routes for %1 could not be applied</source>
        <translation>Không thể áp dụng các tuyến cho %1</translation>
    </message>
    <message>
        <source>Routes for %1 saved, but games are not routed now</source>
        <translation>Đã lưu các tuyến cho %1, nhưng hiện trò chơi không được định tuyến</translation>
    </message>
    <message>
        <source>Routes for %1 applied successfully!</source>
        <translation>Đã áp dụng thành công các tuyến cho %1!</translation>
    </message>
    <message>
        <source>Start the game and enjoy a stable connection.</source>
        <translation>Mở game và tận hưởng kết nối ổn định.</translation>
    </message>
</context>
<context>
    <name>PasswordExpiredDialog</name>
    <message>
        <source>Your password has expired</source>
        <translation>Mật khẩu của bạn đã hết hạn</translation>
    </message>
    <message>
        <source>For security reasons we need you to reset your password.</source>
        <translation>Vì lý do bảo mật, bạn cần đặt lại mật khẩu.</translation>
    </message>
    <message>
        <source>You will now be disconnected, your connections will be interrupted.</source>
        <translation>Bạn sẽ bị đăng xuất ngay bây giờ và các kết nối sẽ bị gián đoạn.</translation>
    </message>
    <message>
        <source>Login again with your new password to continue using.</source>
        <translation>Đăng nhập lại bằng mật khẩu mới để tiếp tục sử dụng.</translation>
    </message>
    <message>
        <source>Reset password</source>
        <translation>Đặt lại mật khẩu</translation>
    </message>
</context>
<context>
    <name>PerformanceBoost</name>
    <message>
        <source>System tweaks</source>
        <translation>Tinh chỉnh hệ thống</translation>
    </message>
    <message>
        <source>RAM cleaner</source>
        <translation>Dọn dẹp RAM</translation>
    </message>
    <message>
        <source>DNS Optimizer</source>
        <translation>Tối ưu DNS</translation>
    </message>
    <message>
        <source>PC boost</source>
        <translation>Tăng tốc PC</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Mới</translation>
    </message>
</context>
<context>
    <name>PerformanceBoostButtonsRow</name>
    <message>
        <source>System performance enhancements</source>
        <translation>Cải thiện hiệu năng hệ thống</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Mặc định</translation>
    </message>
    <message>
        <source>High performance</source>
        <translation>Hiệu năng cao</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Tùy chỉnh</translation>
    </message>
</context>
<context>
    <name>PerformanceModeSwitch</name>
    <message>
        <source>The system did not take the change.</source>
        <translation>Hệ thống không nhận thay đổi.</translation>
    </message>
</context>
<context>
    <name>PingChart</name>
    <message>
        <source>Actual ping</source>
        <translation>Ping hiện tại</translation>
    </message>
    <message>
        <source>Average ping</source>
        <translation>Ping trung bình</translation>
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
        <translation>Ping hiện tại</translation>
    </message>
    <message>
        <source>Latency (ms)</source>
        <translation>Độ trễ (ms)</translation>
    </message>
    <message>
        <source>Packet loss</source>
        <translation>Mất gói</translation>
    </message>
    <message>
        <source>Multi internet inactive</source>
        <translation>Đa Internet không hoạt động</translation>
    </message>
    <message>
        <source>Multi internet enabled</source>
        <translation>Đã bật đa Internet</translation>
    </message>
    <message>
        <source>Needs attention. Only one interface with active service; Multi internet is currently inactive. You need 2+ interfaces.</source>
        <translation>Cần chú ý. Chỉ có một giao diện mạng đang có dịch vụ; Đa Internet hiện không hoạt động. Bạn cần từ 2 giao diện trở lên.</translation>
    </message>
    <message>
        <source>We are using more than one connection simultaneously to optimize your applications, preventing interruptions in your sessions.</source>
        <translation>Chúng tôi đang dùng đồng thời nhiều kết nối để tối ưu ứng dụng của bạn, tránh gián đoạn phiên chơi.</translation>
    </message>
</context>
<context>
    <name>PingGameModal</name>
    <message>
        <source>Region ping test failed</source>
        <translation>Kiểm tra ping khu vực thất bại</translation>
    </message>
    <message>
        <source>Region ping test completed</source>
        <translation>Đã hoàn tất kiểm tra ping khu vực</translation>
    </message>
    <message>
        <source>Searching ping for selected game regions</source>
        <translation>Đang đo ping các khu vực game đã chọn</translation>
    </message>
    <message>
        <source>It could be a network issue or a temporary error.</source>
        <translation>Có thể do sự cố mạng hoặc lỗi tạm thời.</translation>
    </message>
    <message>
        <source>View region ping results.</source>
        <translation>Xem kết quả ping theo khu vực.</translation>
    </message>
    <message>
        <source>This will only take a few seconds...</source>
        <translation>Chỉ mất vài giây...</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Đóng</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Hủy</translation>
    </message>
    <message>
        <source>View results</source>
        <translation>Xem kết quả</translation>
    </message>
    <message>
        <source>Retry ping test</source>
        <translation>Kiểm tra ping lại</translation>
    </message>
</context>
<context>
    <name>PingMonitoring</name>
    <message>
        <source>Run ping test for a game</source>
        <translation>Kiểm tra ping cho game</translation>
    </message>
    <message>
        <source>Choose a game to ping</source>
        <translation>Chọn game để đo ping</translation>
    </message>
    <message>
        <source>Last average ping result</source>
        <translation>Kết quả ping trung bình gần nhất</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Tìm kiếm</translation>
    </message>
    <message>
        <source>Best servers</source>
        <translation>Máy chủ tốt nhất</translation>
    </message>
    <message>
        <source>Worst servers</source>
        <translation>Máy chủ kém nhất</translation>
    </message>
    <message>
        <source>Server region (A-Z)</source>
        <translation>Khu vực máy chủ (A-Z)</translation>
    </message>
    <message>
        <source>Server region (Z-A)</source>
        <translation>Khu vực máy chủ (Z-A)</translation>
    </message>
    <message>
        <source>Servers</source>
        <translation>Máy chủ</translation>
    </message>
    <message>
        <source>Server unresponsive</source>
        <translation>Máy chủ không phản hồi</translation>
    </message>
    <message>
        <source>Connection failed</source>
        <translation>Kết nối thất bại</translation>
    </message>
    <message>
        <source>%1 ms</source>
        <translation>%1 ms</translation>
    </message>
    <message>
        <source>No ping checked yet</source>
        <translation>Chưa kiểm tra ping nào</translation>
    </message>
    <message>
        <source>Verify the game&apos;s latency without Velquor. Data will appear here.</source>
        <translation>Kiểm tra độ trễ của game khi không dùng Velquor. Dữ liệu sẽ hiển thị tại đây.</translation>
    </message>
    <message>
        <source>Want to test performance? &lt;a href=&quot;#&quot;&gt;Choose a game to ping&lt;/a&gt;</source>
        <translation>Muốn kiểm tra hiệu năng? &lt;a href=&quot;#&quot;&gt;Chọn game để đo ping&lt;/a&gt;</translation>
    </message>
</context>
<context>
    <name>PingTask</name>
    <message>
        <source>The routing library is not ready to measure routes.</source>
        <translation>Thư viện định tuyến chưa sẵn sàng đo các tuyến.</translation>
    </message>
    <message>
        <source>Your network limits the number of pings.</source>
        <translation>Mạng của bạn giới hạn số lượng ping.</translation>
    </message>
</context>
<context>
    <name>PingTcpingTool</name>
    <message>
        <source>Loss</source>
        <translation>Mất gói</translation>
    </message>
    <message>
        <source>Result copied to clipboard.</source>
        <translation>Đã sao chép kết quả vào bộ nhớ tạm.</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Sao chép</translation>
    </message>
    <message>
        <source>Avg.</source>
        <translation>TB</translation>
    </message>
    <message>
        <source>Min.</source>
        <translation>Thấp nhất</translation>
    </message>
    <message>
        <source>Max.</source>
        <translation>Cao nhất</translation>
    </message>
    <message>
        <source>Latency (ms)</source>
        <translation>Độ trễ (ms)</translation>
    </message>
    <message>
        <source>Uptime</source>
        <translation>Thời gian hoạt động</translation>
    </message>
    <message>
        <source>Packet loss</source>
        <translation>Mất gói</translation>
    </message>
</context>
<context>
    <name>PopOverCSAT</name>
    <message>
        <source>Feedback not sent</source>
        <translation>Chưa gửi được phản hồi</translation>
    </message>
    <message>
        <source>Your answer could not be sent: %1</source>
        <translation>Không thể gửi câu trả lời của bạn: %1</translation>
    </message>
    <message>
        <source>Leave your comment here...</source>
        <translation>Để lại bình luận của bạn tại đây...</translation>
    </message>
    <message>
        <source>Don&apos;t show again</source>
        <translation>Không hiển thị lại</translation>
    </message>
    <message>
        <source>Submit</source>
        <translation>Gửi</translation>
    </message>
    <message>
        <source>Please type your comment in the field.</source>
        <translation>Vui lòng nhập bình luận vào ô.</translation>
    </message>
</context>
<context>
    <name>PreloadService</name>
    <message>
        <source>Switching the system&apos;s prefetch service (preload), which every user of this computer shares, needs administrator rights</source>
        <translation>Chuyển dịch vụ nạp trước của hệ thống (preload), mà mọi người dùng máy tính này dùng chung, cần quyền quản trị viên</translation>
    </message>
</context>
<context>
    <name>ProcSystemMemory</name>
    <message>
        <source>Velquor&apos;s helper is not running any more: its connection has ended.</source>
        <translation>Tiến trình hỗ trợ của Velquor không còn chạy: kết nối với nó đã kết thúc.</translation>
    </message>
    <message>
        <source>No cgroup v2 file system is mounted where Velquor runs, and Velquor&apos;s helper needs one.</source>
        <translation>Không có hệ thống tệp cgroup v2 nào được gắn ở nơi Velquor chạy, trong khi tiến trình hỗ trợ của Velquor cần nó.</translation>
    </message>
    <message>
        <source>Velquor&apos;s helper (velquor-helper) is not installed.</source>
        <translation>Tiến trình hỗ trợ của Velquor (velquor-helper) chưa được cài đặt.</translation>
    </message>
    <message>
        <source>The cleanup was called off.</source>
        <translation>Việc dọn dẹp đã bị hủy.</translation>
    </message>
</context>
<context>
    <name>Profile</name>
    <message>
        <source>Link copied to clipboard</source>
        <translation>Đã sao chép liên kết vào bộ nhớ tạm</translation>
    </message>
    <message>
        <source>Profile</source>
        <translation>Hồ sơ</translation>
    </message>
    <message>
        <source>More Details</source>
        <translation>Xem thêm chi tiết</translation>
    </message>
    <message>
        <source>Log Out</source>
        <translation>Đăng xuất</translation>
    </message>
    <message>
        <source>My data</source>
        <translation>Dữ liệu của tôi</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>Email</translation>
    </message>
    <message>
        <source>Internet Provider</source>
        <translation>Nhà cung cấp internet</translation>
    </message>
    <message>
        <source>Country</source>
        <translation>Quốc gia</translation>
    </message>
    <message>
        <source>My affiliate link</source>
        <translation>Liên kết giới thiệu của tôi</translation>
    </message>
    <message>
        <source>Activate</source>
        <translation>Kích hoạt</translation>
    </message>
    <message>
        <source>Account details</source>
        <translation>Chi tiết tài khoản</translation>
    </message>
    <message>
        <source>Log out</source>
        <translation>Đăng xuất</translation>
    </message>
    <message>
        <source> Are you sure you want to log out? </source>
        <translation> Bạn có chắc muốn đăng xuất? </translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Hủy</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Xác nhận</translation>
    </message>
    <message>
        <source>Plan</source>
        <translation>Gói</translation>
    </message>
    <message>
        <source>Billing cycle</source>
        <translation>Chu kỳ thanh toán</translation>
    </message>
</context>
<context>
    <name>ProgramSettingsEnvironment</name>
    <message>
        <source>the shortcut&apos;s service is not running</source>
        <translation>dịch vụ phím tắt không chạy</translation>
    </message>
</context>
<context>
    <name>PwdChangeRect</name>
    <message>
        <source>Reset your password</source>
        <translation>Đặt lại mật khẩu</translation>
    </message>
    <message>
        <source>The password you received is temporary. We ask that you reset it now.</source>
        <translation>Mật khẩu bạn nhận được là tạm thời. Vui lòng đặt lại ngay bây giờ.</translation>
    </message>
    <message>
        <source>New password</source>
        <translation>Mật khẩu mới</translation>
    </message>
    <message>
        <source>Confirm new password</source>
        <translation>Xác nhận mật khẩu mới</translation>
    </message>
    <message>
        <source>Your password must include:</source>
        <translation>Mật khẩu của bạn phải có:</translation>
    </message>
    <message>
        <source>At least 8 characters</source>
        <translation>Ít nhất 8 ký tự</translation>
    </message>
    <message>
        <source>At least a number</source>
        <translation>Ít nhất một chữ số</translation>
    </message>
    <message>
        <source>At least a symbol</source>
        <translation>Ít nhất một ký hiệu</translation>
    </message>
    <message>
        <source>At least a lowercase letter</source>
        <translation>Ít nhất một chữ thường</translation>
    </message>
    <message>
        <source>At least an uppercase letter</source>
        <translation>Ít nhất một chữ in hoa</translation>
    </message>
    <message>
        <source>&lt;b&gt;Oops, something went wrong!&lt;/b&gt; Please try again, and if the issue persists, contact support.</source>
        <translation>&lt;b&gt;Rất tiếc, đã xảy ra lỗi!&lt;/b&gt; Vui lòng thử lại, nếu sự cố vẫn còn, hãy liên hệ hỗ trợ.</translation>
    </message>
    <message>
        <source>Confirm and Login</source>
        <translation>Xác nhận và đăng nhập</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Verify proxy rule file</source>
        <translation>Kiểm tra tệp quy tắc proxy</translation>
    </message>
    <message>
        <source>Settings cannot be saved</source>
        <translation>Không thể lưu cài đặt</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>HotKey error</source>
        <translation>Lỗi phím nóng</translation>
    </message>
    <message>
        <source>All regions</source>
        <translation>Tất cả khu vực</translation>
    </message>
    <message>
        <source>Africa</source>
        <translation>Châu Phi</translation>
    </message>
    <message>
        <source>Asia</source>
        <translation>Châu Á</translation>
    </message>
    <message>
        <source>North America</source>
        <translation>Bắc Mỹ</translation>
    </message>
    <message>
        <source>South America</source>
        <translation>Nam Mỹ</translation>
    </message>
    <message>
        <source>Europe</source>
        <translation>Châu Âu</translation>
    </message>
    <message>
        <source>Oceania</source>
        <translation>Châu Đại Dương</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Có</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Không</translation>
    </message>
    <message>
        <source>Velquor could not start.</source>
        <translation>Không thể khởi động Velquor.</translation>
    </message>
    <message>
        <source>another program holds this combination</source>
        <translation>một chương trình khác đang giữ tổ hợp phím này</translation>
    </message>
    <message>
        <source>this system has no keyboard service to bind it with</source>
        <translation>hệ thống này không có dịch vụ bàn phím để gán</translation>
    </message>
    <message>
        <source>this system cannot name the key</source>
        <translation>hệ thống này không nhận ra phím đó</translation>
    </message>
    <message>
        <source>error %1</source>
        <translation>lỗi %1</translation>
    </message>
    <message>
        <source>Failed to rebind to hot key {%1, %2}: %3</source>
        <translation>Không thể gán lại phím nóng {%1, %2}: %3</translation>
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
        <translation>Đang dùng</translation>
    </message>
    <message>
        <source>Available</source>
        <translation>Khả dụng</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Tổng</translation>
    </message>
</context>
<context>
    <name>RamCleanerErrorModal</name>
    <message>
        <source>Missing administrator privileges</source>
        <translation>Thiếu quyền quản trị viên</translation>
    </message>
    <message>
        <source>Antivirus, firewall, or other security software blocking access</source>
        <translation>Phần mềm diệt virus, tường lửa hoặc phần mềm bảo mật khác đang chặn truy cập</translation>
    </message>
    <message>
        <source>Check your antivirus and firewall settings</source>
        <translation>Kiểm tra cài đặt phần mềm diệt virus và tường lửa</translation>
    </message>
    <message>
        <source>Why is this feature unavailable?</source>
        <translation>Vì sao tính năng này không khả dụng?</translation>
    </message>
    <message>
        <source>Something on your system is preventing Velquor from running it.</source>
        <translation>Có gì đó trên hệ thống đang ngăn Velquor chạy tính năng này.</translation>
    </message>
    <message>
        <source>Possible causes:</source>
        <translation>Nguyên nhân có thể:</translation>
    </message>
    <message>
        <source>What you can try:</source>
        <translation>Bạn có thể thử:</translation>
    </message>
    <message>
        <source>Recent Windows update</source>
        <translation>Bản cập nhật Windows gần đây</translation>
    </message>
    <message>
        <source>Velquor&apos;s helper is not installed</source>
        <translation>Tiến trình hỗ trợ của Velquor chưa được cài đặt</translation>
    </message>
    <message>
        <source>Run Velquor as administrator</source>
        <translation>Chạy Velquor với quyền quản trị viên</translation>
    </message>
    <message>
        <source>Restart your PC</source>
        <translation>Khởi động lại PC</translation>
    </message>
    <message>
        <source>Install Velquor&apos;s package, which installs its helper</source>
        <translation>Cài đặt gói của Velquor, gói này sẽ cài tiến trình hỗ trợ</translation>
    </message>
    <message>
        <source>No cgroup v2 file system is mounted where Velquor runs (a container or a namespace&apos;s own mounts may hide the system&apos;s), and Velquor&apos;s helper needs one</source>
        <translation>Không có hệ thống tệp cgroup v2 nào được gắn ở nơi Velquor chạy (một container hoặc các điểm gắn riêng của một namespace có thể che mất của hệ thống), trong khi tiến trình hỗ trợ của Velquor cần có</translation>
    </message>
    <message>
        <source>Mount one (mount -t cgroup2 none /sys/fs/cgroup), or start Velquor where the system&apos;s is visible</source>
        <translation>Hãy gắn một cái (mount -t cgroup2 none /sys/fs/cgroup), hoặc khởi động Velquor ở nơi thấy được cái của hệ thống</translation>
    </message>
</context>
<context>
    <name>RamCleanerTab</name>
    <message>
        <source>Automatic cleanup turned on!</source>
        <translation>Đã bật dọn dẹp tự động!</translation>
    </message>
    <message>
        <source>Your device will now be cleaned automatically.</source>
        <translation>Thiết bị của bạn giờ sẽ được dọn dẹp tự động.</translation>
    </message>
    <message>
        <source>Automatic cleanup turned off!</source>
        <translation>Đã tắt dọn dẹp tự động!</translation>
    </message>
    <message>
        <source>Automatic cleanups will no longer run.</source>
        <translation>Dọn dẹp tự động sẽ không chạy nữa.</translation>
    </message>
    <message>
        <source>Routine updated!</source>
        <translation>Đã cập nhật lịch trình!</translation>
    </message>
    <message>
        <source>The automatic cleanup settings have been updated.</source>
        <translation>Đã cập nhật cài đặt dọn dẹp tự động.</translation>
    </message>
    <message>
        <source>Allow list updated!</source>
        <translation>Đã cập nhật danh sách cho phép!</translation>
    </message>
    <message>
        <source>%1 was removed.</source>
        <translation>Đã xóa %1.</translation>
    </message>
    <message>
        <source>This feature is blocked on your system</source>
        <translation>Tính năng này bị chặn trên hệ thống của bạn</translation>
    </message>
    <message>
        <source>Velquor couldn&apos;t access the system resources needed to run it.</source>
        <translation>Velquor không thể truy cập tài nguyên hệ thống cần thiết để chạy tính năng này.</translation>
    </message>
    <message>
        <source>Want to know what might be causing this? &lt;a href=&apos;#&apos;&gt;See possible solutions&lt;/a&gt;</source>
        <translation>Muốn biết nguyên nhân có thể là gì? &lt;a href=&apos;#&apos;&gt;Xem giải pháp khả thi&lt;/a&gt;</translation>
    </message>
    <message>
        <source>Routine</source>
        <translation>Lịch trình</translation>
    </message>
    <message>
        <source>Automate cleanups</source>
        <translation>Tự động dọn dẹp</translation>
    </message>
    <message>
        <source>Automatically runs RAM cleanup based on the selected trigger and frequency.</source>
        <translation>Tự động dọn dẹp RAM dựa trên điều kiện kích hoạt và tần suất đã chọn.</translation>
    </message>
    <message>
        <source>Run when:</source>
        <translation>Chạy khi:</translation>
    </message>
    <message>
        <source>a game connection starts</source>
        <translation>kết nối game bắt đầu</translation>
    </message>
    <message>
        <source>status changes to &quot;Needs cleaning&quot;</source>
        <translation>trạng thái chuyển sang &quot;Cần dọn dẹp&quot;</translation>
    </message>
    <message>
        <source>Once per hour</source>
        <translation>Mỗi giờ một lần</translation>
    </message>
    <message>
        <source>Once every 6 hours</source>
        <translation>Mỗi 6 giờ một lần</translation>
    </message>
    <message>
        <source>Once every 12 hours</source>
        <translation>Mỗi 12 giờ một lần</translation>
    </message>
    <message>
        <source>Once every 24 hours</source>
        <translation>Mỗi 24 giờ một lần</translation>
    </message>
    <message>
        <source>The cleanup process is quick, but &lt;b&gt;your system may briefly slow down&lt;/b&gt; while it runs.</source>
        <translation>Quá trình dọn dẹp diễn ra nhanh, nhưng &lt;b&gt;hệ thống có thể chậm đi đôi chút&lt;/b&gt; trong lúc chạy.</translation>
    </message>
    <message>
        <source>Allow list</source>
        <translation>Danh sách cho phép</translation>
    </message>
    <message>
        <source>Don&apos;t clean these apps</source>
        <translation>Không dọn dẹp các ứng dụng này</translation>
    </message>
    <message>
        <source>Add App</source>
        <translation>Thêm ứng dụng</translation>
    </message>
    <message>
        <source>No exceptions added</source>
        <translation>Chưa có ngoại lệ nào</translation>
    </message>
    <message>
        <source>Keep your essential apps untouched</source>
        <translation>Giữ nguyên các ứng dụng thiết yếu của bạn</translation>
    </message>
    <message>
        <source>Prefer not to clean a specific app? &lt;a href=&apos;#&apos;&gt;Add app&lt;/a&gt;</source>
        <translation>Không muốn dọn dẹp một ứng dụng cụ thể? &lt;a href=&apos;#&apos;&gt;Thêm ứng dụng&lt;/a&gt;</translation>
    </message>
    <message>
        <source>Application</source>
        <translation>Ứng dụng</translation>
    </message>
    <message>
        <source>Local</source>
        <translation>Vị trí</translation>
    </message>
    <message>
        <source>Routine not saved</source>
        <translation>Chưa lưu lịch trình</translation>
    </message>
    <message>
        <source>Allow list not updated</source>
        <translation>Danh sách cho phép chưa được cập nhật</translation>
    </message>
</context>
<context>
    <name>RamCleanup</name>
    <message>
        <source>Emptying the memory of processes is not available on this system.</source>
        <translation>Tính năng giải phóng bộ nhớ của các tiến trình không khả dụng trên hệ thống này.</translation>
    </message>
    <message>
        <source>The list of processes could not be read.</source>
        <translation>Không thể đọc danh sách tiến trình.</translation>
    </message>
    <message>
        <source>No process&apos;s memory could be given back.</source>
        <translation>Không giải phóng được bộ nhớ của tiến trình nào.</translation>
    </message>
</context>
<context>
    <name>RamOptimizer</name>
    <message>
        <source>Velquor&apos;s settings could not be written, so they stay as they were (the log says why).</source>
        <translation>Không thể ghi cài đặt của Velquor nên chúng vẫn giữ nguyên (nhật ký cho biết lý do).</translation>
    </message>
</context>
<context>
    <name>RamStatusCard</name>
    <message>
        <source>RAM cleaner</source>
        <translation>Dọn dẹp RAM</translation>
    </message>
    <message>
        <source>Boost system performance by clearing unnecessary memory.&lt;br&gt;Useful after extended use or when multiple apps are running.</source>
        <translation>Tăng hiệu năng hệ thống bằng cách giải phóng bộ nhớ không cần thiết.&lt;br&gt;Hữu ích sau thời gian dài sử dụng hoặc khi chạy nhiều ứng dụng.</translation>
    </message>
    <message>
        <source>Needs cleaning</source>
        <translation>Cần dọn dẹp</translation>
    </message>
    <message>
        <source>Last cleanup on %1</source>
        <translation>Lần dọn gần nhất: %1</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Hủy</translation>
    </message>
    <message>
        <source>Clean</source>
        <translation>Dọn dẹp</translation>
    </message>
    <message>
        <source>Used</source>
        <translation>Đã dùng</translation>
    </message>
    <message>
        <source>%1 GB</source>
        <translation>%1 GB</translation>
    </message>
    <message>
        <source>Free</source>
        <translation>Trống</translation>
    </message>
    <message>
        <source>%1 GB total</source>
        <translation>Tổng %1 GB</translation>
    </message>
    <message>
        <source>Password needed</source>
        <translation>Cần mật khẩu</translation>
    </message>
    <message>
        <source>%1 Clean starts it first, and the system asks for an administrator&apos;s password.</source>
        <translation>%1 Dọn dẹp sẽ khởi động nó trước, và hệ thống sẽ yêu cầu mật khẩu quản trị viên.</translation>
    </message>
    <message>
        <source>Its last start failed: %1</source>
        <translation>Lần khởi động gần nhất thất bại: %1</translation>
    </message>
    <message>
        <source>Start helper and clean</source>
        <translation>Khởi động tiến trình hỗ trợ và dọn dẹp</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Thử lại</translation>
    </message>
    <message>
        <source>Velquor&apos;s helper is not running</source>
        <translation>Tiến trình hỗ trợ của Velquor không chạy</translation>
    </message>
</context>
<context>
    <name>RealTimeMonitoringTab</name>
    <message>
        <source>Internet</source>
        <translation>Internet</translation>
    </message>
    <message>
        <source>Gateway</source>
        <translation>Cổng mặc định</translation>
    </message>
    <message>
        <source>Amazon AWS</source>
        <translation>Amazon AWS</translation>
    </message>
    <message>
        <source>Monitor your internet service</source>
        <translation>Giám sát dịch vụ internet của bạn</translation>
    </message>
    <message>
        <source>IP address </source>
        <translation>Địa chỉ IP </translation>
    </message>
    <message>
        <source>View logs</source>
        <translation>Xem nhật ký</translation>
    </message>
    <message>
        <source>1 min</source>
        <translation>1 phút</translation>
    </message>
    <message>
        <source>5 min</source>
        <translation>5 phút</translation>
    </message>
    <message>
        <source>15 min</source>
        <translation>15 phút</translation>
    </message>
    <message>
        <source>30 min</source>
        <translation>30 phút</translation>
    </message>
    <message>
        <source>Latency chart</source>
        <translation>Biểu đồ độ trễ</translation>
    </message>
    <message>
        <source>%1 ms</source>
        <translation>%1 ms</translation>
    </message>
    <message>
        <source>Avg.</source>
        <translation>TB</translation>
    </message>
    <message>
        <source>Min.</source>
        <translation>Thấp nhất</translation>
    </message>
    <message>
        <source>Max.</source>
        <translation>Cao nhất</translation>
    </message>
    <message>
        <source>Latency (ms)</source>
        <translation>Độ trễ (ms)</translation>
    </message>
    <message>
        <source>Uptime</source>
        <translation>Thời gian hoạt động</translation>
    </message>
    <message>
        <source>Packet loss</source>
        <translation>Mất gói</translation>
    </message>
    <message>
        <source>Click to turn on Real-time Monitoring</source>
        <translation>Nhấn để bật Giám sát thời gian thực</translation>
    </message>
    <message>
        <source>See your connection quality live and detect issues instantly.</source>
        <translation>Xem chất lượng kết nối trực tiếp và phát hiện sự cố tức thì.</translation>
    </message>
</context>
<context>
    <name>RecaptchaFlow</name>
    <message>
        <source>Unable to start local server</source>
        <translation>Không thể khởi động máy chủ cục bộ</translation>
    </message>
</context>
<context>
    <name>RecaptchaModalWebView</name>
    <message>
        <source>Loading...</source>
        <translation>Đang tải...</translation>
    </message>
    <message>
        <source>Please wait a moment.</source>
        <translation>Vui lòng chờ trong giây lát.</translation>
    </message>
    <message>
        <source>The page could not be loaded.</source>
        <translation>Không thể tải trang.</translation>
    </message>
    <message>
        <source>Please check your internet connection and try again.</source>
        <translation>Vui lòng kiểm tra kết nối internet và thử lại.</translation>
    </message>
</context>
<context>
    <name>RedirectionRefusals</name>
    <message>
        <source>Packet capture is not available on this system.</source>
        <translation>Bắt gói tin không khả dụng trên hệ thống này.</translation>
    </message>
    <message>
        <source>Packet capture is not available: %1.</source>
        <translation>Bắt gói tin không khả dụng: %1.</translation>
    </message>
    <message>
        <source>Process routing needs Velquor&apos;s helper (velquor-helper), which is not installed on this system: install Velquor&apos;s package, or run scripts/install-helper.</source>
        <translation>Định tuyến theo tiến trình cần tiến trình hỗ trợ của Velquor (velquor-helper), nhưng nó chưa được cài trên hệ thống này: hãy cài gói Velquor, hoặc chạy scripts/install-helper.</translation>
    </message>
    <message>
        <source>Process routing needs a cgroup v2 file system, and none is mounted where Velquor runs (a container or a network namespace&apos;s own mounts may hide the system&apos;s): mount one (mount -t cgroup2 none /sys/fs/cgroup), or start Velquor where the system&apos;s is visible.</source>
        <translation>Định tuyến theo tiến trình cần một hệ thống tệp cgroup v2, nhưng không có cái nào được gắn ở nơi Velquor chạy (một container hoặc các điểm gắn riêng của một network namespace có thể che mất của hệ thống): hãy gắn một cái (mount -t cgroup2 none /sys/fs/cgroup), hoặc khởi động Velquor ở nơi thấy được cái của hệ thống.</translation>
    </message>
    <message>
        <source>Process routing is not available on this system.</source>
        <translation>Định tuyến theo tiến trình không khả dụng trên hệ thống này.</translation>
    </message>
</context>
<context>
    <name>RegionSelection</name>
    <message>
        <source>World</source>
        <translation>Thế giới</translation>
    </message>
    <message>
        <source>Africa</source>
        <translation>Châu Phi</translation>
    </message>
    <message>
        <source>Asia</source>
        <translation>Châu Á</translation>
    </message>
    <message>
        <source>North America</source>
        <translation>Bắc Mỹ</translation>
    </message>
    <message>
        <source>South America</source>
        <translation>Nam Mỹ</translation>
    </message>
    <message>
        <source>Europe</source>
        <translation>Châu Âu</translation>
    </message>
    <message>
        <source>Oceania</source>
        <translation>Châu Đại Dương</translation>
    </message>
    <message>
        <source>When to use it?</source>
        <translation>Khi nào nên dùng?</translation>
    </message>
    <message>
        <source>Automatic server selection</source>
        <translation>Tự động chọn máy chủ</translation>
    </message>
    <message>
        <source>Velquor dynamically selects the most efficient routes for your connection, optimizing it based on the game region, either globally or continentally.</source>
        <translation>Velquor tự động chọn các tuyến hiệu quả nhất cho kết nối của bạn, tối ưu dựa trên khu vực của game, trên toàn cầu hoặc theo châu lục.</translation>
    </message>
    <message>
        <source>For reduced latency and improved stability without needing to know the game server location.</source>
        <translation>Giúp giảm độ trễ và tăng độ ổn định mà không cần biết vị trí máy chủ game.</translation>
    </message>
    <message>
        <source>Manual server selection</source>
        <translation>Chọn máy chủ thủ công</translation>
    </message>
    <message>
        <source>You select the Velquor server closest to the game server to optimize your connection and potentially reduce latency.</source>
        <translation>Bạn tự chọn máy chủ Velquor gần máy chủ game nhất để tối ưu kết nối và có thể giảm độ trễ.</translation>
    </message>
    <message>
        <source>For reduced latency and improved stability, or to force a specific region by selecting a nearby server.</source>
        <translation>Giúp giảm độ trễ và tăng độ ổn định, hoặc để ép dùng một khu vực cụ thể bằng cách chọn máy chủ gần đó.</translation>
    </message>
    <message>
        <source>Community server selection</source>
        <translation>Chọn máy chủ cộng đồng</translation>
    </message>
    <message>
        <source>Velquor dynamically selects the most efficient routes for your connection, optimizing it based on the Community server region.</source>
        <translation>Velquor tự động chọn các tuyến hiệu quả nhất cho kết nối của bạn, tối ưu dựa trên khu vực của máy chủ cộng đồng.</translation>
    </message>
    <message>
        <source>For reduced latency and improved stability when connecting to a Community server.</source>
        <translation>Giúp giảm độ trễ và tăng độ ổn định khi kết nối tới máy chủ cộng đồng.</translation>
    </message>
    <message>
        <source>Choose the region you&apos;re going to play, and we will find our closest server.</source>
        <translation>Chọn khu vực bạn sẽ chơi, chúng tôi sẽ tìm máy chủ gần nhất.</translation>
    </message>
    <message>
        <source>Select one of our servers close to the server you&apos;re going to play.</source>
        <translation>Chọn một máy chủ của chúng tôi gần với máy chủ bạn sẽ chơi.</translation>
    </message>
    <message>
        <source>Select one of those listed community servers that you want to connect.</source>
        <translation>Chọn một trong các máy chủ cộng đồng được liệt kê mà bạn muốn kết nối.</translation>
    </message>
    <message>
        <source>Select a route for %1</source>
        <translation>Chọn tuyến cho %1</translation>
    </message>
    <message>
        <source>&lt;b&gt;Attention.&lt;/b&gt; To guarantee stability and reduce latency when manually selecting, you must choose the Velquor server closest to the game server, otherwise the service may lose efficiency.</source>
        <translation>&lt;b&gt;Lưu ý.&lt;/b&gt; Để đảm bảo ổn định và giảm độ trễ khi chọn thủ công, bạn phải chọn máy chủ Velquor gần máy chủ game nhất, nếu không dịch vụ có thể kém hiệu quả.</translation>
    </message>
    <message>
        <source>What&apos;s the difference?</source>
        <translation>Khác nhau thế nào?</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Tự động</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Thủ công</translation>
    </message>
    <message>
        <source>Community</source>
        <translation>Cộng đồng</translation>
    </message>
    <message>
        <source>Find out more </source>
        <translation>Tìm hiểu thêm tại </translation>
    </message>
    <message>
        <source>FAQ</source>
        <translation>Câu hỏi thường gặp</translation>
    </message>
    <message>
        <source>This Game does not have automatic choice.</source>
        <translation>Game này không hỗ trợ chọn tự động.</translation>
    </message>
    <message>
        <source>This browser does not have automatic choice.</source>
        <translation>Trình duyệt này không hỗ trợ chọn tự động.</translation>
    </message>
    <message>
        <source>This voice app does not have automatic choice.</source>
        <translation>Ứng dụng thoại này không hỗ trợ chọn tự động.</translation>
    </message>
    <message>
        <source>This launcher does not have automatic choice.</source>
        <translation>Trình khởi chạy này không hỗ trợ chọn tự động.</translation>
    </message>
    <message>
        <source>This streaming app does not have automatic choice.</source>
        <translation>Ứng dụng phát trực tuyến này không hỗ trợ chọn tự động.</translation>
    </message>
    <message>
        <source>This emulator does not have automatic choice.</source>
        <translation>Trình giả lập này không hỗ trợ chọn tự động.</translation>
    </message>
    <message>
        <source>This app does not have automatic choice.</source>
        <translation>Ứng dụng này không hỗ trợ chọn tự động.</translation>
    </message>
</context>
<context>
    <name>RemoteSurveys</name>
    <message>
        <source>Nobody is signed in.</source>
        <translation>Chưa có ai đăng nhập.</translation>
    </message>
    <message>
        <source>No event service is available.</source>
        <translation>Không có dịch vụ sự kiện nào khả dụng.</translation>
    </message>
</context>
<context>
    <name>RequestGamePopup</name>
    <message>
        <source>Request a new game/app</source>
        <translation>Yêu cầu game/ứng dụng mới</translation>
    </message>
    <message>
        <source>Official</source>
        <translation>Chính thức</translation>
    </message>
    <message>
        <source>Private server</source>
        <translation>Máy chủ riêng</translation>
    </message>
    <message>
        <source>Insert info</source>
        <translation>Nhập thông tin</translation>
    </message>
    <message>
        <source>Official name *</source>
        <translation>Tên chính thức *</translation>
    </message>
    <message>
        <source>Please enter a valid official name</source>
        <translation>Vui lòng nhập tên chính thức hợp lệ</translation>
    </message>
    <message>
        <source>Private server name *</source>
        <translation>Tên máy chủ riêng *</translation>
    </message>
    <message>
        <source>Please enter a valid server name</source>
        <translation>Vui lòng nhập tên máy chủ hợp lệ</translation>
    </message>
    <message>
        <source>Private server website *</source>
        <translation>Trang web máy chủ riêng *</translation>
    </message>
    <message>
        <source>Official website *</source>
        <translation>Trang web chính thức *</translation>
    </message>
    <message>
        <source>Please enter the complete URL, including http:// or https://</source>
        <translation>Vui lòng nhập URL đầy đủ, bao gồm http:// hoặc https://</translation>
    </message>
    <message>
        <source>Regional block</source>
        <translation>Chặn theo khu vực</translation>
    </message>
    <message>
        <source> Can’t access the game because of your location? That’s a regional block.&lt;br&gt;Check this if access is restricted by region.&lt;br&gt;You can add more info below (e.g. Japan only)</source>
        <translation> Không thể vào game vì vị trí của bạn? Đó là chặn theo khu vực.&lt;br&gt;Đánh dấu mục này nếu quyền truy cập bị giới hạn theo khu vực.&lt;br&gt;Bạn có thể thêm thông tin bên dưới (ví dụ: chỉ Nhật Bản)</translation>
    </message>
    <message>
        <source>Enter additional info (Optional)</source>
        <translation>Nhập thông tin bổ sung (không bắt buộc)</translation>
    </message>
    <message>
        <source>Pick a running process (.exe)</source>
        <translation>Chọn một tiến trình đang chạy (.exe)</translation>
    </message>
    <message>
        <source>Help us identify the game/app</source>
        <translation>Giúp chúng tôi nhận diện game/ứng dụng</translation>
    </message>
    <message>
        <source>Keep the game/app open so that it appears in the selection list.</source>
        <translation>Hãy giữ game/ứng dụng đang mở để nó xuất hiện trong danh sách chọn.</translation>
    </message>
    <message>
        <source>I don&apos;t have it installed on my device</source>
        <translation>Tôi chưa cài đặt trên thiết bị</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Tìm kiếm</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Hủy</translation>
    </message>
    <message>
        <source>Processing request</source>
        <translation>Đang xử lý yêu cầu</translation>
    </message>
    <message>
        <source>Request</source>
        <translation>Gửi yêu cầu</translation>
    </message>
    <message>
        <source>Pick a running process to continue.</source>
        <translation>Chọn một tiến trình đang chạy để tiếp tục.</translation>
    </message>
    <message>
        <source>Fill in all required fields to continue</source>
        <translation>Điền tất cả các trường bắt buộc để tiếp tục</translation>
    </message>
    <message>
        <source>Pick a running process</source>
        <translation>Chọn một tiến trình đang chạy</translation>
    </message>
    <message>
        <source>The connections of the processes you pick cannot be watched here, so the request goes without them: %1</source>
        <translation>Không thể theo dõi các kết nối của những tiến trình bạn chọn tại đây, vì vậy yêu cầu sẽ được gửi mà không có chúng: %1</translation>
    </message>
</context>
<context>
    <name>ResetNetworkConfig</name>
    <message>
        <source>The DNS cache was not cleared</source>
        <translation>Bộ nhớ đệm DNS chưa được xóa</translation>
    </message>
    <message>
        <source>The order Velquor gave your networks stays: %1</source>
        <translation>Thứ tự mà Velquor đặt cho các mạng của bạn vẫn giữ nguyên: %1</translation>
    </message>
    <message>
        <source>The DNS cache was cleared and your network connections were restarted.</source>
        <translation>Đã xóa bộ nhớ đệm DNS và khởi động lại các kết nối mạng của bạn.</translation>
    </message>
    <message>
        <source>Your network connections were restarted.</source>
        <translation>Đã khởi động lại các kết nối mạng của bạn.</translation>
    </message>
    <message>
        <source>%1: %2 is not installed here.</source>
        <translation>%1: %2 chưa được cài đặt ở đây.</translation>
    </message>
    <message>
        <source>%1: %2 failed: %3.</source>
        <translation>%1: %2 thất bại: %3.</translation>
    </message>
</context>
<context>
    <name>ResultsPage</name>
    <message>
        <source>Data Used:</source>
        <translation>Dữ liệu đã dùng:</translation>
    </message>
    <message>
        <source>Average Ping:</source>
        <translation>Ping trung bình:</translation>
    </message>
    <message>
        <source>Jitter:</source>
        <translation>Jitter:</translation>
    </message>
    <message>
        <source>Performance</source>
        <translation>Hiệu năng</translation>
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
        <translation>Kết quả gần nhất</translation>
    </message>
    <message>
        <source>Result from history</source>
        <translation>Kết quả từ lịch sử</translation>
    </message>
    <message>
        <source>Internet Interface</source>
        <translation>Giao diện internet</translation>
    </message>
    <message>
        <source>Internet Provider</source>
        <translation>Nhà cung cấp internet</translation>
    </message>
    <message>
        <source>IP address</source>
        <translation>Địa chỉ IP</translation>
    </message>
    <message>
        <source>User location</source>
        <translation>Vị trí người dùng</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Tải xuống</translation>
    </message>
    <message>
        <source>The speed at which you receive data from the internet, like when downloading files or streaming videos. The higher the speed, the faster you can access online content.</source>
        <translation>Tốc độ bạn nhận dữ liệu từ internet, như khi tải tệp hoặc xem video trực tuyến. Tốc độ càng cao, bạn truy cập nội dung trực tuyến càng nhanh.</translation>
    </message>
    <message>
        <source>Upload</source>
        <translation>Tải lên</translation>
    </message>
    <message>
        <source>The speed at which you send data to the internet, such as uploading files or streaming live videos. A higher upload speed means faster uploads.</source>
        <translation>Tốc độ bạn gửi dữ liệu lên internet, như khi tải tệp lên hoặc phát video trực tiếp. Tốc độ tải lên càng cao, việc tải lên càng nhanh.</translation>
    </message>
    <message>
        <source>Web browsing</source>
        <translation>Duyệt web</translation>
    </message>
    <message>
        <source>Audio calls</source>
        <translation>Gọi thoại</translation>
    </message>
    <message>
        <source>4k video streaming</source>
        <translation>Xem video 4K</translation>
    </message>
    <message>
        <source>Video conferencing</source>
        <translation>Họp video</translation>
    </message>
    <message>
        <source>Low latency gaming</source>
        <translation>Chơi game độ trễ thấp</translation>
    </message>
    <message>
        <source>Metrics:</source>
        <translation>Chỉ số:</translation>
    </message>
    <message>
        <source>Download: &gt; 2 Mb/s | Upload: &gt; 100 Kb/s | Latency: &amp;lt; 500 ms</source>
        <translation>Tải xuống: &gt; 2 Mb/s | Tải lên: &gt; 100 Kb/s | Độ trễ: &amp;lt; 500 ms</translation>
    </message>
    <message>
        <source>Download: &gt; 100 Kb/s | Upload: &gt; 100 Kb/s | Latency (95th percentile): &amp;lt; 400 ms</source>
        <translation>Tải xuống: &gt; 100 Kb/s | Tải lên: &gt; 100 Kb/s | Độ trễ (phân vị 95): &amp;lt; 400 ms</translation>
    </message>
    <message>
        <source>4K video streaming</source>
        <translation>Xem video 4K</translation>
    </message>
    <message>
        <source>Download: &gt; 25 Mb/s | Latency (95th percentile): &amp;lt; 400 ms</source>
        <translation>Tải xuống: &gt; 25 Mb/s | Độ trễ (phân vị 95): &amp;lt; 400 ms</translation>
    </message>
    <message>
        <source>Download: &gt; 10 Mb/s | Upload: &gt; 5 Mb/s | Latency (95th percentile): &amp;lt; 400 ms</source>
        <translation>Tải xuống: &gt; 10 Mb/s | Tải lên: &gt; 5 Mb/s | Độ trễ (phân vị 95): &amp;lt; 400 ms</translation>
    </message>
    <message>
        <source>Download: &gt; 10 Mb/s | Upload: &gt; 3 Mb/s | Latency (95th percentile): &amp;lt; 40 ms</source>
        <translation>Tải xuống: &gt; 10 Mb/s | Tải lên: &gt; 3 Mb/s | Độ trễ (phân vị 95): &amp;lt; 40 ms</translation>
    </message>
    <message>
        <source>Activity</source>
        <translation>Hoạt động</translation>
    </message>
    <message>
        <source>Shows how your connection performs across various activities even during heavy network usage.</source>
        <translation>Cho thấy kết nối của bạn hoạt động thế nào trong nhiều tác vụ, kể cả khi mạng đang tải nặng.</translation>
    </message>
    <message>
        <source>Under ideal conditions</source>
        <translation>Trong điều kiện lý tưởng</translation>
    </message>
    <message>
        <source>Under load conditions</source>
        <translation>Khi có tải</translation>
    </message>
    <message>
        <source>Latency</source>
        <translation>Độ trễ</translation>
    </message>
    <message>
        <source>Shows how long it takes for data to travel between your device and the server. The lower the latency, the faster your connection responds.</source>
        <translation>Cho biết thời gian dữ liệu di chuyển giữa thiết bị của bạn và máy chủ. Độ trễ càng thấp, kết nối phản hồi càng nhanh.</translation>
    </message>
    <message>
        <source>No load</source>
        <translation>Không tải</translation>
    </message>
    <message>
        <source>Under load (Download)</source>
        <translation>Khi có tải (tải xuống)</translation>
    </message>
    <message>
        <source>Under load (Upload)</source>
        <translation>Khi có tải (tải lên)</translation>
    </message>
    <message>
        <source>Bufferbloat</source>
        <translation>Bufferbloat</translation>
    </message>
    <message>
        <source>Shows how your connection handles heavy traffic. Lower latency increases indicate better stability.</source>
        <translation>Cho thấy kết nối xử lý lưu lượng lớn thế nào. Độ trễ tăng càng ít thì càng ổn định.</translation>
    </message>
    <message>
        <source>A+</source>
        <translation>A+</translation>
    </message>
    <message>
        <source>Latency increase &amp;lt; 5 ms</source>
        <translation>Độ trễ tăng &amp;lt; 5 ms</translation>
    </message>
    <message>
        <source>A</source>
        <translation>A</translation>
    </message>
    <message>
        <source>Latency increase &amp;lt; 30 ms</source>
        <translation>Độ trễ tăng &amp;lt; 30 ms</translation>
    </message>
    <message>
        <source>B</source>
        <translation>B</translation>
    </message>
    <message>
        <source>Latency increase &amp;lt; 60 ms</source>
        <translation>Độ trễ tăng &amp;lt; 60 ms</translation>
    </message>
    <message>
        <source>C</source>
        <translation>C</translation>
    </message>
    <message>
        <source>Latency increase &amp;lt; 200 ms</source>
        <translation>Độ trễ tăng &amp;lt; 200 ms</translation>
    </message>
    <message>
        <source>D</source>
        <translation>D</translation>
    </message>
    <message>
        <source>Latency increase &amp;lt; 400 ms</source>
        <translation>Độ trễ tăng &amp;lt; 400 ms</translation>
    </message>
    <message>
        <source>F</source>
        <translation>F</translation>
    </message>
    <message>
        <source>Latency increase &gt;= 400 ms</source>
        <translation>Độ trễ tăng &gt;= 400 ms</translation>
    </message>
</context>
<context>
    <name>RouteDetails</name>
    <message>
        <source>Velquor server</source>
        <translation>Máy chủ Velquor</translation>
    </message>
    <message>
        <source>Network Interface</source>
        <translation>Giao diện mạng</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>Thời lượng</translation>
    </message>
    <message>
        <source>Sent</source>
        <translation>Đã gửi</translation>
    </message>
    <message>
        <source>Received</source>
        <translation>Đã nhận</translation>
    </message>
    <message>
        <source>Jitter</source>
        <translation>Jitter</translation>
    </message>
    <message>
        <source>Average ping</source>
        <translation>Ping trung bình</translation>
    </message>
    <message>
        <source>Lower ping</source>
        <translation>Ping thấp nhất</translation>
    </message>
    <message>
        <source>Higher ping</source>
        <translation>Ping cao nhất</translation>
    </message>
    <message>
        <source>Last ping</source>
        <translation>Ping gần nhất</translation>
    </message>
    <message>
        <source>Packet loss</source>
        <translation>Mất gói</translation>
    </message>
    <message>
        <source> (%1)</source>
        <translation> (%1)</translation>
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
        <translation>Đã mất</translation>
    </message>
    <message>
        <source>Established</source>
        <translation>Đã thiết lập</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Tất cả</translation>
    </message>
</context>
<context>
    <name>RtnetlinkNetworkTables</name>
    <message>
        <source>%1: the wait for the helper&apos;s start was called off.</source>
        <translation>%1: việc chờ khởi động trình trợ giúp đã bị hủy.</translation>
    </message>
    <message>
        <source>Changing the order of the network interfaces needs administrator rights (CAP_NET_ADMIN)</source>
        <translation>Thay đổi thứ tự các giao diện mạng cần quyền quản trị viên (CAP_NET_ADMIN)</translation>
    </message>
    <message>
        <source>%1, which Velquor does not have.</source>
        <translation>%1, mà Velquor không có.</translation>
    </message>
    <message>
        <source>%1: Velquor&apos;s helper sets only the order&apos;s metrics (%2 to %3).</source>
        <translation>%1: trình trợ giúp của Velquor chỉ đặt các metric của thứ tự (từ %2 đến %3).</translation>
    </message>
    <message>
        <source>%1, and the helper that runs (velquor-helper) is of an older version that cannot change it: restart it, or install Velquor&apos;s helper again.</source>
        <translation>%1, và trình trợ giúp đang chạy (velquor-helper) là phiên bản cũ hơn không thể thay đổi: hãy khởi động lại nó, hoặc cài lại trình trợ giúp của Velquor.</translation>
    </message>
    <message>
        <source>Velquor&apos;s helper did not change the order: %1</source>
        <translation>Trình trợ giúp của Velquor không thay đổi thứ tự: %1</translation>
    </message>
    <message>
        <source>its %1 default routes keep metric %2, which an earlier run of Velquor gave them; what they had before was known only to that run&apos;s helper, which has ended. They get the system&apos;s own metric again when the connection restarts.</source>
        <translation>các tuyến mặc định %1 của nó giữ metric %2 do một lần chạy trước của Velquor đặt; giá trị trước đó chỉ trình trợ giúp của lần chạy đó biết, và nó đã kết thúc. Chúng sẽ nhận lại metric của hệ thống khi kết nối khởi động lại.</translation>
    </message>
    <message>
        <source>the interface&apos;s %1 default route is shared with other paths (a multipath route or a nexthop object); its metric is not changed</source>
        <translation>tuyến mặc định %1 của giao diện được dùng chung với các đường khác (tuyến multipath hoặc đối tượng nexthop); metric của nó không được thay đổi</translation>
    </message>
</context>
<context>
    <name>RttChart</name>
    <message>
        <source>Loss</source>
        <translation>Mất gói</translation>
    </message>
</context>
<context>
    <name>ScannerController</name>
    <message>
        <source>No target is set for the %1 test</source>
        <translation>Chưa đặt mục tiêu cho kiểm tra %1</translation>
    </message>
    <message>
        <source>The %1 test could not start</source>
        <translation>Không thể bắt đầu kiểm tra %1</translation>
    </message>
</context>
<context>
    <name>ScannerFinishModal</name>
    <message>
        <source>Share on social media.</source>
        <translation>Chia sẻ lên mạng xã hội.</translation>
    </message>
    <message>
        <source>SHOW IT OFF!</source>
        <translation>KHOE NGAY!</translation>
    </message>
    <message>
        <source>Great stats?</source>
        <translation>Chỉ số đẹp?</translation>
    </message>
    <message>
        <source>Flex it!</source>
        <translation>Khoe liền!</translation>
    </message>
    <message>
        <source>Connection issues?</source>
        <translation>Kết nối có vấn đề?</translation>
    </message>
    <message>
        <source>Let your friends know!</source>
        <translation>Báo cho bạn bè biết!</translation>
    </message>
    <message>
        <source>Unstable gameplay?</source>
        <translation>Chơi game không ổn định?</translation>
    </message>
    <message>
        <source>Optimize with Velquor!</source>
        <translation>Tối ưu với Velquor!</translation>
    </message>
    <message>
        <source>Export result</source>
        <translation>Xuất kết quả</translation>
    </message>
</context>
<context>
    <name>ScannerHistoryPopup</name>
    <message>
        <source>History</source>
        <translation>Lịch sử</translation>
    </message>
    <message>
        <source>Past scanner results</source>
        <translation>Kết quả quét trước đây</translation>
    </message>
    <message>
        <source>Protocol</source>
        <translation>Giao thức</translation>
    </message>
</context>
<context>
    <name>ScannerRunningModal</name>
    <message>
        <source>Verifying DNS Resolution</source>
        <translation>Đang xác minh phân giải DNS</translation>
    </message>
    <message>
        <source>Checking DNS server response time...</source>
        <translation>Đang kiểm tra thời gian phản hồi của máy chủ DNS...</translation>
    </message>
    <message>
        <source>Measuring average DNS resolution speed...</source>
        <translation>Đang đo tốc độ phân giải DNS trung bình...</translation>
    </message>
    <message>
        <source>Assessing server location...</source>
        <translation>Đang đánh giá vị trí máy chủ...</translation>
    </message>
    <message>
        <source>Checking Protocol Latency</source>
        <translation>Đang kiểm tra độ trễ giao thức</translation>
    </message>
    <message>
        <source>Measuring jitter to assess data transmission...</source>
        <translation>Đang đo jitter để đánh giá truyền dữ liệu...</translation>
    </message>
    <message>
        <source>Checking average latency for each protocol...</source>
        <translation>Đang kiểm tra độ trễ trung bình của từng giao thức...</translation>
    </message>
    <message>
        <source>Tracking packet transmission rates...</source>
        <translation>Đang theo dõi tốc độ truyền gói tin...</translation>
    </message>
    <message>
        <source>Measuring packet loss to detect connection...</source>
        <translation>Đang đo mất gói để đánh giá kết nối...</translation>
    </message>
    <message>
        <source>Measuring Connection Performance</source>
        <translation>Đang đo hiệu năng kết nối</translation>
    </message>
    <message>
        <source>Measuring bufferbloat ...</source>
        <translation>Đang đo bufferbloat...</translation>
    </message>
    <message>
        <source>Checking latency under no load, download, and upload...</source>
        <translation>Đang kiểm tra độ trễ khi không tải, khi tải xuống và tải lên...</translation>
    </message>
    <message>
        <source>Analyzing performance for browsing, calls, and gaming...</source>
        <translation>Đang phân tích hiệu năng khi duyệt web, gọi điện và chơi game...</translation>
    </message>
    <message>
        <source>Measuring download speed for data transfer...</source>
        <translation>Đang đo tốc độ tải xuống dữ liệu...</translation>
    </message>
    <message>
        <source>Verifying upload speed...</source>
        <translation>Đang xác minh tốc độ tải lên...</translation>
    </message>
    <message>
        <source>Analyzing Data Routing</source>
        <translation>Đang phân tích định tuyến dữ liệu</translation>
    </message>
    <message>
        <source>Measuring each route&apos;s latency...</source>
        <translation>Đang đo độ trễ của từng tuyến...</translation>
    </message>
    <message>
        <source>Tracking packet loss at each hop...</source>
        <translation>Đang theo dõi mất gói tại từng chặng...</translation>
    </message>
    <message>
        <source>Monitoring sent and received data...</source>
        <translation>Đang giám sát dữ liệu gửi và nhận...</translation>
    </message>
    <message>
        <source>Evaluating response times...</source>
        <translation>Đang đánh giá thời gian phản hồi...</translation>
    </message>
    <message>
        <source>Identifying routes with high latency...</source>
        <translation>Đang xác định các tuyến có độ trễ cao...</translation>
    </message>
    <message>
        <source>Scanner completed</source>
        <translation>Đã quét xong</translation>
    </message>
    <message>
        <source>Check out your results now</source>
        <translation>Xem kết quả của bạn ngay</translation>
    </message>
    <message>
        <source>Fetching configuration...</source>
        <translation>Đang tải cấu hình...</translation>
    </message>
    <message>
        <source>Fetching servers list...</source>
        <translation>Đang tải danh sách máy chủ...</translation>
    </message>
    <message>
        <source>Selecting best server based on ping...</source>
        <translation>Đang chọn máy chủ tốt nhất dựa trên ping...</translation>
    </message>
    <message>
        <source>Starting bufferbloat test...</source>
        <translation>Đang bắt đầu kiểm tra bufferbloat...</translation>
    </message>
    <message>
        <source>Starting download test...</source>
        <translation>Đang bắt đầu kiểm tra tải xuống...</translation>
    </message>
    <message>
        <source>Testing download speed...</source>
        <translation>Đang kiểm tra tốc độ tải xuống...</translation>
    </message>
    <message>
        <source>Starting upload test...</source>
        <translation>Đang bắt đầu kiểm tra tải lên...</translation>
    </message>
    <message>
        <source>Testing upload speed...</source>
        <translation>Đang kiểm tra tốc độ tải lên...</translation>
    </message>
    <message>
        <source>Scanner failed!</source>
        <translation>Quét thất bại!</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Hủy</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Đóng</translation>
    </message>
    <message>
        <source>View results</source>
        <translation>Xem kết quả</translation>
    </message>
</context>
<context>
    <name>ScannerTab</name>
    <message>
        <source>Export failed</source>
        <translation>Xuất thất bại</translation>
    </message>
    <message>
        <source>The scanner result could not be saved.</source>
        <translation>Không thể lưu kết quả quét.</translation>
    </message>
    <message>
        <source>Export completed!</source>
        <translation>Đã xuất xong!</translation>
    </message>
    <message>
        <source>Scanner result saved as PNG.</source>
        <translation>Đã lưu kết quả quét dưới dạng PNG.</translation>
    </message>
    <message>
        <source>Connection diagnostic</source>
        <translation>Chẩn đoán kết nối</translation>
    </message>
    <message>
        <source>Scan your network to identify potential issues and analyze performance.</source>
        <translation>Quét mạng để phát hiện sự cố tiềm ẩn và phân tích hiệu năng.</translation>
    </message>
    <message>
        <source>Export Result</source>
        <translation>Xuất kết quả</translation>
    </message>
    <message>
        <source>View history</source>
        <translation>Xem lịch sử</translation>
    </message>
    <message>
        <source>Run scanner</source>
        <translation>Chạy quét</translation>
    </message>
    <message>
        <source>No scanner run yet</source>
        <translation>Chưa chạy quét lần nào</translation>
    </message>
    <message>
        <source>Run scanner to analyze your connection without Velquor. Data will appear.</source>
        <translation>Chạy quét để phân tích kết nối khi không dùng Velquor. Dữ liệu sẽ hiển thị tại đây.</translation>
    </message>
    <message>
        <source>Ready to start? &lt;a href=&quot;#&quot;&gt;Run scanner&lt;/a&gt;</source>
        <translation>Sẵn sàng bắt đầu? &lt;a href=&quot;#&quot;&gt;Chạy quét&lt;/a&gt;</translation>
    </message>
    <message>
        <source>Connection scan</source>
        <translation>Quét kết nối</translation>
    </message>
    <message>
        <source>A speed test is required to diagnose your network.</source>
        <translation>Cần kiểm tra tốc độ để chẩn đoán mạng của bạn.</translation>
    </message>
    <message>
        <source>Network analyzer</source>
        <translation>Phân tích mạng</translation>
    </message>
    <message>
        <source>Last result</source>
        <translation>Kết quả gần nhất</translation>
    </message>
    <message>
        <source>Result from history</source>
        <translation>Kết quả từ lịch sử</translation>
    </message>
    <message>
        <source>Internet Interface</source>
        <translation>Giao diện internet</translation>
    </message>
    <message>
        <source>Internet Provider</source>
        <translation>Nhà cung cấp internet</translation>
    </message>
    <message>
        <source>IP address</source>
        <translation>Địa chỉ IP</translation>
    </message>
    <message>
        <source>User location</source>
        <translation>Vị trí người dùng</translation>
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
        <translation>Game</translation>
    </message>
    <message>
        <source>Browser</source>
        <translation>Trình duyệt</translation>
    </message>
    <message>
        <source>Voice</source>
        <translation>Thoại</translation>
    </message>
    <message>
        <source>Launcher</source>
        <translation>Trình khởi chạy</translation>
    </message>
    <message>
        <source>Streaming</source>
        <translation>Phát trực tuyến</translation>
    </message>
    <message>
        <source>Emulator</source>
        <translation>Trình giả lập</translation>
    </message>
    <message>
        <source>interface_order_%1</source>
        <translation>%1</translation>
    </message>
</context>
<context>
    <name>ServersDropdown</name>
    <message>
        <source>CUSTOM REGIONS</source>
        <translation>KHU VỰC TÙY CHỈNH</translation>
    </message>
    <message>
        <source>REGIONS</source>
        <translation>KHU VỰC</translation>
    </message>
    <message>
        <source>SERVERS</source>
        <translation>MÁY CHỦ</translation>
    </message>
    <message>
        <source>Update ping</source>
        <translation>Cập nhật ping</translation>
    </message>
    <message>
        <source>%1 ms</source>
        <translation>%1 ms</translation>
    </message>
    <message>
        <source>Search for a server</source>
        <translation>Tìm máy chủ</translation>
    </message>
    <message>
        <source>Search for a custom region</source>
        <translation>Tìm khu vực tùy chỉnh</translation>
    </message>
    <message>
        <source>Search for a region</source>
        <translation>Tìm khu vực</translation>
    </message>
    <message>
        <source>RESULTS</source>
        <translation>KẾT QUẢ</translation>
    </message>
    <message>
        <source>No results</source>
        <translation>Không có kết quả</translation>
    </message>
    <message>
        <source>We could not find &quot;%1&quot;.</source>
        <translation>Không tìm thấy &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Not what you hoped for? &lt;a href=&quot;#&quot;&gt; Help Center &lt;/a&gt;</source>
        <translation>Không như mong đợi? &lt;a href=&quot;#&quot;&gt; Trung tâm trợ giúp &lt;/a&gt;</translation>
    </message>
    <message>
        <source>(Recommended)</source>
        <translation>(Đề xuất)</translation>
    </message>
</context>
<context>
    <name>SettingsPopup</name>
    <message>
        <source>Auto detect</source>
        <translation>Tự động phát hiện</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Tùy chỉnh</translation>
    </message>
    <message>
        <source>Clear all</source>
        <translation>Xóa tất cả</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Xong</translation>
    </message>
    <message>
        <source>Please enter a valid interval in milliseconds.</source>
        <translation>Vui lòng nhập khoảng thời gian hợp lệ tính bằng mili giây.</translation>
    </message>
    <message>
        <source>Interval should be at least %1ms</source>
        <translation>Khoảng thời gian phải tối thiểu %1ms</translation>
    </message>
    <message>
        <source>Interval should be lower than %1ms</source>
        <translation>Khoảng thời gian phải nhỏ hơn %1ms</translation>
    </message>
    <message>
        <source>Please enter a valid ping size in bytes.</source>
        <translation>Vui lòng nhập kích thước ping hợp lệ tính bằng byte.</translation>
    </message>
    <message>
        <source>Ping size should be at least %1 B</source>
        <translation>Kích thước ping phải tối thiểu %1 B</translation>
    </message>
    <message>
        <source>Ping size should be lower than %1 B</source>
        <translation>Kích thước ping phải nhỏ hơn %1 B</translation>
    </message>
    <message>
        <source>Please enter a port number.</source>
        <translation>Vui lòng nhập số cổng.</translation>
    </message>
    <message>
        <source>Port must be a number between %1 and %2.</source>
        <translation>Cổng phải là số từ %1 đến %2.</translation>
    </message>
    <message>
        <source>%1
and %2</source>
        <translation>%1
và %2</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Cài đặt</translation>
    </message>
    <message>
        <source>Interval</source>
        <translation>Khoảng thời gian</translation>
    </message>
    <message>
        <source>Ping size</source>
        <translation>Kích thước ping</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Cổng</translation>
    </message>
    <message>
        <source>Custom port</source>
        <translation>Cổng tùy chỉnh</translation>
    </message>
    <message>
        <source>Port number</source>
        <translation>Số cổng</translation>
    </message>
</context>
<context>
    <name>SettingsRealTimePopup</name>
    <message>
        <source>Settings updated!</source>
        <translation>Đã cập nhật cài đặt!</translation>
    </message>
    <message>
        <source>Changes to protocol or hosts have been applied.</source>
        <translation>Đã áp dụng thay đổi về giao thức hoặc host.</translation>
    </message>
    <message>
        <source>Something went wrong!</source>
        <translation>Đã xảy ra lỗi!</translation>
    </message>
    <message>
        <source>We couldn&apos;t apply your changes. Try again or contact support.</source>
        <translation>Không thể áp dụng thay đổi của bạn. Vui lòng thử lại hoặc liên hệ hỗ trợ.</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Cài đặt</translation>
    </message>
    <message>
        <source>Configure protocol and hosts for measurements</source>
        <translation>Cấu hình giao thức và host để đo</translation>
    </message>
    <message>
        <source>Protocol</source>
        <translation>Giao thức</translation>
    </message>
    <message>
        <source>Host</source>
        <translation>Host</translation>
    </message>
    <message>
        <source>Host %1</source>
        <translation>Host %1</translation>
    </message>
</context>
<context>
    <name>ShaperAppRow</name>
    <message>
        <source>Optimized</source>
        <translation>Đã tối ưu</translation>
    </message>
    <message>
        <source>Inactive</source>
        <translation>Không hoạt động</translation>
    </message>
    <message>
        <source>Not applied</source>
        <translation>Chưa áp dụng</translation>
    </message>
</context>
<context>
    <name>ShaperSortButton</name>
    <message>
        <source>Priority (Default)</source>
        <translation>Ưu tiên (mặc định)</translation>
    </message>
    <message>
        <source>Application (A-Z)</source>
        <translation>Ứng dụng (A-Z)</translation>
    </message>
    <message>
        <source>Application (Z-A)</source>
        <translation>Ứng dụng (Z-A)</translation>
    </message>
    <message>
        <source>Download (High - Low)</source>
        <translation>Tải xuống (cao - thấp)</translation>
    </message>
    <message>
        <source>Download (Low - High)</source>
        <translation>Tải xuống (thấp - cao)</translation>
    </message>
    <message>
        <source>Upload (High - Low)</source>
        <translation>Tải lên (cao - thấp)</translation>
    </message>
    <message>
        <source>Upload (Low - High)</source>
        <translation>Tải lên (thấp - cao)</translation>
    </message>
</context>
<context>
    <name>SideMenu</name>
    <message>
        <source>Programs</source>
        <translation>Chương trình</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Tất cả</translation>
    </message>
    <message>
        <source>Games</source>
        <translation>Game</translation>
    </message>
    <message>
        <source>Browser</source>
        <translation>Trình duyệt</translation>
    </message>
    <message>
        <source>Voice</source>
        <translation>Thoại</translation>
    </message>
    <message>
        <source>Launcher</source>
        <translation>Trình khởi chạy</translation>
    </message>
    <message>
        <source>Streaming</source>
        <translation>Phát trực tuyến</translation>
    </message>
    <message>
        <source>Emulator</source>
        <translation>Trình giả lập</translation>
    </message>
</context>
<context>
    <name>Sidebar</name>
    <message>
        <source>Home</source>
        <translation>Trang chủ</translation>
    </message>
    <message>
        <source>Connections</source>
        <translation>Kết nối</translation>
    </message>
    <message>
        <source>Library</source>
        <translation>Thư viện</translation>
    </message>
    <message>
        <source>Community servers</source>
        <translation>Máy chủ cộng đồng</translation>
    </message>
    <message>
        <source>Network Analyzer</source>
        <translation>Phân tích mạng</translation>
    </message>
    <message>
        <source>PC Boost</source>
        <translation>Tăng tốc PC</translation>
    </message>
    <message>
        <source>Multi internet</source>
        <translation>Đa Internet</translation>
    </message>
    <message>
        <source>Traffic Shaper</source>
        <translation>Điều phối lưu lượng</translation>
    </message>
    <message>
        <source>General Settings</source>
        <translation>Cài đặt chung</translation>
    </message>
    <message>
        <source>Help Center</source>
        <translation>Trung tâm trợ giúp</translation>
    </message>
    <message>
        <source>Profile</source>
        <translation>Hồ sơ</translation>
    </message>
</context>
<context>
    <name>SidebarModelDelegate</name>
    <message>
        <source>Multi internet</source>
        <translation>Đa Internet</translation>
    </message>
    <message>
        <source>Community servers</source>
        <translation>Máy chủ cộng đồng</translation>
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
        <translation>Cấu hình kiểm tra tốc độ không hợp lệ</translation>
    </message>
    <message>
        <source>Could not retrieve the speedtest configuration</source>
        <translation>Không thể lấy cấu hình kiểm tra tốc độ</translation>
    </message>
    <message>
        <source>No test servers could be retrieved</source>
        <translation>Không thể lấy máy chủ kiểm tra nào</translation>
    </message>
    <message>
        <source>Test servers did not respond</source>
        <translation>Máy chủ kiểm tra không phản hồi</translation>
    </message>
    <message>
        <source>Could not resolve the test server address</source>
        <translation>Không thể phân giải địa chỉ máy chủ kiểm tra</translation>
    </message>
    <message>
        <source>No data transferred during the upload test</source>
        <translation>Không có dữ liệu nào được truyền trong lúc kiểm tra tải lên</translation>
    </message>
    <message>
        <source>No data transferred during the download test</source>
        <translation>Không có dữ liệu nào được truyền trong lúc kiểm tra tải xuống</translation>
    </message>
    <message>
        <source>The download pre-test failed</source>
        <translation>Kiểm tra sơ bộ tải xuống thất bại</translation>
    </message>
    <message>
        <source>The upload pre-test failed</source>
        <translation>Kiểm tra sơ bộ tải lên thất bại</translation>
    </message>
</context>
<context>
    <name>SsoFlow</name>
    <message>
        <source>The sign-on cannot receive its answer: port %1 is in use</source>
        <translation>Đăng nhập một lần không thể nhận phản hồi: cổng %1 đang được sử dụng</translation>
    </message>
    <message>
        <source>Authentication successful. You may close this page and go back to the Velquor app</source>
        <translation>Xác thực thành công. Bạn có thể đóng trang này và quay lại ứng dụng Velquor</translation>
    </message>
    <message>
        <source>The sign-in was not completed in the browser within %1 minutes.</source>
        <translation>Việc đăng nhập không được hoàn tất trong trình duyệt trong vòng %1 phút.</translation>
    </message>
    <message>
        <source>The sign-in was not completed in the browser within %1 seconds.</source>
        <translation>Việc đăng nhập không được hoàn tất trong trình duyệt trong vòng %1 giây.</translation>
    </message>
    <message>
        <source>The answer that reached Velquor did not belong to this sign-in, so it was not taken.</source>
        <translation>Phản hồi đến Velquor không thuộc về lần đăng nhập này nên không được chấp nhận.</translation>
    </message>
    <message>
        <source>%1 did not give Velquor the sign-in&apos;s token: %2</source>
        <translation>%1 không cấp cho Velquor mã thông báo của lần đăng nhập: %2</translation>
    </message>
    <message>
        <source>%1 refused the sign-in: %2</source>
        <translation>%1 đã từ chối đăng nhập: %2</translation>
    </message>
</context>
<context>
    <name>StatusTag</name>
    <message>
        <source>Optimized</source>
        <translation>Đã tối ưu</translation>
    </message>
    <message>
        <source>Available</source>
        <translation>Khả dụng</translation>
    </message>
    <message>
        <source>Unavailable</source>
        <translation>Không khả dụng</translation>
    </message>
</context>
<context>
    <name>SysMonController</name>
    <message>
        <source>Memory name unknown: udev keeps no record of this computer&apos;s DMI tables</source>
        <translation>Không rõ tên bộ nhớ: udev không lưu bản ghi về các bảng DMI của máy tính này</translation>
    </message>
    <message>
        <source>Memory name unknown: the firmware lists no memory modules</source>
        <translation>Không rõ tên bộ nhớ: firmware không liệt kê mô-đun bộ nhớ nào</translation>
    </message>
    <message>
        <source>Memory name unknown: the memory modules give no maker or part number</source>
        <translation>Không rõ tên bộ nhớ: các mô-đun bộ nhớ không cho biết nhà sản xuất hay mã linh kiện</translation>
    </message>
</context>
<context>
    <name>SysfsAmdgpuCard</name>
    <message>
        <source>power cap</source>
        <translation>giới hạn công suất</translation>
    </message>
    <message>
        <source>performance level</source>
        <translation>mức hiệu năng</translation>
    </message>
    <message>
        <source>clock table</source>
        <translation>bảng xung nhịp</translation>
    </message>
    <message>
        <source>The driver of %1 did not take the %2 &quot;%3&quot;: %4</source>
        <translation>Trình điều khiển của %1 không nhận giá trị &quot;%3&quot; cho %2: %4</translation>
    </message>
    <message>
        <source>Changing the %1 of %2 needs administrator rights</source>
        <translation>Thay đổi %1 của %2 cần quyền quản trị viên</translation>
    </message>
</context>
<context>
    <name>SystemTweakCard</name>
    <message>
        <source>You will need to restart your computer</source>
        <translation>Bạn sẽ cần khởi động lại máy tính</translation>
    </message>
    <message>
        <source>Feature unavailable</source>
        <translation>Tính năng không khả dụng</translation>
    </message>
    <message>
        <source>Beta</source>
        <translation>Beta</translation>
    </message>
    <message>
        <source>Not recommended if...</source>
        <translation>Không khuyến nghị nếu...</translation>
    </message>
    <message>
        <source>Not available on this system</source>
        <translation>Không khả dụng trên hệ thống này</translation>
    </message>
</context>
<context>
    <name>SystemTweaksTab</name>
    <message>
        <source>This stops the system&apos;s prefetch service (preload) for every user of this computer, not only for you, and keeps it from starting; switching it off again gives back what was there before. The program&apos;s helper makes the change.</source>
        <translation>Thao tác này dừng dịch vụ nạp trước của hệ thống (preload) cho mọi người dùng máy tính này, không chỉ cho bạn, và ngăn nó khởi động; tắt lại sẽ trả về như trước. Trình trợ giúp của chương trình thực hiện thay đổi.</translation>
    </message>
    <message>
        <source>Unreal Engine Booster</source>
        <translation>Unreal Engine Booster</translation>
    </message>
    <message>
        <source>Boosts frame rates in most Unreal Engine 4 and 5 games. Open each game at least once before turning this on.</source>
        <translation>Tăng FPS trong hầu hết game dùng Unreal Engine 4 và 5. Hãy mở mỗi game ít nhất một lần trước khi bật.</translation>
    </message>
    <message>
        <source>If you&apos;ve fine-tuned your game&apos;s graphics or care more about visuals than FPS, keep this off. It applies a lighter preset that lowers shadows, effects and resolution.</source>
        <translation>Nếu bạn đã tinh chỉnh đồ họa của game hoặc quan tâm hình ảnh hơn FPS, hãy tắt tính năng này. Nó áp dụng thiết lập nhẹ hơn, giảm bóng đổ, hiệu ứng và độ phân giải.</translation>
    </message>
    <message>
        <source>After enabling, if you install a new Unreal Engine game, please disable and re-enable the toggle for the new game to be optimized.</source>
        <translation>Sau khi bật, nếu bạn cài game Unreal Engine mới, hãy tắt rồi bật lại công tắc để game mới được tối ưu.</translation>
    </message>
    <message>
        <source>In order to enable the optimization, ensure that all your installed Unreal Engine games have been opened at least once.</source>
        <translation>Để bật tối ưu hóa, hãy đảm bảo tất cả game Unreal Engine đã cài đều được mở ít nhất một lần.</translation>
    </message>
    <message>
        <source>GPU high performance</source>
        <translation>GPU hiệu năng cao</translation>
    </message>
    <message>
        <source>Configures your GPU driver to prioritize maximum performance over power saving, ensuring consistent frame delivery.</source>
        <translation>Cấu hình trình điều khiển GPU ưu tiên hiệu năng tối đa thay vì tiết kiệm điện, đảm bảo khung hình ổn định.</translation>
    </message>
    <message>
        <source>If you&apos;re on a laptop running on battery or your PC already runs hot, keep this off. It keeps your GPU at full power, which means more heat, fan noise and energy use.</source>
        <translation>Nếu bạn dùng laptop chạy pin hoặc PC vốn đã nóng, hãy tắt tính năng này. Nó giữ GPU chạy hết công suất, đồng nghĩa với nóng hơn, quạt ồn hơn và tốn điện hơn.</translation>
    </message>
    <message>
        <source>Not supported by your GPU</source>
        <translation>GPU của bạn không hỗ trợ</translation>
    </message>
    <message>
        <source>Reduce input lag</source>
        <translation>Giảm độ trễ đầu vào</translation>
    </message>
    <message>
        <source>Reduces the steps that delay the image from appearing on screen, improving the overall sense of smoothness and control.</source>
        <translation>Giảm các bước làm chậm hình ảnh hiển thị trên màn hình, tăng cảm giác mượt mà và kiểm soát.</translation>
    </message>
    <message>
        <source>If you notice any negative impact, we recommend turning it off. This feature is in Beta and may behave differently depending on your setup.</source>
        <translation>Nếu nhận thấy ảnh hưởng tiêu cực, bạn nên tắt tính năng này. Tính năng đang ở giai đoạn Beta và có thể hoạt động khác nhau tùy cấu hình máy.</translation>
    </message>
    <message>
        <source>Reduce keyboard input time</source>
        <translation>Giảm thời gian phản hồi bàn phím</translation>
    </message>
    <message>
        <source>Decreases the key repeat interval through operating system settings.</source>
        <translation>Giảm khoảng lặp phím thông qua cài đặt của hệ điều hành.</translation>
    </message>
    <message>
        <source>If you notice any negative impact, like the game acting as if you were pressing the same key twice, we recommend turning it off.</source>
        <translation>Nếu nhận thấy ảnh hưởng tiêu cực, như game phản hồi như thể bạn nhấn cùng một phím hai lần, bạn nên tắt tính năng này.</translation>
    </message>
    <message>
        <source>Turn off Windows performance counters</source>
        <translation>Tắt bộ đếm hiệu năng Windows</translation>
    </message>
    <message>
        <source>Disable Windows monitoring to free up CPU resources and improve game performance.</source>
        <translation>Tắt tính năng giám sát của Windows để giải phóng tài nguyên CPU và tăng hiệu năng chơi game.</translation>
    </message>
    <message>
        <source>If you like seeing detailed system performance statistics while gaming or frequently adjusting your PC&apos;s performance, you might prefer to keep monitoring enabled.</source>
        <translation>Nếu bạn thích xem thống kê hiệu năng hệ thống chi tiết khi chơi hoặc thường xuyên điều chỉnh hiệu năng PC, bạn có thể muốn giữ tính năng giám sát.</translation>
    </message>
    <message>
        <source>Maximum performance for games</source>
        <translation>Hiệu năng tối đa cho game</translation>
    </message>
    <message>
        <source>Prioritizes processing for the game, minimizing the impact of other programs.</source>
        <translation>Ưu tiên xử lý cho game, giảm thiểu ảnh hưởng từ các chương trình khác.</translation>
    </message>
    <message>
        <source>If you already have a beast of a machine that runs everything on ultra, you might not even notice a difference. But who said you want to save energy, right?</source>
        <translation>Nếu bạn đã sở hữu một cỗ máy &quot;quái vật&quot; chạy mọi thứ ở mức ultra, có thể bạn chẳng thấy khác biệt. Nhưng ai bảo bạn muốn tiết kiệm điện chứ?</translation>
    </message>
    <message>
        <source>Minimum priority for background processes</source>
        <translation>Ưu tiên thấp nhất cho tiến trình nền</translation>
    </message>
    <message>
        <source>Lowers the priority of background services and frees up more resources for the game.</source>
        <translation>Giảm mức ưu tiên của các dịch vụ nền và dành thêm tài nguyên cho game.</translation>
    </message>
    <message>
        <source>If you often use heavy programs alongside the game (such as recording or streaming), enabling minimum priority may impact the performance of those other tasks.</source>
        <translation>Nếu bạn thường dùng các chương trình nặng song song với game (như quay màn hình hoặc stream), bật ưu tiên thấp nhất có thể ảnh hưởng đến hiệu năng của các tác vụ đó.</translation>
    </message>
    <message>
        <source>Turn off Network power-saving</source>
        <translation>Tắt tiết kiệm điện cho mạng</translation>
    </message>
    <message>
        <source>Disables Network power-saving features to improve connection stability.</source>
        <translation>Tắt các tính năng tiết kiệm điện của mạng để tăng độ ổn định kết nối.</translation>
    </message>
    <message>
        <source>If you&apos;re just browsing the web or watching streams, saving a bit of energy might be a good idea. But if your mission is to win, energy-saving mode could get in the way.</source>
        <translation>Nếu bạn chỉ lướt web hay xem stream, tiết kiệm chút điện có thể là ý hay. Nhưng nếu nhiệm vụ của bạn là chiến thắng, chế độ tiết kiệm điện có thể cản đường.</translation>
    </message>
    <message>
        <source>Turn off Game Bar background recordings</source>
        <translation>Tắt ghi hình nền của Game Bar</translation>
    </message>
    <message>
        <source>Disables automatic recordings and captures to free up resources and improve FPS.</source>
        <translation>Tắt ghi hình và chụp tự động để giải phóng tài nguyên và tăng FPS.</translation>
    </message>
    <message>
        <source>If you enjoy automatically capturing your best plays and don&apos;t want to miss any epic clips, you might prefer to keep this feature enabled.</source>
        <translation>Nếu bạn thích tự động ghi lại những pha xử lý đỉnh cao và không muốn bỏ lỡ clip hay nào, bạn có thể muốn giữ tính năng này.</translation>
    </message>
    <message>
        <source>Keep all cores active</source>
        <translation>Giữ mọi nhân CPU hoạt động</translation>
    </message>
    <message>
        <source>Keeps all CPU cores active to ensure maximum performance.</source>
        <translation>Giữ mọi nhân CPU hoạt động để đảm bảo hiệu năng tối đa.</translation>
    </message>
    <message>
        <source>If your goal is to save energy and you&apos;re playing something less demanding, you might not need all cores active all the time.</source>
        <translation>Nếu mục tiêu của bạn là tiết kiệm điện và đang chơi game nhẹ, có lẽ bạn không cần mọi nhân luôn hoạt động.</translation>
    </message>
    <message>
        <source>Turn off NTFS Last Access Time stamp</source>
        <translation>Tắt dấu thời gian truy cập cuối của NTFS</translation>
    </message>
    <message>
        <source>Disables recent files logging to improve disk performance.</source>
        <translation>Tắt ghi nhận tệp gần đây để cải thiện hiệu năng ổ đĩa.</translation>
    </message>
    <message>
        <source>If you use your PC for work with many files and need the access history for organization or backup, it&apos;s better to keep this enabled.</source>
        <translation>Nếu bạn dùng PC để làm việc với nhiều tệp và cần lịch sử truy cập để sắp xếp hoặc sao lưu, tốt hơn nên giữ tính năng này.</translation>
    </message>
    <message>
        <source>Turn off SuperFetch</source>
        <translation>Tắt SuperFetch</translation>
    </message>
    <message>
        <source>Disable SuperFetch to free up more RAM for the game.</source>
        <translation>Tắt SuperFetch để giải phóng thêm RAM cho game.</translation>
    </message>
    <message>
        <source>If you frequently switch quickly between multiple programs and games, disabling this feature may cause them to load more slowly when not in use.</source>
        <translation>Nếu bạn thường chuyển nhanh giữa nhiều chương trình và game, tắt tính năng này có thể khiến chúng tải chậm hơn khi không được dùng.</translation>
    </message>
    <message>
        <source>Turn off Windows file indexing</source>
        <translation>Tắt lập chỉ mục tệp của Windows</translation>
    </message>
    <message>
        <source>Disable Windows file indexing, freeing up the disk for other activities.</source>
        <translation>Tắt lập chỉ mục tệp của Windows, giải phóng ổ đĩa cho các tác vụ khác.</translation>
    </message>
    <message>
        <source>If you frequently use quick search to find files on your PC and rely on it for work or productivity, you might prefer to keep indexing enabled.</source>
        <translation>Nếu bạn thường dùng tìm kiếm nhanh để tìm tệp trên PC và cần nó cho công việc, bạn có thể muốn giữ tính năng lập chỉ mục.</translation>
    </message>
    <message>
        <source>Ultimate performance mode</source>
        <translation>Chế độ hiệu năng tối thượng</translation>
    </message>
    <message>
        <source>Enable Ultimate performance power plan.</source>
        <translation>Bật gói nguồn Hiệu năng tối thượng.</translation>
    </message>
    <message>
        <source>If you&apos;re using a laptop unplugged or need to reduce energy consumption, this feature may significantly increase power usage, affecting battery life.</source>
        <translation>Nếu bạn dùng laptop không cắm sạc hoặc cần giảm tiêu thụ điện, tính năng này có thể làm tăng đáng kể mức tiêu thụ điện và ảnh hưởng thời lượng pin.</translation>
    </message>
    <message>
        <source>Disable &quot;Turn off Network power-saving&quot;?</source>
        <translation>Tắt &quot;Tắt tiết kiệm điện cho mạng&quot;?</translation>
    </message>
    <message>
        <source>Enable &quot;Turn off Network power-saving&quot;?</source>
        <translation>Bật &quot;Tắt tiết kiệm điện cho mạng&quot;?</translation>
    </message>
    <message>
        <source>Changing this setting will restart all network connections.</source>
        <translation>Thay đổi cài đặt này sẽ khởi động lại mọi kết nối mạng.</translation>
    </message>
    <message>
        <source>This may cause instability or even disconnect you from active matches. Do you want to continue?</source>
        <translation>Điều này có thể gây mất ổn định hoặc thậm chí ngắt kết nối bạn khỏi trận đang chơi. Bạn có muốn tiếp tục?</translation>
    </message>
    <message>
        <source>Yes, disable</source>
        <translation>Có, tắt</translation>
    </message>
    <message>
        <source>Yes, enable</source>
        <translation>Có, bật</translation>
    </message>
    <message>
        <source>Overlay conflict</source>
        <translation>Xung đột lớp phủ</translation>
    </message>
    <message>
        <source>The &quot;in-game overlay&quot; is currently active. Enabling this feature will turn it off.</source>
        <translation>&quot;Lớp phủ trong game&quot; đang bật. Bật tính năng này sẽ tắt lớp phủ.</translation>
    </message>
    <message>
        <source>Do you want to continue?</source>
        <translation>Bạn có muốn tiếp tục?</translation>
    </message>
    <message>
        <source>Continue anyway</source>
        <translation>Vẫn tiếp tục</translation>
    </message>
    <message>
        <source>Attention — Before you enable High Performance</source>
        <translation>Lưu ý — Trước khi bật Hiệu năng cao</translation>
    </message>
    <message>
        <source>This mode applies multiple system tweaks. It will restart your network, disable the in-game overlay, and require a PC restart to finish applying all changes.</source>
        <translation>Chế độ này áp dụng nhiều tinh chỉnh hệ thống. Nó sẽ khởi động lại mạng, tắt lớp phủ trong game và yêu cầu khởi động lại PC để hoàn tất áp dụng mọi thay đổi.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Hủy</translation>
    </message>
    <message>
        <source>Yes, enable High Performance</source>
        <translation>Có, bật Hiệu năng cao</translation>
    </message>
    <message>
        <source>Turn off performance counters</source>
        <translation>Tắt bộ đếm hiệu năng</translation>
    </message>
    <message>
        <source>Disable the system&apos;s performance monitoring to free up CPU resources and improve game performance.</source>
        <translation>Tắt tính năng giám sát hiệu năng của hệ thống để giải phóng tài nguyên CPU và tăng hiệu năng chơi game.</translation>
    </message>
    <message>
        <source>Turn off file indexing</source>
        <translation>Tắt lập chỉ mục tệp</translation>
    </message>
    <message>
        <source>Disable file indexing, freeing up the disk for other activities.</source>
        <translation>Tắt lập chỉ mục tệp, giải phóng ổ đĩa cho các tác vụ khác.</translation>
    </message>
    <message>
        <source>Keep the system&apos;s performance power profile while Velquor runs.</source>
        <translation>Giữ hồ sơ nguồn hiệu năng của hệ thống trong khi Velquor chạy.</translation>
    </message>
    <message>
        <source>Switching tweaks…</source>
        <translation>Đang chuyển tinh chỉnh…</translation>
    </message>
    <message>
        <source>Switching %1 (%2 of %3)…</source>
        <translation>Đang chuyển %1 (%2/%3)…</translation>
    </message>
</context>
<context>
    <name>ToggleSwitch</name>
    <message>
        <source>Keep me logged in.</source>
        <translation>Duy trì đăng nhập.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Hủy</translation>
    </message>
</context>
<context>
    <name>ToolsTab</name>
    <message>
        <source>Primary network</source>
        <translation>Mạng chính</translation>
    </message>
    <message>
        <source>Secondary network</source>
        <translation>Mạng phụ</translation>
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
        <translation>Đã hoàn tất kiểm tra!</translation>
    </message>
    <message>
        <source>Something went wrong!</source>
        <translation>Đã xảy ra lỗi!</translation>
    </message>
    <message>
        <source>The host is incorrect. Please check and try again.</source>
        <translation>Host không chính xác. Vui lòng kiểm tra và thử lại.</translation>
    </message>
    <message>
        <source>Please try again.</source>
        <translation>Vui lòng thử lại.</translation>
    </message>
    <message>
        <source>%1 ms</source>
        <translation>%1 ms</translation>
    </message>
    <message>
        <source>Packets sent / received</source>
        <translation>Gói tin đã gửi / đã nhận</translation>
    </message>
    <message>
        <source>Packets lost</source>
        <translation>Gói tin bị mất</translation>
    </message>
    <message>
        <source>Failure</source>
        <translation>Thất bại</translation>
    </message>
    <message>
        <source>%1%</source>
        <translation>%1%</translation>
    </message>
    <message>
        <source>Average ping</source>
        <translation>Ping trung bình</translation>
    </message>
    <message>
        <source>Lowest ping</source>
        <translation>Ping thấp nhất</translation>
    </message>
    <message>
        <source>Highest ping</source>
        <translation>Ping cao nhất</translation>
    </message>
    <message>
        <source>Probing port %1 on %2…</source>
        <translation>Đang thăm dò cổng %1 trên %2…</translation>
    </message>
    <message>
        <source>Pinging %1…</source>
        <translation>Đang ping %1…</translation>
    </message>
    <message>
        <source> (continuous)</source>
        <translation> (liên tục)</translation>
    </message>
    <message>
        <source>Press Stop to end the test.</source>
        <translation>Nhấn Dừng để kết thúc kiểm tra.</translation>
    </message>
    <message>
        <source>TCPing stopped</source>
        <translation>Đã dừng TCPing</translation>
    </message>
    <message>
        <source>Ping stopped</source>
        <translation>Đã dừng ping</translation>
    </message>
    <message>
        <source>Test was stopped before receiving any reply.</source>
        <translation>Kiểm tra đã dừng trước khi nhận được phản hồi nào.</translation>
    </message>
    <message>
        <source>Port %1 is unreachable!</source>
        <translation>Cổng %1 không thể truy cập!</translation>
    </message>
    <message>
        <source>Host %1 is unreachable!</source>
        <translation>Host %1 không thể truy cập!</translation>
    </message>
    <message>
        <source>All sent packets were lost!</source>
        <translation>Tất cả gói tin đã gửi đều bị mất!</translation>
    </message>
    <message>
        <source>Port %1 is open!</source>
        <translation>Cổng %1 đang mở!</translation>
    </message>
    <message>
        <source>Host %1 is reachable</source>
        <translation>Host %1 có thể truy cập</translation>
    </message>
    <message>
        <source>All sent packets were received and there was no loss.</source>
        <translation>Tất cả gói tin đã gửi đều được nhận, không bị mất gói.</translation>
    </message>
    <message>
        <source>The port is open, but there was some packet loss during the test.</source>
        <translation>Cổng đang mở, nhưng có mất gói trong quá trình kiểm tra.</translation>
    </message>
    <message>
        <source>The host is reachable, but there was some packet loss during the test.</source>
        <translation>Host có thể truy cập, nhưng có mất gói trong quá trình kiểm tra.</translation>
    </message>
    <message>
        <source>Pinging %1:
</source>
        <translation>Đang ping %1:
</translation>
    </message>
    <message>
        <source>Request timed out.
</source>
        <translation>Yêu cầu hết thời gian chờ.
</translation>
    </message>
    <message>
        <source>Reply from %1:%2 time=%3ms
</source>
        <translation>Phản hồi từ %1:%2 thời gian=%3ms
</translation>
    </message>
    <message>
        <source>
Ping statistics for %1:
</source>
        <translation>
Thống kê ping cho %1:
</translation>
    </message>
    <message>
        <source>    Packets: Sent = %1, Received = %2, Lost = %3 (%4% loss),
</source>
        <translation>    Gói tin: Đã gửi = %1, Đã nhận = %2, Mất = %3 (mất %4%),
</translation>
    </message>
    <message>
        <source>Approximate round trip times in milliseconds:
</source>
        <translation>Thời gian khứ hồi ước tính tính bằng mili giây:
</translation>
    </message>
    <message>
        <source>    Minimum = %1ms, Maximum = %2ms, Average = %3ms</source>
        <translation>    Tối thiểu = %1ms, Tối đa = %2ms, Trung bình = %3ms</translation>
    </message>
    <message>
        <source>Choose your test</source>
        <translation>Chọn bài kiểm tra</translation>
    </message>
    <message>
        <source>Server IP or domain</source>
        <translation>IP hoặc tên miền máy chủ</translation>
    </message>
    <message>
        <source>Please enter a valid host.</source>
        <translation>Vui lòng nhập host hợp lệ.</translation>
    </message>
    <message>
        <source>Host</source>
        <translation>Host</translation>
    </message>
    <message>
        <source>Ping count</source>
        <translation>Số lần ping</translation>
    </message>
    <message>
        <source>Use 0 (continuous) or at least 4</source>
        <translation>Dùng 0 (liên tục) hoặc tối thiểu 4</translation>
    </message>
    <message>
        <source>Provider:</source>
        <translation>Nhà mạng:</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Dừng</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Bắt đầu</translation>
    </message>
    <message>
        <source>Ping status</source>
        <translation>Trạng thái ping</translation>
    </message>
    <message>
        <source>Results</source>
        <translation>Kết quả</translation>
    </message>
    <message>
        <source>No Ping test run yet</source>
        <translation>Chưa chạy kiểm tra ping nào</translation>
    </message>
    <message>
        <source>This tool verifies host reachability by sending packets and measures latency, packet loss, and jitter.</source>
        <translation>Công cụ này kiểm tra khả năng truy cập host bằng cách gửi gói tin, đồng thời đo độ trễ, mất gói và jitter.</translation>
    </message>
    <message>
        <source>Ready to start? &lt;a href=&apos;start&apos;&gt;Start test&lt;/a&gt;</source>
        <translation>Sẵn sàng bắt đầu? &lt;a href=&apos;start&apos;&gt;Bắt đầu kiểm tra&lt;/a&gt;</translation>
    </message>
    <message>
        <source>TCPing status</source>
        <translation>Trạng thái TCPing</translation>
    </message>
    <message>
        <source>No TCPing test run yet</source>
        <translation>Chưa chạy kiểm tra TCPing nào</translation>
    </message>
    <message>
        <source>This tool checks the availability of an address by verifying if a specific TCP port is open and accessible.</source>
        <translation>Công cụ này kiểm tra tính khả dụng của một địa chỉ bằng cách xác minh một cổng TCP cụ thể có mở và truy cập được hay không.</translation>
    </message>
    <message>
        <source>PING %1 (%1) %2(%3) bytes of data.
</source>
        <translation>PING %1 (%1) %2(%3) byte dữ liệu.
</translation>
    </message>
    <message>
        <source>no answer yet for icmp_seq=%1
</source>
        <translation>chưa có phản hồi cho icmp_seq=%1
</translation>
    </message>
    <message>
        <source>%1 bytes from %2: icmp_seq=%3 ttl=%4 time=%5 ms
</source>
        <translation>%1 byte từ %2: icmp_seq=%3 ttl=%4 thời gian=%5 ms
</translation>
    </message>
    <message>
        <source>
--- %1 ping statistics ---
</source>
        <translation>
--- thống kê ping cho %1 ---
</translation>
    </message>
    <message>
        <source>%1 packets transmitted, %2 received, %3% packet loss
</source>
        <translation>đã gửi %1 gói tin, đã nhận %2, mất %3% gói tin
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
        <translation>Chính</translation>
    </message>
    <message>
        <source>Secondary</source>
        <translation>Phụ</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Tùy chỉnh</translation>
    </message>
    <message>
        <source>Blocked</source>
        <translation>Bị chặn</translation>
    </message>
    <message>
        <source>Priority not changed</source>
        <translation>Chưa thay đổi mức ưu tiên</translation>
    </message>
    <message>
        <source>The limits of this priority do not fit the overall limits of your connection.</source>
        <translation>Giới hạn của mức ưu tiên này vượt quá giới hạn chung của kết nối.</translation>
    </message>
    <message>
        <source>Priority changed!</source>
        <translation>Đã thay đổi mức ưu tiên!</translation>
    </message>
    <message>
        <source>Your preferences have been saved.</source>
        <translation>Đã lưu tùy chọn của bạn.</translation>
    </message>
    <message>
        <source>Traffic Shaper could not be turned on</source>
        <translation>Không thể bật Điều phối lưu lượng</translation>
    </message>
    <message>
        <source>Traffic Shaper is not available with the current packet redirection method or software on this computer.</source>
        <translation>Điều phối lưu lượng không khả dụng với phương thức chuyển hướng gói tin hiện tại hoặc phần mềm trên máy tính này.</translation>
    </message>
    <message>
        <source>Traffic shaper</source>
        <translation>Điều phối lưu lượng</translation>
    </message>
    <message>
        <source>Limits speed for connections outside Velquor</source>
        <translation>Giới hạn tốc độ cho các kết nối ngoài Velquor</translation>
    </message>
    <message>
        <source>Smart Mode</source>
        <translation>Chế độ thông minh</translation>
    </message>
    <message>
        <source>Smart mode enabled!</source>
        <translation>Đã bật chế độ thông minh!</translation>
    </message>
    <message>
        <source>Traffic will now dynamically adjust based on your bandwidth conditions.</source>
        <translation>Lưu lượng giờ sẽ tự động điều chỉnh theo tình trạng băng thông của bạn.</translation>
    </message>
    <message>
        <source>Smart mode disabled!</source>
        <translation>Đã tắt chế độ thông minh!</translation>
    </message>
    <message>
        <source>Traffic will no longer dynamically adjust based on your bandwidth conditions.</source>
        <translation>Lưu lượng sẽ không còn tự động điều chỉnh theo tình trạng băng thông.</translation>
    </message>
    <message>
        <source>Dynamically limits traffic based on your bandwidth usage, activating only when the proxy is slow.</source>
        <translation>Tự động giới hạn lưu lượng theo mức sử dụng băng thông, chỉ kích hoạt khi proxy bị chậm.</translation>
    </message>
    <message>
        <source>Reset priorities</source>
        <translation>Đặt lại mức ưu tiên</translation>
    </message>
    <message>
        <source>Traffic Shaper is not compatible with the “Dr.Web” software.</source>
        <translation>Điều phối lưu lượng không tương thích với phần mềm “Dr.Web”.</translation>
    </message>
    <message>
        <source>To use this feature, you need to uninstall Dr.Web from your computer.</source>
        <translation>Để dùng tính năng này, bạn cần gỡ cài đặt Dr.Web khỏi máy tính.</translation>
    </message>
    <message>
        <source>After removing it, restart your PC to use the Traffic Shaper.</source>
        <translation>Sau khi gỡ, hãy khởi động lại PC để dùng Điều phối lưu lượng.</translation>
    </message>
    <message>
        <source>Traffic Shaper is not supported in NDIS mode</source>
        <translation>Điều phối lưu lượng không hỗ trợ chế độ NDIS</translation>
    </message>
    <message>
        <source>Switch to WFP mode in &lt;a href=&quot;settings&quot;&gt;Packets redirection method&lt;/a&gt; in General Settings to use Traffic Shaper.</source>
        <translation>Chuyển sang chế độ WFP trong &lt;a href=&quot;settings&quot;&gt;Phương thức chuyển hướng gói tin&lt;/a&gt; ở Cài đặt chung để dùng Điều phối lưu lượng.</translation>
    </message>
    <message>
        <source>Click to turn on Traffic Shaper</source>
        <translation>Nhấn để bật Điều phối lưu lượng</translation>
    </message>
    <message>
        <source>Reduce congestion and improve stability.</source>
        <translation>Giảm tắc nghẽn và tăng độ ổn định.</translation>
    </message>
    <message>
        <source>Running processes</source>
        <translation>Tiến trình đang chạy</translation>
    </message>
    <message>
        <source>My priorities</source>
        <translation>Ưu tiên của tôi</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Tìm kiếm</translation>
    </message>
    <message>
        <source>No apps with changed priorities yet</source>
        <translation>Chưa có ứng dụng nào được đổi mức ưu tiên</translation>
    </message>
    <message>
        <source>When you change an app’s priority, the setting remains until the app is removed or set back to default.</source>
        <translation>Khi bạn đổi mức ưu tiên của một ứng dụng, cài đặt sẽ được giữ cho đến khi ứng dụng bị xóa hoặc trở về mặc định.</translation>
    </message>
    <message>
        <source>No results found</source>
        <translation>Không tìm thấy kết quả</translation>
    </message>
    <message>
        <source>We couldn’t find any process matching your search.</source>
        <translation>Không tìm thấy tiến trình nào khớp với tìm kiếm của bạn.</translation>
    </message>
    <message>
        <source>Try adjusting your search or check if the process is currently running.</source>
        <translation>Hãy thử điều chỉnh tìm kiếm hoặc kiểm tra xem tiến trình có đang chạy không.</translation>
    </message>
    <message>
        <source>Apps optimized by Velquor will appear here</source>
        <translation>Các ứng dụng được Velquor tối ưu sẽ hiển thị tại đây</translation>
    </message>
    <message>
        <source>Other apps</source>
        <translation>Ứng dụng khác</translation>
    </message>
    <message>
        <source>Reset priorities to default</source>
        <translation>Đặt lại mức ưu tiên về mặc định</translation>
    </message>
    <message>
        <source>This will reset the priorities of all applications to the default (secondary priority). Your settings in &apos;my priorities&apos; will be removed.</source>
        <translation>Thao tác này sẽ đặt lại mức ưu tiên của mọi ứng dụng về mặc định (ưu tiên phụ). Các cài đặt trong &quot;Ưu tiên của tôi&quot; sẽ bị xóa.</translation>
    </message>
    <message>
        <source>Do you want to continue?</source>
        <translation>Bạn có muốn tiếp tục?</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Hủy</translation>
    </message>
    <message>
        <source>Yes, reset</source>
        <translation>Có, đặt lại</translation>
    </message>
    <message>
        <source>Priorities reset to default!</source>
        <translation>Đã đặt lại mức ưu tiên về mặc định!</translation>
    </message>
    <message>
        <source>Your preferences have been removed.</source>
        <translation>Đã xóa tùy chọn của bạn.</translation>
    </message>
    <message>
        <source>Bandwidth measurement</source>
        <translation>Đo băng thông</translation>
    </message>
    <message>
        <source>A speed test is required to apply traffic prioritization to your network.</source>
        <translation>Cần kiểm tra tốc độ để áp dụng ưu tiên lưu lượng cho mạng của bạn.</translation>
    </message>
    <message>
        <source>Ok, start test</source>
        <translation>OK, bắt đầu kiểm tra</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Áp dụng</translation>
    </message>
    <message numerus="yes">
        <source>My priorities (%n blocked app(s))</source>
        <translation>
            <numerusform>Ưu tiên của tôi (%n ứng dụng bị chặn)</numerusform>
        </translation>
    </message>
    <message>
        <source>Traffic Shaper is not supported with packet capture</source>
        <translation>Điều phối lưu lượng không hỗ trợ khi bắt gói tin</translation>
    </message>
    <message>
        <source>Switch to Process routing in &lt;a href=&quot;settings&quot;&gt;Redirection method&lt;/a&gt; in General Settings to use Traffic Shaper.</source>
        <translation>Chuyển sang Định tuyến theo tiến trình trong &lt;a href=&quot;settings&quot;&gt;Phương thức chuyển hướng&lt;/a&gt; ở Cài đặt chung để dùng Điều phối lưu lượng.</translation>
    </message>
    <message>
        <source>Priorities and blocks are not applied</source>
        <translation>Các mức ưu tiên và chặn chưa được áp dụng</translation>
    </message>
    <message>
        <source>No program&apos;s traffic is shaped now: Velquor sets up its traffic classes, through its helper, when it starts routing games by program, and that routing is not running.</source>
        <translation>Hiện không có lưu lượng của chương trình nào được điều tiết: Velquor thiết lập các lớp lưu lượng, thông qua trình trợ giúp, khi bắt đầu định tuyến trò chơi theo chương trình, và việc định tuyến đó đang không chạy.</translation>
    </message>
    <message>
        <source>Priority changed, but not saved</source>
        <translation>Đã đổi mức ưu tiên nhưng chưa lưu</translation>
    </message>
    <message>
        <source>Rule removed, but not saved</source>
        <translation>Đã xóa quy tắc nhưng chưa lưu</translation>
    </message>
    <message>
        <source>Rule not removed</source>
        <translation>Chưa xóa quy tắc</translation>
    </message>
    <message>
        <source>Priorities not reset</source>
        <translation>Chưa đặt lại mức ưu tiên</translation>
    </message>
    <message>
        <source>The system did not take this priority for the application&apos;s traffic.</source>
        <translation>Hệ thống không nhận mức ưu tiên này cho lưu lượng của ứng dụng.</translation>
    </message>
    <message>
        <source>Velquor could not save its settings: the priority holds until it ends.</source>
        <translation>Velquor không thể lưu cài đặt: mức ưu tiên chỉ có hiệu lực đến khi Velquor đóng.</translation>
    </message>
    <message>
        <source>Not measured: ping spikes are looked for only in smart mode.</source>
        <translation>Chưa đo: chỉ tìm các đợt tăng ping ở chế độ thông minh.</translation>
    </message>
    <message>
        <source>Not measured: no game is routed now.</source>
        <translation>Chưa đo: hiện không có game nào được định tuyến.</translation>
    </message>
    <message>
        <source>Smart mode changed, but not saved</source>
        <translation>Đã thay đổi chế độ thông minh nhưng chưa lưu</translation>
    </message>
    <message>
        <source>Velquor could not save its settings: smart mode holds until it ends.</source>
        <translation>Velquor không thể lưu cài đặt: chế độ thông minh có hiệu lực cho đến khi Velquor đóng.</translation>
    </message>
    <message>
        <source>Velquor could not save its settings: these limits hold until it ends.</source>
        <translation>Velquor không thể lưu cài đặt: các giới hạn này có hiệu lực cho đến khi ứng dụng đóng.</translation>
    </message>
</context>
<context>
    <name>TrafficShaperModel</name>
    <message>
        <source>Windows Process</source>
        <translation>Tiến trình Windows</translation>
    </message>
    <message>
        <source>System processes</source>
        <translation>Tiến trình hệ thống</translation>
    </message>
    <message>
        <source>Traffic Shaper is not running: the priority cannot be changed now.</source>
        <translation>Traffic Shaper không chạy: hiện không thể đổi mức ưu tiên.</translation>
    </message>
    <message>
        <source>Velquor could not save its settings: the priorities come back at its next start.</source>
        <translation>Velquor không thể lưu cài đặt: các mức ưu tiên sẽ quay lại ở lần khởi động sau.</translation>
    </message>
</context>
<context>
    <name>TurnOffButton</name>
    <message>
        <source>Turn off</source>
        <translation>Tắt</translation>
    </message>
</context>
<context>
    <name>TwoFactorAuthRect</name>
    <message>
        <source>A code has been sent.</source>
        <translation>Đã gửi mã.</translation>
    </message>
    <message>
        <source>The verification code entered is incorrect. Please try again.</source>
        <translation>Mã xác minh bạn nhập không đúng. Vui lòng thử lại.</translation>
    </message>
    <message>
        <source>The verification code is invalid or has expired. Please try again.</source>
        <translation>Mã xác minh không hợp lệ hoặc đã hết hạn. Vui lòng thử lại.</translation>
    </message>
    <message>
        <source>Something went wrong. Please try again.</source>
        <translation>Đã xảy ra lỗi. Vui lòng thử lại.</translation>
    </message>
    <message>
        <source>A new code has been sent.</source>
        <translation>Đã gửi mã mới.</translation>
    </message>
    <message>
        <source>Please wait before requesting another code.</source>
        <translation>Vui lòng chờ trước khi yêu cầu mã khác.</translation>
    </message>
    <message>
        <source>Failed to resend the code. Please try again.</source>
        <translation>Không thể gửi lại mã. Vui lòng thử lại.</translation>
    </message>
    <message>
        <source>Something went wrong. Please try again. (Error: 2FA-RESEND-CHL-EXP)</source>
        <translation>Đã xảy ra lỗi. Vui lòng thử lại. (Lỗi: 2FA-RESEND-CHL-EXP)</translation>
    </message>
    <message>
        <source>Something went wrong. Please try again. (Error: 2FA-RESEND-UNK)</source>
        <translation>Đã xảy ra lỗi. Vui lòng thử lại. (Lỗi: 2FA-RESEND-UNK)</translation>
    </message>
    <message>
        <source>Verify it&apos;s you</source>
        <translation>Xác minh danh tính</translation>
    </message>
    <message>
        <source>Please enter the 6-digit code sent to your email (%1)</source>
        <translation>Vui lòng nhập mã 6 chữ số đã gửi tới email của bạn (%1)</translation>
    </message>
    <message>
        <source>Resend code (%1s)</source>
        <translation>Gửi lại mã (%1 giây)</translation>
    </message>
    <message>
        <source>Resend code</source>
        <translation>Gửi lại mã</translation>
    </message>
    <message>
        <source>Verifying code...</source>
        <translation>Đang xác minh mã...</translation>
    </message>
    <message>
        <source>Submit</source>
        <translation>Gửi</translation>
    </message>
    <message>
        <source>Please fill out all fields.</source>
        <translation>Vui lòng điền tất cả các trường.</translation>
    </message>
    <message>
        <source>Don&apos;t have access to this email? &lt;font color=&apos;#EBECED&apos;&gt;&lt;a href=&apos;support&apos; style=&apos;text-decoration: underline; color: #EBECED;&apos;&gt; Talk with our Support&lt;/a&gt;&lt;/font&gt;</source>
        <translation>Không truy cập được email này? &lt;font color=&apos;#EBECED&apos;&gt;&lt;a href=&apos;support&apos; style=&apos;text-decoration: underline; color: #EBECED;&apos;&gt; Liên hệ bộ phận hỗ trợ&lt;/a&gt;&lt;/font&gt;</translation>
    </message>
</context>
<context>
    <name>VQHealthStatus</name>
    <message>
        <source>Unknown</source>
        <translation>Không xác định</translation>
    </message>
    <message>
        <source>Excellent</source>
        <translation>Tuyệt vời</translation>
    </message>
    <message>
        <source>Stable</source>
        <translation>Ổn định</translation>
    </message>
    <message>
        <source>Unstable</source>
        <translation>Không ổn định</translation>
    </message>
    <message>
        <source>Critical</source>
        <translation>Nghiêm trọng</translation>
    </message>
</context>
<context>
    <name>VQPrimaryButton</name>
    <message>
        <source>Processing</source>
        <translation>Đang xử lý</translation>
    </message>
</context>
<context>
    <name>VQRamCleanerListener</name>
    <message>
        <source>Something went wrong!</source>
        <translation>Đã xảy ra lỗi!</translation>
    </message>
    <message>
        <source>Automatic cleanup couldn’t be completed.</source>
        <translation>Không thể hoàn tất dọn dẹp tự động.</translation>
    </message>
    <message>
        <source>Run now</source>
        <translation>Chạy ngay</translation>
    </message>
    <message>
        <source>%1 MB of RAM is now free.</source>
        <translation>Đã giải phóng %1 MB RAM.</translation>
    </message>
    <message>
        <source>Automatic cleanup just ran!</source>
        <translation>Dọn dẹp tự động vừa chạy xong!</translation>
    </message>
    <message>
        <source>Automatic cleanup completed!</source>
        <translation>Đã hoàn tất dọn dẹp tự động!</translation>
    </message>
    <message>
        <source>Automatic cleanup couldn’t be completed: %1</source>
        <translation>Không thể hoàn tất dọn dẹp tự động: %1</translation>
    </message>
</context>
<context>
    <name>VQTextArea</name>
    <message>
        <source>characters</source>
        <translation>ký tự</translation>
    </message>
</context>
<context>
    <name>VelquorToolTip</name>
    <message>
        <source>New</source>
        <translation>Mới</translation>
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
        <translation>Đề xuất</translation>
    </message>
</context>
<context>
    <name>Velquor_Page</name>
    <message>
        <source>New</source>
        <translation>Mới</translation>
    </message>
</context>
<context>
    <name>VezuveRoru</name>
    <message>
        <source>no letter or digit key is chosen for it</source>
        <translation>chưa chọn phím chữ hoặc số cho nó</translation>
    </message>
</context>
<context>
    <name>WarningRoute</name>
    <message>
        <source>We don&apos;t recommend using only one route unless you have limited bandwidth. &lt;b&gt; Your game experience may suffer &lt;/b&gt;</source>
        <translation>Chúng tôi không khuyến nghị chỉ dùng một tuyến trừ khi băng thông của bạn bị giới hạn. &lt;b&gt; Trải nghiệm chơi game có thể bị ảnh hưởng &lt;/b&gt;</translation>
    </message>
</context>
<context>
    <name>WinpkFilterThread</name>
    <message>
        <source>Error</source>
        <translation>Lỗi</translation>
    </message>
</context>
<context>
    <name>ZodAvevaController</name>
    <message>
        <source>GNOME&apos;s keyboard settings (org.gnome.desktop.peripherals.keyboard, of gsettings-desktop-schemas), where this desktop keeps its key repeat, are not installed here.</source>
        <translation>Cài đặt bàn phím của GNOME (org.gnome.desktop.peripherals.keyboard, thuộc gsettings-desktop-schemas), nơi màn hình nền này lưu lặp phím, chưa được cài ở đây.</translation>
    </message>
    <message>
        <source>This Wayland desktop keeps its key repeat neither in GNOME&apos;s settings nor in KDE&apos;s, where a program could change it: set the keyboard&apos;s repeat delay and rate in the desktop&apos;s own settings.</source>
        <translation>Màn hình nền Wayland này không lưu lặp phím trong cài đặt của GNOME lẫn của KDE, nơi một chương trình có thể thay đổi: hãy đặt độ trễ và tốc độ lặp của bàn phím trong cài đặt của chính màn hình nền.</translation>
    </message>
    <message>
        <source>Looking for the system&apos;s prefetch service…</source>
        <translation>Đang tìm dịch vụ nạp trước của hệ thống…</translation>
    </message>
    <message>
        <source>No prefetch service runs here: Debian&apos;s preload daemon (preload.service), which this switch would stop, is not installed.</source>
        <translation>Không có dịch vụ nạp trước nào chạy ở đây: trình nền preload của Debian (preload.service), mà công tắc này sẽ dừng, chưa được cài đặt.</translation>
    </message>
    <message>
        <source>The desktop&apos;s file indexer was not switched off by this program, so it is left as it is: switch it on in the desktop&apos;s own settings.</source>
        <translation>Trình lập chỉ mục tệp của màn hình nền không do chương trình này tắt, nên được để nguyên: hãy bật nó trong cài đặt của chính màn hình nền.</translation>
    </message>
    <message>
        <source>Looking for the desktop&apos;s file indexer…</source>
        <translation>Đang tìm trình lập chỉ mục tệp của màn hình nền…</translation>
    </message>
    <message>
        <source>No file indexer runs here: the desktop&apos;s indexer is switched off or not started, and this program leaves it as it is.</source>
        <translation>Không có trình lập chỉ mục tệp nào chạy ở đây: trình lập chỉ mục của màn hình nền đã tắt hoặc chưa khởi động, và chương trình này để nguyên như vậy.</translation>
    </message>
    <message>
        <source>No file indexer runs here: neither GNOME&apos;s (the Tracker miner, tracker-miner-fs) nor KDE&apos;s (Baloo) is installed.</source>
        <translation>Không có trình lập chỉ mục tệp nào chạy ở đây: không cài của GNOME (Tracker miner, tracker-miner-fs) cũng không cài của KDE (Baloo).</translation>
    </message>
    <message>
        <source>This system has no file indexing service that this program can switch.</source>
        <translation>Hệ thống này không có dịch vụ lập chỉ mục tệp nào mà chương trình này có thể chuyển.</translation>
    </message>
    <message>
        <source>Energy Efficient Ethernet (EEE) reduces power consumption during periods of low data activity, but leads to performance impact. But to disable EEE now, network adapters must be restarted and Internet-connections must be interrupted.</source>
        <translation>Energy Efficient Ethernet (EEE) giúp giảm tiêu thụ điện khi ít hoạt động dữ liệu, nhưng ảnh hưởng đến hiệu năng. Để tắt EEE ngay, cần khởi động lại các bộ điều hợp mạng và kết nối internet sẽ bị gián đoạn.</translation>
    </message>
    <message>
        <source>Disable EEE and restart network adapters now?</source>
        <translation>Tắt EEE và khởi động lại các bộ điều hợp mạng ngay?</translation>
    </message>
    <message>
        <source>The settings of %1 were not found. Start the game once, then switch the booster on again.</source>
        <translation>Không tìm thấy cài đặt của %1. Hãy khởi động trò chơi một lần rồi bật lại booster.</translation>
    </message>
    <message>
        <source>The settings file of %1 could not be read and was left as it is.</source>
        <translation>Không thể đọc tệp cài đặt của %1 nên tệp được giữ nguyên.</translation>
    </message>
    <message>
        <source>The settings file of %1 could not be read, so its values were not put back: the file and its backup were left as they are.</source>
        <translation>Không thể đọc tệp cài đặt của %1 nên các giá trị chưa được khôi phục: tệp và bản sao lưu của nó được giữ nguyên.</translation>
    </message>
    <message>
        <source>Unreal Engine Booster</source>
        <translation>Unreal Engine Booster</translation>
    </message>
    <message>
        <source>Password needed</source>
        <translation>Cần mật khẩu</translation>
    </message>
    <message>
        <source>None of this computer&apos;s network adapters has Energy-Efficient Ethernet.</source>
        <translation>Không bộ điều hợp mạng nào của máy tính này có Energy-Efficient Ethernet.</translation>
    </message>
    <message>
        <source>Looking for a graphics card that can be tuned…</source>
        <translation>Đang tìm card đồ họa có thể tinh chỉnh…</translation>
    </message>
    <message>
        <source>No graphics card here can be tuned: neither an NVIDIA card with its driver&apos;s management library (libnvidia-ml.so.1) nor a card of AMD&apos;s amdgpu driver was found.</source>
        <translation>Không có card đồ họa nào ở đây có thể tinh chỉnh: không tìm thấy card NVIDIA có thư viện quản lý của trình điều khiển (libnvidia-ml.so.1), cũng không tìm thấy card dùng trình điều khiển amdgpu của AMD.</translation>
    </message>
    <message>
        <source>The graphics card&apos;s gaming profile was not applied.</source>
        <translation>Chưa áp dụng cấu hình chơi game của card đồ họa.</translation>
    </message>
    <message>
        <source>The graphics card&apos;s driver defaults were not restored.</source>
        <translation>Chưa khôi phục các giá trị mặc định của trình điều khiển card đồ họa.</translation>
    </message>
    <message>
        <source>Asking the system&apos;s power profiles daemon for its profiles…</source>
        <translation>Đang hỏi trình nền hồ sơ nguồn của hệ thống về các hồ sơ của nó…</translation>
    </message>
    <message>
        <source>There is no system message bus here to reach the power profiles daemon (power-profiles-daemon) through.</source>
        <translation>Ở đây không có bus tin nhắn hệ thống để liên lạc với trình nền hồ sơ nguồn (power-profiles-daemon).</translation>
    </message>
    <message>
        <source>The power profiles daemon (power-profiles-daemon), which switches this system&apos;s power profiles, is not running: install it, or start it with &quot;systemctl start power-profiles-daemon&quot;.</source>
        <translation>Trình nền hồ sơ nguồn (power-profiles-daemon), thứ chuyển đổi các hồ sơ nguồn của hệ thống này, đang không chạy: hãy cài đặt nó, hoặc khởi động nó bằng &quot;systemctl start power-profiles-daemon&quot;.</translation>
    </message>
    <message>
        <source>This computer offers no performance power profile: the power profiles daemon lists only %1.</source>
        <translation>Máy tính này không có hồ sơ nguồn hiệu năng: trình nền hồ sơ nguồn chỉ liệt kê %1.</translation>
    </message>
    <message>
        <source>This system records no games in the background: there is no game capture to switch off.</source>
        <translation>Hệ thống này không ghi lại trò chơi ở chế độ nền: không có tính năng quay trò chơi nào để tắt.</translation>
    </message>
    <message>
        <source>This system&apos;s kernel parks no processor cores: every core that is online takes work.</source>
        <translation>Nhân của hệ thống này không tạm ngưng lõi bộ xử lý nào: mọi lõi đang trực tuyến đều nhận việc.</translation>
    </message>
    <message>
        <source>This system keeps no performance counters running in the background: its kernel counts only for a program that asks.</source>
        <translation>Hệ thống này không chạy bộ đếm hiệu năng ở chế độ nền: nhân của nó chỉ đếm cho chương trình nào yêu cầu.</translation>
    </message>
    <message>
        <source>This system&apos;s file systems write a file&apos;s last access time at most once a day already (relatime); leaving it out altogether (noatime) is a mount option in the administrator&apos;s /etc/fstab.</source>
        <translation>Các hệ thống tệp của hệ thống này vốn chỉ ghi thời điểm truy cập cuối của tệp tối đa một lần mỗi ngày (relatime); bỏ hẳn việc ghi (noatime) là một tùy chọn gắn kết trong /etc/fstab của quản trị viên.</translation>
    </message>
    <message>
        <source>This system has no prefetch service: its kernel keeps recently used files in memory by itself and gives that memory to the programs that need it.</source>
        <translation>Hệ thống này không có dịch vụ nạp trước: nhân của nó tự giữ các tệp dùng gần đây trong bộ nhớ và nhường bộ nhớ đó cho các chương trình cần đến.</translation>
    </message>
    <message>
        <source>There is no X display here whose keyboard repeat could be changed.</source>
        <translation>Ở đây không có màn hình X nào để thay đổi việc lặp phím.</translation>
    </message>
    <message>
        <source>This X display has no keyboard extension (XKB) to change the keyboard repeat with.</source>
        <translation>Màn hình X này không có phần mở rộng bàn phím (XKB) để thay đổi việc lặp phím.</translation>
    </message>
    <message>
        <source>Ultimate performance mode was on when Velquor last ran, and the system did not hold the performance power profile again at this start.</source>
        <translation>Chế độ hiệu năng tối thượng đã bật khi Velquor chạy lần trước, và hệ thống không giữ lại cấu hình nguồn hiệu năng ở lần khởi động này.</translation>
    </message>
    <message>
        <source>The reason: %1.</source>
        <translation>Lý do: %1.</translation>
    </message>
</context>
</TS>
