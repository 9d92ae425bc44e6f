<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar_SA" sourcelanguage="en_US">
<context>
    <name>AboutVelquor</name>
    <message>
        <source>Apps added in the Last Month</source>
        <translation>تطبيقات أُضيفت خلال الشهر الماضي</translation>
    </message>
    <message>
        <source>Total apps Supported</source>
        <translation>إجمالي التطبيقات المدعومة</translation>
    </message>
    <message>
        <source>Total Connections This Week</source>
        <translation>إجمالي الاتصالات هذا الأسبوع</translation>
    </message>
    <message>
        <source>Number of Servers</source>
        <translation>عدد الخوادم</translation>
    </message>
    <message>
        <source>About Velquor</source>
        <translation>حول Velquor</translation>
    </message>
</context>
<context>
    <name>AddAppDrawer</name>
    <message>
        <source>Allow list updated!</source>
        <translation>تم تحديث قائمة السماح!</translation>
    </message>
    <message>
        <source>%1 %2 added in allow list.</source>
        <translation>تمت إضافة %2 (%1) إلى قائمة السماح.</translation>
    </message>
    <message>
        <source>App</source>
        <translation>التطبيق</translation>
    </message>
    <message>
        <source>Apps</source>
        <translation>التطبيقات</translation>
    </message>
    <message>
        <source>Already in the allow list</source>
        <translation>موجود بالفعل في قائمة السماح</translation>
    </message>
    <message>
        <source>This app is already in the allow list.</source>
        <translation>هذا التطبيق موجود بالفعل في قائمة السماح.</translation>
    </message>
    <message>
        <source>These apps are already in the allow list.</source>
        <translation>هذه التطبيقات موجودة بالفعل في قائمة السماح.</translation>
    </message>
    <message>
        <source>Add app</source>
        <translation>إضافة تطبيق</translation>
    </message>
    <message>
        <source>Keep your essential apps untouched</source>
        <translation>اترك تطبيقاتك الأساسية دون مساس</translation>
    </message>
    <message>
        <source>Running process</source>
        <translation>عملية قيد التشغيل</translation>
    </message>
    <message>
        <source>Browse file</source>
        <translation>استعراض الملفات</translation>
    </message>
    <message>
        <source>Choose from active processes</source>
        <translation>اختر من العمليات النشطة</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>بحث</translation>
    </message>
    <message>
        <source>Select an .exe file or drag &amp; drop it here</source>
        <translation>اختر ملف .exe أو اسحبه وأفلته هنا</translation>
    </message>
    <message>
        <source>Select a program file or drag &amp; drop it here</source>
        <translation>اختر ملف البرنامج أو اسحبه وأفلته هنا</translation>
    </message>
    <message>
        <source>Select a program file</source>
        <translation>اختر ملف البرنامج</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>Add to allow list</source>
        <translation>إضافة إلى قائمة السماح</translation>
    </message>
    <message>
        <source>Not a program</source>
        <translation>ليس برنامجًا</translation>
    </message>
    <message>
        <source>Only .exe files can be added to the allow list.</source>
        <translation>يمكن إضافة ملفات .exe فقط إلى قائمة السماح.</translation>
    </message>
    <message>
        <source>Only program files can be added to the allow list.</source>
        <translation>يمكن إضافة ملفات البرامج فقط إلى قائمة السماح.</translation>
    </message>
    <message>
        <source>Allow list not updated</source>
        <translation>لم يتم تحديث قائمة السماح</translation>
    </message>
</context>
<context>
    <name>AdvancedConfigurationPopUp</name>
    <message>
        <source>Use local routes first</source>
        <translation>استخدام المسارات المحلية أولاً</translation>
    </message>
    <message>
        <source>Velquor will give preference to routes from your location</source>
        <translation>سيمنح Velquor الأفضلية للمسارات القريبة من موقعك</translation>
    </message>
    <message>
        <source>Prefer IPv6 routes</source>
        <translation>تفضيل مسارات IPv6</translation>
    </message>
    <message>
        <source>Velquor will give preference to IPv6 routes</source>
        <translation>سيمنح Velquor الأفضلية لمسارات IPv6</translation>
    </message>
    <message>
        <source>Download from Velquor CDN</source>
        <translation>التنزيل عبر شبكة CDN من Velquor</translation>
    </message>
    <message>
        <source>Use specific game server</source>
        <translation>استخدام خادم لعبة محدد</translation>
    </message>
    <message>
        <source>Routes through bridges</source>
        <translation>المسارات عبر الجسور</translation>
    </message>
    <message>
        <source>TCP Routes</source>
        <translation>مسارات TCP</translation>
    </message>
    <message>
        <source>UDP Routes</source>
        <translation>مسارات UDP</translation>
    </message>
</context>
<context>
    <name>AmazonServersListModel</name>
    <message>
        <source>US East 1</source>
        <translation>شرق الولايات المتحدة 1</translation>
    </message>
    <message>
        <source>NA</source>
        <translation>NA</translation>
    </message>
    <message>
        <source>N. Virginia / us-east-1</source>
        <translation>شمال فيرجينيا / us-east-1</translation>
    </message>
    <message>
        <source>US East 2</source>
        <translation>شرق الولايات المتحدة 2</translation>
    </message>
    <message>
        <source>Ohio / us-east-2</source>
        <translation>أوهايو / us-east-2</translation>
    </message>
    <message>
        <source>US West 1</source>
        <translation>غرب الولايات المتحدة 1</translation>
    </message>
    <message>
        <source>N. California / us-west-1</source>
        <translation>شمال كاليفورنيا / us-west-1</translation>
    </message>
    <message>
        <source>US West 2</source>
        <translation>غرب الولايات المتحدة 2</translation>
    </message>
    <message>
        <source>Oregon / us-west-2</source>
        <translation>أوريغون / us-west-2</translation>
    </message>
    <message>
        <source>Canada</source>
        <translation>كندا</translation>
    </message>
    <message>
        <source>Central / ca-central-1</source>
        <translation>الوسط / ca-central-1</translation>
    </message>
    <message>
        <source>Canada West</source>
        <translation>غرب كندا</translation>
    </message>
    <message>
        <source>Calgary / ca-west-1</source>
        <translation>كالغاري / ca-west-1</translation>
    </message>
    <message>
        <source>Mexico</source>
        <translation>المكسيك</translation>
    </message>
    <message>
        <source>Central / mx-central-1</source>
        <translation>الوسط / mx-central-1</translation>
    </message>
    <message>
        <source>GovCloud East</source>
        <translation>منطقة GovCloud الشرقية</translation>
    </message>
    <message>
        <source>US-East / us-gov-east-1</source>
        <translation>شرق الولايات المتحدة / us-gov-east-1</translation>
    </message>
    <message>
        <source>GovCloud West</source>
        <translation>منطقة GovCloud الغربية</translation>
    </message>
    <message>
        <source>US-West / us-gov-west-1</source>
        <translation>غرب الولايات المتحدة / us-gov-west-1</translation>
    </message>
    <message>
        <source>Europe Central 1</source>
        <translation>وسط أوروبا 1</translation>
    </message>
    <message>
        <source>EU</source>
        <translation>EU</translation>
    </message>
    <message>
        <source>Frankfurt / eu-central-1</source>
        <translation>فرانكفورت / eu-central-1</translation>
    </message>
    <message>
        <source>Europe Central 2</source>
        <translation>وسط أوروبا 2</translation>
    </message>
    <message>
        <source>Zurich / eu-central-2</source>
        <translation>زيورخ / eu-central-2</translation>
    </message>
    <message>
        <source>Europe North</source>
        <translation>شمال أوروبا</translation>
    </message>
    <message>
        <source>Stockholm / eu-north-1</source>
        <translation>ستوكهولم / eu-north-1</translation>
    </message>
    <message>
        <source>Europe South 1</source>
        <translation>جنوب أوروبا 1</translation>
    </message>
    <message>
        <source>Milan / eu-south-1</source>
        <translation>ميلانو / eu-south-1</translation>
    </message>
    <message>
        <source>Europe South 2</source>
        <translation>جنوب أوروبا 2</translation>
    </message>
    <message>
        <source>Spain / eu-south-2</source>
        <translation>إسبانيا / eu-south-2</translation>
    </message>
    <message>
        <source>Europe West 1</source>
        <translation>غرب أوروبا 1</translation>
    </message>
    <message>
        <source>Ireland / eu-west-1</source>
        <translation>أيرلندا / eu-west-1</translation>
    </message>
    <message>
        <source>Europe West 2</source>
        <translation>غرب أوروبا 2</translation>
    </message>
    <message>
        <source>London / eu-west-2</source>
        <translation>لندن / eu-west-2</translation>
    </message>
    <message>
        <source>Europe West 3</source>
        <translation>غرب أوروبا 3</translation>
    </message>
    <message>
        <source>Paris / eu-west-3</source>
        <translation>باريس / eu-west-3</translation>
    </message>
    <message>
        <source>South America</source>
        <translation>أمريكا الجنوبية</translation>
    </message>
    <message>
        <source>SA</source>
        <translation>SA</translation>
    </message>
    <message>
        <source>Africa</source>
        <translation>أفريقيا</translation>
    </message>
    <message>
        <source>AF</source>
        <translation>AF</translation>
    </message>
    <message>
        <source>Cape Town / af-south-1</source>
        <translation>كيب تاون / af-south-1</translation>
    </message>
    <message>
        <source>Israel</source>
        <translation>إسرائيل</translation>
    </message>
    <message>
        <source>AS</source>
        <translation>AS</translation>
    </message>
    <message>
        <source>Tel Aviv / il-central-1</source>
        <translation>تل أبيب / il-central-1</translation>
    </message>
    <message>
        <source>Middle East Central</source>
        <translation>وسط الشرق الأوسط</translation>
    </message>
    <message>
        <source>UAE / me-central-1</source>
        <translation>الإمارات / me-central-1</translation>
    </message>
    <message>
        <source>Middle East South</source>
        <translation>جنوب الشرق الأوسط</translation>
    </message>
    <message>
        <source>Bahrain / me-south-1</source>
        <translation>البحرين / me-south-1</translation>
    </message>
    <message>
        <source>Asia Pacific E 1</source>
        <translation>آسيا والمحيط الهادئ - الشرق 1</translation>
    </message>
    <message>
        <source>Hong Kong / ap-east-1</source>
        <translation>هونغ كونغ / ap-east-1</translation>
    </message>
    <message>
        <source>Asia Pacific E 2</source>
        <translation>آسيا والمحيط الهادئ - الشرق 2</translation>
    </message>
    <message>
        <source>Taipei / ap-east-2</source>
        <translation>تايبيه / ap-east-2</translation>
    </message>
    <message>
        <source>Asia Pacific NE 1</source>
        <translation>آسيا والمحيط الهادئ - الشمال الشرقي 1</translation>
    </message>
    <message>
        <source>Tokyo / ap-northeast-1</source>
        <translation>طوكيو / ap-northeast-1</translation>
    </message>
    <message>
        <source>Asia Pacific NE 2</source>
        <translation>آسيا والمحيط الهادئ - الشمال الشرقي 2</translation>
    </message>
    <message>
        <source>Seoul / ap-northeast-2</source>
        <translation>سول / ap-northeast-2</translation>
    </message>
    <message>
        <source>Asia Pacific NE 3</source>
        <translation>آسيا والمحيط الهادئ - الشمال الشرقي 3</translation>
    </message>
    <message>
        <source>Osaka / ap-northeast-3</source>
        <translation>أوساكا / ap-northeast-3</translation>
    </message>
    <message>
        <source>Asia Pacific S 1</source>
        <translation>آسيا والمحيط الهادئ - الجنوب 1</translation>
    </message>
    <message>
        <source>Mumbai / ap-south-1</source>
        <translation>مومباي / ap-south-1</translation>
    </message>
    <message>
        <source>Asia Pacific S 2</source>
        <translation>آسيا والمحيط الهادئ - الجنوب 2</translation>
    </message>
    <message>
        <source>Hyderabad / ap-south-2</source>
        <translation>حيدر أباد / ap-south-2</translation>
    </message>
    <message>
        <source>Asia Pacific SE 1</source>
        <translation>آسيا والمحيط الهادئ - الجنوب الشرقي 1</translation>
    </message>
    <message>
        <source>Singapore / ap-southeast-1</source>
        <translation>سنغافورة / ap-southeast-1</translation>
    </message>
    <message>
        <source>Asia Pacific SE 2</source>
        <translation>آسيا والمحيط الهادئ - الجنوب الشرقي 2</translation>
    </message>
    <message>
        <source>Sydney / ap-southeast-2</source>
        <translation>سيدني / ap-southeast-2</translation>
    </message>
    <message>
        <source>Asia Pacific SE 3</source>
        <translation>آسيا والمحيط الهادئ - الجنوب الشرقي 3</translation>
    </message>
    <message>
        <source>Jakarta / ap-southeast-3</source>
        <translation>جاكرتا / ap-southeast-3</translation>
    </message>
    <message>
        <source>Asia Pacific SE 4</source>
        <translation>آسيا والمحيط الهادئ - الجنوب الشرقي 4</translation>
    </message>
    <message>
        <source>Melbourne / ap-southeast-4</source>
        <translation>ملبورن / ap-southeast-4</translation>
    </message>
    <message>
        <source>Asia Pacific SE 5</source>
        <translation>آسيا والمحيط الهادئ - الجنوب الشرقي 5</translation>
    </message>
    <message>
        <source>Malaysia / ap-southeast-5</source>
        <translation>ماليزيا / ap-southeast-5</translation>
    </message>
    <message>
        <source>Asia Pacific SE 6</source>
        <translation>آسيا والمحيط الهادئ - الجنوب الشرقي 6</translation>
    </message>
    <message>
        <source>New Zealand / ap-southeast-6</source>
        <translation>نيوزيلندا / ap-southeast-6</translation>
    </message>
    <message>
        <source>Asia Pacific SE 7</source>
        <translation>آسيا والمحيط الهادئ - الجنوب الشرقي 7</translation>
    </message>
    <message>
        <source>Thailand / ap-southeast-7</source>
        <translation>تايلاند / ap-southeast-7</translation>
    </message>
</context>
<context>
    <name>AnimationFallingIcons</name>
    <message>
        <source>Launch any application and enjoy</source>
        <translation>شغّل أي تطبيق واستمتع</translation>
    </message>
    <message>
        <source>When you start any of your optimized apps, you’ll see their data here</source>
        <translation>عند تشغيل أي من تطبيقاتك المحسّنة، ستظهر بياناتها هنا</translation>
    </message>
</context>
<context>
    <name>AppController</name>
    <message>
        <source>no file was chosen</source>
        <translation>لم يتم اختيار أي ملف</translation>
    </message>
    <message>
        <source>No web browser was found to open the page with. Open this address in a browser by hand:

%1</source>
        <translation>لم يُعثر على متصفح ويب لفتح الصفحة. افتح هذا العنوان في متصفح يدويًا:

%1</translation>
    </message>
    <message>
        <source>Velquor could not save its settings, so the language stays as it was.</source>
        <translation>تعذّر على Velquor حفظ إعداداته، لذلك تبقى اللغة كما كانت.</translation>
    </message>
    <message>
        <source>No survey service is available in this session.</source>
        <translation>لا تتوفر خدمة استطلاعات في هذه الجلسة.</translation>
    </message>
</context>
<context>
    <name>AppUpdater</name>
    <message>
        <source>The update folder &quot;%1&quot; cannot be made</source>
        <translation>تعذّر إنشاء مجلد التحديث «%1»</translation>
    </message>
    <message>
        <source>Update failed</source>
        <translation>فشل التحديث</translation>
    </message>
</context>
<context>
    <name>AppsRegistry</name>
    <message>
        <source>Apps registry error</source>
        <translation>خطأ في سجل التطبيقات</translation>
    </message>
</context>
<context>
    <name>BandwidthDrawer</name>
    <message>
        <source>Bandwidth not saved</source>
        <translation>لم يتم حفظ عرض النطاق</translation>
    </message>
    <message>
        <source>The bandwidth could not be stored. Check the values and try again.</source>
        <translation>تعذّر حفظ عرض النطاق. تحقّق من القيم وحاول مرة أخرى.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>Ok, start test</source>
        <translation>حسنًا، ابدأ الاختبار</translation>
    </message>
    <message>
        <source>View results</source>
        <translation>عرض النتائج</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>تطبيق</translation>
    </message>
    <message>
        <source>Get ready to test your connection</source>
        <translation>استعد لاختبار اتصالك</translation>
    </message>
    <message>
        <source>During the test, your internet may experience temporary instability.</source>
        <translation>قد يصبح اتصالك بالإنترنت غير مستقر مؤقتًا أثناء الاختبار.</translation>
    </message>
    <message>
        <source>For more accurate results, pause downloads and avoid using other devices on the network.</source>
        <translation>للحصول على نتائج أدق، أوقف التنزيلات مؤقتًا وتجنّب استخدام الأجهزة الأخرى على الشبكة.</translation>
    </message>
    <message>
        <source>This test helps us define the best bandwidth to optimize your connection.</source>
        <translation>يساعدنا هذا الاختبار على تحديد أفضل عرض نطاق لتحسين اتصالك.</translation>
    </message>
    <message>
        <source>Test completed</source>
        <translation>اكتمل الاختبار</translation>
    </message>
    <message>
        <source>Testing your connection...</source>
        <translation>جارٍ اختبار اتصالك...</translation>
    </message>
    <message>
        <source>This is the detected bandwidth for your connection.</source>
        <translation>هذا هو عرض النطاق المكتشف لاتصالك.</translation>
    </message>
    <message>
        <source>Please wait while we measure the maximum bandwidth of your connection.</source>
        <translation>يُرجى الانتظار بينما نقيس أقصى عرض نطاق لاتصالك.</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>التنزيل</translation>
    </message>
    <message>
        <source>Upload</source>
        <translation>الرفع</translation>
    </message>
    <message>
        <source>Test failed</source>
        <translation>فشل الاختبار</translation>
    </message>
    <message>
        <source>It could be a network issue or a temporary error.</source>
        <translation>قد تكون مشكلة في الشبكة أو خطأً مؤقتًا.</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>إعادة المحاولة</translation>
    </message>
    <message>
        <source>Primary network</source>
        <translation>الشبكة الأساسية</translation>
    </message>
    <message>
        <source>Do you want to set it manually?</source>
        <translation>هل تريد ضبطه يدويًا؟</translation>
    </message>
    <message>
        <source>Inaccurate data?</source>
        <translation>بيانات غير دقيقة؟</translation>
    </message>
    <message>
        <source>The test failed. You can manually set your download and upload to continue.</source>
        <translation>فشل الاختبار. يمكنك ضبط سرعة التنزيل والرفع يدويًا للمتابعة.</translation>
    </message>
    <message>
        <source>You can manually set the download and upload bandwidth for your connection.</source>
        <translation>يمكنك ضبط عرض نطاق التنزيل والرفع لاتصالك يدويًا.</translation>
    </message>
    <message>
        <source>Download (Mbps)</source>
        <translation>التنزيل (Mbps)</translation>
    </message>
    <message>
        <source>Upload (Mbps)</source>
        <translation>الرفع (Mbps)</translation>
    </message>
    <message>
        <source>Do not enter values higher than your real bandwidth. This may negatively affect prioritization.</source>
        <translation>لا تُدخل قيمًا أعلى من عرض النطاق الفعلي لديك، فقد يؤثر ذلك سلبًا على تحديد الأولويات.</translation>
    </message>
</context>
<context>
    <name>BandwidthMonitorCard</name>
    <message>
        <source>Based on speed test on %1</source>
        <translation>استنادًا إلى اختبار السرعة بتاريخ %1</translation>
    </message>
    <message>
        <source>Manually set on %1</source>
        <translation>تم الضبط يدويًا بتاريخ %1</translation>
    </message>
    <message>
        <source>Bandwidth monitor</source>
        <translation>مراقب عرض النطاق</translation>
    </message>
    <message>
        <source>Run speed test</source>
        <translation>تشغيل اختبار السرعة</translation>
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
        <translation>ابدأ الجولة</translation>
    </message>
    <message>
        <source>Analyze my network</source>
        <translation>حلّل شبكتي</translation>
    </message>
    <message>
        <source>For you</source>
        <translation>لك</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 من %2</translation>
    </message>
    <message>
        <source>Your first optimized match starts here</source>
        <translation>مباراتك المُحسّنة الأولى تبدأ من هنا</translation>
    </message>
    <message>
        <source>Find what slows your connection down</source>
        <translation>اكتشف ما يُبطئ اتصالك</translation>
    </message>
</context>
<context>
    <name>CardServerSelection</name>
    <message>
        <source>Recommended</source>
        <translation>موصى به</translation>
    </message>
    <message>
        <source>Not Available</source>
        <translation>غير متاح</translation>
    </message>
    <message>
        <source>This Game does not have automatic server selection.</source>
        <translation>لا تدعم هذه اللعبة الاختيار التلقائي للخادم.</translation>
    </message>
    <message>
        <source>This Game does not have manual server selection.</source>
        <translation>لا تدعم هذه اللعبة الاختيار اليدوي للخادم.</translation>
    </message>
    <message>
        <source>This Game does not have community server selection.</source>
        <translation>لا تدعم هذه اللعبة اختيار خادم المجتمع.</translation>
    </message>
    <message>
        <source>This Game does not have this server selection.</source>
        <translation>لا تدعم هذه اللعبة طريقة اختيار الخادم هذه.</translation>
    </message>
</context>
<context>
    <name>CardsConnectionDelegate</name>
    <message>
        <source>Automatic</source>
        <translation>تلقائي</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>يدوي</translation>
    </message>
    <message>
        <source>Community Server</source>
        <translation>خادم المجتمع</translation>
    </message>
    <message>
        <source>Choose another server</source>
        <translation>اختر خادمًا آخر</translation>
    </message>
    <message>
        <source>Not routed now</source>
        <translation>غير موجَّه الآن</translation>
    </message>
</context>
<context>
    <name>ClientCore</name>
    <message>
        <source>Velquor %1 is available</source>
        <translation>الإصدار %1 من Velquor متاح</translation>
    </message>
    <message>
        <source>Install it through your system&apos;s software updates.</source>
        <translation>ثبّته عبر تحديثات البرامج في نظامك.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>خطأ</translation>
    </message>
    <message>
        <source>Restart needed</source>
        <translation>يلزم إعادة التشغيل</translation>
    </message>
    <message>
        <source>Please restart the system to use the NDIS driver</source>
        <translation>يُرجى إعادة تشغيل النظام لاستخدام برنامج تشغيل NDIS</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>إعادة التشغيل</translation>
    </message>
    <message>
        <source>Proxy error</source>
        <translation>خطأ في البروكسي</translation>
    </message>
    <message>
        <source>No packet redirection methods available</source>
        <translation>لا توجد طرق متاحة لإعادة توجيه الحزم</translation>
    </message>
    <message>
        <source>Starting Proxy</source>
        <translation>جارٍ تشغيل البروكسي</translation>
    </message>
    <message>
        <source>Stopping Proxy</source>
        <translation>جارٍ إيقاف البروكسي</translation>
    </message>
    <message>
        <source>Closing Velquor</source>
        <translation>جارٍ إغلاق Velquor</translation>
    </message>
    <message>
        <source>Your password has expired. Please log in again and change it.</source>
        <translation>انتهت صلاحية كلمة المرور. يُرجى تسجيل الدخول مجددًا وتغييرها.</translation>
    </message>
    <message>
        <source>Changing Packet Redirection</source>
        <translation>جارٍ تغيير طريقة إعادة توجيه الحزم</translation>
    </message>
    <message>
        <source>to %1</source>
        <translation>إلى %1</translation>
    </message>
    <message>
        <source>Velquor driver is not installed or failed to load. Please reboot your machine and reinstall Velquor, if the error persists, contact our support.</source>
        <translation>برنامج تشغيل Velquor غير مثبّت أو فشل تحميله. يُرجى إعادة تشغيل جهازك وإعادة تثبيت Velquor، وإذا استمر الخطأ فتواصل مع الدعم.</translation>
    </message>
    <message>
        <source>Games cannot be routed: %1</source>
        <translation>تعذّر توجيه الألعاب: %1</translation>
    </message>
    <message>
        <source>Proxy is inactive</source>
        <translation>البروكسي غير نشط</translation>
    </message>
    <message>
        <source>Seems that a Firewall is blocking Velquor driver. The packet redirection method will be changed in an attempt to solve the problem.</source>
        <translation>يبدو أن جدار حماية يحظر برنامج تشغيل Velquor. سيتم تغيير طريقة إعادة توجيه الحزم في محاولة لحل المشكلة.</translation>
    </message>
    <message>
        <source>Firewall blocked Velquor.</source>
        <translation>حظر جدار الحماية Velquor.</translation>
    </message>
    <message>
        <source>Please disable Firewall or add Velquor to exceptions. If error persist contact our support.</source>
        <translation>يُرجى تعطيل جدار الحماية أو إضافة Velquor إلى الاستثناءات. إذا استمر الخطأ فتواصل مع الدعم.</translation>
    </message>
    <message>
        <source>Proxy</source>
        <translation>البروكسي</translation>
    </message>
    <message>
        <source>A bad driver version was detected. Please reinstall Velquor, and if the problem persists, contact our support.</source>
        <translation>تم اكتشاف إصدار غير صالح من برنامج التشغيل. يُرجى إعادة تثبيت Velquor، وإذا استمرت المشكلة فتواصل مع الدعم.</translation>
    </message>
    <message>
        <source>Turn off Velquor optimization</source>
        <translation>إيقاف تحسين Velquor</translation>
    </message>
    <message>
        <source>All active connections will be stopped. You won’t be able to optimize any applications until the toggle is turned back on.</source>
        <translation>ستتوقف جميع الاتصالات النشطة، ولن تتمكن من تحسين أي تطبيق حتى تعيد تفعيل المفتاح.</translation>
    </message>
    <message>
        <source>Yes, turn off</source>
        <translation>نعم، أوقفه</translation>
    </message>
    <message>
        <source>Do you want to continue?</source>
        <translation>هل تريد المتابعة؟</translation>
    </message>
    <message>
        <source>Running: %1 (%2)</source>
        <translation>قيد التشغيل: %1 (%2)</translation>
    </message>
    <message>
        <source>Password needed</source>
        <translation>كلمة المرور مطلوبة</translation>
    </message>
    <message>
        <source>Games are not routed</source>
        <translation>لا يتم توجيه الألعاب</translation>
    </message>
    <message>
        <source>Games are routed again</source>
        <translation>يتم توجيه الألعاب من جديد</translation>
    </message>
    <message>
        <source>Velquor will then close.</source>
        <translation>ثم سيُغلق Velquor.</translation>
    </message>
    <message>
        <source>Velquor is signing out.</source>
        <translation>يقوم Velquor بتسجيل الخروج.</translation>
    </message>
    <message>
        <source>Velquor has not finished starting yet.</source>
        <translation>لم ينتهِ Velquor من بدء التشغيل بعد.</translation>
    </message>
    <message>
        <source>No event service is available.</source>
        <translation>لا تتوفر خدمة أحداث.</translation>
    </message>
</context>
<context>
    <name>ComboboxRoutes</name>
    <message>
        <source>TCP Protocol</source>
        <translation>بروتوكول TCP</translation>
    </message>
    <message>
        <source>UDP Protocol</source>
        <translation>بروتوكول UDP</translation>
    </message>
    <message>
        <source>The connection-oriented protocol provides reliable communication with many features.</source>
        <translation>بروتوكول موجّه بالاتصال يوفّر تواصلًا موثوقًا مع ميزات عديدة.</translation>
    </message>
    <message>
        <source>Connectionless real-time transport protocol offers faster communication process but poor reliability.</source>
        <translation>بروتوكول نقل فوري بلا اتصال يوفّر تواصلًا أسرع لكن بموثوقية أقل.</translation>
    </message>
</context>
<context>
    <name>CommunityServerCard</name>
    <message>
        <source>Official website</source>
        <translation>الموقع الرسمي</translation>
    </message>
    <message>
        <source>Optimize server</source>
        <translation>تحسين الخادم</translation>
    </message>
    <message>
        <source>Configure</source>
        <translation>إعداد</translation>
    </message>
</context>
<context>
    <name>CommunityServers</name>
    <message>
        <source>All</source>
        <translation>الكل</translation>
    </message>
    <message>
        <source>Adventure</source>
        <translation>مغامرات</translation>
    </message>
    <message>
        <source>Arcade</source>
        <translation>أركيد</translation>
    </message>
    <message>
        <source>ARPG</source>
        <translation>ARPG</translation>
    </message>
    <message>
        <source>Battle Royale</source>
        <translation>باتل رويال</translation>
    </message>
    <message>
        <source>Card</source>
        <translation>بطاقات</translation>
    </message>
    <message>
        <source>Co-Op</source>
        <translation>تعاوني</translation>
    </message>
    <message>
        <source>FPS</source>
        <translation>FPS</translation>
    </message>
    <message>
        <source>Fight</source>
        <translation>قتال</translation>
    </message>
    <message>
        <source>Hack and Slash</source>
        <translation>هاك آند سلاش</translation>
    </message>
    <message>
        <source>Horror</source>
        <translation>رعب</translation>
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
        <translation>سباقات</translation>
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
        <translation>ساندبوكس</translation>
    </message>
    <message>
        <source>Shooter</source>
        <translation>تصويب</translation>
    </message>
    <message>
        <source>Simulation</source>
        <translation>محاكاة</translation>
    </message>
    <message>
        <source>Soulslike</source>
        <translation>سولز لايك</translation>
    </message>
    <message>
        <source>Sport</source>
        <translation>رياضة</translation>
    </message>
    <message>
        <source>Strategy</source>
        <translation>استراتيجية</translation>
    </message>
    <message>
        <source>Survivor</source>
        <translation>نجاة</translation>
    </message>
    <message>
        <source>Tower Defense</source>
        <translation>دفاع الأبراج</translation>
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
        <translation>أدوار</translation>
    </message>
    <message>
        <source>VR</source>
        <translation>VR</translation>
    </message>
    <message>
        <source>Community Servers</source>
        <translation>خوادم المجتمع</translation>
    </message>
    <message>
        <source>Want your server here?</source>
        <translation>هل تريد إضافة خادمك هنا؟</translation>
    </message>
    <message>
        <source>Explore and play</source>
        <translation>استكشف والعب</translation>
    </message>
    <message>
        <source>Play on the best community servers with free Velquor optimization, ensuring better network performance for private games.</source>
        <translation>العب على أفضل خوادم المجتمع مع تحسين مجاني من Velquor، لأداء شبكة أفضل في الألعاب الخاصة.</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>بحث</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>تصفية</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>مسح</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>تم</translation>
    </message>
    <message>
        <source>Newest</source>
        <translation>الأحدث</translation>
    </message>
    <message>
        <source>Recent</source>
        <translation>الأخيرة</translation>
    </message>
    <message>
        <source>Favorites</source>
        <translation>المفضلة</translation>
    </message>
    <message>
        <source>A-Z</source>
        <translation>أ-ي</translation>
    </message>
    <message>
        <source>Z-A</source>
        <translation>ي-أ</translation>
    </message>
    <message>
        <source>No results</source>
        <translation>لا توجد نتائج</translation>
    </message>
    <message>
        <source>Nothing matched your search or filters.</source>
        <translation>لا شيء يطابق بحثك أو عوامل التصفية.</translation>
    </message>
    <message>
        <source>Explore other options. &lt;a href=&quot;#&quot;&gt;View all games&lt;/a&gt;</source>
        <translation>استكشف خيارات أخرى. &lt;a href=&quot;#&quot;&gt;عرض جميع الألعاب&lt;/a&gt;</translation>
    </message>
</context>
<context>
    <name>ComputerRestart</name>
    <message>
        <source>This system offers no way to restart it from here.</source>
        <translation>لا يتيح هذا النظام أي طريقة لإعادة تشغيله من هنا.</translation>
    </message>
    <message>
        <source>There is no system message bus here to reach the login manager (systemd-logind), which restarts the computer.</source>
        <translation>لا يوجد هنا ناقل رسائل للنظام يمكن الوصول عبره إلى مدير تسجيل الدخول (systemd-logind) الذي يعيد تشغيل الحاسوب.</translation>
    </message>
    <message>
        <source>The login manager (systemd-logind), which restarts the computer, is not running.</source>
        <translation>مدير تسجيل الدخول (systemd-logind)، الذي يعيد تشغيل الحاسوب، لا يعمل.</translation>
    </message>
    <message>
        <source>The system did not authorise the restart.</source>
        <translation>لم يأذن النظام بإعادة التشغيل.</translation>
    </message>
    <message>
        <source>The system wants an administrator&apos;s password for the restart, and no authentication agent runs to ask for it: restart the computer from the desktop&apos;s menu.</source>
        <translation>يطلب النظام كلمة مرور مسؤول لإعادة التشغيل، ولا يعمل أي وكيل مصادقة ليطلبها: أعد تشغيل الحاسوب من قائمة سطح المكتب.</translation>
    </message>
    <message>
        <source>The system did not answer in time; the computer was not restarted.</source>
        <translation>لم يُجب النظام في الوقت المحدد؛ لم تتم إعادة تشغيل الحاسوب.</translation>
    </message>
    <message>
        <source>The system answered: %1</source>
        <translation>أجاب النظام: %1</translation>
    </message>
    <message>
        <source>Could not restart computer</source>
        <translation>تعذّرت إعادة تشغيل الحاسوب</translation>
    </message>
    <message>
        <source>Restarting the computer</source>
        <translation>جارٍ إعادة تشغيل الحاسوب</translation>
    </message>
    <message>
        <source>The system may ask for an administrator&apos;s password first.</source>
        <translation>قد يطلب النظام كلمة مرور مسؤول أولًا.</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>فشل</translation>
    </message>
</context>
<context>
    <name>ConnectionBar</name>
    <message>
        <source>Connections</source>
        <translation>الاتصالات</translation>
    </message>
    <message>
        <source>Go to Connections</source>
        <translation>انتقل إلى الاتصالات</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>إضافة</translation>
    </message>
    <message>
        <source>Games are not routed now</source>
        <translation>لا يتم توجيه الألعاب الآن</translation>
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
        <translation>تفاصيل اتصال %1</translation>
    </message>
    <message>
        <source>General status</source>
        <translation>الحالة العامة</translation>
    </message>
    <message>
        <source>Velquor server</source>
        <translation>خادم Velquor</translation>
    </message>
    <message>
        <source>Game server</source>
        <translation>خادم اللعبة</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>المدة</translation>
    </message>
    <message>
        <source>Protocol / Port</source>
        <translation>البروتوكول / المنفذ</translation>
    </message>
    <message>
        <source>Ping</source>
        <translation>البنق</translation>
    </message>
    <message>
        <source>Last ping</source>
        <translation>آخر بنق</translation>
    </message>
    <message>
        <source>Average ping</source>
        <translation>متوسط البنق</translation>
    </message>
    <message>
        <source>Higher ping</source>
        <translation>أعلى بنق</translation>
    </message>
    <message>
        <source>Lower ping</source>
        <translation>أدنى بنق</translation>
    </message>
    <message>
        <source>Data connection</source>
        <translation>اتصال البيانات</translation>
    </message>
    <message>
        <source>Bytes sent</source>
        <translation>البايتات المرسلة</translation>
    </message>
    <message>
        <source>Bytes received</source>
        <translation>البايتات المستلمة</translation>
    </message>
    <message>
        <source>Jitter</source>
        <translation>التذبذب</translation>
    </message>
    <message>
        <source>Packet loss</source>
        <translation>فقدان الحزم</translation>
    </message>
    <message>
        <source>Ping chart</source>
        <translation>مخطط البنق</translation>
    </message>
    <message>
        <source>Route details</source>
        <translation>تفاصيل المسار</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>غير معروف</translation>
    </message>
</context>
<context>
    <name>ConnectionHealthCard</name>
    <message>
        <source>Connection health</source>
        <translation>صحة الاتصال</translation>
    </message>
    <message>
        <source>Connection health status</source>
        <translation>حالة صحة الاتصال</translation>
    </message>
    <message>
        <source>1. Stable – Good connection with minor variations
2. Unstable – Noticeable fluctuations, may affect gameplay
</source>
        <translation>1. مستقر – اتصال جيد مع تفاوتات طفيفة
2. غير مستقر – تذبذبات ملحوظة قد تؤثر على اللعب
</translation>
    </message>
</context>
<context>
    <name>ConnectionPage</name>
    <message>
        <source>Connections</source>
        <translation>الاتصالات</translation>
    </message>
    <message>
        <source>Tutorial</source>
        <translation>الدليل التعليمي</translation>
    </message>
    <message>
        <source>ALL SET,</source>
        <translation>كل شيء جاهز،</translation>
    </message>
    <message>
        <source>ENJOY!</source>
        <translation>استمتع!</translation>
    </message>
    <message>
        <source>You configured your first application!</source>
        <translation>لقد أعددت تطبيقك الأول!</translation>
    </message>
    <message>
        <source>Now, all you need is to open the game and enjoy the full experience of Velquor.</source>
        <translation>الآن كل ما عليك هو فتح اللعبة والاستمتاع بتجربة Velquor الكاملة.</translation>
    </message>
    <message>
        <source>Add another game</source>
        <translation>إضافة لعبة أخرى</translation>
    </message>
    <message>
        <source>Enjoy now</source>
        <translation>استمتع الآن</translation>
    </message>
    <message>
        <source>Routes applied successfully!</source>
        <translation>تم تطبيق المسارات بنجاح!</translation>
    </message>
    <message>
        <source>Start the game and enjoy a stable connection.</source>
        <translation>شغّل اللعبة واستمتع باتصال مستقر.</translation>
    </message>
    <message>
        <source>Games are not routed</source>
        <translation>لا يتم توجيه الألعاب</translation>
    </message>
    <message>
        <source>Routes saved, but games are not routed now</source>
        <translation>تم حفظ المسارات، لكن لا يتم توجيه الألعاب الآن</translation>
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
        <translation>الإنترنت المتعدد مفعّل</translation>
    </message>
    <message>
        <source>Multi internet inactive</source>
        <translation>الإنترنت المتعدد غير نشط</translation>
    </message>
    <message>
        <source>We are using more than one connection simultaneously to optimize your applications, preventing interruptions in your sessions.</source>
        <translation>نستخدم أكثر من اتصال في الوقت نفسه لتحسين تطبيقاتك ومنع الانقطاعات أثناء جلساتك.</translation>
    </message>
    <message>
        <source>Needs attention. Only one interface with active service; Multi internet is currently inactive. You need 2+ interfaces.</source>
        <translation>يحتاج إلى انتباه. واجهة واحدة فقط بخدمة نشطة؛ ميزة الإنترنت المتعدد غير نشطة حاليًا. تحتاج إلى 2+ من الواجهات.</translation>
    </message>
    <message>
        <source>Connection details</source>
        <translation>تفاصيل الاتصال</translation>
    </message>
    <message>
        <source>Application</source>
        <translation>التطبيق</translation>
    </message>
    <message>
        <source>Velquor Server</source>
        <translation>خادم Velquor</translation>
    </message>
    <message>
        <source>Game Server</source>
        <translation>خادم اللعبة</translation>
    </message>
    <message>
        <source>Protocol</source>
        <translation>البروتوكول</translation>
    </message>
    <message>
        <source>Sent</source>
        <translation>المُرسَل</translation>
    </message>
    <message>
        <source>Received</source>
        <translation>المُستلَم</translation>
    </message>
    <message>
        <source>Ping</source>
        <translation>البنق</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>التفاصيل</translation>
    </message>
</context>
<context>
    <name>ConnectionsEmptyState</name>
    <message>
        <source>No apps configured</source>
        <translation>لا توجد تطبيقات مُعدّة</translation>
    </message>
    <message>
        <source>Add an app to configure an optimized route, improving stability and ping.</source>
        <translation>أضف تطبيقًا لإعداد مسار محسّن يعزّز الاستقرار ويخفض البنق.</translation>
    </message>
    <message>
        <source>Need help? Run &lt;a href=&quot;#&quot;&gt; Quick Setup &lt;/a&gt;</source>
        <translation>تحتاج إلى مساعدة؟ شغّل &lt;a href=&quot;#&quot;&gt; الإعداد السريع &lt;/a&gt;</translation>
    </message>
</context>
<context>
    <name>ConnectionsModel</name>
    <message>
        <source>Unknown</source>
        <translation>غير معروف</translation>
    </message>
</context>
<context>
    <name>ContinentSelection</name>
    <message>
        <source>Where do you want to check the ping?</source>
        <translation>أين تريد فحص البنق؟</translation>
    </message>
    <message>
        <source>Select which game and server to analyze. Uncheck any you don&apos;t need, or keep all selected to check all available servers.</source>
        <translation>اختر اللعبة والخوادم المراد تحليلها. ألغِ تحديد ما لا تحتاجه، أو اترك الكل محددًا لفحص جميع الخوادم المتاحة.</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>متابعة</translation>
    </message>
    <message>
        <source>%1 available server regions</source>
        <translation>مناطق الخوادم المتاحة: %1</translation>
    </message>
    <message>
        <source>Change game</source>
        <translation>تغيير اللعبة</translation>
    </message>
    <message>
        <source>Server region</source>
        <translation>منطقة الخادم</translation>
    </message>
    <message>
        <source>Server locations</source>
        <translation>مواقع الخوادم</translation>
    </message>
    <message>
        <source>Ping measurement unavailable</source>
        <translation>قياس البنق غير متاح</translation>
    </message>
    <message>
        <source>It could be a server issue or a temporary error. Please try again later.</source>
        <translation>قد تكون مشكلة في الخادم أو خطأً مؤقتًا. يُرجى المحاولة لاحقًا.</translation>
    </message>
</context>
<context>
    <name>CustomComboboxPingChart</name>
    <message>
        <source>1 min</source>
        <translation>1 دقيقة</translation>
    </message>
    <message>
        <source>5 min</source>
        <translation>5 دقائق</translation>
    </message>
    <message>
        <source>15 min</source>
        <translation>15 دقيقة</translation>
    </message>
    <message>
        <source>30 min</source>
        <translation>30 دقيقة</translation>
    </message>
</context>
<context>
    <name>CustomLegend</name>
    <message>
        <source>Actual ping</source>
        <translation>البنق الحالي</translation>
    </message>
</context>
<context>
    <name>DNSOptimizerTab</name>
    <message>
        <source>This DNS entry refers to the local/Windows DNS and may be cached, so its response time cannot be reliably measured.</source>
        <translation>يشير إدخال DNS هذا إلى DNS المحلي في Windows وقد يكون مخزّنًا مؤقتًا، لذا لا يمكن قياس زمن استجابته بدقة.</translation>
    </message>
    <message>
        <source>Good</source>
        <translation>جيد</translation>
    </message>
    <message>
        <source>Fair</source>
        <translation>مقبول</translation>
    </message>
    <message>
        <source>Poor</source>
        <translation>ضعيف</translation>
    </message>
    <message>
        <source>Unresponsive</source>
        <translation>لا يستجيب</translation>
    </message>
    <message>
        <source>Not measured</source>
        <translation>لم يُقَس</translation>
    </message>
    <message>
        <source>%1 ms</source>
        <translation>%1 ms</translation>
    </message>
    <message>
        <source>Default Windows DNS applied!</source>
        <translation>تم تطبيق DNS الافتراضي في Windows!</translation>
    </message>
    <message>
        <source>Your DNS settings have been reset to the Windows default.</source>
        <translation>تمت إعادة ضبط إعدادات DNS إلى الإعدادات الافتراضية في Windows.</translation>
    </message>
    <message>
        <source>Refreshing DNS list...</source>
        <translation>جارٍ تحديث قائمة DNS...</translation>
    </message>
    <message>
        <source>Testing all DNS servers and updating their ranks.</source>
        <translation>جارٍ اختبار جميع خوادم DNS وتحديث ترتيبها.</translation>
    </message>
    <message>
        <source>Fastest DNS applied!</source>
        <translation>تم تطبيق أسرع DNS!</translation>
    </message>
    <message>
        <source>Your connection is now using the fastest DNS server available.</source>
        <translation>يستخدم اتصالك الآن أسرع خادم DNS متاح.</translation>
    </message>
    <message>
        <source>DNS applied!</source>
        <translation>تم تطبيق DNS!</translation>
    </message>
    <message>
        <source>Your connection is now using the selected DNS server.</source>
        <translation>يستخدم اتصالك الآن خادم DNS المحدد.</translation>
    </message>
    <message>
        <source>Something went wrong!</source>
        <translation>حدث خطأ ما!</translation>
    </message>
    <message>
        <source>Unable to apply the DNS server. Please try again or contact support.</source>
        <translation>تعذّر تطبيق خادم DNS. حاول مرة أخرى أو تواصل مع الدعم.</translation>
    </message>
    <message>
        <source>DNS applied to some adapters only</source>
        <translation>تم تطبيق DNS على بعض المحوّلات فقط</translation>
    </message>
    <message>
        <source>%1 kept their DNS servers. You can reset them to the Windows default.</source>
        <translation>احتفظت المحوّلات التالية بخوادم DNS الخاصة بها: %1. يمكنك إعادة ضبطها إلى الإعدادات الافتراضية في Windows.</translation>
    </message>
    <message>
        <source>Rank DNS servers</source>
        <translation>ترتيب خوادم DNS</translation>
    </message>
    <message>
        <source>DNS response time</source>
        <translation>زمن استجابة DNS</translation>
    </message>
    <message>
        <source>An efficient DNS speeds up address resolution, leading to faster and more stable connections.</source>
        <translation>يُسرّع DNS الفعّال تحليل العناوين، مما يمنحك اتصالات أسرع وأكثر استقرارًا.</translation>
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
        <translation>أكثر من 200 ms أو لا يوجد رد</translation>
    </message>
    <message>
        <source>Updated at %1</source>
        <translation>آخر تحديث: %1</translation>
    </message>
    <message>
        <source>Run test again</source>
        <translation>إعادة الاختبار</translation>
    </message>
    <message>
        <source>Update DNS analyses</source>
        <translation>تحديث تحليلات DNS</translation>
    </message>
    <message>
        <source>Reset Windows default</source>
        <translation>استعادة الافتراضي في Windows</translation>
    </message>
    <message>
        <source>Testing DNS servers</source>
        <translation>جارٍ اختبار خوادم DNS</translation>
    </message>
    <message>
        <source>This will only take a few seconds...</source>
        <translation>لن يستغرق ذلك سوى بضع ثوانٍ...</translation>
    </message>
    <message>
        <source>Unable to complete the DNS test.</source>
        <translation>تعذّر إكمال اختبار DNS.</translation>
    </message>
    <message>
        <source>Something interrupted the automatic analysis.</source>
        <translation>حدث ما قاطع التحليل التلقائي.</translation>
    </message>
    <message>
        <source>&lt;a href=&apos;#&apos;&gt;Try again&lt;/a&gt; or come back later.</source>
        <translation>&lt;a href=&apos;#&apos;&gt;حاول مرة أخرى&lt;/a&gt; أو عُد لاحقًا.</translation>
    </message>
    <message>
        <source>DNS Optimizer is not supported on IPv6-only networks</source>
        <translation>محسّن DNS غير مدعوم على الشبكات التي تعمل بـ IPv6 فقط</translation>
    </message>
    <message>
        <source>Connect or configure your network to use IPv4 to enable it.</source>
        <translation>اتصل بشبكتك أو اضبطها لاستخدام IPv4 لتفعيل هذه الميزة.</translation>
    </message>
    <message>
        <source>Current</source>
        <translation>الحالي</translation>
    </message>
    <message>
        <source>Fastest</source>
        <translation>الأسرع</translation>
    </message>
    <message>
        <source>Avg. response</source>
        <translation>متوسط الاستجابة</translation>
    </message>
    <message>
        <source>Choose fastest</source>
        <translation>اختيار الأسرع</translation>
    </message>
    <message>
        <source>Choose</source>
        <translation>اختيار</translation>
    </message>
    <message>
        <source>This DNS entry refers to the system&apos;s own DNS and may be cached, so its response time cannot be reliably measured.</source>
        <translation>يشير إدخال DNS هذا إلى DNS الخاص بالنظام وقد يكون مخزّنًا مؤقتًا، لذا لا يمكن قياس زمن استجابته بدقة.</translation>
    </message>
    <message>
        <source>System</source>
        <translation>النظام</translation>
    </message>
    <message>
        <source>Default system DNS applied!</source>
        <translation>تم تطبيق DNS الافتراضي للنظام!</translation>
    </message>
    <message>
        <source>Your DNS settings have been reset to the system default.</source>
        <translation>تمت إعادة ضبط إعدادات DNS إلى الإعدادات الافتراضية للنظام.</translation>
    </message>
    <message>
        <source>%1 kept their DNS servers. You can reset them to the system default.</source>
        <translation>احتفظت المحوّلات التالية بخوادم DNS الخاصة بها: %1. يمكنك إعادة ضبطها إلى الإعدادات الافتراضية للنظام.</translation>
    </message>
    <message>
        <source>Reset system default</source>
        <translation>استعادة الافتراضي للنظام</translation>
    </message>
    <message>
        <source>DNS Optimizer is not available on this system</source>
        <translation>محسّن DNS غير متاح على هذا النظام</translation>
    </message>
    <message>
        <source>Changing the DNS servers here needs systemd-resolved, which is not running. Start it, or use your network settings.</source>
        <translation>يتطلب تغيير خوادم DNS هنا الخدمة systemd-resolved، وهي لا تعمل. شغّلها أو استخدم إعدادات الشبكة.</translation>
    </message>
    <message>
        <source>Changing the DNS servers… Your system may ask for an administrator&apos;s password.</source>
        <translation>جارٍ تغيير خوادم DNS… قد يطلب النظام كلمة مرور المسؤول.</translation>
    </message>
    <message>
        <source>Reading the DNS settings of your network adapters…</source>
        <translation>جارٍ قراءة إعدادات DNS لمحوّلات الشبكة لديك…</translation>
    </message>
    <message>
        <source>This computer is offline</source>
        <translation>هذا الكمبيوتر غير متصل بالإنترنت</translation>
    </message>
    <message>
        <source>Connect it to a network to use the DNS Optimizer.</source>
        <translation>وصّله بشبكة لاستخدام محسّن DNS.</translation>
    </message>
</context>
<context>
    <name>DiagnosticInterface</name>
    <message>
        <source>Gateway: %1</source>
        <translation>البوابة: %1</translation>
    </message>
    <message>
        <source>Cannot find gateway: %1</source>
        <translation>تعذّر العثور على البوابة: %1</translation>
    </message>
</context>
<context>
    <name>DiagnosticServer</name>
    <message>
        <source>Monitoring started</source>
        <translation>بدأت المراقبة</translation>
    </message>
    <message>
        <source>Monitoring stopped</source>
        <translation>توقفت المراقبة</translation>
    </message>
    <message>
        <source>Spike detected (%1 ms)</source>
        <translation>تم اكتشاف ارتفاع مفاجئ (%1 ms)</translation>
    </message>
</context>
<context>
    <name>DiagnosticTest</name>
    <message>
        <source>DNS resolution timed out</source>
        <translation>انتهت مهلة تحليل DNS</translation>
    </message>
    <message>
        <source>Host %1 lookup failed: %2</source>
        <translation>فشل البحث عن المضيف %1: %2</translation>
    </message>
</context>
<context>
    <name>Diagnostics</name>
    <message>
        <source>Real-time monitoring</source>
        <translation>المراقبة الفورية</translation>
    </message>
    <message>
        <source>Scanner</source>
        <translation>الفاحص</translation>
    </message>
    <message>
        <source>Ping for games</source>
        <translation>بنق الألعاب</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>الأدوات</translation>
    </message>
    <message>
        <source>Network Analyzer</source>
        <translation>محلل الشبكة</translation>
    </message>
    <message>
        <source>Export result</source>
        <translation>تصدير النتيجة</translation>
    </message>
</context>
<context>
    <name>DiagnosticsController</name>
    <message>
        <source>Velquor could not save its settings, so the change was not applied.</source>
        <translation>تعذّر على Velquor حفظ إعداداته، لذلك لم يُطبَّق التغيير.</translation>
    </message>
</context>
<context>
    <name>Diagram</name>
    <message>
        <source>Auto</source>
        <translation>تلقائي</translation>
    </message>
    <message>
        <source>Destination</source>
        <translation>الوجهة</translation>
    </message>
</context>
<context>
    <name>DiagramPage</name>
    <message>
        <source>Diagram updated successfully.</source>
        <translation>تم تحديث المخطط بنجاح.</translation>
    </message>
    <message>
        <source>Diagram updated failed. Try again</source>
        <translation>فشل تحديث المخطط. حاول مرة أخرى</translation>
    </message>
    <message>
        <source>Game route diagram</source>
        <translation>مخطط مسار اللعبة</translation>
    </message>
    <message>
        <source>Refresh diagram</source>
        <translation>تحديث المخطط</translation>
    </message>
    <message>
        <source>Multi internet inactive</source>
        <translation>الإنترنت المتعدد غير نشط</translation>
    </message>
    <message>
        <source>Multi internet enabled</source>
        <translation>الإنترنت المتعدد مفعّل</translation>
    </message>
    <message>
        <source>Needs attention. Only one interface with active service; Multi internet is currently inactive. You need 2+ interfaces.</source>
        <translation>يحتاج إلى انتباه. واجهة واحدة فقط بخدمة نشطة؛ ميزة الإنترنت المتعدد غير نشطة حاليًا. تحتاج إلى 2+ من الواجهات.</translation>
    </message>
    <message>
        <source>We are using more than one connection simultaneously to optimize your applications, preventing interruptions in your sessions.</source>
        <translation>نستخدم أكثر من اتصال في الوقت نفسه لتحسين تطبيقاتك ومنع الانقطاعات أثناء جلساتك.</translation>
    </message>
    <message>
        <source>Estimated ping (%1)</source>
        <translation>البنق المقدّر (%1)</translation>
    </message>
    <message>
        <source>Estimated ping</source>
        <translation>البنق المقدّر</translation>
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
        <translation>تم تعطيل منظّم حركة المرور</translation>
    </message>
    <message>
        <source>We detected that the “Dr.Web” software is installed on your system.</source>
        <translation>اكتشفنا أن برنامج «Dr.Web» مثبّت على نظامك.</translation>
    </message>
    <message>
        <source>It causes conflicts with Traffic Shaper, so this feature has been automatically disabled to avoid connection issues. Please uninstall “Dr.Web” to continue using Traffic Shaper.</source>
        <translation>يتعارض مع منظّم حركة المرور، لذا تم تعطيل هذه الميزة تلقائيًا لتجنّب مشكلات الاتصال. يُرجى إلغاء تثبيت «Dr.Web» لمتابعة استخدام منظّم حركة المرور.</translation>
    </message>
    <message>
        <source>Got it</source>
        <translation>حسنًا</translation>
    </message>
    <message>
        <source>Conflict with WinDivert detected!</source>
        <translation>تم اكتشاف تعارض مع WinDivert!</translation>
    </message>
    <message>
        <source>You are currently using a software that uses &quot;WinDivert&quot; driver. This can potentially disrupt all your connections.</source>
        <translation>أنت تستخدم حاليًا برنامجًا يعتمد على برنامج التشغيل «WinDivert»، وقد يؤدي ذلك إلى تعطيل جميع اتصالاتك.</translation>
    </message>
    <message>
        <source>Please disable other software like &quot;GoodbyeDPI&quot; to continue using Velquor in WFP mode. You can also switch to the Legacy NDIS mode, but some Velquor features will not be available.</source>
        <translation>يُرجى تعطيل البرامج الأخرى مثل «GoodbyeDPI» لمتابعة استخدام Velquor في وضع WFP. يمكنك أيضًا التبديل إلى وضع NDIS القديم، لكن بعض ميزات Velquor لن تكون متاحة.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>إغلاق</translation>
    </message>
    <message>
        <source>Switch to NDIS</source>
        <translation>التبديل إلى NDIS</translation>
    </message>
    <message>
        <source>Connection rules have been updated</source>
        <translation>تم تحديث قواعد الاتصال</translation>
    </message>
    <message>
        <source>We have updated our network regions for Asia and Oceania.</source>
        <translation>حدّثنا مناطق الشبكة الخاصة بآسيا وأوقيانوسيا.</translation>
    </message>
    <message>
        <source>With the introduction of Oceania existing rules might need to be updated. You currently have connection rules using Asia, do you wish to change it?</source>
        <translation>مع إضافة أوقيانوسيا قد تحتاج القواعد الحالية إلى تحديث. لديك حاليًا قواعد اتصال تستخدم آسيا، فهل تريد تغييرها؟</translation>
    </message>
    <message>
        <source>Change to Oceania</source>
        <translation>التغيير إلى أوقيانوسيا</translation>
    </message>
    <message>
        <source>Keep Asia</source>
        <translation>الإبقاء على آسيا</translation>
    </message>
</context>
<context>
    <name>DnsOptimizer</name>
    <message>
        <source>The system refused to change the DNS servers: the change needs an administrator&apos;s authorisation, which was not given.</source>
        <translation>رفض النظام تغيير خوادم DNS: يحتاج التغيير إلى تفويض من المسؤول، ولم يُمنح.</translation>
    </message>
    <message>
        <source>Changing the DNS servers needs an administrator&apos;s password, and nothing on this system could ask for it: no authentication agent of the desktop runs.</source>
        <translation>يحتاج تغيير خوادم DNS إلى كلمة مرور المسؤول، ولا يوجد على هذا النظام ما يمكنه طلبها: لا يعمل أي وكيل مصادقة لسطح المكتب.</translation>
    </message>
    <message>
        <source>The system did not answer in time: the administrator&apos;s password was not given.</source>
        <translation>لم يستجب النظام في الوقت المحدد: لم تُدخل كلمة مرور المسؤول.</translation>
    </message>
    <message>
        <source>Nothing on this system changes the DNS servers: systemd-resolved does not run.</source>
        <translation>لا شيء على هذا النظام يغيّر خوادم DNS: systemd-resolved لا يعمل.</translation>
    </message>
    <message>
        <source>The network adapters in use could not be determined, so the DNS servers they use are not known.</source>
        <translation>تعذّر تحديد محوّلات الشبكة المستخدمة، لذا فإن خوادم DNS التي تستخدمها غير معروفة.</translation>
    </message>
    <message>
        <source>The system did not tell the DNS servers of the network adapters in time: systemd-resolved did not answer.</source>
        <translation>لم يُبلغ النظام عن خوادم DNS لمحوّلات الشبكة في الوقت المحدد: لم يستجب systemd-resolved.</translation>
    </message>
    <message>
        <source>The system could not tell the DNS servers of some network adapters.</source>
        <translation>تعذّر على النظام الإبلاغ عن خوادم DNS لبعض محوّلات الشبكة.</translation>
    </message>
    <message>
        <source>Another change of the DNS servers is under way: wait for it to end.</source>
        <translation>هناك تغيير آخر لخوادم DNS قيد التنفيذ: انتظر حتى ينتهي.</translation>
    </message>
    <message>
        <source>The adapters&apos; settings are still being read: try again in a moment.</source>
        <translation>لا تزال إعدادات المحولات قيد القراءة: حاول مرة أخرى بعد لحظة.</translation>
    </message>
    <message>
        <source>No network adapter is connected to an IPv4 network.</source>
        <translation>لا يوجد محول شبكة متصل بشبكة IPv4.</translation>
    </message>
    <message>
        <source>This DNS server is not in the list any more: run the test again.</source>
        <translation>لم يعد خادم DNS هذا في القائمة: شغّل الاختبار مرة أخرى.</translation>
    </message>
</context>
<context>
    <name>DnsTest</name>
    <message>
        <source>Cannot determine the system DNS servers</source>
        <translation>تعذّر تحديد خوادم DNS الخاصة بالنظام</translation>
    </message>
    <message>
        <source>Local Network</source>
        <translation>الشبكة المحلية</translation>
    </message>
    <message>
        <source>Local DNS server</source>
        <translation>خادم DNS المحلي</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>غير معروف</translation>
    </message>
    <message>
        <source>DNS resolution is not working, check your DNS configuration</source>
        <translation>تحليل DNS لا يعمل، تحقّق من إعدادات DNS</translation>
    </message>
</context>
<context>
    <name>DynamicCarousel</name>
    <message>
        <source>Play</source>
        <translation>العب</translation>
    </message>
</context>
<context>
    <name>Error</name>
    <message>
        <source>An error occurred while loading</source>
        <translation>حدث خطأ أثناء التحميل</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>حاول مرة أخرى</translation>
    </message>
</context>
<context>
    <name>EthtoolAdapterEee</name>
    <message>
        <source>The driver of %1 did not switch Energy-Efficient Ethernet: %2</source>
        <translation>لم يبدّل برنامج تشغيل %1 ميزة Energy-Efficient Ethernet: %2</translation>
    </message>
    <message>
        <source>Switching Energy-Efficient Ethernet of %1 needs administrator rights (CAP_NET_ADMIN)</source>
        <translation>يتطلب تبديل Energy-Efficient Ethernet على %1 صلاحيات المسؤول (CAP_NET_ADMIN)</translation>
    </message>
    <message>
        <source>Energy-Efficient Ethernet of %1 was not switched</source>
        <translation>لم يُبدَّل Energy-Efficient Ethernet على %1</translation>
    </message>
</context>
<context>
    <name>Exceptions</name>
    <message>
        <source>Add exception</source>
        <translation>إضافة استثناء</translation>
    </message>
    <message>
        <source>Choose apps to bypass speed limits</source>
        <translation>اختر التطبيقات التي تتجاوز حدود السرعة</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>مسح</translation>
    </message>
    <message>
        <source>Add App.exe</source>
        <translation>إضافة App.exe</translation>
    </message>
    <message>
        <source>No exceptions added</source>
        <translation>لم تتم إضافة استثناءات</translation>
    </message>
    <message>
        <source>Add apps to bypass speed restrictions. Data will appear.</source>
        <translation>أضف تطبيقات لتتجاوز قيود السرعة. ستظهر البيانات هنا.</translation>
    </message>
    <message>
        <source>Unrestricted downloads?</source>
        <translation>تنزيلات بلا قيود؟</translation>
    </message>
    <message>
        <source>Add App</source>
        <translation>إضافة تطبيق</translation>
    </message>
    <message>
        <source>Application</source>
        <translation>التطبيق</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>النوع</translation>
    </message>
    <message>
        <source>Local</source>
        <translation>محلي</translation>
    </message>
    <message>
        <source>Clear Exceptions</source>
        <translation>مسح الاستثناءات</translation>
    </message>
    <message>
        <source>Are you sure you want to clear all exceptions?</source>
        <translation>هل أنت متأكد من مسح جميع الاستثناءات؟</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>تأكيد</translation>
    </message>
</context>
<context>
    <name>FTUE</name>
    <message>
        <source>the app</source>
        <translation>التطبيق</translation>
    </message>
    <message>
        <source>Restart tutorial</source>
        <translation>إعادة بدء الدليل</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>رجوع</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>التالي</translation>
    </message>
    <message>
        <source>Exit tutorial</source>
        <translation>الخروج من الدليل</translation>
    </message>
    <message>
        <source>If you exit now, your progress won’t be saved.</source>
        <translation>إذا خرجت الآن فلن يُحفَظ تقدّمك.</translation>
    </message>
    <message>
        <source>Do you want to continue?</source>
        <translation>هل تريد المتابعة؟</translation>
    </message>
    <message>
        <source>Continue tutorial</source>
        <translation>متابعة الدليل</translation>
    </message>
    <message>
        <source>Yes, Exit tutorial</source>
        <translation>نعم، اخرج من الدليل</translation>
    </message>
</context>
<context>
    <name>FTUEStartModal</name>
    <message>
        <source>Learn how to set up a game.</source>
        <translation>تعرّف على طريقة إعداد لعبة.</translation>
    </message>
    <message>
        <source>This is a route configuration simulation. After completing the tutorial, follow the instructions to set up your game.</source>
        <translation>هذه محاكاة لإعداد المسار. بعد إكمال الدليل، اتبع التعليمات لإعداد لعبتك.</translation>
    </message>
    <message>
        <source>Skip tutorial</source>
        <translation>تخطي الدليل</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>ابدأ</translation>
    </message>
</context>
<context>
    <name>FTUESteps</name>
    <message>
        <source>Choose the game or app to optimize</source>
        <translation>اختر اللعبة أو التطبيق المراد تحسينه</translation>
    </message>
    <message>
        <source>Use the search to quickly find the application you want to optimize.</source>
        <translation>استخدم البحث للعثور بسرعة على التطبيق الذي تريد تحسينه.</translation>
    </message>
    <message>
        <source>Select a region or server for %1</source>
        <translation>اختر منطقة أو خادمًا من أجل %1</translation>
    </message>
    <message>
        <source>Click here to open the selection of servers.</source>
        <translation>انقر هنا لفتح قائمة اختيار الخوادم.</translation>
    </message>
    <message>
        <source>You will have the opportunity to choose between Automatic, Manual or Community if available.</source>
        <translation>ستتمكن من الاختيار بين تلقائي أو يدوي أو المجتمع إن كان متاحًا.</translation>
    </message>
    <message>
        <source>Route type selection</source>
        <translation>اختيار نوع المسار</translation>
    </message>
    <message>
        <source>Automatic:</source>
        <translation>تلقائي:</translation>
    </message>
    <message>
        <source> dynamically selects the best route for your connection.</source>
        <translation> يختار ديناميكيًا أفضل مسار لاتصالك.</translation>
    </message>
    <message>
        <source>Manual:</source>
        <translation>يدوي:</translation>
    </message>
    <message>
        <source> lets you choose the server yourself.</source>
        <translation> يتيح لك اختيار الخادم بنفسك.</translation>
    </message>
    <message>
        <source>Community:</source>
        <translation>المجتمع:</translation>
    </message>
    <message>
        <source> lets you connect through a community server.</source>
        <translation> يتيح لك الاتصال عبر خادم مجتمع.</translation>
    </message>
    <message>
        <source>Available route types depend on the selected app.</source>
        <translation>تعتمد أنواع المسارات المتاحة على التطبيق المحدد.</translation>
    </message>
    <message>
        <source>If an option is unavailable or not displayed, it means that route type isn&apos;t supported for this app.</source>
        <translation>إذا كان خيار ما غير متاح أو غير معروض، فهذا يعني أن نوع المسار هذا غير مدعوم لهذا التطبيق.</translation>
    </message>
    <message>
        <source>Choose how to connect</source>
        <translation>اختر طريقة الاتصال</translation>
    </message>
    <message>
        <source> Choose &quot;All regions&quot; when available for the best results, or select your preferred region.</source>
        <translation> اختر «جميع المناطق» عند توفره للحصول على أفضل النتائج، أو اختر منطقتك المفضلة.</translation>
    </message>
    <message>
        <source> First choose your region, then select the Velquor server you prefer.</source>
        <translation> اختر منطقتك أولاً، ثم اختر خادم Velquor الذي تفضّله.</translation>
    </message>
    <message>
        <source> Choose a community server from one of our partners to optimize and play.</source>
        <translation> اختر خادم مجتمع من أحد شركائنا للتحسين واللعب.</translation>
    </message>
    <message>
        <source>For best results, choose the destination server for your game (and not necessarily the one closest to your home) with the lowest latency available.</source>
        <translation>للحصول على أفضل النتائج، اختر خادم الوجهة الخاص بلعبتك (وليس بالضرورة الأقرب إلى منزلك) بأقل زمن استجابة متاح.</translation>
    </message>
    <message>
        <source>Advanced options</source>
        <translation>خيارات متقدمة</translation>
    </message>
    <message>
        <source>Redirect login:</source>
        <translation>إعادة توجيه تسجيل الدخول:</translation>
    </message>
    <message>
        <source> When you turn this on, Velquor sends your login through our servers. Note: Not every game has this option available.</source>
        <translation> عند تفعيله، يرسل Velquor تسجيل دخولك عبر خوادمنا. ملاحظة: هذا الخيار غير متاح في كل الألعاب.</translation>
    </message>
    <message>
        <source>Re-optimize:</source>
        <translation>إعادة التحسين:</translation>
    </message>
    <message>
        <source> This refreshes your game routes, but you might lose connection for a moment.</source>
        <translation> يُحدّث مسارات لعبتك، لكن قد ينقطع الاتصال للحظة.</translation>
    </message>
    <message>
        <source>Advanced settings:</source>
        <translation>الإعدادات المتقدمة:</translation>
    </message>
    <message>
        <source> Here you can tweak more options for your connection, like prioritizing local routes.</source>
        <translation> هنا يمكنك ضبط خيارات إضافية لاتصالك، مثل إعطاء الأولوية للمسارات المحلية.</translation>
    </message>
    <message>
        <source>Use these features only if you’re familiar with network settings or if you’re having trouble connecting to the game lobby.</source>
        <translation>استخدم هذه الميزات فقط إذا كنت ملمًّا بإعدادات الشبكة أو تواجه مشكلة في الاتصال بردهة اللعبة.</translation>
    </message>
    <message>
        <source>Ready to optimize</source>
        <translation>جاهز للتحسين</translation>
    </message>
    <message>
        <source>Now click &quot;Apply routes&quot; to optimize your connection.</source>
        <translation>الآن انقر على «تطبيق المسارات» لتحسين اتصالك.</translation>
    </message>
</context>
<context>
    <name>FileDownloader</name>
    <message>
        <source>File &quot;%1&quot; cannot be written: %2</source>
        <translation>تعذّرت كتابة الملف «%1»: %2</translation>
    </message>
    <message>
        <source>Network error %1: %2</source>
        <translation>خطأ في الشبكة %1: %2</translation>
    </message>
</context>
<context>
    <name>FlowFilterPath</name>
    <message>
        <source>%1 Velquor is taking a new helper up.</source>
        <translation>%1 يشغّل Velquor عملية مساعدة جديدة.</translation>
    </message>
    <message>
        <source>A new helper has taken over: the routed games&apos; flows go through the bridges again, except a TCP connection a game opened while no helper ran, which stays direct until the game connects again.</source>
        <translation>تولّت عملية مساعدة جديدة المهمة: تمرّ تدفقات الألعاب الموجّهة عبر الجسور مجددًا، باستثناء اتصال TCP فتحته لعبة أثناء عدم تشغيل أي عملية مساعدة، فهو يبقى مباشرًا حتى تتصل اللعبة من جديد.</translation>
    </message>
</context>
<context>
    <name>FullscreenMessageModal</name>
    <message>
        <source>This message its no longer available.</source>
        <translation>هذه الرسالة لم تعد متاحة.</translation>
    </message>
    <message>
        <source>We couldn&apos;t load this message right now.</source>
        <translation>تعذّر تحميل هذه الرسالة الآن.</translation>
    </message>
    <message>
        <source>Oops, something went wrong...</source>
        <translation>عذرًا، حدث خطأ ما...</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 من %2</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>إغلاق</translation>
    </message>
</context>
<context>
    <name>GamePage</name>
    <message>
        <source>Choose a region or server</source>
        <translation>اختر منطقة أو خادمًا</translation>
    </message>
    <message>
        <source>Routes could not be applied</source>
        <translation>تعذّر تطبيق المسارات</translation>
    </message>
    <message>
        <source>Routes applied successfully!</source>
        <translation>تم تطبيق المسارات بنجاح!</translation>
    </message>
    <message>
        <source>Start the game and enjoy a stable connection.</source>
        <translation>شغّل اللعبة واستمتع باتصال مستقر.</translation>
    </message>
    <message>
        <source>Settings reset successfully.</source>
        <translation>تمت إعادة ضبط الإعدادات بنجاح.</translation>
    </message>
    <message>
        <source>Routes disabled successfully.</source>
        <translation>تم تعطيل المسارات بنجاح.</translation>
    </message>
    <message>
        <source>Reset settings</source>
        <translation>إعادة الضبط</translation>
    </message>
    <message>
        <source>Apply routes</source>
        <translation>تطبيق المسارات</translation>
    </message>
    <message>
        <source>Choose a region or server first.</source>
        <translation>اختر منطقة أو خادمًا أولاً.</translation>
    </message>
    <message>
        <source>Server</source>
        <translation>الخادم</translation>
    </message>
    <message>
        <source>Choose the continent or region closest to the game server for best performance.</source>
        <translation>للحصول على أفضل أداء، اختر القارة أو المنطقة الأقرب إلى خادم اللعبة.</translation>
    </message>
    <message>
        <source>Show connection and hardware performance data</source>
        <translation>عرض بيانات الاتصال وأداء العتاد</translation>
    </message>
    <message>
        <source>Activate the Game overlay to display real-time ping and hardware performance stats directly on your screen while gaming. Keep track of your connection speed and system usage without leaving the game.</source>
        <translation>فعّل التراكب داخل اللعبة لعرض البنق وإحصاءات أداء العتاد مباشرة على شاشتك أثناء اللعب. تابع سرعة اتصالك واستخدام النظام دون مغادرة اللعبة.</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>متوقف مؤقتًا</translation>
    </message>
    <message>
        <source>Disables the optimization setting. May cause disconnection.</source>
        <translation>يعطّل إعداد التحسين. قد يسبّب انقطاع الاتصال.</translation>
    </message>
    <message>
        <source>Server unavailable</source>
        <translation>الخادم غير متاح</translation>
    </message>
    <message>
        <source>Community</source>
        <translation>المجتمع</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>تلقائي</translation>
    </message>
    <message>
        <source>Choose another server</source>
        <translation>اختر خادمًا آخر</translation>
    </message>
    <message>
        <source>Feel free to check out these options later. Click next to proceed.</source>
        <translation>يمكنك الاطلاع على هذه الخيارات لاحقًا. انقر على «التالي» للمتابعة.</translation>
    </message>
    <message>
        <source>Redirect login</source>
        <translation>إعادة توجيه تسجيل الدخول</translation>
    </message>
    <message>
        <source>Re-optimize</source>
        <translation>إعادة التحسين</translation>
    </message>
    <message>
        <source>Advanced settings</source>
        <translation>الإعدادات المتقدمة</translation>
    </message>
    <message>
        <source>Re-optimize all routes</source>
        <translation>إعادة تحسين جميع المسارات</translation>
    </message>
    <message>
        <source>Do you really want to optimize all routes again? This action may take a few seconds.</source>
        <translation>هل تريد فعلًا إعادة تحسين جميع المسارات؟ قد يستغرق ذلك بضع ثوانٍ.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>Yes, re-optimize</source>
        <translation>نعم، أعد التحسين</translation>
    </message>
    <message>
        <source>Looks like this selected server is taking a break.</source>
        <translation>يبدو أن الخادم المحدد يأخذ استراحة.</translation>
    </message>
    <message>
        <source>Pick another one to keep gaming smooth.? &lt;a href=&quot;#&quot;&gt; Change server &lt;/a&gt;</source>
        <translation>اختر خادمًا آخر لتستمر في اللعب بسلاسة. &lt;a href=&quot;#&quot;&gt; تغيير الخادم &lt;/a&gt;</translation>
    </message>
    <message>
        <source>No game route yet</source>
        <translation>لا يوجد مسار للعبة بعد</translation>
    </message>
    <message>
        <source>Select route to improve gameplay. Diagram will appear.</source>
        <translation>اختر مسارًا لتحسين تجربة اللعب. سيظهر المخطط هنا.</translation>
    </message>
    <message>
        <source>Need guidance? &lt;a href=&quot;#&quot;&gt; Tutorial &lt;/a&gt;</source>
        <translation>تحتاج إلى إرشاد؟ &lt;a href=&quot;#&quot;&gt; الدليل التعليمي &lt;/a&gt;</translation>
    </message>
    <message>
        <source>Activate in-game overlay</source>
        <translation>تفعيل التراكب داخل اللعبة</translation>
    </message>
    <message>
        <source>To enable this feature, we will need to change some settings for you.</source>
        <translation>لتفعيل هذه الميزة، سنحتاج إلى تغيير بعض الإعدادات نيابةً عنك.</translation>
    </message>
    <message>
        <source>This can include:&lt;br&gt; • Turning on &quot;Hardware data monitoring&quot; in &lt;i&gt;General Settings&lt;/i&gt;; and/or&lt;br&gt; • Turn off the &quot;Turn off Windows Performance Counters&quot; setting in &lt;i&gt;System Tweaks&lt;/i&gt;.&lt;br&gt;&lt;br&gt; Otherwise the overlay won&apos;t work.</source>
        <translation>قد يشمل ذلك:&lt;br&gt; • تفعيل «مراقبة بيانات العتاد» في &lt;i&gt;الإعدادات العامة&lt;/i&gt;؛ و/أو&lt;br&gt; • إيقاف إعداد «إيقاف عدادات أداء Windows» في &lt;i&gt;تحسينات النظام&lt;/i&gt;.&lt;br&gt;&lt;br&gt; وإلا فلن يعمل التراكب.</translation>
    </message>
    <message>
        <source>Restart PC to apply changes</source>
        <translation>أعد تشغيل الحاسوب لتطبيق التغييرات</translation>
    </message>
    <message>
        <source>Apply changes</source>
        <translation>تطبيق التغييرات</translation>
    </message>
    <message>
        <source>Overlay enabled!</source>
        <translation>تم تفعيل التراكب!</translation>
    </message>
    <message>
        <source>Open the game and view the data.</source>
        <translation>افتح اللعبة واطّلع على البيانات.</translation>
    </message>
    <message>
        <source>Reset app settings</source>
        <translation>إعادة ضبط إعدادات التطبيق</translation>
    </message>
    <message>
        <source>This will reset the route settings for this application, clearing any applied routes and advanced configurations.</source>
        <translation>سيؤدي هذا إلى إعادة ضبط إعدادات المسار لهذا التطبيق، ومسح أي مسارات مطبّقة وإعدادات متقدمة.</translation>
    </message>
    <message>
        <source>Do you want to continue? </source>
        <translation>هل تريد المتابعة؟ </translation>
    </message>
    <message>
        <source>Yes, reset</source>
        <translation>نعم، أعد الضبط</translation>
    </message>
    <message>
        <source>Successfully optimized routes.</source>
        <translation>تم تحسين المسارات بنجاح.</translation>
    </message>
    <message>
        <source>Routes cannot be measured</source>
        <translation>تعذّر قياس المسارات</translation>
    </message>
    <message>
        <source>No route found</source>
        <translation>لم يُعثر على أي مسار</translation>
    </message>
    <message>
        <source>No relay reaches this game&apos;s server right now. Try again later or choose another region.</source>
        <translation>لا يصل أي خادم ترحيل إلى خادم هذه اللعبة حاليًا. حاول مرة أخرى لاحقًا أو اختر منطقة أخرى.</translation>
    </message>
    <message>
        <source>This can include:&lt;br&gt; • Turning on &quot;Hardware data monitoring&quot; in &lt;i&gt;General Settings&lt;/i&gt;; and/or&lt;br&gt; • Turn off the &quot;Turn off performance counters&quot; setting in &lt;i&gt;System Tweaks&lt;/i&gt;.&lt;br&gt;&lt;br&gt; Otherwise the overlay won&apos;t work.</source>
        <translation>قد يشمل ذلك:&lt;br&gt; • تفعيل «مراقبة بيانات العتاد» في &lt;i&gt;الإعدادات العامة&lt;/i&gt;؛ و/أو&lt;br&gt; • إيقاف إعداد «إيقاف عدادات الأداء» في &lt;i&gt;تحسينات النظام&lt;/i&gt;.&lt;br&gt;&lt;br&gt; وإلا فلن يعمل التراكب.</translation>
    </message>
    <message>
        <source>This turns on &quot;Hardware data monitoring&quot; in &lt;i&gt;General Settings&lt;/i&gt;.&lt;br&gt;&lt;br&gt; Otherwise the overlay won&apos;t work.</source>
        <translation>سيؤدي ذلك إلى تفعيل «مراقبة بيانات العتاد» في &lt;i&gt;الإعدادات العامة&lt;/i&gt;.&lt;br&gt;&lt;br&gt; وإلا فلن يعمل التراكب.</translation>
    </message>
    <message>
        <source>Measuring routes…</source>
        <translation>جارٍ قياس المسارات…</translation>
    </message>
    <message>
        <source>The routes of your choice are being measured: the game is routed once one is found.</source>
        <translation>يجري قياس مسارات اختيارك: يُوجَّه مرور اللعبة عبرها فور العثور على مسار.</translation>
    </message>
    <message>
        <source>Re-optimizing…</source>
        <translation>جارٍ إعادة التحسين…</translation>
    </message>
    <message>
        <source>Routes saved, but games are not routed now</source>
        <translation>تم حفظ المسارات، لكن لا يتم توجيه الألعاب الآن</translation>
    </message>
    <message>
        <source>Overlay not enabled</source>
        <translation>لم يتم تفعيل التراكب</translation>
    </message>
    <message>
        <source>Velquor&apos;s settings could not be written: the hardware data monitoring stays off.</source>
        <translation>تعذّرت كتابة إعدادات Velquor: تبقى مراقبة بيانات العتاد متوقفة.</translation>
    </message>
    <message>
        <source>Routes not re-optimized</source>
        <translation>لم يُعَد تحسين المسارات</translation>
    </message>
    <message>
        <source>Settings reset until Velquor ends</source>
        <translation>أُعيد ضبط الإعدادات حتى يُغلق Velquor</translation>
    </message>
    <message>
        <source>Routes disabled until Velquor ends</source>
        <translation>المسارات معطّلة حتى يُغلق Velquor</translation>
    </message>
</context>
<context>
    <name>GamePageController</name>
    <message>
        <source>Auto</source>
        <translation>تلقائي</translation>
    </message>
    <message>
        <source>IPv6 route</source>
        <translation>مسار IPv6</translation>
    </message>
    <message>
        <source>IPv4 route</source>
        <translation>مسار IPv4</translation>
    </message>
    <message>
        <source>This system does not let Velquor send pings (ICMP echo requests), and the service&apos;s ping rule allows no other kind, so no route to the server can be measured. Allow your user to send pings (net.ipv4.ping_group_range), or choose TCP or UDP pings in the settings.</source>
        <translation>لا يسمح هذا النظام لـ Velquor بإرسال طلبات البنق (طلبات صدى ICMP)، ولا تسمح قاعدة البنق في الخدمة بأي نوع آخر، لذا لا يمكن قياس أي مسار إلى الخادم. اسمح لمستخدمك بإرسال طلبات البنق (net.ipv4.ping_group_range)، أو اختر بنق TCP أو UDP من الإعدادات.</translation>
    </message>
    <message>
        <source>The game&apos;s page was closed before its routes were measured.</source>
        <translation>أُغلقت صفحة اللعبة قبل قياس مساراتها.</translation>
    </message>
    <message>
        <source>Another game was opened before this one&apos;s routes were measured.</source>
        <translation>فُتحت لعبة أخرى قبل قياس مسارات هذه اللعبة.</translation>
    </message>
    <message>
        <source>The game&apos;s routing was switched on meanwhile.</source>
        <translation>شُغّل توجيه اللعبة في أثناء ذلك.</translation>
    </message>
    <message>
        <source>The game&apos;s routing was switched off meanwhile.</source>
        <translation>أُوقف توجيه اللعبة في أثناء ذلك.</translation>
    </message>
    <message>
        <source>The game&apos;s route choice was changed meanwhile.</source>
        <translation>تغيّر اختيار مسار اللعبة في أثناء ذلك.</translation>
    </message>
    <message>
        <source>No relay reaches the game&apos;s server right now.</source>
        <translation>لا يصل أي مُرحِّل إلى خادم اللعبة الآن.</translation>
    </message>
    <message>
        <source>The Apply was called off.</source>
        <translation>أُلغي التطبيق.</translation>
    </message>
    <message>
        <source>No game is open on this page.</source>
        <translation>لا توجد لعبة مفتوحة في هذه الصفحة.</translation>
    </message>
    <message>
        <source>The community server you chose is no longer offered for this game.</source>
        <translation>لم يعد خادم المجتمع الذي اخترته متاحًا لهذه اللعبة.</translation>
    </message>
    <message>
        <source>The region you chose is not offered for this game.</source>
        <translation>المنطقة التي اخترتها غير متاحة لهذه اللعبة.</translation>
    </message>
    <message>
        <source>Automatic routes by continent are not offered for this game.</source>
        <translation>المسارات التلقائية حسب القارة غير متاحة لهذه اللعبة.</translation>
    </message>
    <message>
        <source>Automatic routes over the whole world are not offered for this game.</source>
        <translation>المسارات التلقائية عبر العالم كله غير متاحة لهذه اللعبة.</translation>
    </message>
    <message>
        <source>The server you chose is not offered for this game: choose a server again.</source>
        <translation>الخادم الذي اخترته غير متاح لهذه اللعبة: اختر خادمًا مرة أخرى.</translation>
    </message>
    <message>
        <source>The routes could not be measured.</source>
        <translation>تعذّر قياس المسارات.</translation>
    </message>
    <message>
        <source>No measurement of the routes could start: the game&apos;s servers are not known yet.</source>
        <translation>تعذّر بدء أي قياس للمسارات: خوادم اللعبة غير معروفة بعد.</translation>
    </message>
    <message>
        <source>The game could not be switched on with this choice: no relay reaches its server now. The game keeps its previous choice.</source>
        <translation>تعذّر تشغيل اللعبة بهذا الاختيار: لا يصل أي خادم ترحيل إلى خادمها الآن. تحتفظ اللعبة باختيارها السابق.</translation>
    </message>
    <message>
        <source>The game could not be switched on with this choice. The game keeps its previous choice.</source>
        <translation>تعذّر تشغيل اللعبة بهذا الاختيار. تحتفظ اللعبة باختيارها السابق.</translation>
    </message>
    <message>
        <source>Velquor could not save its settings, so this game&apos;s stored route settings come back at its next start.</source>
        <translation>تعذّر على Velquor حفظ إعداداته، لذا تعود إعدادات المسار المحفوظة لهذه اللعبة عند بدء تشغيله التالي.</translation>
    </message>
    <message>
        <source>Velquor could not save its settings, so the game is not routed at its next start.</source>
        <translation>تعذّر على Velquor حفظ إعداداته، لذا لن تُوجَّه اللعبة عند بدء تشغيله التالي.</translation>
    </message>
    <message>
        <source>Velquor could not save its settings, so the game is routed again at its next start.</source>
        <translation>تعذّر على Velquor حفظ إعداداته، لذا تُوجَّه اللعبة مرة أخرى عند بدء تشغيله التالي.</translation>
    </message>
    <message>
        <source>No relay of the routes shown answered their pings.</source>
        <translation>لم يستجب أي مُرحِّل من المسارات المعروضة لاختبارات ping.</translation>
    </message>
</context>
<context>
    <name>GamePageNetworkInterfacesModel</name>
    <message>
        <source>All</source>
        <translation>الكل</translation>
    </message>
</context>
<context>
    <name>GameRequestController</name>
    <message>
        <source>Velquor sees the running games and apps only while it is switched on. Switch it on, then open this form again.</source>
        <translation>لا يرى Velquor الألعاب والتطبيقات قيد التشغيل إلا وهو يعمل. شغّله، ثم افتح هذا النموذج مرة أخرى.</translation>
    </message>
    <message>
        <source>The running games and apps could not be listed.</source>
        <translation>تعذّر سرد الألعاب والتطبيقات قيد التشغيل.</translation>
    </message>
</context>
<context>
    <name>GameTile</name>
    <message>
        <source>Disable %1</source>
        <translation>تعطيل %1</translation>
    </message>
    <message>
        <source>Configure</source>
        <translation>إعداد</translation>
    </message>
</context>
<context>
    <name>GamesLibrary</name>
    <message>
        <source>Library</source>
        <translation>المكتبة</translation>
    </message>
    <message>
        <source>Request game</source>
        <translation>طلب لعبة</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>بحث</translation>
    </message>
    <message>
        <source>No results</source>
        <translation>لا توجد نتائج</translation>
    </message>
    <message>
        <source>We could not find &quot;%1&quot;.</source>
        <translation>لم نعثر على «%1».</translation>
    </message>
    <message>
        <source>Did not find what you wanted? &lt;a href=&quot;#&quot;&gt; Request Game &lt;/a&gt;</source>
        <translation>لم تجد ما تريده؟ &lt;a href=&quot;#&quot;&gt; اطلب لعبة &lt;/a&gt;</translation>
    </message>
</context>
<context>
    <name>GamesPingController</name>
    <message>
        <source>A ping test is already running: wait for its end.</source>
        <translation>يجري اختبار Ping بالفعل: انتظر حتى ينتهي.</translation>
    </message>
    <message>
        <source>This game has no servers to ping.</source>
        <translation>لا توجد لهذه اللعبة خوادم لاختبار Ping.</translation>
    </message>
    <message>
        <source>None of this game&apos;s servers on the chosen continents can be pinged.</source>
        <translation>لا يمكن اختبار Ping لأي من خوادم هذه اللعبة في القارات المختارة.</translation>
    </message>
    <message>
        <source>None of this game&apos;s servers in the chosen regions can be pinged.</source>
        <translation>لا يمكن اختبار Ping لأي من خوادم هذه اللعبة في المناطق المختارة.</translation>
    </message>
    <message>
        <source>No network interface is up with an address to ping from.</source>
        <translation>لا توجد واجهة شبكة نشطة بعنوان يمكن اختبار Ping منه.</translation>
    </message>
</context>
<context>
    <name>GamesRepeaterComponent</name>
    <message>
        <source>Library</source>
        <translation>المكتبة</translation>
    </message>
    <message>
        <source>%1 results</source>
        <translation>النتائج: %1</translation>
    </message>
    <message>
        <source>%1 result</source>
        <translation>النتائج: %1</translation>
    </message>
    <message>
        <source>Search for a game</source>
        <translation>ابحث عن لعبة</translation>
    </message>
    <message>
        <source>No results</source>
        <translation>لا توجد نتائج</translation>
    </message>
    <message>
        <source>We could not find &quot;%1&quot;. The game may not be available for ping measurement right now.</source>
        <translation>لم نعثر على «%1». قد لا تكون اللعبة متاحة لقياس البنق حاليًا.</translation>
    </message>
    <message>
        <source>Ping measurement unavailable</source>
        <translation>قياس البنق غير متاح</translation>
    </message>
    <message>
        <source>It could be a server issue or a temporary error. Please try again later.</source>
        <translation>قد تكون مشكلة في الخادم أو خطأً مؤقتًا. يُرجى المحاولة لاحقًا.</translation>
    </message>
    <message>
        <source>All programs</source>
        <translation>جميع البرامج</translation>
    </message>
    <message>
        <source>Games</source>
        <translation>الألعاب</translation>
    </message>
    <message>
        <source>Browser</source>
        <translation>المتصفحات</translation>
    </message>
    <message>
        <source>Voice</source>
        <translation>الدردشة الصوتية</translation>
    </message>
    <message>
        <source>Launcher</source>
        <translation>المشغّلات</translation>
    </message>
    <message>
        <source>Streaming</source>
        <translation>البث</translation>
    </message>
    <message>
        <source>Emulator</source>
        <translation>المحاكيات</translation>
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
        <translation>يمكن أن يكون الاختصار حرفًا (A-Z) أو رقمًا (0-9) فقط، منفردًا أو مع Shift أو Ctrl أو Alt أو Win.</translation>
    </message>
    <message>
        <source>Restart required</source>
        <translation>يلزم إعادة التشغيل</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>إعادة التشغيل</translation>
    </message>
    <message>
        <source>After restarting, the NDIS driver will be activated.</source>
        <translation>بعد إعادة التشغيل، سيتم تفعيل برنامج تشغيل NDIS.</translation>
    </message>
    <message>
        <source>Settings reset!</source>
        <translation>تمت إعادة ضبط الإعدادات!</translation>
    </message>
    <message>
        <source>All settings have been reset to default.</source>
        <translation>تمت إعادة جميع الإعدادات إلى الوضع الافتراضي.</translation>
    </message>
    <message>
        <source>General Settings</source>
        <translation>الإعدادات العامة</translation>
    </message>
    <message>
        <source>Restarting Proxy</source>
        <translation>جارٍ إعادة تشغيل البروكسي</translation>
    </message>
    <message>
        <source>Reset to default</source>
        <translation>استعادة الافتراضي</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>التفضيلات</translation>
    </message>
    <message>
        <source>Language changed</source>
        <translation>تم تغيير اللغة</translation>
    </message>
    <message>
        <source>Max. (1440 x 810)</source>
        <translation>الأقصى (1440 x 810)</translation>
    </message>
    <message>
        <source>Min. (1080 x 608)</source>
        <translation>الأدنى (1080 x 608)</translation>
    </message>
    <message>
        <source>Window Size changed</source>
        <translation>تم تغيير حجم النافذة</translation>
    </message>
    <message>
        <source>Application behavior</source>
        <translation>سلوك التطبيق</translation>
    </message>
    <message>
        <source>Launch on Windows startup</source>
        <translation>التشغيل مع بدء Windows</translation>
    </message>
    <message>
        <source>Velquor starts automatically when you boot up
your PC.</source>
        <translation>يبدأ Velquor تلقائيًا عند تشغيل
حاسوبك.</translation>
    </message>
    <message>
        <source>Minimize to tray on close</source>
        <translation>التصغير إلى علبة النظام عند الإغلاق</translation>
    </message>
    <message>
        <source>Closing the window keeps Velquor running
in the background.</source>
        <translation>يؤدي إغلاق النافذة إلى إبقاء Velquor قيد التشغيل
في الخلفية.</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>منخفض</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>متوسط</translation>
    </message>
    <message>
        <source>High</source>
        <translation>مرتفع</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>تلقائي</translation>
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
        <translation>خيارات التحسين</translation>
    </message>
    <message>
        <source>Real-time optimization</source>
        <translation>التحسين الفوري</translation>
    </message>
    <message>
        <source>Monitors your network in real time and automatically
switches routes when a better path is detected.</source>
        <translation>يراقب شبكتك في الوقت الفعلي ويبدّل المسارات تلقائيًا
عند اكتشاف مسار أفضل.</translation>
    </message>
    <message>
        <source>Smart optimization</source>
        <translation>التحسين الذكي</translation>
    </message>
    <message>
        <source>Ignores routes with low performance potential, focusing
only on those that can truly improve your connection.
This makes optimization faster and more efficient.</source>
        <translation>يتجاهل المسارات ضعيفة الإمكانات، ويركّز
فقط على المسارات القادرة فعلًا على تحسين اتصالك.
هذا يجعل التحسين أسرع وأكثر كفاءة.</translation>
    </message>
    <message>
        <source>Use dual routes</source>
        <translation>استخدام المسارات المزدوجة</translation>
    </message>
    <message>
        <source>Your connection gains an extra bridge along the way,
allowing you to reach your destination faster and reduce
ping, but this additional hop may increase the chance
of packet loss.</source>
        <translation>يحصل اتصالك على جسر إضافي في الطريق،
مما يتيح لك الوصول إلى وجهتك أسرع وخفض
البنق، لكن هذه القفزة الإضافية قد تزيد احتمال
فقدان الحزم.</translation>
    </message>
    <message>
        <source>Use dual routes enabled!</source>
        <translation>تم تفعيل المسارات المزدوجة!</translation>
    </message>
    <message>
        <source>Configuration successfully enabled.</source>
        <translation>تم تفعيل الإعداد بنجاح.</translation>
    </message>
    <message>
        <source>Use dual routes disabled!</source>
        <translation>تم تعطيل المسارات المزدوجة!</translation>
    </message>
    <message>
        <source>Configuration successfully disabled.</source>
        <translation>تم تعطيل الإعداد بنجاح.</translation>
    </message>
    <message>
        <source>Optimization accuracy level</source>
        <translation>مستوى دقة التحسين</translation>
    </message>
    <message>
        <source>Higher precision optimization checks more paths
to lock in the best route but can take a bit longer.</source>
        <translation>يفحص التحسين عالي الدقة مسارات أكثر
لاختيار أفضل مسار، لكنه قد يستغرق وقتًا أطول قليلًا.</translation>
    </message>
    <message>
        <source>Optimization accuracy level set as %1</source>
        <translation>تم ضبط مستوى دقة التحسين على %1</translation>
    </message>
    <message>
        <source>Configuration successfully changed.</source>
        <translation>تم تغيير الإعداد بنجاح.</translation>
    </message>
    <message>
        <source>Route analysis protocol</source>
        <translation>بروتوكول تحليل المسارات</translation>
    </message>
    <message>
        <source>Network protocol</source>
        <translation>بروتوكول الشبكة</translation>
    </message>
    <message>
        <source>IP version for route analysis</source>
        <translation>إصدار IP لتحليل المسارات</translation>
    </message>
    <message>
        <source>IP version</source>
        <translation>إصدار IP</translation>
    </message>
    <message>
        <source>Notifications</source>
        <translation>الإشعارات</translation>
    </message>
    <message>
        <source>Receive an alert when a connection starts</source>
        <translation>تلقي تنبيه عند بدء اتصال</translation>
    </message>
    <message>
        <source>Get notified when an Velquor connection starts.</source>
        <translation>احصل على إشعار عند بدء اتصال Velquor.</translation>
    </message>
    <message>
        <source>Receive server unavailable alerts</source>
        <translation>تلقي تنبيهات عدم توفر الخادم</translation>
    </message>
    <message>
        <source>Get notified if your server goes down.</source>
        <translation>احصل على إشعار إذا توقف خادمك.</translation>
    </message>
    <message>
        <source>Advanced options</source>
        <translation>خيارات متقدمة</translation>
    </message>
    <message>
        <source>Hardware data monitoring</source>
        <translation>مراقبة بيانات العتاد</translation>
    </message>
    <message>
        <source>Show the PC performance on the home page
(CPU, GPU, RAM).</source>
        <translation>عرض أداء الحاسوب في الصفحة الرئيسية
(CPU وGPU وRAM).</translation>
    </message>
    <message>
        <source>Shortcut to restart all connections</source>
        <translation>اختصار لإعادة تشغيل جميع الاتصالات</translation>
    </message>
    <message>
        <source>When you press the shortcut, the connection
will quickly restart.</source>
        <translation>عند الضغط على الاختصار، ستتم إعادة تشغيل
الاتصال بسرعة.</translation>
    </message>
    <message>
        <source>Select a key</source>
        <translation>اختر مفتاحًا</translation>
    </message>
    <message>
        <source>Redirection method</source>
        <translation>طريقة إعادة التوجيه</translation>
    </message>
    <message>
        <source>Defines how Velquor redirects and optimizes your
network data.

Automatic: Velquor chooses the most suitable method.

WFP: Current method compatible with all features.

NDIS: Legacy method compatible with systems that do not
support WFP. However, it does not support Multi internet
and Traffic Priority features.</source>
        <translation>يحدد طريقة إعادة توجيه Velquor لبيانات شبكتك
وتحسينها.

تلقائي: يختار Velquor الطريقة الأنسب.

WFP: الطريقة الحالية المتوافقة مع جميع الميزات.

NDIS: طريقة قديمة متوافقة مع الأنظمة التي لا
تدعم WFP، لكنها لا تدعم الإنترنت المتعدد
وميزة أولوية حركة المرور.</translation>
    </message>
    <message>
        <source>NDIS (legacy)</source>
        <translation>وضع NDIS (قديم)</translation>
    </message>
    <message>
        <source>WFP</source>
        <translation>WFP</translation>
    </message>
    <message>
        <source>Windows network settings</source>
        <translation>إعدادات شبكة Windows</translation>
    </message>
    <message>
        <source>Resets your system&apos;s network settings
to default.</source>
        <translation>يعيد ضبط إعدادات الشبكة في نظامك
إلى الوضع الافتراضي.</translation>
    </message>
    <message>
        <source>Reset network settings</source>
        <translation>إعادة ضبط الشبكة</translation>
    </message>
    <message>
        <source>Reset all settings to default</source>
        <translation>إعادة كل الإعدادات إلى الافتراضي</translation>
    </message>
    <message>
        <source>Are you sure you want to reset all settings to default?</source>
        <translation>هل أنت متأكد من إعادة جميع الإعدادات إلى الوضع الافتراضي؟</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>Yes, reset</source>
        <translation>نعم، أعد الضبط</translation>
    </message>
    <message>
        <source>Apply shortcut to restart all connections</source>
        <translation>تطبيق اختصار إعادة تشغيل جميع الاتصالات</translation>
    </message>
    <message>
        <source>Are you sure you want to create a shortcut to quickly restart all Velquor connections?</source>
        <translation>هل أنت متأكد من إنشاء اختصار لإعادة تشغيل جميع اتصالات Velquor بسرعة؟</translation>
    </message>
    <message>
        <source>Yes, apply</source>
        <translation>نعم، طبّق</translation>
    </message>
    <message>
        <source>Shortcut applied!</source>
        <translation>تم تطبيق الاختصار!</translation>
    </message>
    <message>
        <source>A shortcut has been created to restart all Velquor connections.</source>
        <translation>تم إنشاء اختصار لإعادة تشغيل جميع اتصالات Velquor.</translation>
    </message>
    <message>
        <source>Reset Windows network settings</source>
        <translation>إعادة ضبط إعدادات شبكة Windows</translation>
    </message>
    <message>
        <source>Your internet connection will be temporarily restarted to apply these changes. </source>
        <translation>ستتم إعادة تشغيل اتصالك بالإنترنت مؤقتًا لتطبيق هذه التغييرات. </translation>
    </message>
    <message>
        <source>Do you want to continue?</source>
        <translation>هل تريد المتابعة؟</translation>
    </message>
    <message>
        <source>Reset in progress...</source>
        <translation>جارٍ إعادة الضبط...</translation>
    </message>
    <message>
        <source>We&apos;ll notify you once the reset of your Windows network settings is completed.</source>
        <translation>سنُعلمك فور اكتمال إعادة ضبط إعدادات شبكة Windows.</translation>
    </message>
    <message>
        <source>The NDIS is currently not installed</source>
        <translation>برنامج تشغيل NDIS غير مثبّت حاليًا</translation>
    </message>
    <message>
        <source>The NDIS is a legacy driver and doesn’t support some features.
We recommend the use of WFP, our modern driver.
Only install the NDIS if you’re having issues with WFP.</source>
        <translation>يُعدّ NDIS برنامج تشغيل قديمًا ولا يدعم بعض الميزات.
نوصي باستخدام WFP، برنامج التشغيل الحديث لدينا.
ثبّت NDIS فقط إذا كنت تواجه مشكلات مع WFP.</translation>
    </message>
    <message>
        <source>Do you want to continue with the NDIS installation?</source>
        <translation>هل تريد متابعة تثبيت NDIS؟</translation>
    </message>
    <message>
        <source>Installing NDIS</source>
        <translation>جارٍ تثبيت NDIS</translation>
    </message>
    <message>
        <source>Install NDIS</source>
        <translation>تثبيت NDIS</translation>
    </message>
    <message>
        <source>Something went wrong!</source>
        <translation>حدث خطأ ما!</translation>
    </message>
    <message>
        <source>Unable to install the NDIS driver. Please try again or contact support.</source>
        <translation>تعذّر تثبيت برنامج تشغيل NDIS. حاول مرة أخرى أو تواصل مع الدعم.</translation>
    </message>
    <message>
        <source>Restart your PC to apply the changes</source>
        <translation>أعد تشغيل الحاسوب لتطبيق التغييرات</translation>
    </message>
    <message>
        <source>After restarting, the reset of your Windows network settings will be fully applied.</source>
        <translation>بعد إعادة التشغيل، ستُطبَّق إعادة ضبط إعدادات شبكة Windows بالكامل.</translation>
    </message>
    <message>
        <source>Unable to reset Windows network settings. Please try again or contact support.</source>
        <translation>تعذّرت إعادة ضبط إعدادات شبكة Windows. حاول مرة أخرى أو تواصل مع الدعم.</translation>
    </message>
    <message>
        <source>Installation successful!</source>
        <translation>تم التثبيت بنجاح!</translation>
    </message>
    <message>
        <source>You need to restart your PC to use the NDIS driver.</source>
        <translation>تحتاج إلى إعادة تشغيل الحاسوب لاستخدام برنامج تشغيل NDIS.</translation>
    </message>
    <message>
        <source>We&apos;ll notify you once your network settings reset is completed.</source>
        <translation>سنُعلمك فور اكتمال إعادة ضبط إعدادات الشبكة.</translation>
    </message>
    <message>
        <source>Launch when you log in</source>
        <translation>التشغيل عند تسجيل الدخول</translation>
    </message>
    <message>
        <source>Velquor starts automatically when you log in
to your desktop.</source>
        <translation>يبدأ Velquor تلقائيًا عند تسجيل الدخول
إلى سطح المكتب.</translation>
    </message>
    <message>
        <source>Defines how Velquor redirects and optimizes your
network data.

Automatic: Velquor chooses the most suitable method.

Process routing: Current method compatible with all features.

Packet capture: Legacy method for systems where process
routing is not available. However, it does not support Multi internet
and Traffic Priority features.</source>
        <translation>يحدد طريقة إعادة توجيه Velquor لبيانات شبكتك
وتحسينها.

تلقائي: يختار Velquor الطريقة الأنسب.

توجيه العمليات: الطريقة الحالية المتوافقة مع جميع الميزات.

التقاط الحزم: طريقة قديمة للأنظمة التي لا يتوفر فيها
توجيه العمليات، لكنها لا تدعم الإنترنت المتعدد
وميزة أولوية حركة المرور.</translation>
    </message>
    <message>
        <source>Packet capture (legacy)</source>
        <translation>التقاط الحزم (قديم)</translation>
    </message>
    <message>
        <source>Process routing</source>
        <translation>توجيه العمليات</translation>
    </message>
    <message>
        <source>Network settings</source>
        <translation>إعدادات الشبكة</translation>
    </message>
    <message>
        <source>Clears the DNS cache and restarts your
network connections.</source>
        <translation>يمسح ذاكرة DNS المؤقتة ويعيد تشغيل
اتصالات الشبكة.</translation>
    </message>
    <message>
        <source>Network settings reset</source>
        <translation>تمت إعادة ضبط إعدادات الشبكة</translation>
    </message>
    <message>
        <source>Packet capture is not available here</source>
        <translation>التقاط الحزم غير متاح هنا</translation>
    </message>
    <message>
        <source>Packet capture works below the network stack, through TAP devices and raw packet sockets. Opening them takes the CAP_NET_ADMIN and CAP_NET_RAW capabilities, which Velquor, running as your user, does not have.</source>
        <translation>يعمل التقاط الحزم تحت مكدّس الشبكة، عبر أجهزة TAP ومقابس الحزم الخام. ويتطلب فتحها القدرتين CAP_NET_ADMIN وCAP_NET_RAW، وهما غير متوفرتين لـ Velquor الذي يعمل باسم مستخدمك.</translation>
    </message>
    <message>
        <source>Got it</source>
        <translation>حسنًا</translation>
    </message>
    <message>
        <source>To use it, make the TAP device first (ip tuntap add dev TAP mode tap), then start Velquor with --packet-divert TAP:WIRE as a user who has both capabilities; WIRE is an interface without addresses, such as one end of a veth pair. Process routing works without them.</source>
        <translation>لاستخدامه، أنشئ جهاز TAP أولًا (ip tuntap add dev TAP mode tap)، ثم شغّل Velquor مع --packet-divert TAP:WIRE باسم مستخدم يملك الإمكانيتين؛ WIRE واجهة بلا عناوين، مثل أحد طرفي زوج veth. يعمل توجيه العمليات من دونهما.</translation>
    </message>
    <message>
        <source>The network settings were not reset</source>
        <translation>لم تتم إعادة تعيين إعدادات الشبكة</translation>
    </message>
    <message>
        <source>Not every setting was reset</source>
        <translation>لم تتم إعادة ضبط كل الإعدادات</translation>
    </message>
    <message>
        <source>These settings keep their values: %1.</source>
        <translation>احتفظت هذه الإعدادات بقيمها: %1.</translation>
    </message>
    <message>
        <source>In this Wayland session the shortcut works only while an X11 window, such as most games, has the keyboard. While a native Wayland window has it, the shortcut does nothing.</source>
        <translation>في جلسة Wayland هذه يعمل الاختصار فقط عندما تكون لوحة المفاتيح لدى نافذة X11، مثل نوافذ معظم الألعاب. وعندما تكون لدى نافذة Wayland أصلية، لا يفعل الاختصار شيئًا.</translation>
    </message>
    <message>
        <source>No X server runs in this session to catch the shortcut: it does not work here.</source>
        <translation>لا يعمل في هذه الجلسة خادم X يلتقط الاختصار: لذا لا يعمل هنا.</translation>
    </message>
    <message>
        <source>Shortcut not available</source>
        <translation>الاختصار غير متاح</translation>
    </message>
    <message>
        <source>No X server runs in this session to catch the shortcut.</source>
        <translation>لا يعمل في هذه الجلسة خادم X يلتقط الاختصار.</translation>
    </message>
    <message>
        <source>It works in X11 windows, such as most games, not in Wayland windows.</source>
        <translation>يعمل في نوافذ X11 مثل معظم الألعاب، ولا يعمل في نوافذ Wayland.</translation>
    </message>
    <message>
        <source>This setting cannot apply here: this desktop shows no system tray (no tray or status notifier host runs), so closing the window quits Velquor, after asking while games are routed.</source>
        <translation>لا يمكن تطبيق هذا الإعداد هنا: لا يعرض سطح المكتب هذا علبة نظام (لا يعمل أي مضيف للعلبة أو لإشعارات الحالة)، لذا فإن إغلاق النافذة ينهي Velquor، بعد السؤال أثناء توجيه الألعاب.</translation>
    </message>
    <message>
        <source>Window size not saved</source>
        <translation>لم يتم حفظ حجم النافذة</translation>
    </message>
    <message>
        <source>Velquor&apos;s settings could not be written: the next start keeps the size stored before.</source>
        <translation>تعذّرت كتابة إعدادات Velquor: سيحتفظ التشغيل التالي بالحجم المحفوظ سابقًا.</translation>
    </message>
    <message>
        <source>Optimization accuracy level not changed</source>
        <translation>لم يتم تغيير مستوى دقة التحسين</translation>
    </message>
    <message>
        <source>Velquor&apos;s settings could not be written: the level stays as it was.</source>
        <translation>تعذّرت كتابة إعدادات Velquor: يبقى المستوى كما كان.</translation>
    </message>
    <message>
        <source>Shortcut not applied</source>
        <translation>لم يتم تطبيق الاختصار</translation>
    </message>
    <message>
        <source>The shortcut could not be set: %1.</source>
        <translation>تعذّر تعيين الاختصار: %1.</translation>
    </message>
    <message>
        <source>The network settings were partly reset</source>
        <translation>تمت إعادة تعيين إعدادات الشبكة جزئيًا</translation>
    </message>
    <message>
        <source>Velquor could not save its settings</source>
        <translation>تعذّر على Velquor حفظ إعداداته</translation>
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
        <translation>تجريبي - برنامج تشغيل WFP غير متاح</translation>
    </message>
    <message>
        <source>Legacy - NDIS driver is not available</source>
        <translation>قديم - برنامج تشغيل NDIS غير متاح</translation>
    </message>
    <message>
        <source>Cannot change packet redirection method</source>
        <translation>تعذّر تغيير طريقة إعادة توجيه الحزم</translation>
    </message>
    <message>
        <source>Restart needed</source>
        <translation>يلزم إعادة التشغيل</translation>
    </message>
    <message>
        <source>Please restart the system to use the NDIS driver</source>
        <translation>يُرجى إعادة تشغيل النظام لاستخدام برنامج تشغيل NDIS</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>إعادة التشغيل</translation>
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
        <translation>الاستخدام</translation>
    </message>
</context>
<context>
    <name>HealthMonitoringPanel</name>
    <message>
        <source>Latency</source>
        <translation>زمن الاستجابة</translation>
    </message>
    <message>
        <source>%1 ms</source>
        <translation>%1 ms</translation>
    </message>
    <message>
        <source>Packet loss</source>
        <translation>فقدان الحزم</translation>
    </message>
    <message>
        <source>Jitter</source>
        <translation>التذبذب</translation>
    </message>
    <message>
        <source>Spikes</source>
        <translation>الارتفاعات المفاجئة</translation>
    </message>
    <message>
        <source>Connection health</source>
        <translation>صحة الاتصال</translation>
    </message>
    <message>
        <source>Connection health status</source>
        <translation>حالة صحة الاتصال</translation>
    </message>
    <message>
        <source>1. Stable – metrics are steady and within expected ranges.
2. Unstable – occasional spikes/variations; may affect gameplay.
3. Critical – very high latency/packet loss or frequent drops; severe impact.
4. Unknown – not enough data or internet service is down.
</source>
        <translation>1. مستقر – المقاييس ثابتة وضمن النطاقات المتوقعة.
2. غير مستقر – ارتفاعات أو تفاوتات متقطعة؛ قد تؤثر على اللعب.
3. حرج – زمن استجابة أو فقدان حزم مرتفع جدًا أو انقطاعات متكررة؛ تأثير شديد.
4. غير معروف – لا توجد بيانات كافية أو خدمة الإنترنت متوقفة.
</translation>
    </message>
</context>
<context>
    <name>Help</name>
    <message>
        <source>Help Center</source>
        <translation>مركز المساعدة</translation>
    </message>
    <message>
        <source>Need help? Get support through the channels below.</source>
        <translation>تحتاج إلى مساعدة؟ احصل على الدعم عبر القنوات أدناه.</translation>
    </message>
    <message>
        <source>FAQ</source>
        <translation>الأسئلة الشائعة</translation>
    </message>
    <message>
        <source>Common questions</source>
        <translation>الأسئلة المتكررة</translation>
    </message>
    <message>
        <source>Chat</source>
        <translation>الدردشة</translation>
    </message>
    <message>
        <source>Talk to support</source>
        <translation>تحدّث مع الدعم</translation>
    </message>
    <message>
        <source>Discord</source>
        <translation>Discord</translation>
    </message>
    <message>
        <source>Join the community</source>
        <translation>انضم إلى المجتمع</translation>
    </message>
    <message>
        <source>Disconnected?</source>
        <translation>انقطع الاتصال؟</translation>
    </message>
    <message>
        <source>Scan with another device to get help.</source>
        <translation>امسح الرمز بجهاز آخر للحصول على المساعدة.</translation>
    </message>
</context>
<context>
    <name>HelpCenter</name>
    <message>
        <source>FAQ</source>
        <translation>الأسئلة الشائعة</translation>
    </message>
    <message>
        <source>Find answers to common questions and learn how to get the most out of Velquor.</source>
        <translation>اعثر على إجابات للأسئلة الشائعة وتعرّف على كيفية الاستفادة القصوى من Velquor.</translation>
    </message>
    <message>
        <source>Chat</source>
        <translation>الدردشة</translation>
    </message>
    <message>
        <source>Get the assistance you need from our dedicated support team.</source>
        <translation>احصل على المساعدة التي تحتاجها من فريق الدعم المتخصص لدينا.</translation>
    </message>
    <message>
        <source>Discord</source>
        <translation>Discord</translation>
    </message>
    <message>
        <source>Join our Discord server for real-time support and assistance from our gaming community.</source>
        <translation>انضم إلى خادم Discord الخاص بنا للحصول على دعم فوري ومساعدة من مجتمع اللاعبين.</translation>
    </message>
    <message>
        <source>Help Center</source>
        <translation>مركز المساعدة</translation>
    </message>
    <message>
        <source>Go to</source>
        <translation>انتقال</translation>
    </message>
</context>
<context>
    <name>HelperFlowControls</name>
    <message>
        <source>Velquor&apos;s helper is not running: the traffic classes are set again once it runs.</source>
        <translation>العملية المساعدة لـ Velquor لا تعمل: ستُضبط فئات حركة المرور من جديد بمجرد أن تعمل.</translation>
    </message>
    <message>
        <source>The helper could not set up traffic shaping: %1</source>
        <translation>تعذّر على العملية المساعدة إعداد تشكيل حركة المرور: %1</translation>
    </message>
    <message>
        <source>The helper could not put a flow into its traffic class: %1</source>
        <translation>تعذّر على العملية المساعدة وضع تدفق في فئة حركة المرور الخاصة به: %1</translation>
    </message>
    <message>
        <source>The helper could not set a traffic class: %1</source>
        <translation>تعذّر على العملية المساعدة ضبط فئة حركة مرور: %1</translation>
    </message>
</context>
<context>
    <name>HelperIpWatch</name>
    <message>
        <source>Velquor&apos;s helper (velquor-helper) has ended: they are watched again once a helper runs</source>
        <translation>انتهى مساعد Velquor (velquor-helper): ستُراقَب من جديد بمجرد تشغيل مساعد</translation>
    </message>
    <message>
        <source>the packets the helper relays cannot be read here</source>
        <translation>لا يمكن قراءة الحزم التي يمررها المساعد هنا</translation>
    </message>
    <message>
        <source>only a program with CAP_NET_RAW may read the packets of its connections here, and Velquor&apos;s helper (velquor-helper), which reads those of your own programs for it, is not installed</source>
        <translation>لا يقرأ حزم اتصالاته هنا إلا برنامج لديه CAP_NET_RAW، ومساعد Velquor (velquor-helper)، الذي يقرأ نيابةً عنه حزم برامجك أنت، غير مثبّت</translation>
    </message>
    <message>
        <source>only a program with CAP_NET_RAW may read the packets of its connections here, and Velquor&apos;s helper (velquor-helper), which reads those of your own programs for it, cannot be reached: %1</source>
        <translation>لا يقرأ حزم اتصالاته هنا إلا برنامج لديه CAP_NET_RAW، ولا يمكن الوصول إلى مساعد Velquor (velquor-helper)، الذي يقرأ نيابةً عنه حزم برامجك أنت: %1</translation>
    </message>
    <message>
        <source>the helper that runs (velquor-helper) is of an older version that cannot watch them: restart it, or install Velquor&apos;s helper again</source>
        <translation>المساعد قيد التشغيل (velquor-helper) من إصدار أقدم لا يمكنه مراقبتها: أعد تشغيله، أو ثبّت مساعد Velquor من جديد</translation>
    </message>
    <message>
        <source>its answer carried no relay</source>
        <translation>لم يحمل رده أي قناة تمرير</translation>
    </message>
    <message>
        <source>Velquor&apos;s helper (velquor-helper) could not watch them: %1</source>
        <translation>تعذّر على مساعد Velquor (velquor-helper) مراقبتها: %1</translation>
    </message>
</context>
<context>
    <name>HelperLink</name>
    <message>
        <source>the helper&apos;s socket path %1 is too long</source>
        <translation>مسار مقبس العملية المساعدة %1 طويل جدًا</translation>
    </message>
    <message>
        <source>what listens at %1 is not the helper</source>
        <translation>ما يستمع على %1 ليس العملية المساعدة</translation>
    </message>
    <message>
        <source>enable the helper as a service (%1)</source>
        <translation>فعّل العملية المساعدة كخدمة (%1)</translation>
    </message>
    <message>
        <source>start the helper for your user as root, in a terminal of its own (%1)</source>
        <translation>شغّل العملية المساعدة لمستخدمك بصلاحيات root في طرفية خاصة بها (%1)</translation>
    </message>
    <message>
        <source>Routing games on Linux needs velquor-helper, which is not installed next to the program: reinstall Velquor.</source>
        <translation>يتطلب توجيه الألعاب على Linux وجود velquor-helper، وهو غير مثبّت بجانب البرنامج: أعد تثبيت Velquor.</translation>
    </message>
    <message>
        <source>Starting the helper needs polkit&apos;s pkexec (Debian package &quot;pkexec&quot;), or %1.</source>
        <translation>يتطلب تشغيل العملية المساعدة الأداة pkexec من polkit (حزمة Debian &quot;pkexec&quot;)، أو %1.</translation>
    </message>
    <message>
        <source>The runtime folder %1 is too long a path for the helper&apos;s socket: start Velquor with a shorter XDG_RUNTIME_DIR.</source>
        <translation>مجلد التشغيل %1 مسار أطول من اللازم لمقبس العملية المساعدة: شغّل Velquor بقيمة XDG_RUNTIME_DIR أقصر.</translation>
    </message>
    <message>
        <source>pkexec could not be started: %1</source>
        <translation>تعذّر تشغيل pkexec: %1</translation>
    </message>
    <message>
        <source>Starting the helper needs polkit&apos;s daemon, which is not installed: install the Debian package &quot;polkitd&quot;, or %1.</source>
        <translation>يتطلب تشغيل العملية المساعدة خادم polkit، وهو غير مثبّت: ثبّت حزمة Debian &quot;polkitd&quot;، أو %1.</translation>
    </message>
    <message>
        <source>The helper ended at once: %1.</source>
        <translation>انتهت العملية المساعدة فورًا: %1.</translation>
    </message>
    <message>
        <source>The authorisation for the helper was refused (the password question was dismissed).</source>
        <translation>رُفض التفويض للعملية المساعدة (أُلغي طلب كلمة المرور).</translation>
    </message>
    <message>
        <source>Starting the helper needs polkit&apos;s daemon (polkitd), which is not running: start it (systemctl start polkit), or %1.</source>
        <translation>يتطلب تشغيل العملية المساعدة خادم polkit (polkitd)، وهو لا يعمل: شغّله (systemctl start polkit)، أو %1.</translation>
    </message>
    <message>
        <source>Starting the helper needs polkit&apos;s daemon (polkitd), which is not running: start it with the system&apos;s message bus (dbus), or %1.</source>
        <translation>يتطلب تشغيل العملية المساعدة خادم polkit (polkitd)، وهو لا يعمل: شغّله مع ناقل رسائل النظام (dbus)، أو %1.</translation>
    </message>
    <message>
        <source>No polkit authentication agent could ask for the administrator&apos;s password: start your desktop&apos;s agent, start Velquor from a terminal (polkit asks there), or %1.</source>
        <translation>لم يتمكن أي وكيل مصادقة من polkit من طلب كلمة مرور المسؤول: شغّل وكيل سطح المكتب، أو شغّل Velquor من طرفية (يسأل polkit هناك)، أو %1.</translation>
    </message>
    <message>
        <source>polkit did not authorise this user to start the helper (wrong password, or no administrator&apos;s rights): ask an administrator to %1.</source>
        <translation>لم يفوّض polkit هذا المستخدم بتشغيل العملية المساعدة (كلمة مرور خاطئة، أو لا توجد صلاحيات مسؤول): اطلب من المسؤول أن: %1.</translation>
    </message>
    <message>
        <source>The helper ended at once (status %1): see the system log or the output of the terminal that started Velquor.</source>
        <translation>انتهت العملية المساعدة فورًا (الحالة %1): راجع سجل النظام أو مخرجات الطرفية التي شغّلت Velquor.</translation>
    </message>
    <message>
        <source>in your desktop&apos;s password window</source>
        <translation>في نافذة كلمة المرور الخاصة بسطح المكتب</translation>
    </message>
    <message>
        <source>in your desktop&apos;s password window or, where none opens, in the terminal that started Velquor (%1)</source>
        <translation>في نافذة كلمة المرور الخاصة بسطح المكتب، أو في الطرفية التي شغّلت Velquor إن لم تُفتح نافذة (%1)</translation>
    </message>
    <message>
        <source>The helper&apos;s start was given up: the program ends.</source>
        <translation>تم التخلي عن تشغيل العملية المساعدة: البرنامج ينتهي.</translation>
    </message>
    <message>
        <source>The system asks for an administrator&apos;s password to start Velquor&apos;s helper (velquor-helper), %1.</source>
        <translation>يطلب النظام كلمة مرور المسؤول لتشغيل العملية المساعدة لـ Velquor (velquor-helper)، %1.</translation>
    </message>
    <message>
        <source>The helper did not start in time: the system still waits for the administrator&apos;s password, %1. Answer it, then turn Velquor on again.</source>
        <translation>لم تبدأ العملية المساعدة في الوقت المحدد: لا يزال النظام ينتظر كلمة مرور المسؤول، %1. أجب عن الطلب، ثم شغّل Velquor مجددًا.</translation>
    </message>
    <message>
        <source>The helper did not start in time.</source>
        <translation>لم تبدأ العملية المساعدة في الوقت المحدد.</translation>
    </message>
    <message>
        <source>The helper is not running at %1 (%2).</source>
        <translation>العملية المساعدة لا تعمل على %1 (%2).</translation>
    </message>
    <message>
        <source>The helper running here serves another user.</source>
        <translation>العملية المساعدة التي تعمل هنا تخدم مستخدمًا آخر.</translation>
    </message>
    <message>
        <source>Another Velquor of this user is already using the helper.</source>
        <translation>يستخدم Velquor آخر لهذا المستخدم العملية المساعدة بالفعل.</translation>
    </message>
    <message>
        <source>The helper did not answer: %1</source>
        <translation>لم تستجب العملية المساعدة: %1</translation>
    </message>
    <message>
        <source>This system has no usable cgroup v2 tree (mounted under /sys/fs/cgroup), which routing games needs.</source>
        <translation>لا يحتوي هذا النظام على شجرة cgroup v2 قابلة للاستخدام (مركّبة تحت /sys/fs/cgroup)، وهي لازمة لتوجيه الألعاب.</translation>
    </message>
    <message>
        <source>The kernel&apos;s nftables could not be used (Debian package &quot;libnftables1&quot; and a kernel with nf_tables).</source>
        <translation>تعذّر استخدام nftables الخاص بالنواة (حزمة Debian &quot;libnftables1&quot; ونواة تدعم nf_tables).</translation>
    </message>
    <message>
        <source>The kernel lacks TPROXY support for nftables (nft_tproxy), which routing games needs.</source>
        <translation>تفتقر النواة إلى دعم TPROXY في nftables (nft_tproxy)، وهو لازم لتوجيه الألعاب.</translation>
    </message>
    <message>
        <source>The policy route for diverted traffic could not be added.</source>
        <translation>تعذّرت إضافة مسار السياسة لحركة المرور المحوّلة.</translation>
    </message>
    <message>
        <source>The kernel refused transparent sockets (IP_TRANSPARENT).</source>
        <translation>رفضت النواة المقابس الشفافة (IP_TRANSPARENT).</translation>
    </message>
    <message>
        <source>The kernel&apos;s traffic control (HTB) could not be set up.</source>
        <translation>تعذّر إعداد التحكم في حركة المرور في النواة (HTB).</translation>
    </message>
    <message>
        <source>The kernel lacks IFB devices (module ifb), which limiting downloads needs.</source>
        <translation>تفتقر النواة إلى أجهزة IFB (الوحدة ifb)، وهي لازمة لتقييد التنزيلات.</translation>
    </message>
    <message>
        <source>No uplink interface (default route) was found to shape.</source>
        <translation>لم يُعثر على واجهة اتصال صاعدة (المسار الافتراضي) لتنظيمها.</translation>
    </message>
    <message>
        <source>The kernel runs no socket programs for the helper: a game&apos;s sockets are steered once the game is found.</source>
        <translation>لا تشغّل النواة برامج المقابس للعملية المساعدة: تُوجَّه مقابس اللعبة بمجرد العثور عليها.</translation>
    </message>
    <message>
        <source>The kernel lacks process_madvise, which trimming other processes needs.</source>
        <translation>تفتقر النواة إلى process_madvise، وهو لازم لتقليص ذاكرة العمليات الأخرى.</translation>
    </message>
    <message>
        <source>A facility of the system is missing.</source>
        <translation>إحدى إمكانات النظام مفقودة.</translation>
    </message>
    <message>
        <source>The helper refused the request.</source>
        <translation>رفضت العملية المساعدة الطلب.</translation>
    </message>
    <message>
        <source>The helper is busy with another request of the same kind.</source>
        <translation>العملية المساعدة مشغولة بطلب آخر من النوع نفسه.</translation>
    </message>
    <message>
        <source>The helper was asked out of order.</source>
        <translation>طُلب من العملية المساعدة بترتيب خاطئ.</translation>
    </message>
    <message>
        <source>The helper did not make what the request names.</source>
        <translation>لم تُنشئ العملية المساعدة ما يذكره الطلب.</translation>
    </message>
    <message>
        <source>The kernel refused: %1</source>
        <translation>رفضت النواة: %1</translation>
    </message>
    <message>
        <source>The helper does not understand this program&apos;s request: reinstall Velquor.</source>
        <translation>لا تفهم العملية المساعدة طلب هذا البرنامج: أعد تثبيت Velquor.</translation>
    </message>
    <message>
        <source>The helper answered with an unknown status.</source>
        <translation>أجابت العملية المساعدة بحالة غير معروفة.</translation>
    </message>
    <message>
        <source>The helper did not answer in time: it may hang.</source>
        <translation>لم يُجب المساعد في الوقت المحدد: ربما توقف عن الاستجابة.</translation>
    </message>
    <message>
        <source>The wait for the helper was called off: the program ends.</source>
        <translation>أُلغي انتظار المساعد: البرنامج ينتهي.</translation>
    </message>
    <message>
        <source>The helper is not connected: it has ended, or was not started.</source>
        <translation>المساعد غير متصل: لقد انتهى، أو لم يُشغَّل.</translation>
    </message>
    <message>
        <source>The helper running here serves only the programs of its own network namespace, and this Velquor runs in another one: start Velquor in the helper&apos;s namespace, or a helper in Velquor&apos;s.</source>
        <translation>العملية المساعدة التي تعمل هنا لا تخدم إلا برامج مساحة أسماء الشبكة الخاصة بها، وVelquor هذا يعمل في مساحة أخرى: شغّل Velquor في مساحة أسماء العملية المساعدة، أو شغّل عملية مساعدة في مساحة Velquor.</translation>
    </message>
    <message>
        <source>The helper of this make run did not start: %1. %2</source>
        <translation>لم تبدأ العملية المساعدة لتشغيل make run هذا: %1. %2</translation>
    </message>
    <message>
        <source>The helper&apos;s start was called off.</source>
        <translation>أُلغي تشغيل العملية المساعدة.</translation>
    </message>
    <message>
        <source>The kernel&apos;s packet log for programs (nfnetlink_log) could not be used.</source>
        <translation>تعذّر استخدام سجل الحزم الذي توفره النواة للبرامج (nfnetlink_log).</translation>
    </message>
    <message>
        <source>The process %1 is not one of yours: the helper acts only on the processes of the user it serves.</source>
        <translation>العملية %1 ليست من عملياتك: لا تتصرف العملية المساعدة إلا في عمليات المستخدم الذي تخدمه.</translation>
    </message>
    <message>
        <source>The process %1 has ended.</source>
        <translation>انتهت العملية %1.</translation>
    </message>
    <message>
        <source>The process %1 is no game that Velquor routes: only a routed game is raised above normal priority.</source>
        <translation>العملية %1 ليست لعبة يوجّهها Velquor: لا تُرفع فوق الأولوية العادية إلا لعبة موجَّهة.</translation>
    </message>
    <message>
        <source>No connection of yours has these ends: the helper acts only on your own connections.</source>
        <translation>لا يوجد اتصال لك بهذين الطرفين: لا تتصرف العملية المساعدة إلا في اتصالاتك أنت.</translation>
    </message>
    <message>
        <source>No socket of yours has this address: the helper acts only on your own sockets.</source>
        <translation>لا يوجد مقبس لك بهذا العنوان: لا تتصرف العملية المساعدة إلا في مقابسك أنت.</translation>
    </message>
    <message>
        <source>No network interface with the index %1 is here: it may have gone.</source>
        <translation>لا توجد هنا واجهة شبكة بالفهرس %1: ربما أُزيلت.</translation>
    </message>
    <message>
        <source>The interface is no physical network adapter but a device that software made (a virtual Ethernet pair, a bridge, a tunnel): the helper changes only the machine&apos;s own adapters.</source>
        <translation>هذه الواجهة ليست محوّل شبكة فعليًا بل جهاز أنشأته البرمجيات (زوج Ethernet افتراضي، أو جسر، أو نفق): لا تغيّر العملية المساعدة إلا محوّلات الجهاز نفسه.</translation>
    </message>
    <message>
        <source>The adapter has no Energy-Efficient Ethernet.</source>
        <translation>لا يدعم المحوّل Energy-Efficient Ethernet.</translation>
    </message>
    <message>
        <source>The adapter&apos;s Energy-Efficient Ethernet was switched as often as the helper allows (%1 changes within %2 seconds), since each switch may renegotiate the link for every user of this computer: try again later.</source>
        <translation>بُدِّل Energy-Efficient Ethernet على المحوّل بأقصى ما تسمح به العملية المساعدة (عدد التغييرات: %1 خلال %2 ثانية)، لأن كل تبديل قد يعيد التفاوض على الوصلة لجميع مستخدمي هذا الحاسوب: حاول مرة أخرى لاحقًا.</translation>
    </message>
    <message>
        <source>card%1 is no graphics card of the amdgpu driver.</source>
        <translation>card%1 ليست بطاقة رسوميات لبرنامج التشغيل amdgpu.</translation>
    </message>
    <message>
        <source>The graphics card does not take this value: the helper writes only values within the card&apos;s own limits.</source>
        <translation>لا تقبل بطاقة الرسوميات هذه القيمة: لا تكتب العملية المساعدة إلا قيمًا ضمن حدود البطاقة نفسها.</translation>
    </message>
    <message>
        <source>The system&apos;s prefetch service (Debian&apos;s preload daemon, preload.service) is not installed.</source>
        <translation>خدمة الجلب المسبق في النظام (خادم preload في Debian، preload.service) غير مثبَّتة.</translation>
    </message>
    <message>
        <source>The prefetch service was not switched off through Velquor&apos;s helper, so there is nothing to give back: it stays as it is.</source>
        <translation>لم تُوقَف خدمة الجلب المسبق عبر مساعد Velquor، لذا لا يوجد ما يُعاد: تبقى كما هي.</translation>
    </message>
    <message>
        <source>The helper does this at most %1 times within %2 seconds, since it changes the computer for every user: try again later.</source>
        <translation>تنفّذ العملية المساعدة هذا بحد أقصى %1 مرة خلال %2 ثانية، لأنه يغيّر الحاسوب لجميع المستخدمين: حاول مرة أخرى لاحقًا.</translation>
    </message>
    <message>
        <source>The helper keeps at most %1 of these at once.</source>
        <translation>تحتفظ العملية المساعدة بحد أقصى %1 من هذه في الوقت نفسه.</translation>
    </message>
    <message>
        <source>The system&apos;s tool did not finish within %1 seconds, and the helper ended it.</source>
        <translation>لم تنتهِ أداة النظام خلال %1 ثانية، فأنهتها العملية المساعدة.</translation>
    </message>
    <message>
        <source>The helper says: %1</source>
        <translation>تقول العملية المساعدة: %1</translation>
    </message>
</context>
<context>
    <name>HelperRequests</name>
    <message>
        <source>%1, which Velquor does not have: its helper (velquor-helper) is not installed.</source>
        <translation>%1، وهي صلاحيات لا يملكها Velquor: مساعده (velquor-helper) غير مثبّت.</translation>
    </message>
    <message>
        <source>%1, and Velquor&apos;s helper (velquor-helper) does not run: use this setting&apos;s own switch, which starts the helper (the system asks for an administrator&apos;s password).</source>
        <translation>%1، ومساعد Velquor (velquor-helper) لا يعمل: استخدم مفتاح هذا الإعداد نفسه، فهو يشغّل المساعد (يطلب النظام كلمة مرور المسؤول).</translation>
    </message>
    <message>
        <source>%1, and the helper that runs (velquor-helper) is of an older version that cannot do it: restart it, or install Velquor&apos;s helper again.</source>
        <translation>%1، والمساعد قيد التشغيل (velquor-helper) من إصدار أقدم لا يمكنه ذلك: أعد تشغيله، أو ثبّت مساعد Velquor من جديد.</translation>
    </message>
    <message>
        <source>%1: Velquor&apos;s helper did not make the change: %2</source>
        <translation>%1: لم يُجرِ مساعد Velquor التغيير: %2</translation>
    </message>
    <message>
        <source>Velquor&apos;s helper did not make the change</source>
        <translation>لم يُجرِ مساعد Velquor التغيير</translation>
    </message>
</context>
<context>
    <name>HomePage</name>
    <message>
        <source>Hardware Information</source>
        <translation>معلومات العتاد</translation>
    </message>
    <message>
        <source>Go to General Settings</source>
        <translation>انتقل إلى الإعدادات العامة</translation>
    </message>
    <message>
        <source>Latest added apps</source>
        <translation>أحدث التطبيقات المضافة</translation>
    </message>
</context>
<context>
    <name>ISPModal</name>
    <message>
        <source>You have received a </source>
        <translation>لقد حصلت على </translation>
    </message>
    <message>
        <source>Rare item!</source>
        <translation>عنصر نادر!</translation>
    </message>
    <message>
        <source>is with you on the game!</source>
        <translation>معك في اللعبة!</translation>
    </message>
    <message>
        <source>Claim</source>
        <translation>استلام</translation>
    </message>
    <message>
        <source>Open and find out</source>
        <translation>افتح واكتشف</translation>
    </message>
</context>
<context>
    <name>InboxItem</name>
    <message>
        <source>Read</source>
        <translation>مقروءة</translation>
    </message>
    <message>
        <source>Unread</source>
        <translation>غير مقروءة</translation>
    </message>
</context>
<context>
    <name>InboxPopup</name>
    <message>
        <source>Inbox</source>
        <translation>البريد الوارد</translation>
    </message>
    <message>
        <source>Mark all as read</source>
        <translation>تحديد الكل كمقروء</translation>
    </message>
    <message>
        <source>Updating your messages...</source>
        <translation>جارٍ تحديث رسائلك...</translation>
    </message>
    <message>
        <source>You have no messages yet...</source>
        <translation>لا توجد لديك رسائل بعد...</translation>
    </message>
    <message>
        <source>All of our communications will be displayed here</source>
        <translation>ستظهر جميع رسائلنا هنا</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>إغلاق</translation>
    </message>
</context>
<context>
    <name>InterfacesPopup</name>
    <message>
        <source>Network priority set!</source>
        <translation>تم ضبط أولوية الشبكة!</translation>
    </message>
    <message>
        <source>Your connections have been prioritized as selected. Multi internet is active.</source>
        <translation>تم ترتيب أولوية اتصالاتك حسب اختيارك. ميزة الإنترنت المتعدد نشطة.</translation>
    </message>
    <message>
        <source>Failed to set network priority!</source>
        <translation>تعذّر ضبط أولوية الشبكة!</translation>
    </message>
    <message>
        <source>Set network priority order</source>
        <translation>ضبط ترتيب أولوية الشبكات</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>Save changes</source>
        <translation>حفظ التغييرات</translation>
    </message>
    <message>
        <source>Select a priority for each network.</source>
        <translation>اختر أولوية لكل شبكة.</translation>
    </message>
    <message>
        <source>Password needed</source>
        <translation>كلمة المرور مطلوبة</translation>
    </message>
    <message>
        <source>Network priority not set</source>
        <translation>لم يتم ضبط أولوية الشبكة</translation>
    </message>
    <message>
        <source>Your networks keep their order.</source>
        <translation>تحتفظ شبكاتك بترتيبها.</translation>
    </message>
    <message>
        <source>Not undone: %1</source>
        <translation>لم يتم التراجع: %1</translation>
    </message>
    <message>
        <source>Part of the new order could not be undone.</source>
        <translation>تعذّر التراجع عن جزء من الترتيب الجديد.</translation>
    </message>
</context>
<context>
    <name>LastSessionData</name>
    <message>
        <source>Lower ping</source>
        <translation>أدنى بنق</translation>
    </message>
    <message>
        <source>Average ping</source>
        <translation>متوسط البنق</translation>
    </message>
    <message>
        <source>Average jitter</source>
        <translation>متوسط التذبذب</translation>
    </message>
    <message>
        <source>Packet loss</source>
        <translation>فقدان الحزم</translation>
    </message>
    <message>
        <source>Last session data</source>
        <translation>بيانات الجلسة الأخيرة</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>المدة</translation>
    </message>
    <message>
        <source>%1 ms</source>
        <translation>%1 ms</translation>
    </message>
    <message>
        <source>No connections yet</source>
        <translation>لا توجد اتصالات بعد</translation>
    </message>
    <message>
        <source>View data from your last session here and rate its quality.</source>
        <translation>اطّلع على بيانات جلستك الأخيرة هنا وقيّم جودتها.</translation>
    </message>
    <message>
        <source>Ready to optimize? &lt;a href=&quot;#&quot;&gt; Add connection &lt;/a&gt;</source>
        <translation>مستعد للتحسين؟ &lt;a href=&quot;#&quot;&gt; أضف اتصالًا &lt;/a&gt;</translation>
    </message>
</context>
<context>
    <name>LimitSlider</name>
    <message>
        <source>Limited to %1 Mbps</source>
        <translation>محدود بـ %1 Mbps</translation>
    </message>
</context>
<context>
    <name>LinuxFlowDivert</name>
    <message>
        <source>The privileged helper velquor-helper has ended, and with it the routing of games.</source>
        <translation>انتهت العملية المساعدة ذات الامتيازات velquor-helper، وانتهى معها توجيه الألعاب.</translation>
    </message>
    <message>
        <source>A new helper could not be started: %1 Velquor tries again in %2 s.</source>
        <translation>تعذّر تشغيل عملية مساعدة جديدة: %1 سيحاول Velquor مجددًا بعد %2 ث.</translation>
    </message>
    <message>
        <source>A new helper started but refused the routing rules: %1 Velquor tries again.</source>
        <translation>بدأت عملية مساعدة جديدة لكنها رفضت قواعد التوجيه: %1 سيحاول Velquor مجددًا.</translation>
    </message>
    <message>
        <source>A new helper has taken over, but it refused to route %1: %2</source>
        <translation>تولّت عملية مساعدة جديدة المهمة، لكنها رفضت توجيه %1: %2</translation>
    </message>
</context>
<context>
    <name>LoadingSSOModal</name>
    <message>
        <source>Connecting your %1 account...</source>
        <translation>جارٍ ربط حسابك على %1...</translation>
    </message>
    <message>
        <source>Please continue on your browser to login.</source>
        <translation>يُرجى المتابعة في متصفحك لتسجيل الدخول.</translation>
    </message>
    <message>
        <source>No web browser was found to open the page with. Open this address in a browser by hand:</source>
        <translation>لم يُعثر على متصفح ويب لفتح الصفحة. افتح هذا العنوان في متصفح يدويًا:</translation>
    </message>
    <message>
        <source>Copy address</source>
        <translation>نسخ العنوان</translation>
    </message>
    <message>
        <source>Didn’t open?</source>
        <translation>لم تُفتح الصفحة؟</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
</context>
<context>
    <name>LoadingScreen</name>
    <message>
        <source>North America</source>
        <translation>أمريكا الشمالية</translation>
    </message>
    <message>
        <source>South America</source>
        <translation>أمريكا الجنوبية</translation>
    </message>
    <message>
        <source>Europe</source>
        <translation>أوروبا</translation>
    </message>
    <message>
        <source>Asia</source>
        <translation>آسيا</translation>
    </message>
    <message>
        <source>Africa</source>
        <translation>أفريقيا</translation>
    </message>
    <message>
        <source>Oceania</source>
        <translation>أوقيانوسيا</translation>
    </message>
    <message>
        <source>Analyzing routes</source>
        <translation>جارٍ تحليل المسارات</translation>
    </message>
</context>
<context>
    <name>LocationHelper</name>
    <message>
        <source>All Regions</source>
        <translation>جميع المناطق</translation>
    </message>
    <message>
        <source>North America</source>
        <translation>أمريكا الشمالية</translation>
    </message>
    <message>
        <source>South America</source>
        <translation>أمريكا الجنوبية</translation>
    </message>
    <message>
        <source>Europe</source>
        <translation>أوروبا</translation>
    </message>
    <message>
        <source>Asia</source>
        <translation>آسيا</translation>
    </message>
    <message>
        <source>Africa</source>
        <translation>أفريقيا</translation>
    </message>
    <message>
        <source>Oceania</source>
        <translation>أوقيانوسيا</translation>
    </message>
    <message>
        <source>Antarctica</source>
        <translation>القارة القطبية الجنوبية</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>غير معروف</translation>
    </message>
</context>
<context>
    <name>Login</name>
    <message>
        <source>Language changed</source>
        <translation>تم تغيير اللغة</translation>
    </message>
    <message>
        <source>AN AI-POWERED</source>
        <translation>منصة ذكاء اصطناعي</translation>
    </message>
    <message>
        <source>GAME OPTIMIZATION</source>
        <translation>لتحسين أداء</translation>
    </message>
    <message>
        <source>PLATFORM</source>
        <translation>الألعاب</translation>
    </message>
</context>
<context>
    <name>LoginController</name>
    <message>
        <source>Error</source>
        <translation>خطأ</translation>
    </message>
    <message>
        <source>Unable to get hardware information.</source>
        <translation>تعذّر الحصول على معلومات العتاد.</translation>
    </message>
    <message>
        <source>Logging in</source>
        <translation>جارٍ تسجيل الدخول</translation>
    </message>
    <message>
        <source>Loading apps</source>
        <translation>جارٍ تحميل التطبيقات</translation>
    </message>
    <message>
        <source>Loading configuration</source>
        <translation>جارٍ تحميل الإعدادات</translation>
    </message>
    <message>
        <source>Saved login</source>
        <translation>تسجيل الدخول المحفوظ</translation>
    </message>
    <message>
        <source>The saved login cannot be read on this computer. Please log in again.</source>
        <translation>تعذّرت قراءة بيانات الدخول المحفوظة على هذا الحاسوب. يُرجى تسجيل الدخول مجددًا.</translation>
    </message>
    <message>
        <source>The login cannot be saved safely on this computer.</source>
        <translation>لا يمكن حفظ بيانات الدخول بأمان على هذا الحاسوب.</translation>
    </message>
    <message>
        <source>Recaptcha verification failed.</source>
        <translation>فشل التحقق عبر Recaptcha.</translation>
    </message>
    <message>
        <source>Login failed after Recaptcha.</source>
        <translation>فشل تسجيل الدخول بعد التحقق عبر Recaptcha.</translation>
    </message>
    <message>
        <source>Could not restart login flow</source>
        <translation>تعذّرت إعادة بدء عملية تسجيل الدخول</translation>
    </message>
    <message>
        <source>A new code has been sent to your email.</source>
        <translation>تم إرسال رمز جديد إلى بريدك الإلكتروني.</translation>
    </message>
    <message>
        <source>Please wait before requesting another code.</source>
        <translation>يُرجى الانتظار قبل طلب رمز آخر.</translation>
    </message>
    <message>
        <source>Failed to resend the code. Please try again.</source>
        <translation>تعذّرت إعادة إرسال الرمز. يُرجى المحاولة مرة أخرى.</translation>
    </message>
    <message>
        <source>Another login is already under way.</source>
        <translation>هناك عملية تسجيل دخول أخرى قيد التنفيذ بالفعل.</translation>
    </message>
    <message>
        <source>Velquor is not ready to log in yet: try again in a moment.</source>
        <translation>Velquor ليس جاهزًا لتسجيل الدخول بعد: حاول مرة أخرى بعد لحظة.</translation>
    </message>
    <message>
        <source>No web browser was found to open the page with. Open this address in a browser by hand:

%1</source>
        <translation>لم يُعثر على متصفح ويب لفتح الصفحة. افتح هذا العنوان في متصفح يدويًا:

%1</translation>
    </message>
</context>
<context>
    <name>LoginFormRect</name>
    <message>
        <source>Login failed.</source>
        <translation>فشل تسجيل الدخول.</translation>
    </message>
    <message>
        <source>Invalid phone number or password.</source>
        <translation>رقم الهاتف أو كلمة المرور غير صحيحة.</translation>
    </message>
    <message>
        <source>Email or password does not match.</source>
        <translation>البريد الإلكتروني أو كلمة المرور غير متطابقة.</translation>
    </message>
    <message>
        <source>Email not approved.</source>
        <translation>لم تتم الموافقة على البريد الإلكتروني.</translation>
    </message>
    <message>
        <source>Please login at %1 to activate your account.</source>
        <translation>يُرجى تسجيل الدخول على %1 لتفعيل حسابك.</translation>
    </message>
    <message>
        <source>Phone number confirmation required.</source>
        <translation>يلزم تأكيد رقم الهاتف.</translation>
    </message>
    <message>
        <source>Email confirmation required.</source>
        <translation>يلزم تأكيد البريد الإلكتروني.</translation>
    </message>
    <message>
        <source>Please confirm your phone number.</source>
        <translation>يُرجى تأكيد رقم هاتفك.</translation>
    </message>
    <message>
        <source>Please confirm your email.</source>
        <translation>يُرجى تأكيد بريدك الإلكتروني.</translation>
    </message>
    <message>
        <source>This email is already linked with Discord.</source>
        <translation>هذا البريد الإلكتروني مرتبط بالفعل بـ Discord.</translation>
    </message>
    <message>
        <source>Please sign in with your Discord account to continue.</source>
        <translation>يُرجى تسجيل الدخول بحساب Discord للمتابعة.</translation>
    </message>
    <message>
        <source>This email is already linked with Google.</source>
        <translation>هذا البريد الإلكتروني مرتبط بالفعل بـ Google.</translation>
    </message>
    <message>
        <source>Please sign in with your Google account to continue.</source>
        <translation>يُرجى تسجيل الدخول بحساب Google للمتابعة.</translation>
    </message>
    <message>
        <source>This email is already linked with Apple.</source>
        <translation>هذا البريد الإلكتروني مرتبط بالفعل بـ Apple.</translation>
    </message>
    <message>
        <source>Please sign in with your e-mail and password to continue.</source>
        <translation>يُرجى تسجيل الدخول بالبريد الإلكتروني وكلمة المرور للمتابعة.</translation>
    </message>
    <message>
        <source>There was a problem with this login method.</source>
        <translation>حدثت مشكلة في طريقة تسجيل الدخول هذه.</translation>
    </message>
    <message>
        <source>Please try again using your e-mail and password.</source>
        <translation>يُرجى المحاولة مجددًا باستخدام البريد الإلكتروني وكلمة المرور.</translation>
    </message>
    <message>
        <source>Access Not Allowed.</source>
        <translation>الوصول غير مسموح.</translation>
    </message>
    <message>
        <source>You cannot participate in this closed beta test.</source>
        <translation>لا يمكنك المشاركة في هذا الاختبار التجريبي المغلق.</translation>
    </message>
    <message>
        <source>Authentication server changed.</source>
        <translation>تغيّر خادم المصادقة.</translation>
    </message>
    <message>
        <source>Please re-enter email and password.</source>
        <translation>يُرجى إدخال البريد الإلكتروني وكلمة المرور مجددًا.</translation>
    </message>
    <message>
        <source>Your password has expired.</source>
        <translation>انتهت صلاحية كلمة المرور.</translation>
    </message>
    <message>
        <source>For better account protection, we ask that you </source>
        <translation>لحماية حسابك بشكل أفضل، نطلب منك </translation>
    </message>
    <message>
        <source>reset it now</source>
        <translation>إعادة تعيينها الآن</translation>
    </message>
    <message>
        <source>Security check required.</source>
        <translation>يلزم إجراء فحص أمني.</translation>
    </message>
    <message>
        <source>Please complete the security check to continue.</source>
        <translation>يُرجى إكمال الفحص الأمني للمتابعة.</translation>
    </message>
    <message>
        <source>Your account requires a challenge to be solved,</source>
        <translation>يتطلب حسابك اجتياز اختبار تحقق،</translation>
    </message>
    <message>
        <source>click here</source>
        <translation>انقر هنا</translation>
    </message>
    <message>
        <source>Security check failed.</source>
        <translation>فشل الفحص الأمني.</translation>
    </message>
    <message>
        <source>Recaptcha token is invalid. Please</source>
        <translation>رمز Recaptcha غير صالح. يُرجى</translation>
    </message>
    <message>
        <source>try again</source>
        <translation>المحاولة مرة أخرى</translation>
    </message>
    <message>
        <source>Please try again.</source>
        <translation>يُرجى المحاولة مرة أخرى.</translation>
    </message>
    <message>
        <source>Invalid email.</source>
        <translation>بريد إلكتروني غير صالح.</translation>
    </message>
    <message>
        <source>Please enter a valid email address.</source>
        <translation>يُرجى إدخال عنوان بريد إلكتروني صالح.</translation>
    </message>
    <message>
        <source>Warning.</source>
        <translation>تحذير.</translation>
    </message>
    <message>
        <source>An unexpected error occurred.</source>
        <translation>حدث خطأ غير متوقع.</translation>
    </message>
    <message>
        <source>Too many login attempts.</source>
        <translation>محاولات تسجيل دخول كثيرة جدًا.</translation>
    </message>
    <message>
        <source>Please try again in 3 minutes.</source>
        <translation>يُرجى المحاولة مجددًا بعد 3 دقائق.</translation>
    </message>
    <message>
        <source>Something went wrong!</source>
        <translation>حدث خطأ ما!</translation>
    </message>
    <message>
        <source>Please try again later. If the issue persists, contact our Support Center </source>
        <translation>يُرجى المحاولة لاحقًا. إذا استمرت المشكلة، تواصل مع مركز الدعم لدينا </translation>
    </message>
    <message>
        <source>here</source>
        <translation>من هنا</translation>
    </message>
    <message>
        <source>&lt;font color=&apos;#4083FF&apos;&gt;&lt;style&gt;&lt;b&gt;Your %1 login requires confirmation!&lt;/b&gt;</source>
        <translation>&lt;font color=&apos;#4083FF&apos;&gt;&lt;style&gt;&lt;b&gt;تسجيل دخولك عبر %1 يتطلب التأكيد!&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Go to Velquor portal</source>
        <translation>الانتقال إلى بوابة Velquor</translation>
    </message>
    <message>
        <source>Email cannot be empty</source>
        <translation>لا يمكن ترك البريد الإلكتروني فارغًا</translation>
    </message>
    <message>
        <source>Please enter a valid Email</source>
        <translation>يُرجى إدخال بريد إلكتروني صالح</translation>
    </message>
    <message>
        <source>Enter email</source>
        <translation>أدخل البريد الإلكتروني</translation>
    </message>
    <message>
        <source>Password cannot be empty</source>
        <translation>لا يمكن ترك كلمة المرور فارغة</translation>
    </message>
    <message>
        <source>Enter password</source>
        <translation>أدخل كلمة المرور</translation>
    </message>
    <message>
        <source>Keep me logged in</source>
        <translation>إبقائي مسجّلًا</translation>
    </message>
    <message>
        <source>Forgot password?</source>
        <translation>هل نسيت كلمة المرور؟</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>تسجيل الدخول</translation>
    </message>
    <message>
        <source>Or continue with</source>
        <translation>أو تابع باستخدام</translation>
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
        <translation>ليس لديك حساب؟</translation>
    </message>
    <message>
        <source>Register</source>
        <translation>إنشاء حساب</translation>
    </message>
    <message>
        <source>Signing in with %1 did not complete.</source>
        <translation>لم يكتمل تسجيل الدخول باستخدام %1.</translation>
    </message>
</context>
<context>
    <name>LoginProgress</name>
    <message>
        <source>Looking for updates... </source>
        <translation>جارٍ البحث عن تحديثات... </translation>
    </message>
</context>
<context>
    <name>LogsPopup</name>
    <message>
        <source>Network interface</source>
        <translation>واجهة الشبكة</translation>
    </message>
    <message>
        <source>Protocol</source>
        <translation>البروتوكول</translation>
    </message>
    <message>
        <source>IP address</source>
        <translation>عنوان IP</translation>
    </message>
    <message>
        <source>Highest ping</source>
        <translation>أعلى بنق</translation>
    </message>
    <message>
        <source>Lowest ping</source>
        <translation>أدنى بنق</translation>
    </message>
    <message>
        <source>Average ping</source>
        <translation>متوسط البنق</translation>
    </message>
    <message>
        <source>Registered Logs</source>
        <translation>السجلات المسجّلة</translation>
    </message>
    <message>
        <source>Session data</source>
        <translation>بيانات الجلسة</translation>
    </message>
    <message>
        <source>Started</source>
        <translation>البدء</translation>
    </message>
    <message>
        <source>Server</source>
        <translation>الخادم</translation>
    </message>
    <message>
        <source>Events</source>
        <translation>الأحداث</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>تصفية</translation>
    </message>
    <message>
        <source>Filter by</source>
        <translation>التصفية حسب</translation>
    </message>
    <message>
        <source>And/or</source>
        <translation>و/أو</translation>
    </message>
    <message>
        <source>Packet loss</source>
        <translation>فقدان الحزم</translation>
    </message>
    <message>
        <source>Ping successful</source>
        <translation>نجح البنق</translation>
    </message>
    <message>
        <source>Date/time</source>
        <translation>التاريخ/الوقت</translation>
    </message>
    <message>
        <source>From</source>
        <translation>من</translation>
    </message>
    <message>
        <source>To</source>
        <translation>إلى</translation>
    </message>
    <message>
        <source>&quot;To&quot; must be after &quot;from&quot;.</source>
        <translation>يجب أن يكون «إلى» بعد «من».</translation>
    </message>
    <message>
        <source>Clear all</source>
        <translation>مسح الكل</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>تم</translation>
    </message>
</context>
<context>
    <name>MTRTool</name>
    <message>
        <source>Ready? &lt;a href=&apos;start&apos;&gt;Start test&lt;/a&gt;</source>
        <translation>مستعد؟ &lt;a href=&apos;start&apos;&gt;ابدأ الاختبار&lt;/a&gt;</translation>
    </message>
    <message>
        <source>Ready? Start test</source>
        <translation>مستعد؟ ابدأ الاختبار</translation>
    </message>
    <message>
        <source>No response from host</source>
        <translation>لا يوجد رد من المضيف</translation>
    </message>
    <message>
        <source>Unresponsive</source>
        <translation>لا يستجيب</translation>
    </message>
    <message>
        <source>High</source>
        <translation>مرتفع</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>متوسط</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>منخفض</translation>
    </message>
    <message>
        <source>File saved successfully.</source>
        <translation>تم حفظ الملف بنجاح.</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>فتح</translation>
    </message>
    <message>
        <source>Save MTR results</source>
        <translation>حفظ نتائج MTR</translation>
    </message>
    <message>
        <source>Text file (*.txt)</source>
        <translation>ملف نصي (*.txt)</translation>
    </message>
    <message>
        <source>No MTR test run yet</source>
        <translation>لم يتم إجراء اختبار MTR بعد</translation>
    </message>
    <message>
        <source>This feature shows the path your packets are sent through the network.</source>
        <translation>تعرض هذه الميزة المسار الذي تسلكه حزمك عبر الشبكة.</translation>
    </message>
    <message>
        <source>Running MTR test</source>
        <translation>جارٍ تشغيل اختبار MTR</translation>
    </message>
    <message>
        <source>Analyzing network hops...</source>
        <translation>جارٍ تحليل قفزات الشبكة...</translation>
    </message>
    <message>
        <source>MTR statistics</source>
        <translation>إحصاءات MTR</translation>
    </message>
    <message>
        <source>Breaks down your connection path step by step, helping you see where ping spikes, packet loss, or instability may be affecting your game.</source>
        <translation>يحلل مسار اتصالك خطوة بخطوة، لتعرف أين قد تؤثر ارتفاعات البنق أو فقدان الحزم أو عدم الاستقرار على لعبتك.</translation>
    </message>
    <message>
        <source>Provider:</source>
        <translation>المزوّد:</translation>
    </message>
    <message>
        <source>Copy results</source>
        <translation>نسخ النتائج</translation>
    </message>
    <message>
        <source>Host</source>
        <translation>المضيف</translation>
    </message>
    <message>
        <source>Latency</source>
        <translation>زمن الاستجابة</translation>
    </message>
    <message>
        <source>Loss (%)</source>
        <translation>الفقدان (%)</translation>
    </message>
    <message>
        <source>Sent</source>
        <translation>المُرسَل</translation>
    </message>
    <message>
        <source>Received</source>
        <translation>المُستلَم</translation>
    </message>
    <message>
        <source>Best (ms)</source>
        <translation>الأفضل (ms)</translation>
    </message>
    <message>
        <source>Average (ms)</source>
        <translation>المتوسط (ms)</translation>
    </message>
    <message>
        <source>Worst (ms)</source>
        <translation>الأسوأ (ms)</translation>
    </message>
    <message>
        <source>Last (ms)</source>
        <translation>الأخير (ms)</translation>
    </message>
    <message>
        <source>File not saved</source>
        <translation>لم يتم حفظ الملف</translation>
    </message>
    <message>
        <source>The MTR results could not be saved: %1</source>
        <translation>تعذّر حفظ نتائج MTR: %1</translation>
    </message>
</context>
<context>
    <name>Main</name>
    <message>
        <source>Restart your computer to apply the changes</source>
        <translation>أعد تشغيل حاسوبك لتطبيق التغييرات</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>إعادة التشغيل</translation>
    </message>
    <message>
        <source>After restarting, the changes will be applied.</source>
        <translation>ستُطبَّق التغييرات بعد إعادة التشغيل.</translation>
    </message>
    <message>
        <source>Language changed to </source>
        <translation>تم تغيير اللغة إلى </translation>
    </message>
    <message>
        <source>Restart your game to apply the changes</source>
        <translation>أعد تشغيل اللعبة لتطبيق التغييرات</translation>
    </message>
    <message>
        <source>After restarting, your Unreal Engine-based games will be boosted.</source>
        <translation>بعد إعادة التشغيل، ستحصل ألعابك المبنية على Unreal Engine على تعزيز في الأداء.</translation>
    </message>
    <message>
        <source>Authenticating your access</source>
        <translation>جارٍ التحقق من هويتك</translation>
    </message>
    <message>
        <source>Please wait or proceed without auto-login.</source>
        <translation>يُرجى الانتظار أو المتابعة دون تسجيل الدخول التلقائي.</translation>
    </message>
    <message>
        <source>Multi internet needs attention — inactive status.</source>
        <translation>تحتاج ميزة الإنترنت المتعدد إلى انتباه — الحالة غير نشطة.</translation>
    </message>
    <message>
        <source>The %1 interface disconnected; only %2 active interface remains. 

Open Multi internet to check.</source>
        <translation>انقطع اتصال الواجهة %1؛ عدد الواجهات النشطة المتبقية: %2. 

افتح الإنترنت المتعدد للتحقق.</translation>
    </message>
    <message>
        <source>The %1 interface disconnected; only %2 active interface remains. Open Multi internet to check.</source>
        <translation>انقطع اتصال الواجهة %1؛ عدد الواجهات النشطة المتبقية: %2. افتح الإنترنت المتعدد للتحقق.</translation>
    </message>
    <message>
        <source>Connect to the internet to start the guided tour.</source>
        <translation>اتصل بالإنترنت لبدء الجولة الإرشادية.</translation>
    </message>
    <message>
        <source>Your connection to %1 has been paused — select another server</source>
        <translation>تم إيقاف اتصالك بـ %1 مؤقتًا — اختر خادمًا آخر</translation>
    </message>
    <message>
        <source>The server &apos;%1&apos; is currently unavailable. Change the server to keep your connection optimized.</source>
        <translation>الخادم «%1» غير متاح حاليًا. غيّر الخادم للحفاظ على اتصالك محسّنًا.</translation>
    </message>
    <message>
        <source>Open Multi internet</source>
        <translation>افتح الإنترنت المتعدد</translation>
    </message>
    <message>
        <source>No internet connection detected.</source>
        <translation>لم يتم اكتشاف اتصال بالإنترنت.</translation>
    </message>
    <message>
        <source>Help center</source>
        <translation>مركز المساعدة</translation>
    </message>
    <message>
        <source>Check your connection or contact your internet provider. If your internet is working, please reach out to our support team.</source>
        <translation>تحقّق من اتصالك أو تواصل مع مزوّد الإنترنت. إذا كان الإنترنت يعمل، فتواصل مع فريق الدعم لدينا.</translation>
    </message>
    <message>
        <source>Could not discover network by using all available methods</source>
        <translation>تعذّر اكتشاف الشبكة باستخدام جميع الطرق المتاحة</translation>
    </message>
    <message>
        <source>Get in touch</source>
        <translation>تواصل معنا</translation>
    </message>
    <message>
        <source>Velquor may work improperly. Please contact the support.</source>
        <translation>قد لا يعمل Velquor بشكل صحيح. يُرجى التواصل مع الدعم.</translation>
    </message>
    <message>
        <source>Game requested!</source>
        <translation>تم طلب اللعبة!</translation>
    </message>
    <message>
        <source>We&apos;ll take a look at your request soon.</source>
        <translation>سنراجع طلبك قريبًا.</translation>
    </message>
    <message>
        <source>Request limit reached</source>
        <translation>تم بلوغ حد الطلبات</translation>
    </message>
    <message>
        <source>You&apos;ve hit the limit. Try again in 24 hours.</source>
        <translation>لقد بلغت الحد. حاول مرة أخرى بعد 24 ساعة.</translation>
    </message>
    <message>
        <source>Something went wrong!</source>
        <translation>حدث خطأ ما!</translation>
    </message>
    <message>
        <source>Unable to send the request. Please try again or contact support.</source>
        <translation>تعذّر إرسال الطلب. حاول مرة أخرى أو تواصل مع الدعم.</translation>
    </message>
    <message>
        <source>Restore Window</source>
        <translation>استعادة النافذة</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>إنهاء</translation>
    </message>
    <message>
        <source>Velquor sets your network priority order again: %1</source>
        <translation>يعيد Velquor ضبط ترتيب أولوية شبكاتك: %1</translation>
    </message>
    <message>
        <source>Language not changed</source>
        <translation>لم تتغير اللغة</translation>
    </message>
    <message>
        <source>Unable to send the request: %1. Please try again or contact support.</source>
        <translation>تعذّر إرسال الطلب: %1. حاول مرة أخرى أو تواصل مع الدعم.</translation>
    </message>
</context>
<context>
    <name>MainCsatPopOver</name>
    <message>
        <source>Feedback sent!</source>
        <translation>تم إرسال ملاحظاتك!</translation>
    </message>
    <message>
        <source>Thank you for your feedback.</source>
        <translation>شكرًا على ملاحظاتك.</translation>
    </message>
</context>
<context>
    <name>MainDisconnectionWarning</name>
    <message>
        <source>Turn off optimization for %1</source>
        <translation>إيقاف التحسين لـ %1</translation>
    </message>
    <message>
        <source>This connection will be stopped. To optimize it again, you’ll need to turn the toggle back on.</source>
        <translation>سيتوقف هذا الاتصال. لتحسينه مجددًا، ستحتاج إلى إعادة تفعيل المفتاح.</translation>
    </message>
    <message>
        <source>Do you want to continue?</source>
        <translation>هل تريد المتابعة؟</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>Yes, turn off</source>
        <translation>نعم، أوقفه</translation>
    </message>
</context>
<context>
    <name>MainGuidedTourModal</name>
    <message>
        <source>Welcome to Velquor</source>
        <translation>مرحبًا بك في Velquor</translation>
    </message>
    <message>
        <source>Get the lowest ping and zero packet loss in under 60 seconds.
Pick your game and we handle the rest.</source>
        <translation>احصل على أدنى بنق ودون أي فقدان للحزم في أقل من 60 ثانية.
اختر لعبتك وسنتولى الباقي.</translation>
    </message>
    <message>
        <source>Explore on my own</source>
        <translation>سأستكشف بنفسي</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>ابدأ</translation>
    </message>
</context>
<context>
    <name>MainProxyStartNotice</name>
    <message>
        <source>Password needed</source>
        <translation>كلمة المرور مطلوبة</translation>
    </message>
    <message>
        <source>Call off</source>
        <translation>إلغاء</translation>
    </message>
</context>
<context>
    <name>MainSessionExpiredDialog</name>
    <message>
        <source>Your session has expired</source>
        <translation>انتهت صلاحية جلستك</translation>
    </message>
    <message>
        <source>Please log in again</source>
        <translation>يُرجى تسجيل الدخول مجددًا</translation>
    </message>
    <message>
        <source>Ok, close</source>
        <translation>حسنًا، أغلق</translation>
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
        <translation>أداء عالٍ: لم يتم تشغيل كل التعديلات</translation>
    </message>
    <message>
        <source>Default: not every tweak was switched off</source>
        <translation>الافتراضي: لم يتم إيقاف كل التعديلات</translation>
    </message>
    <message>
        <source>Network priority not changed</source>
        <translation>لم تتغير أولوية الشبكة</translation>
    </message>
    <message>
        <source>You called off the change. Not undone: %1</source>
        <translation>لقد ألغيت التغيير. لم يتم التراجع عن: %1</translation>
    </message>
    <message>
        <source>You called off the change. Your networks keep their order.</source>
        <translation>لقد ألغيت التغيير. تحتفظ شبكاتك بترتيبها.</translation>
    </message>
</context>
<context>
    <name>MessageDialog</name>
    <message>
        <source>Yes</source>
        <translation>نعم</translation>
    </message>
    <message>
        <source>No</source>
        <translation>لا</translation>
    </message>
</context>
<context>
    <name>ModalComponentSetRoutesConfirmation</name>
    <message>
        <source>Unsaved Changes</source>
        <translation>تغييرات غير محفوظة</translation>
    </message>
    <message>
        <source>Settings were not saved. Do you really want to leave?</source>
        <translation>لم يتم حفظ الإعدادات. هل تريد المغادرة فعلًا؟</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>Yes, I want to leave</source>
        <translation>نعم، أريد المغادرة</translation>
    </message>
</context>
<context>
    <name>ModalGeneralOnboarding</name>
    <message>
        <source>Language changed</source>
        <translation>تم تغيير اللغة</translation>
    </message>
    <message>
        <source>YOUR </source>
        <translation>تجربة </translation>
    </message>
    <message>
        <source>GAMEPLAY</source>
        <translation>اللعب</translation>
    </message>
    <message>
        <source> EXPERIENCE</source>
        <translation> لديك</translation>
    </message>
    <message>
        <source>OPTIMIZED</source>
        <translation>محسّنة</translation>
    </message>
    <message>
        <source>Our &lt;b&gt;AI-optimized technology&lt;/b&gt; ensures a stable connection.</source>
        <translation>تضمن &lt;b&gt;تقنيتنا المحسّنة بالذكاء الاصطناعي&lt;/b&gt; اتصالًا مستقرًا.</translation>
    </message>
    <message>
        <source>IT&apos;S TIME TO TAKE YOUR
CONNECTION TO THE</source>
        <translation>حان الوقت للارتقاء
باتصالك إلى</translation>
    </message>
    <message>
        <source>NEXT LEVEL!</source>
        <translation>المستوى التالي!</translation>
    </message>
    <message>
        <source>WHY DID YOU PICK US TO LEVEL UP&lt;br&gt; YOUR GAMING &lt;b&gt;EXPERIENCE?&lt;/b&gt;</source>
        <translation>لماذا اخترتنا للارتقاء&lt;br&gt; &lt;b&gt;بتجربة&lt;/b&gt; اللعب لديك؟</translation>
    </message>
    <message>
        <source>Low FPS, laggy gameplay</source>
        <translation>معدل FPS منخفض ولعب متقطّع</translation>
    </message>
    <message>
        <source>Can&apos;t optimize server routes</source>
        <translation>تعذّر تحسين مسارات الخادم</translation>
    </message>
    <message>
        <source>System slowing down performance</source>
        <translation>النظام يبطئ الأداء</translation>
    </message>
    <message>
        <source>High ping, slow response</source>
        <translation>بنق مرتفع واستجابة بطيئة</translation>
    </message>
    <message>
        <source>Hard to pick lowest latency server</source>
        <translation>صعوبة اختيار الخادم الأقل تأخيرًا</translation>
    </message>
    <message>
        <source>Unstable connection or fluctuations</source>
        <translation>اتصال غير مستقر أو متذبذب</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>التالي</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>تسجيل الدخول</translation>
    </message>
    <message>
        <source>Create account</source>
        <translation>إنشاء حساب</translation>
    </message>
    <message>
        <source>There are &lt;b&gt;more than %1 titles&lt;/b&gt; for you &lt;br&gt;to play online with &lt;b&gt;quality&lt;/b&gt; and&lt;br&gt;connection &lt;b&gt;speed&lt;/b&gt;.</source>
        <translation>تتوفر لك &lt;b&gt;أكثر من %1 لعبة&lt;/b&gt; &lt;br&gt;للعب عبر الإنترنت &lt;b&gt;بجودة&lt;/b&gt; عالية&lt;br&gt;و&lt;b&gt;سرعة&lt;/b&gt; اتصال فائقة.</translation>
    </message>
</context>
<context>
    <name>ModalGuidedTour</name>
    <message>
        <source>Welcome to Velquor</source>
        <translation>مرحبًا بك في Velquor</translation>
    </message>
    <message>
        <source>Get the lowest ping and zero packet loss in under 60 seconds.
Pick your game and we handle the rest.</source>
        <translation>احصل على أدنى بنق ودون أي فقدان للحزم في أقل من 60 ثانية.
اختر لعبتك وسنتولى الباقي.</translation>
    </message>
    <message>
        <source>QUICK</source>
        <translation>الإعداد</translation>
    </message>
    <message>
        <source>SETUP</source>
        <translation>السريع</translation>
    </message>
    <message>
        <source>Explore on my own</source>
        <translation>سأستكشف بنفسي</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>ابدأ</translation>
    </message>
</context>
<context>
    <name>ModalProxyDisabled</name>
    <message>
        <source>Routes could not be applied</source>
        <translation>تعذّر تطبيق المسارات</translation>
    </message>
    <message>
        <source>Routes applied successfully!</source>
        <translation>تم تطبيق المسارات بنجاح!</translation>
    </message>
    <message>
        <source>Start the game and enjoy a stable connection.</source>
        <translation>شغّل اللعبة واستمتع باتصال مستقر.</translation>
    </message>
    <message>
        <source>Apply Routes</source>
        <translation>تطبيق المسارات</translation>
    </message>
    <message>
        <source>The Velquor proxy is currently disabled</source>
        <translation>بروكسي Velquor معطّل حاليًا</translation>
    </message>
    <message>
        <source>To optimize this connection, the Velquor proxy must be enabled.</source>
        <translation>لتحسين هذا الاتصال، يجب تفعيل بروكسي Velquor.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>Enable and Apply Routes</source>
        <translation>التفعيل وتطبيق المسارات</translation>
    </message>
    <message>
        <source>Measuring routes…</source>
        <translation>جارٍ قياس المسارات…</translation>
    </message>
    <message>
        <source>Routes saved, but games are not routed now</source>
        <translation>تم حفظ المسارات، لكن لا يتم توجيه الألعاب الآن</translation>
    </message>
    <message>
        <source>Routing did not start.</source>
        <translation>لم يبدأ التوجيه.</translation>
    </message>
    <message>
        <source>Waiting for the password…</source>
        <translation>في انتظار كلمة المرور…</translation>
    </message>
    <message>
        <source>Starting routing…</source>
        <translation>جارٍ بدء التوجيه…</translation>
    </message>
</context>
<context>
    <name>ModalRegionRemovedComponent</name>
    <message>
        <source>Server unavailable at the moment</source>
        <translation>الخادم غير متاح حاليًا</translation>
    </message>
    <message>
        <source>Select a different one to keep your connection running.</source>
        <translation>اختر خادمًا آخر ليستمر اتصالك في العمل.</translation>
    </message>
    <message>
        <source>Do it later</source>
        <translation>لاحقًا</translation>
    </message>
    <message>
        <source>Change server</source>
        <translation>تغيير الخادم</translation>
    </message>
</context>
<context>
    <name>ModalSupportCenter</name>
    <message>
        <source>You can copy error message below and contact our support team</source>
        <translation>يمكنك نسخ رسالة الخطأ أدناه والتواصل مع فريق الدعم لدينا</translation>
    </message>
    <message>
        <source>Error message:</source>
        <translation>رسالة الخطأ:</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>نسخ</translation>
    </message>
    <message>
        <source>Our support channels</source>
        <translation>قنوات الدعم لدينا</translation>
    </message>
    <message>
        <source>Discord : &lt;a style=&quot;color:#878D97;&quot; href=&quot;https://discord.gg/velquor&quot;&gt;https://discord.gg/velquor&lt;/a&gt;</source>
        <translation>Discord: &lt;a style=&quot;color:#878D97;&quot; href=&quot;https://discord.gg/velquor&quot;&gt;https://discord.gg/velquor&lt;/a&gt;</translation>
    </message>
    <message>
        <source>Site : &lt;a style=&quot;color:#878D97;&quot; href=&quot;https://www.velquor.com&quot;&gt;https://www.velquor.com&lt;/a&gt;</source>
        <translation>الموقع: &lt;a style=&quot;color:#878D97;&quot; href=&quot;https://www.velquor.com&quot;&gt;https://www.velquor.com&lt;/a&gt;</translation>
    </message>
    <message>
        <source>Email : support@velquor.com</source>
        <translation>البريد الإلكتروني: support@velquor.com</translation>
    </message>
    <message>
        <source>Ok, close</source>
        <translation>حسنًا، أغلق</translation>
    </message>
</context>
<context>
    <name>ModalWhatsTheDifference</name>
    <message>
        <source>What&apos;s the difference?</source>
        <translation>ما الفرق؟</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>تلقائي</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>يدوي</translation>
    </message>
    <message>
        <source>Community</source>
        <translation>المجتمع</translation>
    </message>
    <message>
        <source>Find out more </source>
        <translation>اعرف المزيد </translation>
    </message>
    <message>
        <source>FAQ</source>
        <translation>الأسئلة الشائعة</translation>
    </message>
</context>
<context>
    <name>Mtr</name>
    <message>
        <source>No route to the test server</source>
        <translation>لا يوجد مسار إلى خادم الاختبار</translation>
    </message>
</context>
<context>
    <name>MultiInternet</name>
    <message>
        <source>Network priority set!</source>
        <translation>تم ضبط أولوية الشبكة!</translation>
    </message>
    <message>
        <source>Your connections have been prioritized as selected. Multi internet is active.</source>
        <translation>تم ترتيب أولوية اتصالاتك حسب اختيارك. ميزة الإنترنت المتعدد نشطة.</translation>
    </message>
    <message>
        <source>Multi internet</source>
        <translation>الإنترنت المتعدد</translation>
    </message>
    <message>
        <source>Use more than one connection simultaneously to optimize your applications, preventing interruptions in your sessions.</source>
        <translation>استخدم أكثر من اتصال في الوقت نفسه لتحسين تطبيقاتك ومنع الانقطاعات أثناء جلساتك.</translation>
    </message>
    <message>
        <source>Refresh networks</source>
        <translation>تحديث الشبكات</translation>
    </message>
    <message>
        <source>See if any new networks are available.</source>
        <translation>تحقّق من توفر شبكات جديدة.</translation>
    </message>
    <message>
        <source>Advanced settings</source>
        <translation>الإعدادات المتقدمة</translation>
    </message>
    <message>
        <source>Multi internet is not supported in NDIS mode</source>
        <translation>ميزة الإنترنت المتعدد غير مدعومة في وضع NDIS</translation>
    </message>
    <message>
        <source>Identifying connections</source>
        <translation>جارٍ التعرّف على الاتصالات</translation>
    </message>
    <message>
        <source>Click to turn on Multi internet</source>
        <translation>انقر لتفعيل الإنترنت المتعدد</translation>
    </message>
    <message>
        <source>This will only take a few seconds... </source>
        <translation>لن يستغرق ذلك سوى بضع ثوانٍ... </translation>
    </message>
    <message>
        <source>Use simultaneous connections. Ideal for users with more than one provider.</source>
        <translation>استخدم اتصالات متزامنة. مثالي للمستخدمين الذين لديهم أكثر من مزوّد.</translation>
    </message>
    <message>
        <source>Switch to WFP mode in &lt;a href=&quot;settings&quot;&gt;Packets redirection method&lt;/a&gt; in General Settings to use Multi internet.</source>
        <translation>انتقل إلى وضع WFP من &lt;a href=&quot;settings&quot;&gt;طريقة إعادة التوجيه&lt;/a&gt; في الإعدادات العامة لاستخدام الإنترنت المتعدد.</translation>
    </message>
    <message>
        <source>Warning:</source>
        <translation>تحذير:</translation>
    </message>
    <message>
        <source>Multi internet is currently inactive, </source>
        <translation>ميزة الإنترنت المتعدد غير نشطة حاليًا، </translation>
    </message>
    <message>
        <source>you need to have at least two network interfaces selected and with an active service.</source>
        <translation>يجب أن تحدد واجهتَي شبكة على الأقل بخدمة نشطة.</translation>
    </message>
    <message>
        <source>This feature is blocked on your system</source>
        <translation>هذه الميزة محظورة على نظامك</translation>
    </message>
    <message>
        <source>Velquor couldn&apos;t access the system resources needed to run it.</source>
        <translation>تعذّر على Velquor الوصول إلى موارد النظام اللازمة لتشغيلها.</translation>
    </message>
    <message>
        <source>Want to know what might be causing this? &lt;a href=&apos;#&apos;&gt;See possible solutions&lt;/a&gt;</source>
        <translation>هل تريد معرفة السبب المحتمل؟ &lt;a href=&apos;#&apos;&gt;اطّلع على الحلول الممكنة&lt;/a&gt;</translation>
    </message>
    <message>
        <source>Networks refreshed</source>
        <translation>تم تحديث الشبكات</translation>
    </message>
    <message>
        <source>All available networks for Multi internet have been listed.</source>
        <translation>تم إدراج جميع الشبكات المتاحة للإنترنت المتعدد.</translation>
    </message>
    <message>
        <source>Connections not restarted</source>
        <translation>لم تتم إعادة تشغيل الاتصالات</translation>
    </message>
    <message>
        <source>Your network addresses could not be renewed. Reconnect your networks to apply the new priority.</source>
        <translation>تعذّر تجديد عناوين شبكتك. أعد توصيل شبكاتك لتطبيق الأولوية الجديدة.</translation>
    </message>
    <message>
        <source>Network priorities changed</source>
        <translation>تم تغيير أولويات الشبكة</translation>
    </message>
    <message>
        <source>Your internet will briefly disconnect for the changes to take effect.
If you choose not to apply now, the settings will take effect the next time you restart your PC.</source>
        <translation>سينقطع اتصالك بالإنترنت لفترة وجيزة حتى تسري التغييرات.
إذا اخترت عدم التطبيق الآن، فستسري الإعدادات عند إعادة تشغيل حاسوبك في المرة القادمة.</translation>
    </message>
    <message>
        <source>Do you want to continue?</source>
        <translation>هل تريد المتابعة؟</translation>
    </message>
    <message>
        <source>I’ll do it later</source>
        <translation>سأفعل ذلك لاحقًا</translation>
    </message>
    <message>
        <source>Yes, restart connections</source>
        <translation>نعم، أعد تشغيل الاتصالات</translation>
    </message>
    <message>
        <source>Multi internet is not supported with packet capture</source>
        <translation>ميزة الإنترنت المتعدد غير مدعومة مع التقاط الحزم</translation>
    </message>
    <message>
        <source>Switch to Process routing in &lt;a href=&quot;settings&quot;&gt;Redirection method&lt;/a&gt; in General Settings to use Multi internet.</source>
        <translation>انتقل إلى توجيه العمليات من &lt;a href=&quot;settings&quot;&gt;طريقة إعادة التوجيه&lt;/a&gt; في الإعدادات العامة لاستخدام الإنترنت المتعدد.</translation>
    </message>
    <message>
        <source>Do you want to restart your connections now?</source>
        <translation>هل تريد إعادة تشغيل اتصالاتك الآن؟</translation>
    </message>
    <message>
        <source>Not now</source>
        <translation>ليس الآن</translation>
    </message>
    <message>
        <source>Priorities need at least two networks: only one is listed.</source>
        <translation>تحتاج الأولويات إلى شبكتين على الأقل: لا توجد في القائمة سوى شبكة واحدة.</translation>
    </message>
    <message>
        <source>Networking is off</source>
        <translation>الشبكة متوقفة</translation>
    </message>
    <message>
        <source>The new order applies now, and NetworkManager keeps it in your connections&apos; settings, also when your computer restarts.</source>
        <translation>يسري الترتيب الجديد الآن، ويحفظه NetworkManager في إعدادات اتصالاتك، حتى عند إعادة تشغيل الحاسوب.</translation>
    </message>
    <message>
        <source>The new order applies now. It is not kept when your computer or your connections restart, and your connections cannot be restarted here: %1.</source>
        <translation>يُطبَّق الترتيب الجديد الآن. لا يُحفظ عند إعادة تشغيل الحاسوب أو الاتصالات، ولا يمكن إعادة تشغيل اتصالاتك هنا: %1.</translation>
    </message>
    <message>
        <source>The new order applies now, and is not kept when your computer or your connections restart: %1.</source>
        <translation>يسري الترتيب الجديد الآن، لكنه لا يُحفظ عند إعادة تشغيل الحاسوب أو اتصالاتك: %1.</translation>
    </message>
    <message>
        <source>Restarting your connections also renews their addresses: your internet briefly disconnects.</source>
        <translation>تؤدي إعادة تشغيل اتصالاتك أيضًا إلى تجديد عناوينها: سينقطع الإنترنت لديك لفترة وجيزة.</translation>
    </message>
    <message>
        <source>Your connections cannot be restarted here: %1.</source>
        <translation>لا يمكن إعادة تشغيل اتصالاتك هنا: %1.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>موافق</translation>
    </message>
    <message>
        <source>Networks not refreshed</source>
        <translation>لم يتم تحديث الشبكات</translation>
    </message>
    <message>
        <source>The system&apos;s routes could not be read: %1</source>
        <translation>تعذّرت قراءة مسارات النظام: %1</translation>
    </message>
</context>
<context>
    <name>MultiInternetController</name>
    <message>
        <source>nothing on this system keeps it for Velquor</source>
        <translation>لا شيء في هذا النظام يحفظه لـ Velquor</translation>
    </message>
    <message>
        <source>Switch it on in your network settings, or with “nmcli networking on”.</source>
        <translation>شغّلها من إعدادات الشبكة، أو باستخدام “nmcli networking on”.</translation>
    </message>
    <message>
        <source>%1 keeps metric %2 (it had %3): %4</source>
        <translation>يحتفظ %1 بالمقياس %2 (كان %3): %4</translation>
    </message>
    <message>
        <source>The priority given to the interface %1 is not a number above 0.</source>
        <translation>الأولوية المعطاة للواجهة %1 ليست رقمًا أكبر من 0.</translation>
    </message>
    <message>
        <source>The interface %1 is no longer connected. Open the list again.</source>
        <translation>لم تعد الواجهة %1 متصلة. افتح القائمة مرة أخرى.</translation>
    </message>
    <message>
        <source>An interface was connected meanwhile and has no priority. Open the list again.</source>
        <translation>اتصلت واجهة في هذه الأثناء وليست لها أولوية. افتح القائمة مرة أخرى.</translation>
    </message>
    <message>
        <source>An earlier change of the priorities is still being applied.</source>
        <translation>لا يزال تغيير سابق للأولويات قيد التطبيق.</translation>
    </message>
</context>
<context>
    <name>MultiInternetErrorModal</name>
    <message>
        <source>Why is this feature unavailable?</source>
        <translation>لماذا هذه الميزة غير متاحة؟</translation>
    </message>
    <message>
        <source>Something on your system is preventing Velquor from running it.</source>
        <translation>هناك ما يمنع Velquor من تشغيلها على نظامك.</translation>
    </message>
    <message>
        <source>Possible causes:</source>
        <translation>الأسباب المحتملة:</translation>
    </message>
    <message>
        <source>Missing administrator privilege during installation</source>
        <translation>عدم توفر صلاحيات المسؤول أثناء التثبيت</translation>
    </message>
    <message>
        <source>Bad driver installation, needs reinstall</source>
        <translation>تثبيت غير سليم لبرنامج التشغيل، يحتاج إلى إعادة تثبيت</translation>
    </message>
    <message>
        <source>Recent Windows update</source>
        <translation>تحديث Windows حديث</translation>
    </message>
    <message>
        <source>Driver not supported</source>
        <translation>برنامج التشغيل غير مدعوم</translation>
    </message>
    <message>
        <source>What you can try:</source>
        <translation>ما يمكنك تجربته:</translation>
    </message>
    <message>
        <source>Run Velquor as administrator and try again</source>
        <translation>شغّل Velquor كمسؤول وحاول مرة أخرى</translation>
    </message>
    <message>
        <source>Restart your PC and try again</source>
        <translation>أعد تشغيل حاسوبك وحاول مرة أخرى</translation>
    </message>
    <message>
        <source>Uninstall and do a clean Velquor installation</source>
        <translation>ألغِ التثبيت ثم ثبّت Velquor من جديد تثبيتًا نظيفًا</translation>
    </message>
    <message>
        <source>If the error persists, please</source>
        <translation>إذا استمر الخطأ، يُرجى</translation>
    </message>
    <message>
        <source>contact our support</source>
        <translation>التواصل مع الدعم</translation>
    </message>
    <message>
        <source>Velquor&apos;s helper was not allowed to start</source>
        <translation>لم يُسمح لعملية مساعدة Velquor بالبدء</translation>
    </message>
    <message>
        <source>Incomplete Velquor installation, needs reinstall</source>
        <translation>تثبيت Velquor غير مكتمل، يحتاج إلى إعادة تثبيت</translation>
    </message>
    <message>
        <source>A recent system update</source>
        <translation>تحديث حديث للنظام</translation>
    </message>
    <message>
        <source>Policy routing not supported by this system&apos;s kernel</source>
        <translation>نواة هذا النظام لا تدعم التوجيه حسب السياسات</translation>
    </message>
    <message>
        <source>Allow Velquor&apos;s helper when the system asks for your password</source>
        <translation>اسمح بعملية Velquor المساعدة عندما يطلب النظام كلمة المرور</translation>
    </message>
    <message>
        <source>Restart Velquor and try again</source>
        <translation>أعد تشغيل Velquor وحاول مرة أخرى</translation>
    </message>
</context>
<context>
    <name>MultiInternetInterfaceCard</name>
    <message>
        <source>Unavailable</source>
        <translation>غير متاح</translation>
    </message>
    <message>
        <source>Provider:</source>
        <translation>المزوّد:</translation>
    </message>
    <message>
        <source>Interface IPv4:</source>
        <translation>عنوان IPv4 للواجهة:</translation>
    </message>
    <message>
        <source>Public IPv4:</source>
        <translation>عنوان IPv4 العام:</translation>
    </message>
    <message>
        <source>Public IPv6:</source>
        <translation>عنوان IPv6 العام:</translation>
    </message>
</context>
<context>
    <name>Navbar</name>
    <message>
        <source>Velquor ON</source>
        <translation>يعمل Velquor</translation>
    </message>
    <message>
        <source>Velquor OFF</source>
        <translation>تم إيقاف Velquor</translation>
    </message>
    <message>
        <source>No internet connection detected.</source>
        <translation>لم يتم اكتشاف اتصال بالإنترنت.</translation>
    </message>
    <message>
        <source>Check your connection or contact your internet provider. If your internet is working, please reach out to our support team.</source>
        <translation>تحقّق من اتصالك أو تواصل مع مزوّد الإنترنت. إذا كان الإنترنت يعمل، فتواصل مع فريق الدعم لدينا.</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>بحث</translation>
    </message>
    <message>
        <source>No results</source>
        <translation>لا توجد نتائج</translation>
    </message>
    <message>
        <source>We could not find &quot;%1&quot;.</source>
        <translation>لم نعثر على «%1».</translation>
    </message>
    <message>
        <source>Didn&apos;t find what you were looking for?</source>
        <translation>لم تجد ما تبحث عنه؟</translation>
    </message>
    <message>
        <source>Request application</source>
        <translation>طلب تطبيق</translation>
    </message>
    <message>
        <source>Velquor starting…</source>
        <translation>Velquor قيد التشغيل…</translation>
    </message>
    <message>
        <source>Not routed</source>
        <translation>غير موجَّه</translation>
    </message>
    <message>
        <source>Games are not routed</source>
        <translation>لا يتم توجيه الألعاب</translation>
    </message>
    <message>
        <source>Games are routed again</source>
        <translation>يتم توجيه الألعاب من جديد</translation>
    </message>
</context>
<context>
    <name>NetworkInterfaceCard</name>
    <message>
        <source>Unavailable</source>
        <translation>غير متاح</translation>
    </message>
    <message>
        <source>Provider:</source>
        <translation>المزوّد:</translation>
    </message>
    <message>
        <source>Interface IPv4:</source>
        <translation>عنوان IPv4 للواجهة:</translation>
    </message>
    <message>
        <source>Public IPv4:</source>
        <translation>عنوان IPv4 العام:</translation>
    </message>
    <message>
        <source>Public IPv6:</source>
        <translation>عنوان IPv6 العام:</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>اختيار</translation>
    </message>
</context>
<context>
    <name>NetworkInterfacesPopup</name>
    <message>
        <source>Not available</source>
        <translation>غير متاح</translation>
    </message>
    <message>
        <source>Primary network</source>
        <translation>الشبكة الأساسية</translation>
    </message>
    <message>
        <source>Secondary network</source>
        <translation>الشبكة الثانوية</translation>
    </message>
    <message>
        <source>Tertiary network</source>
        <translation>الشبكة الثالثة</translation>
    </message>
    <message>
        <source>Priority %1</source>
        <translation>الأولوية %1</translation>
    </message>
    <message>
        <source>Network interface</source>
        <translation>واجهة الشبكة</translation>
    </message>
    <message>
        <source>Select a network interface</source>
        <translation>اختر واجهة شبكة</translation>
    </message>
    <message>
        <source>Unnamed interface</source>
        <translation>واجهة بلا اسم</translation>
    </message>
    <message>
        <source>Provider:</source>
        <translation>المزوّد:</translation>
    </message>
    <message>
        <source>Interface IP:</source>
        <translation>عنوان IP للواجهة:</translation>
    </message>
    <message>
        <source>Public IP:</source>
        <translation>عنوان IP العام:</translation>
    </message>
    <message>
        <source>IPV6 IP:</source>
        <translation>عنوان IPv6:</translation>
    </message>
</context>
<context>
    <name>NetworkMapController</name>
    <message>
        <source>(Routes:</source>
        <translation>(المسارات:</translation>
    </message>
    <message>
        <source>Could not discover network by using %1 because your ISP limits number of request.</source>
        <translation>تعذّر اكتشاف الشبكة باستخدام %1 لأن مزوّد الإنترنت لديك يحدّ من عدد الطلبات.</translation>
    </message>
    <message>
        <source>Change the method to %1 and try again?</source>
        <translation>هل تريد تغيير الطريقة إلى %1 والمحاولة مرة أخرى؟</translation>
    </message>
</context>
<context>
    <name>NetworkOrderKeeper</name>
    <message>
        <source>called off</source>
        <translation>أُلغي</translation>
    </message>
    <message>
        <source>NetworkManager is not installed (nmcli was not found)</source>
        <translation>NetworkManager غير مثبّت (لم يُعثر على nmcli)</translation>
    </message>
    <message>
        <source>NetworkManager did not answer in time</source>
        <translation>لم يستجب NetworkManager في الوقت المحدد</translation>
    </message>
    <message>
        <source>NetworkManager is not running</source>
        <translation>NetworkManager لا يعمل</translation>
    </message>
    <message>
        <source>nmcli ended with exit code %1</source>
        <translation>انتهى nmcli برمز الخروج %1</translation>
    </message>
    <message>
        <source>NetworkManager does not manage %1</source>
        <translation>لا يدير NetworkManager الواجهة %1</translation>
    </message>
    <message>
        <source>NetworkManager did not keep it: %1</source>
        <translation>لم يحفظه NetworkManager: %1</translation>
    </message>
    <message>
        <source>The connection profile of %1 keeps its place in the order: %2</source>
        <translation>يحتفظ ملف اتصال %1 بمكانه في الترتيب: %2</translation>
    </message>
    <message>
        <source>%1 keeps its place in the order: %2</source>
        <translation>يحتفظ %1 بمكانه في الترتيب: %2</translation>
    </message>
    <message>
        <source>%1 keeps its place in the order (it had metric %2 before Velquor first changed it): %3</source>
        <translation>يحتفظ %1 بمكانه في الترتيب (كان مقياسه %2 قبل أن يغيّره Velquor أول مرة): %3</translation>
    </message>
</context>
<context>
    <name>News</name>
    <message>
        <source>Stay in</source>
        <translation>ابقَ على اطلاع</translation>
    </message>
    <message>
        <source>View all posts</source>
        <translation>عرض جميع المنشورات</translation>
    </message>
    <message>
        <source>Check it out!</source>
        <translation>اطّلع عليه!</translation>
    </message>
    <message>
        <source>No posts to show right now.</source>
        <translation>لا توجد منشورات لعرضها حاليًا.</translation>
    </message>
</context>
<context>
    <name>NotificationErrorState</name>
    <message>
        <source>This message its no longer available.</source>
        <translation>هذه الرسالة لم تعد متاحة.</translation>
    </message>
    <message>
        <source>We couldn&apos;t load this message right now.</source>
        <translation>تعذّر تحميل هذه الرسالة الآن.</translation>
    </message>
    <message>
        <source>Oops, something went wrong...</source>
        <translation>عذرًا، حدث خطأ ما...</translation>
    </message>
    <message>
        <source>This message have expired or doesn&apos;t exists anymore.</source>
        <translation>انتهت صلاحية هذه الرسالة أو لم تعد موجودة.</translation>
    </message>
    <message>
        <source>Please click on &quot;Try again&quot; to retry or check our network status.</source>
        <translation>انقر على «حاول مرة أخرى» لإعادة المحاولة، أو تحقّق من حالة شبكتنا.</translation>
    </message>
    <message>
        <source>At this moment, we&apos;re not able to load this notification.</source>
        <translation>لا يمكننا تحميل هذا الإشعار في الوقت الحالي.</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>حاول مرة أخرى</translation>
    </message>
    <message>
        <source>or come back later.</source>
        <translation>أو عُد لاحقًا.</translation>
    </message>
</context>
<context>
    <name>NotificationsReceiver</name>
    <message>
        <source>You have %1 new messages</source>
        <translation>لديك رسائل جديدة: %1</translation>
    </message>
</context>
<context>
    <name>NpsCloseView</name>
    <message>
        <source>Close Velquor</source>
        <translation>إغلاق Velquor</translation>
    </message>
    <message>
        <source>%1/%2 characters</source>
        <translation>%1/%2 حرف</translation>
    </message>
    <message>
        <source>Too long - Max %1 characters</source>
        <translation>النص طويل جدًا - الحد الأقصى للأحرف: %1</translation>
    </message>
</context>
<context>
    <name>OfflineAnimation</name>
    <message>
        <source>Oops! You&apos;re offline</source>
        <translation>عذرًا! أنت غير متصل</translation>
    </message>
    <message>
        <source>We’ll reconnect automatically as soon as your internet is back.</source>
        <translation>سنعيد الاتصال تلقائيًا فور عودة الإنترنت.</translation>
    </message>
</context>
<context>
    <name>OptimizeButtonComponent</name>
    <message>
        <source>Ready to optimize?</source>
        <translation>مستعد للتحسين؟</translation>
    </message>
    <message>
        <source>Add a game or app and ensure the best connection route.</source>
        <translation>أضف لعبة أو تطبيقًا واحصل على أفضل مسار للاتصال.</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>إضافة</translation>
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
        <translation>Velquor متوقف: سيتم توجيه اللعبة عند تشغيل Velquor مرة أخرى.</translation>
    </message>
    <message>
        <source>Routes for %1 could not be applied</source>
        <translation>تعذّر تطبيق مسارات %1</translation>
    </message>
    <message>
        <source>Routes for %1 saved, but games are not routed now</source>
        <translation>تم حفظ مسارات %1، لكن لا يتم توجيه الألعاب الآن</translation>
    </message>
    <message>
        <source>Routes for %1 applied successfully!</source>
        <translation>تم تطبيق مسارات %1 بنجاح!</translation>
    </message>
    <message>
        <source>Start the game and enjoy a stable connection.</source>
        <translation>شغّل اللعبة واستمتع باتصال مستقر.</translation>
    </message>
</context>
<context>
    <name>PasswordExpiredDialog</name>
    <message>
        <source>Your password has expired</source>
        <translation>انتهت صلاحية كلمة المرور</translation>
    </message>
    <message>
        <source>For security reasons we need you to reset your password.</source>
        <translation>لأسباب أمنية، نحتاج منك إلى إعادة تعيين كلمة المرور.</translation>
    </message>
    <message>
        <source>You will now be disconnected, your connections will be interrupted.</source>
        <translation>سيتم فصلك الآن وستنقطع اتصالاتك.</translation>
    </message>
    <message>
        <source>Login again with your new password to continue using.</source>
        <translation>سجّل الدخول مجددًا بكلمة المرور الجديدة لمتابعة الاستخدام.</translation>
    </message>
    <message>
        <source>Reset password</source>
        <translation>إعادة تعيين كلمة المرور</translation>
    </message>
</context>
<context>
    <name>PerformanceBoost</name>
    <message>
        <source>System tweaks</source>
        <translation>تحسينات النظام</translation>
    </message>
    <message>
        <source>RAM cleaner</source>
        <translation>منظّف RAM</translation>
    </message>
    <message>
        <source>DNS Optimizer</source>
        <translation>محسّن DNS</translation>
    </message>
    <message>
        <source>PC boost</source>
        <translation>تعزيز الحاسوب</translation>
    </message>
    <message>
        <source>New</source>
        <translation>جديد</translation>
    </message>
</context>
<context>
    <name>PerformanceBoostButtonsRow</name>
    <message>
        <source>System performance enhancements</source>
        <translation>تحسينات أداء النظام</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>افتراضي</translation>
    </message>
    <message>
        <source>High performance</source>
        <translation>أداء عالٍ</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>مخصّص</translation>
    </message>
</context>
<context>
    <name>PerformanceModeSwitch</name>
    <message>
        <source>The system did not take the change.</source>
        <translation>لم يقبل النظام التغيير.</translation>
    </message>
</context>
<context>
    <name>PingChart</name>
    <message>
        <source>Actual ping</source>
        <translation>البنق الحالي</translation>
    </message>
    <message>
        <source>Average ping</source>
        <translation>متوسط البنق</translation>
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
        <translation>البنق الحالي</translation>
    </message>
    <message>
        <source>Latency (ms)</source>
        <translation>زمن الاستجابة (ms)</translation>
    </message>
    <message>
        <source>Packet loss</source>
        <translation>فقدان الحزم</translation>
    </message>
    <message>
        <source>Multi internet inactive</source>
        <translation>الإنترنت المتعدد غير نشط</translation>
    </message>
    <message>
        <source>Multi internet enabled</source>
        <translation>الإنترنت المتعدد مفعّل</translation>
    </message>
    <message>
        <source>Needs attention. Only one interface with active service; Multi internet is currently inactive. You need 2+ interfaces.</source>
        <translation>يحتاج إلى انتباه. واجهة واحدة فقط بخدمة نشطة؛ ميزة الإنترنت المتعدد غير نشطة حاليًا. تحتاج إلى 2+ من الواجهات.</translation>
    </message>
    <message>
        <source>We are using more than one connection simultaneously to optimize your applications, preventing interruptions in your sessions.</source>
        <translation>نستخدم أكثر من اتصال في الوقت نفسه لتحسين تطبيقاتك ومنع الانقطاعات أثناء جلساتك.</translation>
    </message>
</context>
<context>
    <name>PingGameModal</name>
    <message>
        <source>Region ping test failed</source>
        <translation>فشل اختبار بنق المناطق</translation>
    </message>
    <message>
        <source>Region ping test completed</source>
        <translation>اكتمل اختبار بنق المناطق</translation>
    </message>
    <message>
        <source>Searching ping for selected game regions</source>
        <translation>جارٍ قياس البنق لمناطق اللعبة المحددة</translation>
    </message>
    <message>
        <source>It could be a network issue or a temporary error.</source>
        <translation>قد تكون مشكلة في الشبكة أو خطأً مؤقتًا.</translation>
    </message>
    <message>
        <source>View region ping results.</source>
        <translation>اطّلع على نتائج بنق المناطق.</translation>
    </message>
    <message>
        <source>This will only take a few seconds...</source>
        <translation>لن يستغرق ذلك سوى بضع ثوانٍ...</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>إغلاق</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>View results</source>
        <translation>عرض النتائج</translation>
    </message>
    <message>
        <source>Retry ping test</source>
        <translation>إعادة اختبار البنق</translation>
    </message>
</context>
<context>
    <name>PingMonitoring</name>
    <message>
        <source>Run ping test for a game</source>
        <translation>تشغيل اختبار البنق للعبة</translation>
    </message>
    <message>
        <source>Choose a game to ping</source>
        <translation>اختر لعبة لقياس البنق</translation>
    </message>
    <message>
        <source>Last average ping result</source>
        <translation>آخر نتيجة لمتوسط البنق</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>بحث</translation>
    </message>
    <message>
        <source>Best servers</source>
        <translation>أفضل الخوادم</translation>
    </message>
    <message>
        <source>Worst servers</source>
        <translation>أسوأ الخوادم</translation>
    </message>
    <message>
        <source>Server region (A-Z)</source>
        <translation>منطقة الخادم (أ-ي)</translation>
    </message>
    <message>
        <source>Server region (Z-A)</source>
        <translation>منطقة الخادم (ي-أ)</translation>
    </message>
    <message>
        <source>Servers</source>
        <translation>الخوادم</translation>
    </message>
    <message>
        <source>Server unresponsive</source>
        <translation>الخادم لا يستجيب</translation>
    </message>
    <message>
        <source>Connection failed</source>
        <translation>فشل الاتصال</translation>
    </message>
    <message>
        <source>%1 ms</source>
        <translation>%1 ms</translation>
    </message>
    <message>
        <source>No ping checked yet</source>
        <translation>لم يتم فحص البنق بعد</translation>
    </message>
    <message>
        <source>Verify the game&apos;s latency without Velquor. Data will appear here.</source>
        <translation>تحقّق من زمن استجابة اللعبة دون Velquor. ستظهر البيانات هنا.</translation>
    </message>
    <message>
        <source>Want to test performance? &lt;a href=&quot;#&quot;&gt;Choose a game to ping&lt;/a&gt;</source>
        <translation>تريد اختبار الأداء؟ &lt;a href=&quot;#&quot;&gt;اختر لعبة لقياس البنق&lt;/a&gt;</translation>
    </message>
</context>
<context>
    <name>PingTask</name>
    <message>
        <source>The routing library is not ready to measure routes.</source>
        <translation>مكتبة التوجيه ليست جاهزة لقياس المسارات.</translation>
    </message>
    <message>
        <source>Your network limits the number of pings.</source>
        <translation>تحدّ شبكتك من عدد طلبات ping.</translation>
    </message>
</context>
<context>
    <name>PingTcpingTool</name>
    <message>
        <source>Loss</source>
        <translation>الفقدان</translation>
    </message>
    <message>
        <source>Result copied to clipboard.</source>
        <translation>تم نسخ النتيجة إلى الحافظة.</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>نسخ</translation>
    </message>
    <message>
        <source>Avg.</source>
        <translation>المتوسط</translation>
    </message>
    <message>
        <source>Min.</source>
        <translation>الأدنى</translation>
    </message>
    <message>
        <source>Max.</source>
        <translation>الأقصى</translation>
    </message>
    <message>
        <source>Latency (ms)</source>
        <translation>زمن الاستجابة (ms)</translation>
    </message>
    <message>
        <source>Uptime</source>
        <translation>مدة التشغيل</translation>
    </message>
    <message>
        <source>Packet loss</source>
        <translation>فقدان الحزم</translation>
    </message>
</context>
<context>
    <name>PopOverCSAT</name>
    <message>
        <source>Feedback not sent</source>
        <translation>لم يتم إرسال الملاحظات</translation>
    </message>
    <message>
        <source>Your answer could not be sent: %1</source>
        <translation>تعذّر إرسال إجابتك: %1</translation>
    </message>
    <message>
        <source>Leave your comment here...</source>
        <translation>اترك تعليقك هنا...</translation>
    </message>
    <message>
        <source>Don&apos;t show again</source>
        <translation>عدم الإظهار مجددًا</translation>
    </message>
    <message>
        <source>Submit</source>
        <translation>إرسال</translation>
    </message>
    <message>
        <source>Please type your comment in the field.</source>
        <translation>يُرجى كتابة تعليقك في الحقل.</translation>
    </message>
</context>
<context>
    <name>PreloadService</name>
    <message>
        <source>Switching the system&apos;s prefetch service (preload), which every user of this computer shares, needs administrator rights</source>
        <translation>يحتاج تبديل خدمة الجلب المسبق في النظام (preload)، التي يتشاركها جميع مستخدمي هذا الحاسوب، إلى صلاحيات المسؤول</translation>
    </message>
</context>
<context>
    <name>ProcSystemMemory</name>
    <message>
        <source>Velquor&apos;s helper is not running any more: its connection has ended.</source>
        <translation>لم تعد العملية المساعدة لـ Velquor تعمل: انتهى الاتصال بها.</translation>
    </message>
    <message>
        <source>No cgroup v2 file system is mounted where Velquor runs, and Velquor&apos;s helper needs one.</source>
        <translation>لا يوجد نظام ملفات cgroup v2 مركّب حيث يعمل Velquor، والعملية المساعدة لـ Velquor تحتاج إليه.</translation>
    </message>
    <message>
        <source>Velquor&apos;s helper (velquor-helper) is not installed.</source>
        <translation>العملية المساعدة لـ Velquor ‏(velquor-helper) غير مثبّتة.</translation>
    </message>
    <message>
        <source>The cleanup was called off.</source>
        <translation>أُلغي التنظيف.</translation>
    </message>
</context>
<context>
    <name>Profile</name>
    <message>
        <source>Link copied to clipboard</source>
        <translation>تم نسخ الرابط إلى الحافظة</translation>
    </message>
    <message>
        <source>Profile</source>
        <translation>الملف الشخصي</translation>
    </message>
    <message>
        <source>More Details</source>
        <translation>مزيد من التفاصيل</translation>
    </message>
    <message>
        <source>Log Out</source>
        <translation>تسجيل الخروج</translation>
    </message>
    <message>
        <source>My data</source>
        <translation>بياناتي</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>البريد الإلكتروني</translation>
    </message>
    <message>
        <source>Internet Provider</source>
        <translation>مزوّد الإنترنت</translation>
    </message>
    <message>
        <source>Country</source>
        <translation>الدولة</translation>
    </message>
    <message>
        <source>My affiliate link</source>
        <translation>رابط الإحالة الخاص بي</translation>
    </message>
    <message>
        <source>Activate</source>
        <translation>تفعيل</translation>
    </message>
    <message>
        <source>Account details</source>
        <translation>تفاصيل الحساب</translation>
    </message>
    <message>
        <source>Log out</source>
        <translation>تسجيل الخروج</translation>
    </message>
    <message>
        <source> Are you sure you want to log out? </source>
        <translation> هل أنت متأكد من رغبتك في تسجيل الخروج؟ </translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>تأكيد</translation>
    </message>
    <message>
        <source>Plan</source>
        <translation>الباقة</translation>
    </message>
    <message>
        <source>Billing cycle</source>
        <translation>دورة الفوترة</translation>
    </message>
</context>
<context>
    <name>ProgramSettingsEnvironment</name>
    <message>
        <source>the shortcut&apos;s service is not running</source>
        <translation>خدمة الاختصار لا تعمل</translation>
    </message>
</context>
<context>
    <name>PwdChangeRect</name>
    <message>
        <source>Reset your password</source>
        <translation>إعادة تعيين كلمة المرور</translation>
    </message>
    <message>
        <source>The password you received is temporary. We ask that you reset it now.</source>
        <translation>كلمة المرور التي تلقيتها مؤقتة. نطلب منك إعادة تعيينها الآن.</translation>
    </message>
    <message>
        <source>New password</source>
        <translation>كلمة المرور الجديدة</translation>
    </message>
    <message>
        <source>Confirm new password</source>
        <translation>تأكيد كلمة المرور الجديدة</translation>
    </message>
    <message>
        <source>Your password must include:</source>
        <translation>يجب أن تتضمن كلمة المرور:</translation>
    </message>
    <message>
        <source>At least 8 characters</source>
        <translation>8 أحرف على الأقل</translation>
    </message>
    <message>
        <source>At least a number</source>
        <translation>رقمًا واحدًا على الأقل</translation>
    </message>
    <message>
        <source>At least a symbol</source>
        <translation>رمزًا واحدًا على الأقل</translation>
    </message>
    <message>
        <source>At least a lowercase letter</source>
        <translation>حرفًا صغيرًا واحدًا على الأقل</translation>
    </message>
    <message>
        <source>At least an uppercase letter</source>
        <translation>حرفًا كبيرًا واحدًا على الأقل</translation>
    </message>
    <message>
        <source>&lt;b&gt;Oops, something went wrong!&lt;/b&gt; Please try again, and if the issue persists, contact support.</source>
        <translation>&lt;b&gt;عذرًا، حدث خطأ ما!&lt;/b&gt; يُرجى المحاولة مرة أخرى، وإذا استمرت المشكلة فتواصل مع الدعم.</translation>
    </message>
    <message>
        <source>Confirm and Login</source>
        <translation>التأكيد وتسجيل الدخول</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Verify proxy rule file</source>
        <translation>تحقّق من ملف قواعد البروكسي</translation>
    </message>
    <message>
        <source>Settings cannot be saved</source>
        <translation>تعذّر حفظ الإعدادات</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>موافق</translation>
    </message>
    <message>
        <source>HotKey error</source>
        <translation>خطأ في مفتاح الاختصار</translation>
    </message>
    <message>
        <source>All regions</source>
        <translation>جميع المناطق</translation>
    </message>
    <message>
        <source>Africa</source>
        <translation>أفريقيا</translation>
    </message>
    <message>
        <source>Asia</source>
        <translation>آسيا</translation>
    </message>
    <message>
        <source>North America</source>
        <translation>أمريكا الشمالية</translation>
    </message>
    <message>
        <source>South America</source>
        <translation>أمريكا الجنوبية</translation>
    </message>
    <message>
        <source>Europe</source>
        <translation>أوروبا</translation>
    </message>
    <message>
        <source>Oceania</source>
        <translation>أوقيانوسيا</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>نعم</translation>
    </message>
    <message>
        <source>No</source>
        <translation>لا</translation>
    </message>
    <message>
        <source>Velquor could not start.</source>
        <translation>تعذّر تشغيل Velquor.</translation>
    </message>
    <message>
        <source>another program holds this combination</source>
        <translation>برنامج آخر يستخدم هذه التركيبة</translation>
    </message>
    <message>
        <source>this system has no keyboard service to bind it with</source>
        <translation>لا توجد في هذا النظام خدمة لوحة مفاتيح لربطها</translation>
    </message>
    <message>
        <source>this system cannot name the key</source>
        <translation>هذا النظام لا يتعرف على المفتاح</translation>
    </message>
    <message>
        <source>error %1</source>
        <translation>الخطأ %1</translation>
    </message>
    <message>
        <source>Failed to rebind to hot key {%1, %2}: %3</source>
        <translation>تعذّرت إعادة ربط مفتاح الاختصار {%1, %2}: %3</translation>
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
        <translation>قيد الاستخدام</translation>
    </message>
    <message>
        <source>Available</source>
        <translation>المتاح</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>الإجمالي</translation>
    </message>
</context>
<context>
    <name>RamCleanerErrorModal</name>
    <message>
        <source>Missing administrator privileges</source>
        <translation>عدم توفر صلاحيات المسؤول</translation>
    </message>
    <message>
        <source>Antivirus, firewall, or other security software blocking access</source>
        <translation>برنامج مكافحة فيروسات أو جدار حماية أو برنامج أمان آخر يحظر الوصول</translation>
    </message>
    <message>
        <source>Check your antivirus and firewall settings</source>
        <translation>تحقّق من إعدادات برنامج مكافحة الفيروسات وجدار الحماية</translation>
    </message>
    <message>
        <source>Why is this feature unavailable?</source>
        <translation>لماذا هذه الميزة غير متاحة؟</translation>
    </message>
    <message>
        <source>Something on your system is preventing Velquor from running it.</source>
        <translation>هناك ما يمنع Velquor من تشغيلها على نظامك.</translation>
    </message>
    <message>
        <source>Possible causes:</source>
        <translation>الأسباب المحتملة:</translation>
    </message>
    <message>
        <source>What you can try:</source>
        <translation>ما يمكنك تجربته:</translation>
    </message>
    <message>
        <source>Recent Windows update</source>
        <translation>تحديث حديث لنظام Windows</translation>
    </message>
    <message>
        <source>Velquor&apos;s helper is not installed</source>
        <translation>عملية Velquor المساعدة غير مثبّتة</translation>
    </message>
    <message>
        <source>Run Velquor as administrator</source>
        <translation>شغّل Velquor كمسؤول</translation>
    </message>
    <message>
        <source>Restart your PC</source>
        <translation>أعد تشغيل الحاسوب</translation>
    </message>
    <message>
        <source>Install Velquor&apos;s package, which installs its helper</source>
        <translation>ثبّت حزمة Velquor، فهي تثبّت العملية المساعدة</translation>
    </message>
    <message>
        <source>No cgroup v2 file system is mounted where Velquor runs (a container or a namespace&apos;s own mounts may hide the system&apos;s), and Velquor&apos;s helper needs one</source>
        <translation>لا يوجد نظام ملفات cgroup v2 مركّب حيث يعمل Velquor (قد تُخفي الحاوية أو نقاط التركيب الخاصة بمساحة أسماء ما نظامَ النظام)، وتحتاج عملية Velquor المساعدة إلى واحد</translation>
    </message>
    <message>
        <source>Mount one (mount -t cgroup2 none /sys/fs/cgroup), or start Velquor where the system&apos;s is visible</source>
        <translation>ركّب واحدًا (mount -t cgroup2 none /sys/fs/cgroup)، أو شغّل Velquor حيث يكون نظام النظام ظاهرًا</translation>
    </message>
</context>
<context>
    <name>RamCleanerTab</name>
    <message>
        <source>Automatic cleanup turned on!</source>
        <translation>تم تفعيل التنظيف التلقائي!</translation>
    </message>
    <message>
        <source>Your device will now be cleaned automatically.</source>
        <translation>سيتم الآن تنظيف جهازك تلقائيًا.</translation>
    </message>
    <message>
        <source>Automatic cleanup turned off!</source>
        <translation>تم إيقاف التنظيف التلقائي!</translation>
    </message>
    <message>
        <source>Automatic cleanups will no longer run.</source>
        <translation>لن يعمل التنظيف التلقائي بعد الآن.</translation>
    </message>
    <message>
        <source>Routine updated!</source>
        <translation>تم تحديث الجدول!</translation>
    </message>
    <message>
        <source>The automatic cleanup settings have been updated.</source>
        <translation>تم تحديث إعدادات التنظيف التلقائي.</translation>
    </message>
    <message>
        <source>Allow list updated!</source>
        <translation>تم تحديث قائمة السماح!</translation>
    </message>
    <message>
        <source>%1 was removed.</source>
        <translation>تمت إزالة %1.</translation>
    </message>
    <message>
        <source>This feature is blocked on your system</source>
        <translation>هذه الميزة محظورة على نظامك</translation>
    </message>
    <message>
        <source>Velquor couldn&apos;t access the system resources needed to run it.</source>
        <translation>تعذّر على Velquor الوصول إلى موارد النظام اللازمة لتشغيلها.</translation>
    </message>
    <message>
        <source>Want to know what might be causing this? &lt;a href=&apos;#&apos;&gt;See possible solutions&lt;/a&gt;</source>
        <translation>هل تريد معرفة السبب المحتمل؟ &lt;a href=&apos;#&apos;&gt;اطّلع على الحلول الممكنة&lt;/a&gt;</translation>
    </message>
    <message>
        <source>Routine</source>
        <translation>الجدول</translation>
    </message>
    <message>
        <source>Automate cleanups</source>
        <translation>أتمتة التنظيف</translation>
    </message>
    <message>
        <source>Automatically runs RAM cleanup based on the selected trigger and frequency.</source>
        <translation>يشغّل تنظيف RAM تلقائيًا حسب المشغّل والتكرار المحددين.</translation>
    </message>
    <message>
        <source>Run when:</source>
        <translation>التشغيل عند:</translation>
    </message>
    <message>
        <source>a game connection starts</source>
        <translation>بدء اتصال لعبة</translation>
    </message>
    <message>
        <source>status changes to &quot;Needs cleaning&quot;</source>
        <translation>تغيّر الحالة إلى «يحتاج إلى تنظيف»</translation>
    </message>
    <message>
        <source>Once per hour</source>
        <translation>مرة كل ساعة</translation>
    </message>
    <message>
        <source>Once every 6 hours</source>
        <translation>مرة كل 6 ساعات</translation>
    </message>
    <message>
        <source>Once every 12 hours</source>
        <translation>مرة كل 12 ساعة</translation>
    </message>
    <message>
        <source>Once every 24 hours</source>
        <translation>مرة كل 24 ساعة</translation>
    </message>
    <message>
        <source>The cleanup process is quick, but &lt;b&gt;your system may briefly slow down&lt;/b&gt; while it runs.</source>
        <translation>عملية التنظيف سريعة، لكن &lt;b&gt;قد يتباطأ نظامك لفترة وجيزة&lt;/b&gt; أثناء تشغيلها.</translation>
    </message>
    <message>
        <source>Allow list</source>
        <translation>قائمة السماح</translation>
    </message>
    <message>
        <source>Don&apos;t clean these apps</source>
        <translation>لا تنظّف هذه التطبيقات</translation>
    </message>
    <message>
        <source>Add App</source>
        <translation>إضافة تطبيق</translation>
    </message>
    <message>
        <source>No exceptions added</source>
        <translation>لم تتم إضافة استثناءات</translation>
    </message>
    <message>
        <source>Keep your essential apps untouched</source>
        <translation>اترك تطبيقاتك الأساسية دون مساس</translation>
    </message>
    <message>
        <source>Prefer not to clean a specific app? &lt;a href=&apos;#&apos;&gt;Add app&lt;/a&gt;</source>
        <translation>تفضّل عدم تنظيف تطبيق معيّن؟ &lt;a href=&apos;#&apos;&gt;أضف التطبيق&lt;/a&gt;</translation>
    </message>
    <message>
        <source>Application</source>
        <translation>التطبيق</translation>
    </message>
    <message>
        <source>Local</source>
        <translation>محلي</translation>
    </message>
    <message>
        <source>Routine not saved</source>
        <translation>لم يتم حفظ الروتين</translation>
    </message>
    <message>
        <source>Allow list not updated</source>
        <translation>لم يتم تحديث قائمة السماح</translation>
    </message>
</context>
<context>
    <name>RamCleanup</name>
    <message>
        <source>Emptying the memory of processes is not available on this system.</source>
        <translation>تفريغ ذاكرة العمليات غير متاح على هذا النظام.</translation>
    </message>
    <message>
        <source>The list of processes could not be read.</source>
        <translation>تعذّرت قراءة قائمة العمليات.</translation>
    </message>
    <message>
        <source>No process&apos;s memory could be given back.</source>
        <translation>تعذّر استرداد ذاكرة أي عملية.</translation>
    </message>
</context>
<context>
    <name>RamOptimizer</name>
    <message>
        <source>Velquor&apos;s settings could not be written, so they stay as they were (the log says why).</source>
        <translation>تعذّرت كتابة إعدادات Velquor، لذا بقيت كما كانت (يذكر السجل السبب).</translation>
    </message>
</context>
<context>
    <name>RamStatusCard</name>
    <message>
        <source>RAM cleaner</source>
        <translation>منظّف RAM</translation>
    </message>
    <message>
        <source>Boost system performance by clearing unnecessary memory.&lt;br&gt;Useful after extended use or when multiple apps are running.</source>
        <translation>عزّز أداء النظام بمسح الذاكرة غير الضرورية.&lt;br&gt;مفيد بعد الاستخدام المطوّل أو عند تشغيل تطبيقات متعددة.</translation>
    </message>
    <message>
        <source>Needs cleaning</source>
        <translation>يحتاج إلى تنظيف</translation>
    </message>
    <message>
        <source>Last cleanup on %1</source>
        <translation>آخر تنظيف: %1</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>Clean</source>
        <translation>تنظيف</translation>
    </message>
    <message>
        <source>Used</source>
        <translation>المستخدم</translation>
    </message>
    <message>
        <source>%1 GB</source>
        <translation>%1 GB</translation>
    </message>
    <message>
        <source>Free</source>
        <translation>المتاح</translation>
    </message>
    <message>
        <source>%1 GB total</source>
        <translation>الإجمالي %1 GB</translation>
    </message>
    <message>
        <source>Password needed</source>
        <translation>كلمة المرور مطلوبة</translation>
    </message>
    <message>
        <source>%1 Clean starts it first, and the system asks for an administrator&apos;s password.</source>
        <translation>%1 يبدأه «تنظيف» أولًا، ويطلب النظام كلمة مرور المسؤول.</translation>
    </message>
    <message>
        <source>Its last start failed: %1</source>
        <translation>فشل آخر تشغيل له: %1</translation>
    </message>
    <message>
        <source>Start helper and clean</source>
        <translation>تشغيل العملية المساعدة والتنظيف</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>حاول مرة أخرى</translation>
    </message>
    <message>
        <source>Velquor&apos;s helper is not running</source>
        <translation>العملية المساعدة لـ Velquor لا تعمل</translation>
    </message>
</context>
<context>
    <name>RealTimeMonitoringTab</name>
    <message>
        <source>Internet</source>
        <translation>الإنترنت</translation>
    </message>
    <message>
        <source>Gateway</source>
        <translation>البوابة</translation>
    </message>
    <message>
        <source>Amazon AWS</source>
        <translation>Amazon AWS</translation>
    </message>
    <message>
        <source>Monitor your internet service</source>
        <translation>راقب خدمة الإنترنت لديك</translation>
    </message>
    <message>
        <source>IP address </source>
        <translation>عنوان IP </translation>
    </message>
    <message>
        <source>View logs</source>
        <translation>عرض السجلات</translation>
    </message>
    <message>
        <source>1 min</source>
        <translation>1 دقيقة</translation>
    </message>
    <message>
        <source>5 min</source>
        <translation>5 دقائق</translation>
    </message>
    <message>
        <source>15 min</source>
        <translation>15 دقيقة</translation>
    </message>
    <message>
        <source>30 min</source>
        <translation>30 دقيقة</translation>
    </message>
    <message>
        <source>Latency chart</source>
        <translation>مخطط زمن الاستجابة</translation>
    </message>
    <message>
        <source>%1 ms</source>
        <translation>%1 ms</translation>
    </message>
    <message>
        <source>Avg.</source>
        <translation>المتوسط</translation>
    </message>
    <message>
        <source>Min.</source>
        <translation>الأدنى</translation>
    </message>
    <message>
        <source>Max.</source>
        <translation>الأقصى</translation>
    </message>
    <message>
        <source>Latency (ms)</source>
        <translation>زمن الاستجابة (ms)</translation>
    </message>
    <message>
        <source>Uptime</source>
        <translation>مدة التشغيل</translation>
    </message>
    <message>
        <source>Packet loss</source>
        <translation>فقدان الحزم</translation>
    </message>
    <message>
        <source>Click to turn on Real-time Monitoring</source>
        <translation>انقر لتفعيل المراقبة الفورية</translation>
    </message>
    <message>
        <source>See your connection quality live and detect issues instantly.</source>
        <translation>شاهد جودة اتصالك مباشرةً واكتشف المشكلات فورًا.</translation>
    </message>
</context>
<context>
    <name>RecaptchaFlow</name>
    <message>
        <source>Unable to start local server</source>
        <translation>تعذّر تشغيل الخادم المحلي</translation>
    </message>
</context>
<context>
    <name>RecaptchaModalWebView</name>
    <message>
        <source>Loading...</source>
        <translation>جارٍ التحميل...</translation>
    </message>
    <message>
        <source>Please wait a moment.</source>
        <translation>يُرجى الانتظار قليلًا.</translation>
    </message>
    <message>
        <source>The page could not be loaded.</source>
        <translation>تعذّر تحميل الصفحة.</translation>
    </message>
    <message>
        <source>Please check your internet connection and try again.</source>
        <translation>يُرجى التحقق من اتصالك بالإنترنت والمحاولة مرة أخرى.</translation>
    </message>
</context>
<context>
    <name>RedirectionRefusals</name>
    <message>
        <source>Packet capture is not available on this system.</source>
        <translation>التقاط الحزم غير متاح على هذا النظام.</translation>
    </message>
    <message>
        <source>Packet capture is not available: %1.</source>
        <translation>التقاط الحزم غير متاح: %1.</translation>
    </message>
    <message>
        <source>Process routing needs Velquor&apos;s helper (velquor-helper), which is not installed on this system: install Velquor&apos;s package, or run scripts/install-helper.</source>
        <translation>يحتاج توجيه العمليات إلى عملية Velquor المساعدة (velquor-helper)، وهي غير مثبّتة على هذا النظام: ثبّت حزمة Velquor، أو شغّل scripts/install-helper.</translation>
    </message>
    <message>
        <source>Process routing needs a cgroup v2 file system, and none is mounted where Velquor runs (a container or a network namespace&apos;s own mounts may hide the system&apos;s): mount one (mount -t cgroup2 none /sys/fs/cgroup), or start Velquor where the system&apos;s is visible.</source>
        <translation>يحتاج توجيه العمليات إلى نظام ملفات cgroup v2، ولا يوجد واحد مركّب حيث يعمل Velquor (قد تُخفي الحاوية أو نقاط التركيب الخاصة بمساحة أسماء الشبكة نظامَ النظام): ركّب واحدًا (mount -t cgroup2 none /sys/fs/cgroup)، أو شغّل Velquor حيث يكون نظام النظام ظاهرًا.</translation>
    </message>
    <message>
        <source>Process routing is not available on this system.</source>
        <translation>توجيه العمليات غير متاح على هذا النظام.</translation>
    </message>
</context>
<context>
    <name>RegionSelection</name>
    <message>
        <source>World</source>
        <translation>العالم</translation>
    </message>
    <message>
        <source>Africa</source>
        <translation>أفريقيا</translation>
    </message>
    <message>
        <source>Asia</source>
        <translation>آسيا</translation>
    </message>
    <message>
        <source>North America</source>
        <translation>أمريكا الشمالية</translation>
    </message>
    <message>
        <source>South America</source>
        <translation>أمريكا الجنوبية</translation>
    </message>
    <message>
        <source>Europe</source>
        <translation>أوروبا</translation>
    </message>
    <message>
        <source>Oceania</source>
        <translation>أوقيانوسيا</translation>
    </message>
    <message>
        <source>When to use it?</source>
        <translation>متى تستخدمه؟</translation>
    </message>
    <message>
        <source>Automatic server selection</source>
        <translation>الاختيار التلقائي للخادم</translation>
    </message>
    <message>
        <source>Velquor dynamically selects the most efficient routes for your connection, optimizing it based on the game region, either globally or continentally.</source>
        <translation>يختار Velquor ديناميكيًا أكفأ المسارات لاتصالك، ويحسّنه بناءً على منطقة اللعبة، سواء عالميًا أو على مستوى القارة.</translation>
    </message>
    <message>
        <source>For reduced latency and improved stability without needing to know the game server location.</source>
        <translation>لخفض زمن الاستجابة وتحسين الاستقرار دون الحاجة إلى معرفة موقع خادم اللعبة.</translation>
    </message>
    <message>
        <source>Manual server selection</source>
        <translation>الاختيار اليدوي للخادم</translation>
    </message>
    <message>
        <source>You select the Velquor server closest to the game server to optimize your connection and potentially reduce latency.</source>
        <translation>تختار بنفسك خادم Velquor الأقرب إلى خادم اللعبة لتحسين اتصالك وربما خفض زمن الاستجابة.</translation>
    </message>
    <message>
        <source>For reduced latency and improved stability, or to force a specific region by selecting a nearby server.</source>
        <translation>لخفض زمن الاستجابة وتحسين الاستقرار، أو لفرض منطقة معيّنة باختيار خادم قريب.</translation>
    </message>
    <message>
        <source>Community server selection</source>
        <translation>اختيار خادم المجتمع</translation>
    </message>
    <message>
        <source>Velquor dynamically selects the most efficient routes for your connection, optimizing it based on the Community server region.</source>
        <translation>يختار Velquor ديناميكيًا أكفأ المسارات لاتصالك، ويحسّنه بناءً على منطقة خادم المجتمع.</translation>
    </message>
    <message>
        <source>For reduced latency and improved stability when connecting to a Community server.</source>
        <translation>لخفض زمن الاستجابة وتحسين الاستقرار عند الاتصال بخادم مجتمع.</translation>
    </message>
    <message>
        <source>Choose the region you&apos;re going to play, and we will find our closest server.</source>
        <translation>اختر المنطقة التي ستلعب فيها، وسنجد أقرب خادم لدينا.</translation>
    </message>
    <message>
        <source>Select one of our servers close to the server you&apos;re going to play.</source>
        <translation>اختر أحد خوادمنا القريبة من الخادم الذي ستلعب عليه.</translation>
    </message>
    <message>
        <source>Select one of those listed community servers that you want to connect.</source>
        <translation>اختر أحد خوادم المجتمع المدرجة الذي تريد الاتصال به.</translation>
    </message>
    <message>
        <source>Select a route for %1</source>
        <translation>اختر مسارًا من أجل %1</translation>
    </message>
    <message>
        <source>&lt;b&gt;Attention.&lt;/b&gt; To guarantee stability and reduce latency when manually selecting, you must choose the Velquor server closest to the game server, otherwise the service may lose efficiency.</source>
        <translation>&lt;b&gt;تنبيه.&lt;/b&gt; لضمان الاستقرار وخفض زمن الاستجابة عند الاختيار اليدوي، يجب أن تختار خادم Velquor الأقرب إلى خادم اللعبة، وإلا فقد تنخفض كفاءة الخدمة.</translation>
    </message>
    <message>
        <source>What&apos;s the difference?</source>
        <translation>ما الفرق؟</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>تلقائي</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>يدوي</translation>
    </message>
    <message>
        <source>Community</source>
        <translation>المجتمع</translation>
    </message>
    <message>
        <source>Find out more </source>
        <translation>اعرف المزيد </translation>
    </message>
    <message>
        <source>FAQ</source>
        <translation>الأسئلة الشائعة</translation>
    </message>
    <message>
        <source>This Game does not have automatic choice.</source>
        <translation>لا يتوفر الاختيار التلقائي لهذه اللعبة.</translation>
    </message>
    <message>
        <source>This browser does not have automatic choice.</source>
        <translation>لا يتوفر الاختيار التلقائي لهذا المتصفح.</translation>
    </message>
    <message>
        <source>This voice app does not have automatic choice.</source>
        <translation>لا يتوفر الاختيار التلقائي لهذا التطبيق الصوتي.</translation>
    </message>
    <message>
        <source>This launcher does not have automatic choice.</source>
        <translation>لا يتوفر الاختيار التلقائي لهذا المشغّل.</translation>
    </message>
    <message>
        <source>This streaming app does not have automatic choice.</source>
        <translation>لا يتوفر الاختيار التلقائي لتطبيق البث هذا.</translation>
    </message>
    <message>
        <source>This emulator does not have automatic choice.</source>
        <translation>لا يتوفر الاختيار التلقائي لهذا المحاكي.</translation>
    </message>
    <message>
        <source>This app does not have automatic choice.</source>
        <translation>لا يتوفر الاختيار التلقائي لهذا التطبيق.</translation>
    </message>
</context>
<context>
    <name>RemoteSurveys</name>
    <message>
        <source>Nobody is signed in.</source>
        <translation>لم يسجّل أحد الدخول.</translation>
    </message>
    <message>
        <source>No event service is available.</source>
        <translation>لا تتوفر خدمة أحداث.</translation>
    </message>
</context>
<context>
    <name>RequestGamePopup</name>
    <message>
        <source>Request a new game/app</source>
        <translation>طلب لعبة/تطبيق جديد</translation>
    </message>
    <message>
        <source>Official</source>
        <translation>رسمي</translation>
    </message>
    <message>
        <source>Private server</source>
        <translation>خادم خاص</translation>
    </message>
    <message>
        <source>Insert info</source>
        <translation>أدخل المعلومات</translation>
    </message>
    <message>
        <source>Official name *</source>
        <translation>الاسم الرسمي *</translation>
    </message>
    <message>
        <source>Please enter a valid official name</source>
        <translation>يُرجى إدخال اسم رسمي صالح</translation>
    </message>
    <message>
        <source>Private server name *</source>
        <translation>اسم الخادم الخاص *</translation>
    </message>
    <message>
        <source>Please enter a valid server name</source>
        <translation>يُرجى إدخال اسم خادم صالح</translation>
    </message>
    <message>
        <source>Private server website *</source>
        <translation>موقع الخادم الخاص *</translation>
    </message>
    <message>
        <source>Official website *</source>
        <translation>الموقع الرسمي *</translation>
    </message>
    <message>
        <source>Please enter the complete URL, including http:// or https://</source>
        <translation>يُرجى إدخال عنوان URL الكامل، بما في ذلك http:// أو https://</translation>
    </message>
    <message>
        <source>Regional block</source>
        <translation>حظر إقليمي</translation>
    </message>
    <message>
        <source> Can’t access the game because of your location? That’s a regional block.&lt;br&gt;Check this if access is restricted by region.&lt;br&gt;You can add more info below (e.g. Japan only)</source>
        <translation> لا يمكنك الوصول إلى اللعبة بسبب موقعك؟ هذا حظر إقليمي.&lt;br&gt;حدّد هذا الخيار إذا كان الوصول مقيّدًا حسب المنطقة.&lt;br&gt;يمكنك إضافة مزيد من المعلومات أدناه (مثل: اليابان فقط)</translation>
    </message>
    <message>
        <source>Enter additional info (Optional)</source>
        <translation>أدخل معلومات إضافية (اختياري)</translation>
    </message>
    <message>
        <source>Pick a running process (.exe)</source>
        <translation>اختر عملية قيد التشغيل (.exe)</translation>
    </message>
    <message>
        <source>Help us identify the game/app</source>
        <translation>ساعدنا في التعرّف على اللعبة/التطبيق</translation>
    </message>
    <message>
        <source>Keep the game/app open so that it appears in the selection list.</source>
        <translation>أبقِ اللعبة/التطبيق مفتوحًا ليظهر في قائمة الاختيار.</translation>
    </message>
    <message>
        <source>I don&apos;t have it installed on my device</source>
        <translation>ليس مثبّتًا على جهازي</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>بحث</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>Processing request</source>
        <translation>جارٍ معالجة الطلب</translation>
    </message>
    <message>
        <source>Request</source>
        <translation>طلب</translation>
    </message>
    <message>
        <source>Pick a running process to continue.</source>
        <translation>اختر عملية قيد التشغيل للمتابعة.</translation>
    </message>
    <message>
        <source>Fill in all required fields to continue</source>
        <translation>املأ جميع الحقول المطلوبة للمتابعة</translation>
    </message>
    <message>
        <source>Pick a running process</source>
        <translation>اختر عملية قيد التشغيل</translation>
    </message>
    <message>
        <source>The connections of the processes you pick cannot be watched here, so the request goes without them: %1</source>
        <translation>لا يمكن مراقبة اتصالات العمليات التي تختارها هنا، لذلك يُرسل الطلب من دونها: %1</translation>
    </message>
</context>
<context>
    <name>ResetNetworkConfig</name>
    <message>
        <source>The DNS cache was not cleared</source>
        <translation>لم تُمسح ذاكرة التخزين المؤقت لنظام DNS</translation>
    </message>
    <message>
        <source>The order Velquor gave your networks stays: %1</source>
        <translation>يبقى الترتيب الذي منحه Velquor لشبكاتك: %1</translation>
    </message>
    <message>
        <source>The DNS cache was cleared and your network connections were restarted.</source>
        <translation>تم مسح ذاكرة DNS المؤقتة وإعادة تشغيل اتصالات الشبكة.</translation>
    </message>
    <message>
        <source>Your network connections were restarted.</source>
        <translation>تمت إعادة تشغيل اتصالات الشبكة.</translation>
    </message>
    <message>
        <source>%1: %2 is not installed here.</source>
        <translation>%1: %2 غير مثبّت هنا.</translation>
    </message>
    <message>
        <source>%1: %2 failed: %3.</source>
        <translation>%1: فشل %2: %3.</translation>
    </message>
</context>
<context>
    <name>ResultsPage</name>
    <message>
        <source>Data Used:</source>
        <translation>البيانات المستخدمة:</translation>
    </message>
    <message>
        <source>Average Ping:</source>
        <translation>متوسط البنق:</translation>
    </message>
    <message>
        <source>Jitter:</source>
        <translation>التذبذب:</translation>
    </message>
    <message>
        <source>Performance</source>
        <translation>الأداء</translation>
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
        <translation>آخر نتيجة</translation>
    </message>
    <message>
        <source>Result from history</source>
        <translation>نتيجة من السجل</translation>
    </message>
    <message>
        <source>Internet Interface</source>
        <translation>واجهة الإنترنت</translation>
    </message>
    <message>
        <source>Internet Provider</source>
        <translation>مزوّد الإنترنت</translation>
    </message>
    <message>
        <source>IP address</source>
        <translation>عنوان IP</translation>
    </message>
    <message>
        <source>User location</source>
        <translation>موقع المستخدم</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>التنزيل</translation>
    </message>
    <message>
        <source>The speed at which you receive data from the internet, like when downloading files or streaming videos. The higher the speed, the faster you can access online content.</source>
        <translation>السرعة التي تستقبل بها البيانات من الإنترنت، مثل تنزيل الملفات أو مشاهدة البث. كلما ارتفعت السرعة، وصلت إلى المحتوى عبر الإنترنت أسرع.</translation>
    </message>
    <message>
        <source>Upload</source>
        <translation>الرفع</translation>
    </message>
    <message>
        <source>The speed at which you send data to the internet, such as uploading files or streaming live videos. A higher upload speed means faster uploads.</source>
        <translation>السرعة التي ترسل بها البيانات إلى الإنترنت، مثل رفع الملفات أو البث المباشر. كلما ارتفعت سرعة الرفع، كان الرفع أسرع.</translation>
    </message>
    <message>
        <source>Web browsing</source>
        <translation>تصفح الويب</translation>
    </message>
    <message>
        <source>Audio calls</source>
        <translation>المكالمات الصوتية</translation>
    </message>
    <message>
        <source>4k video streaming</source>
        <translation>بث فيديو 4k</translation>
    </message>
    <message>
        <source>Video conferencing</source>
        <translation>مؤتمرات الفيديو</translation>
    </message>
    <message>
        <source>Low latency gaming</source>
        <translation>ألعاب بزمن استجابة منخفض</translation>
    </message>
    <message>
        <source>Metrics:</source>
        <translation>المقاييس:</translation>
    </message>
    <message>
        <source>Download: &gt; 2 Mb/s | Upload: &gt; 100 Kb/s | Latency: &amp;lt; 500 ms</source>
        <translation>التنزيل: &gt; 2 Mb/s | الرفع: &gt; 100 Kb/s | زمن الاستجابة: &amp;lt; 500 ms</translation>
    </message>
    <message>
        <source>Download: &gt; 100 Kb/s | Upload: &gt; 100 Kb/s | Latency (95th percentile): &amp;lt; 400 ms</source>
        <translation>التنزيل: &gt; 100 Kb/s | الرفع: &gt; 100 Kb/s | زمن الاستجابة (المئين 95): &amp;lt; 400 ms</translation>
    </message>
    <message>
        <source>4K video streaming</source>
        <translation>بث فيديو 4K</translation>
    </message>
    <message>
        <source>Download: &gt; 25 Mb/s | Latency (95th percentile): &amp;lt; 400 ms</source>
        <translation>التنزيل: &gt; 25 Mb/s | زمن الاستجابة (المئين 95): &amp;lt; 400 ms</translation>
    </message>
    <message>
        <source>Download: &gt; 10 Mb/s | Upload: &gt; 5 Mb/s | Latency (95th percentile): &amp;lt; 400 ms</source>
        <translation>التنزيل: &gt; 10 Mb/s | الرفع: &gt; 5 Mb/s | زمن الاستجابة (المئين 95): &amp;lt; 400 ms</translation>
    </message>
    <message>
        <source>Download: &gt; 10 Mb/s | Upload: &gt; 3 Mb/s | Latency (95th percentile): &amp;lt; 40 ms</source>
        <translation>التنزيل: &gt; 10 Mb/s | الرفع: &gt; 3 Mb/s | زمن الاستجابة (المئين 95): &amp;lt; 40 ms</translation>
    </message>
    <message>
        <source>Activity</source>
        <translation>النشاط</translation>
    </message>
    <message>
        <source>Shows how your connection performs across various activities even during heavy network usage.</source>
        <translation>يوضح أداء اتصالك في مختلف الأنشطة حتى أثناء الاستخدام الكثيف للشبكة.</translation>
    </message>
    <message>
        <source>Under ideal conditions</source>
        <translation>في الظروف المثالية</translation>
    </message>
    <message>
        <source>Under load conditions</source>
        <translation>تحت الضغط</translation>
    </message>
    <message>
        <source>Latency</source>
        <translation>زمن الاستجابة</translation>
    </message>
    <message>
        <source>Shows how long it takes for data to travel between your device and the server. The lower the latency, the faster your connection responds.</source>
        <translation>يوضح الوقت الذي تستغرقه البيانات للانتقال بين جهازك والخادم. كلما انخفض زمن الاستجابة، كان تجاوب اتصالك أسرع.</translation>
    </message>
    <message>
        <source>No load</source>
        <translation>بدون ضغط</translation>
    </message>
    <message>
        <source>Under load (Download)</source>
        <translation>تحت الضغط (التنزيل)</translation>
    </message>
    <message>
        <source>Under load (Upload)</source>
        <translation>تحت الضغط (الرفع)</translation>
    </message>
    <message>
        <source>Bufferbloat</source>
        <translation>Bufferbloat</translation>
    </message>
    <message>
        <source>Shows how your connection handles heavy traffic. Lower latency increases indicate better stability.</source>
        <translation>يوضح كيفية تعامل اتصالك مع حركة المرور الكثيفة. كلما قلّت زيادة زمن الاستجابة، كان الاستقرار أفضل.</translation>
    </message>
    <message>
        <source>A+</source>
        <translation>A+</translation>
    </message>
    <message>
        <source>Latency increase &amp;lt; 5 ms</source>
        <translation>زيادة زمن الاستجابة &amp;lt; 5 ms</translation>
    </message>
    <message>
        <source>A</source>
        <translation>A</translation>
    </message>
    <message>
        <source>Latency increase &amp;lt; 30 ms</source>
        <translation>زيادة زمن الاستجابة &amp;lt; 30 ms</translation>
    </message>
    <message>
        <source>B</source>
        <translation>B</translation>
    </message>
    <message>
        <source>Latency increase &amp;lt; 60 ms</source>
        <translation>زيادة زمن الاستجابة &amp;lt; 60 ms</translation>
    </message>
    <message>
        <source>C</source>
        <translation>C</translation>
    </message>
    <message>
        <source>Latency increase &amp;lt; 200 ms</source>
        <translation>زيادة زمن الاستجابة &amp;lt; 200 ms</translation>
    </message>
    <message>
        <source>D</source>
        <translation>D</translation>
    </message>
    <message>
        <source>Latency increase &amp;lt; 400 ms</source>
        <translation>زيادة زمن الاستجابة &amp;lt; 400 ms</translation>
    </message>
    <message>
        <source>F</source>
        <translation>F</translation>
    </message>
    <message>
        <source>Latency increase &gt;= 400 ms</source>
        <translation>زيادة زمن الاستجابة &gt;= 400 ms</translation>
    </message>
</context>
<context>
    <name>RouteDetails</name>
    <message>
        <source>Velquor server</source>
        <translation>خادم Velquor</translation>
    </message>
    <message>
        <source>Network Interface</source>
        <translation>واجهة الشبكة</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>المدة</translation>
    </message>
    <message>
        <source>Sent</source>
        <translation>المُرسَل</translation>
    </message>
    <message>
        <source>Received</source>
        <translation>المُستلَم</translation>
    </message>
    <message>
        <source>Jitter</source>
        <translation>التذبذب</translation>
    </message>
    <message>
        <source>Average ping</source>
        <translation>متوسط البنق</translation>
    </message>
    <message>
        <source>Lower ping</source>
        <translation>أدنى بنق</translation>
    </message>
    <message>
        <source>Higher ping</source>
        <translation>أعلى بنق</translation>
    </message>
    <message>
        <source>Last ping</source>
        <translation>آخر بنق</translation>
    </message>
    <message>
        <source>Packet loss</source>
        <translation>فقدان الحزم</translation>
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
        <translation>مفقود</translation>
    </message>
    <message>
        <source>Established</source>
        <translation>مُنشأ</translation>
    </message>
    <message>
        <source>All</source>
        <translation>الكل</translation>
    </message>
</context>
<context>
    <name>RtnetlinkNetworkTables</name>
    <message>
        <source>%1: the wait for the helper&apos;s start was called off.</source>
        <translation>%1: أُلغي انتظار بدء المساعد.</translation>
    </message>
    <message>
        <source>Changing the order of the network interfaces needs administrator rights (CAP_NET_ADMIN)</source>
        <translation>يتطلب تغيير ترتيب واجهات الشبكة صلاحيات المسؤول (CAP_NET_ADMIN)</translation>
    </message>
    <message>
        <source>%1, which Velquor does not have.</source>
        <translation>%1، وهي صلاحيات لا يملكها Velquor.</translation>
    </message>
    <message>
        <source>%1: Velquor&apos;s helper sets only the order&apos;s metrics (%2 to %3).</source>
        <translation>%1: مساعد Velquor يضبط مقاييس الترتيب فقط (من %2 إلى %3).</translation>
    </message>
    <message>
        <source>%1, and the helper that runs (velquor-helper) is of an older version that cannot change it: restart it, or install Velquor&apos;s helper again.</source>
        <translation>%1، والمساعد قيد التشغيل (velquor-helper) من إصدار أقدم لا يمكنه تغييره: أعد تشغيله، أو ثبّت مساعد Velquor من جديد.</translation>
    </message>
    <message>
        <source>Velquor&apos;s helper did not change the order: %1</source>
        <translation>لم يغيّر مساعد Velquor الترتيب: %1</translation>
    </message>
    <message>
        <source>its %1 default routes keep metric %2, which an earlier run of Velquor gave them; what they had before was known only to that run&apos;s helper, which has ended. They get the system&apos;s own metric again when the connection restarts.</source>
        <translation>تحتفظ مساراته الافتراضية %1 بالمقياس %2 الذي منحها إياه تشغيل سابق لـ Velquor؛ ولم يكن المقياس السابق معروفًا إلا لمساعد ذلك التشغيل، وقد انتهى. وتستعيد مقياس النظام عند إعادة تشغيل الاتصال.</translation>
    </message>
    <message>
        <source>the interface&apos;s %1 default route is shared with other paths (a multipath route or a nexthop object); its metric is not changed</source>
        <translation>المسار الافتراضي %1 للواجهة مشترك مع مسارات أخرى (مسار متعدد أو كائن nexthop)؛ ولا يتم تغيير مقياسه</translation>
    </message>
</context>
<context>
    <name>RttChart</name>
    <message>
        <source>Loss</source>
        <translation>الفقدان</translation>
    </message>
</context>
<context>
    <name>ScannerController</name>
    <message>
        <source>No target is set for the %1 test</source>
        <translation>لم يتم تحديد هدف لاختبار %1</translation>
    </message>
    <message>
        <source>The %1 test could not start</source>
        <translation>تعذّر بدء اختبار %1</translation>
    </message>
</context>
<context>
    <name>ScannerFinishModal</name>
    <message>
        <source>Share on social media.</source>
        <translation>شارك على وسائل التواصل الاجتماعي.</translation>
    </message>
    <message>
        <source>SHOW IT OFF!</source>
        <translation>تباهَ بها!</translation>
    </message>
    <message>
        <source>Great stats?</source>
        <translation>إحصاءات رائعة؟</translation>
    </message>
    <message>
        <source>Flex it!</source>
        <translation>تباهَ بها!</translation>
    </message>
    <message>
        <source>Connection issues?</source>
        <translation>مشكلات في الاتصال؟</translation>
    </message>
    <message>
        <source>Let your friends know!</source>
        <translation>أخبر أصدقاءك!</translation>
    </message>
    <message>
        <source>Unstable gameplay?</source>
        <translation>لعب غير مستقر؟</translation>
    </message>
    <message>
        <source>Optimize with Velquor!</source>
        <translation>حسّنه مع Velquor!</translation>
    </message>
    <message>
        <source>Export result</source>
        <translation>تصدير النتيجة</translation>
    </message>
</context>
<context>
    <name>ScannerHistoryPopup</name>
    <message>
        <source>History</source>
        <translation>السجل</translation>
    </message>
    <message>
        <source>Past scanner results</source>
        <translation>نتائج الفاحص السابقة</translation>
    </message>
    <message>
        <source>Protocol</source>
        <translation>البروتوكول</translation>
    </message>
</context>
<context>
    <name>ScannerRunningModal</name>
    <message>
        <source>Verifying DNS Resolution</source>
        <translation>التحقق من تحليل DNS</translation>
    </message>
    <message>
        <source>Checking DNS server response time...</source>
        <translation>جارٍ فحص زمن استجابة خادم DNS...</translation>
    </message>
    <message>
        <source>Measuring average DNS resolution speed...</source>
        <translation>جارٍ قياس متوسط سرعة تحليل DNS...</translation>
    </message>
    <message>
        <source>Assessing server location...</source>
        <translation>جارٍ تقييم موقع الخادم...</translation>
    </message>
    <message>
        <source>Checking Protocol Latency</source>
        <translation>فحص زمن استجابة البروتوكولات</translation>
    </message>
    <message>
        <source>Measuring jitter to assess data transmission...</source>
        <translation>جارٍ قياس التذبذب لتقييم نقل البيانات...</translation>
    </message>
    <message>
        <source>Checking average latency for each protocol...</source>
        <translation>جارٍ فحص متوسط زمن الاستجابة لكل بروتوكول...</translation>
    </message>
    <message>
        <source>Tracking packet transmission rates...</source>
        <translation>جارٍ تتبّع معدلات نقل الحزم...</translation>
    </message>
    <message>
        <source>Measuring packet loss to detect connection...</source>
        <translation>جارٍ قياس فقدان الحزم لاكتشاف مشكلات الاتصال...</translation>
    </message>
    <message>
        <source>Measuring Connection Performance</source>
        <translation>قياس أداء الاتصال</translation>
    </message>
    <message>
        <source>Measuring bufferbloat ...</source>
        <translation>جارٍ قياس Bufferbloat...</translation>
    </message>
    <message>
        <source>Checking latency under no load, download, and upload...</source>
        <translation>جارٍ فحص زمن الاستجابة بدون ضغط وأثناء التنزيل والرفع...</translation>
    </message>
    <message>
        <source>Analyzing performance for browsing, calls, and gaming...</source>
        <translation>جارٍ تحليل الأداء للتصفح والمكالمات والألعاب...</translation>
    </message>
    <message>
        <source>Measuring download speed for data transfer...</source>
        <translation>جارٍ قياس سرعة التنزيل لنقل البيانات...</translation>
    </message>
    <message>
        <source>Verifying upload speed...</source>
        <translation>جارٍ التحقق من سرعة الرفع...</translation>
    </message>
    <message>
        <source>Analyzing Data Routing</source>
        <translation>تحليل توجيه البيانات</translation>
    </message>
    <message>
        <source>Measuring each route&apos;s latency...</source>
        <translation>جارٍ قياس زمن استجابة كل مسار...</translation>
    </message>
    <message>
        <source>Tracking packet loss at each hop...</source>
        <translation>جارٍ تتبّع فقدان الحزم عند كل قفزة...</translation>
    </message>
    <message>
        <source>Monitoring sent and received data...</source>
        <translation>جارٍ مراقبة البيانات المرسلة والمستلمة...</translation>
    </message>
    <message>
        <source>Evaluating response times...</source>
        <translation>جارٍ تقييم أزمنة الاستجابة...</translation>
    </message>
    <message>
        <source>Identifying routes with high latency...</source>
        <translation>جارٍ تحديد المسارات ذات زمن الاستجابة المرتفع...</translation>
    </message>
    <message>
        <source>Scanner completed</source>
        <translation>اكتمل الفحص</translation>
    </message>
    <message>
        <source>Check out your results now</source>
        <translation>اطّلع على نتائجك الآن</translation>
    </message>
    <message>
        <source>Fetching configuration...</source>
        <translation>جارٍ جلب الإعدادات...</translation>
    </message>
    <message>
        <source>Fetching servers list...</source>
        <translation>جارٍ جلب قائمة الخوادم...</translation>
    </message>
    <message>
        <source>Selecting best server based on ping...</source>
        <translation>جارٍ اختيار أفضل خادم حسب البنق...</translation>
    </message>
    <message>
        <source>Starting bufferbloat test...</source>
        <translation>جارٍ بدء اختبار Bufferbloat...</translation>
    </message>
    <message>
        <source>Starting download test...</source>
        <translation>جارٍ بدء اختبار التنزيل...</translation>
    </message>
    <message>
        <source>Testing download speed...</source>
        <translation>جارٍ اختبار سرعة التنزيل...</translation>
    </message>
    <message>
        <source>Starting upload test...</source>
        <translation>جارٍ بدء اختبار الرفع...</translation>
    </message>
    <message>
        <source>Testing upload speed...</source>
        <translation>جارٍ اختبار سرعة الرفع...</translation>
    </message>
    <message>
        <source>Scanner failed!</source>
        <translation>فشل الفحص!</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>إغلاق</translation>
    </message>
    <message>
        <source>View results</source>
        <translation>عرض النتائج</translation>
    </message>
</context>
<context>
    <name>ScannerTab</name>
    <message>
        <source>Export failed</source>
        <translation>فشل التصدير</translation>
    </message>
    <message>
        <source>The scanner result could not be saved.</source>
        <translation>تعذّر حفظ نتيجة الفحص.</translation>
    </message>
    <message>
        <source>Export completed!</source>
        <translation>اكتمل التصدير!</translation>
    </message>
    <message>
        <source>Scanner result saved as PNG.</source>
        <translation>تم حفظ نتيجة الفحص بصيغة PNG.</translation>
    </message>
    <message>
        <source>Connection diagnostic</source>
        <translation>تشخيص الاتصال</translation>
    </message>
    <message>
        <source>Scan your network to identify potential issues and analyze performance.</source>
        <translation>افحص شبكتك لاكتشاف المشكلات المحتملة وتحليل الأداء.</translation>
    </message>
    <message>
        <source>Export Result</source>
        <translation>تصدير النتيجة</translation>
    </message>
    <message>
        <source>View history</source>
        <translation>عرض السجل</translation>
    </message>
    <message>
        <source>Run scanner</source>
        <translation>تشغيل الفاحص</translation>
    </message>
    <message>
        <source>No scanner run yet</source>
        <translation>لم يتم تشغيل الفاحص بعد</translation>
    </message>
    <message>
        <source>Run scanner to analyze your connection without Velquor. Data will appear.</source>
        <translation>شغّل الفاحص لتحليل اتصالك دون Velquor. ستظهر البيانات هنا.</translation>
    </message>
    <message>
        <source>Ready to start? &lt;a href=&quot;#&quot;&gt;Run scanner&lt;/a&gt;</source>
        <translation>مستعد للبدء؟ &lt;a href=&quot;#&quot;&gt;شغّل الفاحص&lt;/a&gt;</translation>
    </message>
    <message>
        <source>Connection scan</source>
        <translation>فحص الاتصال</translation>
    </message>
    <message>
        <source>A speed test is required to diagnose your network.</source>
        <translation>يلزم إجراء اختبار سرعة لتشخيص شبكتك.</translation>
    </message>
    <message>
        <source>Network analyzer</source>
        <translation>محلل الشبكة</translation>
    </message>
    <message>
        <source>Last result</source>
        <translation>آخر نتيجة</translation>
    </message>
    <message>
        <source>Result from history</source>
        <translation>نتيجة من السجل</translation>
    </message>
    <message>
        <source>Internet Interface</source>
        <translation>واجهة الإنترنت</translation>
    </message>
    <message>
        <source>Internet Provider</source>
        <translation>مزوّد الإنترنت</translation>
    </message>
    <message>
        <source>IP address</source>
        <translation>عنوان IP</translation>
    </message>
    <message>
        <source>User location</source>
        <translation>موقع المستخدم</translation>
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
        <translation>لعبة</translation>
    </message>
    <message>
        <source>Browser</source>
        <translation>متصفح</translation>
    </message>
    <message>
        <source>Voice</source>
        <translation>دردشة صوتية</translation>
    </message>
    <message>
        <source>Launcher</source>
        <translation>مشغّل</translation>
    </message>
    <message>
        <source>Streaming</source>
        <translation>بث</translation>
    </message>
    <message>
        <source>Emulator</source>
        <translation>محاكي</translation>
    </message>
    <message>
        <source>interface_order_%1</source>
        <translation>الـ%1</translation>
    </message>
</context>
<context>
    <name>ServersDropdown</name>
    <message>
        <source>CUSTOM REGIONS</source>
        <translation>مناطق مخصّصة</translation>
    </message>
    <message>
        <source>REGIONS</source>
        <translation>المناطق</translation>
    </message>
    <message>
        <source>SERVERS</source>
        <translation>الخوادم</translation>
    </message>
    <message>
        <source>Update ping</source>
        <translation>تحديث البنق</translation>
    </message>
    <message>
        <source>%1 ms</source>
        <translation>%1 ms</translation>
    </message>
    <message>
        <source>Search for a server</source>
        <translation>ابحث عن خادم</translation>
    </message>
    <message>
        <source>Search for a custom region</source>
        <translation>ابحث عن منطقة مخصّصة</translation>
    </message>
    <message>
        <source>Search for a region</source>
        <translation>ابحث عن منطقة</translation>
    </message>
    <message>
        <source>RESULTS</source>
        <translation>النتائج</translation>
    </message>
    <message>
        <source>No results</source>
        <translation>لا توجد نتائج</translation>
    </message>
    <message>
        <source>We could not find &quot;%1&quot;.</source>
        <translation>لم نعثر على «%1».</translation>
    </message>
    <message>
        <source>Not what you hoped for? &lt;a href=&quot;#&quot;&gt; Help Center &lt;/a&gt;</source>
        <translation>ليس ما كنت تأمله؟ &lt;a href=&quot;#&quot;&gt; مركز المساعدة &lt;/a&gt;</translation>
    </message>
    <message>
        <source>(Recommended)</source>
        <translation>(موصى به)</translation>
    </message>
</context>
<context>
    <name>SettingsPopup</name>
    <message>
        <source>Auto detect</source>
        <translation>اكتشاف تلقائي</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>مخصّص</translation>
    </message>
    <message>
        <source>Clear all</source>
        <translation>مسح الكل</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>تم</translation>
    </message>
    <message>
        <source>Please enter a valid interval in milliseconds.</source>
        <translation>يُرجى إدخال فاصل زمني صالح بالمللي ثانية.</translation>
    </message>
    <message>
        <source>Interval should be at least %1ms</source>
        <translation>يجب ألا يقل الفاصل الزمني عن %1ms</translation>
    </message>
    <message>
        <source>Interval should be lower than %1ms</source>
        <translation>يجب أن يكون الفاصل الزمني أقل من %1ms</translation>
    </message>
    <message>
        <source>Please enter a valid ping size in bytes.</source>
        <translation>يُرجى إدخال حجم بنق صالح بالبايت.</translation>
    </message>
    <message>
        <source>Ping size should be at least %1 B</source>
        <translation>يجب ألا يقل حجم البنق عن %1 B</translation>
    </message>
    <message>
        <source>Ping size should be lower than %1 B</source>
        <translation>يجب أن يكون حجم البنق أقل من %1 B</translation>
    </message>
    <message>
        <source>Please enter a port number.</source>
        <translation>يُرجى إدخال رقم المنفذ.</translation>
    </message>
    <message>
        <source>Port must be a number between %1 and %2.</source>
        <translation>يجب أن يكون المنفذ رقمًا بين %1 و%2.</translation>
    </message>
    <message>
        <source>%1
and %2</source>
        <translation>%1
و%2</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>الإعدادات</translation>
    </message>
    <message>
        <source>Interval</source>
        <translation>الفاصل الزمني</translation>
    </message>
    <message>
        <source>Ping size</source>
        <translation>حجم البنق</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>المنفذ</translation>
    </message>
    <message>
        <source>Custom port</source>
        <translation>منفذ مخصّص</translation>
    </message>
    <message>
        <source>Port number</source>
        <translation>رقم المنفذ</translation>
    </message>
</context>
<context>
    <name>SettingsRealTimePopup</name>
    <message>
        <source>Settings updated!</source>
        <translation>تم تحديث الإعدادات!</translation>
    </message>
    <message>
        <source>Changes to protocol or hosts have been applied.</source>
        <translation>تم تطبيق التغييرات على البروتوكول أو المضيفين.</translation>
    </message>
    <message>
        <source>Something went wrong!</source>
        <translation>حدث خطأ ما!</translation>
    </message>
    <message>
        <source>We couldn&apos;t apply your changes. Try again or contact support.</source>
        <translation>تعذّر تطبيق تغييراتك. حاول مرة أخرى أو تواصل مع الدعم.</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>الإعدادات</translation>
    </message>
    <message>
        <source>Configure protocol and hosts for measurements</source>
        <translation>اضبط البروتوكول والمضيفين للقياسات</translation>
    </message>
    <message>
        <source>Protocol</source>
        <translation>البروتوكول</translation>
    </message>
    <message>
        <source>Host</source>
        <translation>المضيف</translation>
    </message>
    <message>
        <source>Host %1</source>
        <translation>المضيف %1</translation>
    </message>
</context>
<context>
    <name>ShaperAppRow</name>
    <message>
        <source>Optimized</source>
        <translation>محسّن</translation>
    </message>
    <message>
        <source>Inactive</source>
        <translation>غير نشط</translation>
    </message>
    <message>
        <source>Not applied</source>
        <translation>غير مطبّقة</translation>
    </message>
</context>
<context>
    <name>ShaperSortButton</name>
    <message>
        <source>Priority (Default)</source>
        <translation>الأولوية (افتراضي)</translation>
    </message>
    <message>
        <source>Application (A-Z)</source>
        <translation>التطبيق (أ-ي)</translation>
    </message>
    <message>
        <source>Application (Z-A)</source>
        <translation>التطبيق (ي-أ)</translation>
    </message>
    <message>
        <source>Download (High - Low)</source>
        <translation>التنزيل (من الأعلى للأدنى)</translation>
    </message>
    <message>
        <source>Download (Low - High)</source>
        <translation>التنزيل (من الأدنى للأعلى)</translation>
    </message>
    <message>
        <source>Upload (High - Low)</source>
        <translation>الرفع (من الأعلى للأدنى)</translation>
    </message>
    <message>
        <source>Upload (Low - High)</source>
        <translation>الرفع (من الأدنى للأعلى)</translation>
    </message>
</context>
<context>
    <name>SideMenu</name>
    <message>
        <source>Programs</source>
        <translation>البرامج</translation>
    </message>
    <message>
        <source>All</source>
        <translation>الكل</translation>
    </message>
    <message>
        <source>Games</source>
        <translation>الألعاب</translation>
    </message>
    <message>
        <source>Browser</source>
        <translation>المتصفحات</translation>
    </message>
    <message>
        <source>Voice</source>
        <translation>الدردشة الصوتية</translation>
    </message>
    <message>
        <source>Launcher</source>
        <translation>المشغّلات</translation>
    </message>
    <message>
        <source>Streaming</source>
        <translation>البث</translation>
    </message>
    <message>
        <source>Emulator</source>
        <translation>المحاكيات</translation>
    </message>
</context>
<context>
    <name>Sidebar</name>
    <message>
        <source>Home</source>
        <translation>الرئيسية</translation>
    </message>
    <message>
        <source>Connections</source>
        <translation>الاتصالات</translation>
    </message>
    <message>
        <source>Library</source>
        <translation>المكتبة</translation>
    </message>
    <message>
        <source>Community servers</source>
        <translation>خوادم المجتمع</translation>
    </message>
    <message>
        <source>Network Analyzer</source>
        <translation>محلل الشبكة</translation>
    </message>
    <message>
        <source>PC Boost</source>
        <translation>تعزيز الحاسوب</translation>
    </message>
    <message>
        <source>Multi internet</source>
        <translation>الإنترنت المتعدد</translation>
    </message>
    <message>
        <source>Traffic Shaper</source>
        <translation>منظّم حركة المرور</translation>
    </message>
    <message>
        <source>General Settings</source>
        <translation>الإعدادات العامة</translation>
    </message>
    <message>
        <source>Help Center</source>
        <translation>مركز المساعدة</translation>
    </message>
    <message>
        <source>Profile</source>
        <translation>الملف الشخصي</translation>
    </message>
</context>
<context>
    <name>SidebarModelDelegate</name>
    <message>
        <source>Multi internet</source>
        <translation>الإنترنت المتعدد</translation>
    </message>
    <message>
        <source>Community servers</source>
        <translation>خوادم المجتمع</translation>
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
        <translation>إعدادات اختبار السرعة غير صالحة</translation>
    </message>
    <message>
        <source>Could not retrieve the speedtest configuration</source>
        <translation>تعذّر جلب إعدادات اختبار السرعة</translation>
    </message>
    <message>
        <source>No test servers could be retrieved</source>
        <translation>تعذّر جلب أي خوادم اختبار</translation>
    </message>
    <message>
        <source>Test servers did not respond</source>
        <translation>لم تستجب خوادم الاختبار</translation>
    </message>
    <message>
        <source>Could not resolve the test server address</source>
        <translation>تعذّر تحليل عنوان خادم الاختبار</translation>
    </message>
    <message>
        <source>No data transferred during the upload test</source>
        <translation>لم تُنقل أي بيانات أثناء اختبار الرفع</translation>
    </message>
    <message>
        <source>No data transferred during the download test</source>
        <translation>لم تُنقل أي بيانات أثناء اختبار التنزيل</translation>
    </message>
    <message>
        <source>The download pre-test failed</source>
        <translation>فشل الاختبار التمهيدي للتنزيل</translation>
    </message>
    <message>
        <source>The upload pre-test failed</source>
        <translation>فشل الاختبار التمهيدي للرفع</translation>
    </message>
</context>
<context>
    <name>SsoFlow</name>
    <message>
        <source>The sign-on cannot receive its answer: port %1 is in use</source>
        <translation>تعذّر على تسجيل الدخول الموحّد تلقي الرد: المنفذ %1 قيد الاستخدام</translation>
    </message>
    <message>
        <source>Authentication successful. You may close this page and go back to the Velquor app</source>
        <translation>تمت المصادقة بنجاح. يمكنك إغلاق هذه الصفحة والعودة إلى تطبيق Velquor</translation>
    </message>
    <message>
        <source>The sign-in was not completed in the browser within %1 minutes.</source>
        <translation>لم يكتمل تسجيل الدخول في المتصفح خلال %1 دقائق.</translation>
    </message>
    <message>
        <source>The sign-in was not completed in the browser within %1 seconds.</source>
        <translation>لم يكتمل تسجيل الدخول في المتصفح خلال %1 ثانية.</translation>
    </message>
    <message>
        <source>The answer that reached Velquor did not belong to this sign-in, so it was not taken.</source>
        <translation>الرد الذي وصل إلى Velquor لا يخص عملية تسجيل الدخول هذه، لذا لم يُقبل.</translation>
    </message>
    <message>
        <source>%1 did not give Velquor the sign-in&apos;s token: %2</source>
        <translation>لم يمنح %1 تطبيق Velquor رمز تسجيل الدخول: %2</translation>
    </message>
    <message>
        <source>%1 refused the sign-in: %2</source>
        <translation>رفض %1 تسجيل الدخول: %2</translation>
    </message>
</context>
<context>
    <name>StatusTag</name>
    <message>
        <source>Optimized</source>
        <translation>محسّن</translation>
    </message>
    <message>
        <source>Available</source>
        <translation>متاح</translation>
    </message>
    <message>
        <source>Unavailable</source>
        <translation>غير متاح</translation>
    </message>
</context>
<context>
    <name>SysMonController</name>
    <message>
        <source>Memory name unknown: udev keeps no record of this computer&apos;s DMI tables</source>
        <translation>اسم الذاكرة غير معروف: لا يحتفظ udev بسجل لجداول DMI في هذا الحاسوب</translation>
    </message>
    <message>
        <source>Memory name unknown: the firmware lists no memory modules</source>
        <translation>اسم الذاكرة غير معروف: لا يسرد البرنامج الثابت أي وحدات ذاكرة</translation>
    </message>
    <message>
        <source>Memory name unknown: the memory modules give no maker or part number</source>
        <translation>اسم الذاكرة غير معروف: لا تذكر وحدات الذاكرة الشركة المصنّعة ولا رقم القطعة</translation>
    </message>
</context>
<context>
    <name>SysfsAmdgpuCard</name>
    <message>
        <source>power cap</source>
        <translation>حد الطاقة</translation>
    </message>
    <message>
        <source>performance level</source>
        <translation>مستوى الأداء</translation>
    </message>
    <message>
        <source>clock table</source>
        <translation>جدول الترددات</translation>
    </message>
    <message>
        <source>The driver of %1 did not take the %2 &quot;%3&quot;: %4</source>
        <translation>لم يقبل برنامج تشغيل %1 القيمة &quot;%3&quot; لـ%2: %4</translation>
    </message>
    <message>
        <source>Changing the %1 of %2 needs administrator rights</source>
        <translation>يتطلب تغيير %1 على %2 صلاحيات المسؤول</translation>
    </message>
</context>
<context>
    <name>SystemTweakCard</name>
    <message>
        <source>You will need to restart your computer</source>
        <translation>ستحتاج إلى إعادة تشغيل حاسوبك</translation>
    </message>
    <message>
        <source>Feature unavailable</source>
        <translation>الميزة غير متاحة</translation>
    </message>
    <message>
        <source>Beta</source>
        <translation>تجريبي</translation>
    </message>
    <message>
        <source>Not recommended if...</source>
        <translation>لا يُنصح به إذا...</translation>
    </message>
    <message>
        <source>Not available on this system</source>
        <translation>غير متاح على هذا النظام</translation>
    </message>
</context>
<context>
    <name>SystemTweaksTab</name>
    <message>
        <source>This stops the system&apos;s prefetch service (preload) for every user of this computer, not only for you, and keeps it from starting; switching it off again gives back what was there before. The program&apos;s helper makes the change.</source>
        <translation>يوقف هذا خدمة الجلب المسبق في النظام (preload) لجميع مستخدمي هذا الحاسوب، لا لك وحدك، ويمنع تشغيلها؛ وإيقاف التبديل مجددًا يعيد ما كان قبل ذلك. يُجري مساعد البرنامج هذا التغيير.</translation>
    </message>
    <message>
        <source>Unreal Engine Booster</source>
        <translation>معزّز Unreal Engine</translation>
    </message>
    <message>
        <source>Boosts frame rates in most Unreal Engine 4 and 5 games. Open each game at least once before turning this on.</source>
        <translation>يرفع معدل الإطارات في معظم ألعاب Unreal Engine 4 و5. افتح كل لعبة مرة واحدة على الأقل قبل تفعيله.</translation>
    </message>
    <message>
        <source>If you&apos;ve fine-tuned your game&apos;s graphics or care more about visuals than FPS, keep this off. It applies a lighter preset that lowers shadows, effects and resolution.</source>
        <translation>إذا كنت قد ضبطت رسوميات لعبتك بدقة أو تهتم بالمظهر أكثر من FPS، فأبقِ هذا الخيار متوقفًا؛ إذ يطبّق إعدادًا أخف يقلل الظلال والتأثيرات والدقة.</translation>
    </message>
    <message>
        <source>After enabling, if you install a new Unreal Engine game, please disable and re-enable the toggle for the new game to be optimized.</source>
        <translation>بعد التفعيل، إذا ثبّت لعبة جديدة على Unreal Engine، فيُرجى تعطيل المفتاح وإعادة تفعيله ليتم تحسين اللعبة الجديدة.</translation>
    </message>
    <message>
        <source>In order to enable the optimization, ensure that all your installed Unreal Engine games have been opened at least once.</source>
        <translation>لتفعيل التحسين، تأكد من أنك فتحت جميع ألعاب Unreal Engine المثبّتة مرة واحدة على الأقل.</translation>
    </message>
    <message>
        <source>GPU high performance</source>
        <translation>أداء GPU العالي</translation>
    </message>
    <message>
        <source>Configures your GPU driver to prioritize maximum performance over power saving, ensuring consistent frame delivery.</source>
        <translation>يضبط برنامج تشغيل GPU لإعطاء الأولوية لأقصى أداء بدلًا من توفير الطاقة، لضمان ثبات عرض الإطارات.</translation>
    </message>
    <message>
        <source>If you&apos;re on a laptop running on battery or your PC already runs hot, keep this off. It keeps your GPU at full power, which means more heat, fan noise and energy use.</source>
        <translation>إذا كنت تستخدم حاسوبًا محمولًا على البطارية أو كان حاسوبك يسخن بالفعل، فأبقِ هذا الخيار متوقفًا؛ إذ يُبقي GPU بكامل طاقته، ما يعني حرارة وضجيج مراوح واستهلاك طاقة أكبر.</translation>
    </message>
    <message>
        <source>Not supported by your GPU</source>
        <translation>غير مدعوم من GPU لديك</translation>
    </message>
    <message>
        <source>Reduce input lag</source>
        <translation>تقليل تأخر الإدخال</translation>
    </message>
    <message>
        <source>Reduces the steps that delay the image from appearing on screen, improving the overall sense of smoothness and control.</source>
        <translation>يقلل الخطوات التي تؤخر ظهور الصورة على الشاشة، ما يحسّن الإحساس العام بالسلاسة والتحكم.</translation>
    </message>
    <message>
        <source>If you notice any negative impact, we recommend turning it off. This feature is in Beta and may behave differently depending on your setup.</source>
        <translation>إذا لاحظت أي تأثير سلبي، فننصحك بإيقافها. هذه الميزة تجريبية وقد تتصرف بشكل مختلف حسب إعداداتك.</translation>
    </message>
    <message>
        <source>Reduce keyboard input time</source>
        <translation>تقليل زمن إدخال لوحة المفاتيح</translation>
    </message>
    <message>
        <source>Decreases the key repeat interval through operating system settings.</source>
        <translation>يقلل الفاصل الزمني لتكرار المفاتيح عبر إعدادات نظام التشغيل.</translation>
    </message>
    <message>
        <source>If you notice any negative impact, like the game acting as if you were pressing the same key twice, we recommend turning it off.</source>
        <translation>إذا لاحظت أي تأثير سلبي، كأن تتصرف اللعبة وكأنك ضغطت المفتاح نفسه مرتين، فننصحك بإيقافها.</translation>
    </message>
    <message>
        <source>Turn off Windows performance counters</source>
        <translation>إيقاف عدادات أداء Windows</translation>
    </message>
    <message>
        <source>Disable Windows monitoring to free up CPU resources and improve game performance.</source>
        <translation>يعطّل مراقبة Windows لتحرير موارد CPU وتحسين أداء الألعاب.</translation>
    </message>
    <message>
        <source>If you like seeing detailed system performance statistics while gaming or frequently adjusting your PC&apos;s performance, you might prefer to keep monitoring enabled.</source>
        <translation>إذا كنت تحب رؤية إحصاءات أداء النظام المفصّلة أثناء اللعب أو تعدّل أداء حاسوبك كثيرًا، فقد تفضّل إبقاء المراقبة مفعّلة.</translation>
    </message>
    <message>
        <source>Maximum performance for games</source>
        <translation>أقصى أداء للألعاب</translation>
    </message>
    <message>
        <source>Prioritizes processing for the game, minimizing the impact of other programs.</source>
        <translation>يمنح الأولوية لمعالجة اللعبة، ويقلل تأثير البرامج الأخرى.</translation>
    </message>
    <message>
        <source>If you already have a beast of a machine that runs everything on ultra, you might not even notice a difference. But who said you want to save energy, right?</source>
        <translation>إذا كان لديك جهاز وحش يشغّل كل شيء على أعلى الإعدادات، فقد لا تلاحظ فرقًا أصلًا. لكن من قال إنك تريد توفير الطاقة؟</translation>
    </message>
    <message>
        <source>Minimum priority for background processes</source>
        <translation>أدنى أولوية لعمليات الخلفية</translation>
    </message>
    <message>
        <source>Lowers the priority of background services and frees up more resources for the game.</source>
        <translation>يخفض أولوية خدمات الخلفية ويحرر مزيدًا من الموارد للعبة.</translation>
    </message>
    <message>
        <source>If you often use heavy programs alongside the game (such as recording or streaming), enabling minimum priority may impact the performance of those other tasks.</source>
        <translation>إذا كنت تستخدم غالبًا برامج ثقيلة إلى جانب اللعبة (مثل التسجيل أو البث)، فقد يؤثر تفعيل أدنى أولوية على أداء تلك المهام.</translation>
    </message>
    <message>
        <source>Turn off Network power-saving</source>
        <translation>إيقاف توفير طاقة الشبكة</translation>
    </message>
    <message>
        <source>Disables Network power-saving features to improve connection stability.</source>
        <translation>يعطّل ميزات توفير طاقة الشبكة لتحسين استقرار الاتصال.</translation>
    </message>
    <message>
        <source>If you&apos;re just browsing the web or watching streams, saving a bit of energy might be a good idea. But if your mission is to win, energy-saving mode could get in the way.</source>
        <translation>إذا كنت تتصفح الويب أو تشاهد البث فقط، فقد يكون توفير القليل من الطاقة فكرة جيدة. لكن إن كانت مهمتك الفوز، فقد يعترض وضع توفير الطاقة طريقك.</translation>
    </message>
    <message>
        <source>Turn off Game Bar background recordings</source>
        <translation>إيقاف التسجيلات الخلفية في Game Bar</translation>
    </message>
    <message>
        <source>Disables automatic recordings and captures to free up resources and improve FPS.</source>
        <translation>يعطّل التسجيلات والالتقاطات التلقائية لتحرير الموارد وتحسين FPS.</translation>
    </message>
    <message>
        <source>If you enjoy automatically capturing your best plays and don&apos;t want to miss any epic clips, you might prefer to keep this feature enabled.</source>
        <translation>إذا كنت تستمتع بالتقاط أفضل لقطاتك تلقائيًا ولا تريد تفويت أي مقطع أسطوري، فقد تفضّل إبقاء هذه الميزة مفعّلة.</translation>
    </message>
    <message>
        <source>Keep all cores active</source>
        <translation>إبقاء جميع الأنوية نشطة</translation>
    </message>
    <message>
        <source>Keeps all CPU cores active to ensure maximum performance.</source>
        <translation>يُبقي جميع أنوية CPU نشطة لضمان أقصى أداء.</translation>
    </message>
    <message>
        <source>If your goal is to save energy and you&apos;re playing something less demanding, you might not need all cores active all the time.</source>
        <translation>إذا كان هدفك توفير الطاقة وتلعب شيئًا أقل تطلبًا، فقد لا تحتاج إلى جميع الأنوية نشطة طوال الوقت.</translation>
    </message>
    <message>
        <source>Turn off NTFS Last Access Time stamp</source>
        <translation>إيقاف طابع وقت آخر وصول في NTFS</translation>
    </message>
    <message>
        <source>Disables recent files logging to improve disk performance.</source>
        <translation>يعطّل تسجيل الملفات الحديثة لتحسين أداء القرص.</translation>
    </message>
    <message>
        <source>If you use your PC for work with many files and need the access history for organization or backup, it&apos;s better to keep this enabled.</source>
        <translation>إذا كنت تستخدم حاسوبك للعمل مع ملفات كثيرة وتحتاج إلى سجل الوصول للتنظيم أو النسخ الاحتياطي، فمن الأفضل إبقاء هذا الخيار مفعّلًا.</translation>
    </message>
    <message>
        <source>Turn off SuperFetch</source>
        <translation>إيقاف SuperFetch</translation>
    </message>
    <message>
        <source>Disable SuperFetch to free up more RAM for the game.</source>
        <translation>عطّل SuperFetch لتحرير مزيد من RAM للعبة.</translation>
    </message>
    <message>
        <source>If you frequently switch quickly between multiple programs and games, disabling this feature may cause them to load more slowly when not in use.</source>
        <translation>إذا كنت تتنقل كثيرًا وبسرعة بين برامج وألعاب متعددة، فقد يؤدي تعطيل هذه الميزة إلى بطء تحميلها عندما لا تكون قيد الاستخدام.</translation>
    </message>
    <message>
        <source>Turn off Windows file indexing</source>
        <translation>إيقاف فهرسة ملفات Windows</translation>
    </message>
    <message>
        <source>Disable Windows file indexing, freeing up the disk for other activities.</source>
        <translation>عطّل فهرسة ملفات Windows لتحرير القرص لأنشطة أخرى.</translation>
    </message>
    <message>
        <source>If you frequently use quick search to find files on your PC and rely on it for work or productivity, you might prefer to keep indexing enabled.</source>
        <translation>إذا كنت تستخدم البحث السريع كثيرًا للعثور على الملفات على حاسوبك وتعتمد عليه في العمل أو الإنتاجية، فقد تفضّل إبقاء الفهرسة مفعّلة.</translation>
    </message>
    <message>
        <source>Ultimate performance mode</source>
        <translation>وضع الأداء الفائق</translation>
    </message>
    <message>
        <source>Enable Ultimate performance power plan.</source>
        <translation>فعّل خطة الطاقة «الأداء الفائق».</translation>
    </message>
    <message>
        <source>If you&apos;re using a laptop unplugged or need to reduce energy consumption, this feature may significantly increase power usage, affecting battery life.</source>
        <translation>إذا كنت تستخدم حاسوبًا محمولًا دون شاحن أو تحتاج إلى خفض استهلاك الطاقة، فقد تزيد هذه الميزة استهلاك الطاقة بشكل كبير وتؤثر على عمر البطارية.</translation>
    </message>
    <message>
        <source>Disable &quot;Turn off Network power-saving&quot;?</source>
        <translation>تعطيل «إيقاف توفير طاقة الشبكة»؟</translation>
    </message>
    <message>
        <source>Enable &quot;Turn off Network power-saving&quot;?</source>
        <translation>تفعيل «إيقاف توفير طاقة الشبكة»؟</translation>
    </message>
    <message>
        <source>Changing this setting will restart all network connections.</source>
        <translation>سيؤدي تغيير هذا الإعداد إلى إعادة تشغيل جميع اتصالات الشبكة.</translation>
    </message>
    <message>
        <source>This may cause instability or even disconnect you from active matches. Do you want to continue?</source>
        <translation>قد يسبب ذلك عدم استقرار أو حتى فصلك عن المباريات الجارية. هل تريد المتابعة؟</translation>
    </message>
    <message>
        <source>Yes, disable</source>
        <translation>نعم، عطّله</translation>
    </message>
    <message>
        <source>Yes, enable</source>
        <translation>نعم، فعّله</translation>
    </message>
    <message>
        <source>Overlay conflict</source>
        <translation>تعارض مع التراكب</translation>
    </message>
    <message>
        <source>The &quot;in-game overlay&quot; is currently active. Enabling this feature will turn it off.</source>
        <translation>«التراكب داخل اللعبة» نشط حاليًا. سيؤدي تفعيل هذه الميزة إلى إيقافه.</translation>
    </message>
    <message>
        <source>Do you want to continue?</source>
        <translation>هل تريد المتابعة؟</translation>
    </message>
    <message>
        <source>Continue anyway</source>
        <translation>المتابعة على أي حال</translation>
    </message>
    <message>
        <source>Attention — Before you enable High Performance</source>
        <translation>تنبيه — قبل تفعيل الأداء العالي</translation>
    </message>
    <message>
        <source>This mode applies multiple system tweaks. It will restart your network, disable the in-game overlay, and require a PC restart to finish applying all changes.</source>
        <translation>يطبّق هذا الوضع عدة تحسينات للنظام. سيعيد تشغيل شبكتك، ويعطّل التراكب داخل اللعبة، ويتطلب إعادة تشغيل الحاسوب لإكمال تطبيق جميع التغييرات.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>Yes, enable High Performance</source>
        <translation>نعم، فعّل الأداء العالي</translation>
    </message>
    <message>
        <source>Turn off performance counters</source>
        <translation>إيقاف عدادات الأداء</translation>
    </message>
    <message>
        <source>Disable the system&apos;s performance monitoring to free up CPU resources and improve game performance.</source>
        <translation>يعطّل مراقبة أداء النظام لتحرير موارد CPU وتحسين أداء الألعاب.</translation>
    </message>
    <message>
        <source>Turn off file indexing</source>
        <translation>إيقاف فهرسة الملفات</translation>
    </message>
    <message>
        <source>Disable file indexing, freeing up the disk for other activities.</source>
        <translation>عطّل فهرسة الملفات لتحرير القرص لأنشطة أخرى.</translation>
    </message>
    <message>
        <source>Keep the system&apos;s performance power profile while Velquor runs.</source>
        <translation>الإبقاء على ملف الطاقة للأداء في النظام طوال عمل Velquor.</translation>
    </message>
    <message>
        <source>Switching tweaks…</source>
        <translation>جارٍ تبديل التعديلات…</translation>
    </message>
    <message>
        <source>Switching %1 (%2 of %3)…</source>
        <translation>جارٍ تبديل %1 (%2 من %3)…</translation>
    </message>
</context>
<context>
    <name>ToggleSwitch</name>
    <message>
        <source>Keep me logged in.</source>
        <translation>إبقائي مسجّلًا.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
</context>
<context>
    <name>ToolsTab</name>
    <message>
        <source>Primary network</source>
        <translation>الشبكة الأساسية</translation>
    </message>
    <message>
        <source>Secondary network</source>
        <translation>الشبكة الثانوية</translation>
    </message>
    <message>
        <source>MTR</source>
        <translation>MTR</translation>
    </message>
    <message>
        <source>Ping</source>
        <translation>البنق</translation>
    </message>
    <message>
        <source>TCPing</source>
        <translation>TCPing</translation>
    </message>
    <message>
        <source>Test completed!</source>
        <translation>اكتمل الاختبار!</translation>
    </message>
    <message>
        <source>Something went wrong!</source>
        <translation>حدث خطأ ما!</translation>
    </message>
    <message>
        <source>The host is incorrect. Please check and try again.</source>
        <translation>المضيف غير صحيح. يُرجى التحقق والمحاولة مرة أخرى.</translation>
    </message>
    <message>
        <source>Please try again.</source>
        <translation>يُرجى المحاولة مرة أخرى.</translation>
    </message>
    <message>
        <source>%1 ms</source>
        <translation>%1 ms</translation>
    </message>
    <message>
        <source>Packets sent / received</source>
        <translation>الحزم المرسلة / المستلمة</translation>
    </message>
    <message>
        <source>Packets lost</source>
        <translation>الحزم المفقودة</translation>
    </message>
    <message>
        <source>Failure</source>
        <translation>فشل</translation>
    </message>
    <message>
        <source>%1%</source>
        <translation>%1%</translation>
    </message>
    <message>
        <source>Average ping</source>
        <translation>متوسط البنق</translation>
    </message>
    <message>
        <source>Lowest ping</source>
        <translation>أدنى بنق</translation>
    </message>
    <message>
        <source>Highest ping</source>
        <translation>أعلى بنق</translation>
    </message>
    <message>
        <source>Probing port %1 on %2…</source>
        <translation>جارٍ فحص المنفذ %1 على %2…</translation>
    </message>
    <message>
        <source>Pinging %1…</source>
        <translation>جارٍ إرسال بنق إلى %1…</translation>
    </message>
    <message>
        <source> (continuous)</source>
        <translation> (مستمر)</translation>
    </message>
    <message>
        <source>Press Stop to end the test.</source>
        <translation>اضغط «إيقاف» لإنهاء الاختبار.</translation>
    </message>
    <message>
        <source>TCPing stopped</source>
        <translation>توقف TCPing</translation>
    </message>
    <message>
        <source>Ping stopped</source>
        <translation>توقف البنق</translation>
    </message>
    <message>
        <source>Test was stopped before receiving any reply.</source>
        <translation>تم إيقاف الاختبار قبل تلقي أي رد.</translation>
    </message>
    <message>
        <source>Port %1 is unreachable!</source>
        <translation>المنفذ %1 غير قابل للوصول!</translation>
    </message>
    <message>
        <source>Host %1 is unreachable!</source>
        <translation>المضيف %1 غير قابل للوصول!</translation>
    </message>
    <message>
        <source>All sent packets were lost!</source>
        <translation>فُقدت جميع الحزم المرسلة!</translation>
    </message>
    <message>
        <source>Port %1 is open!</source>
        <translation>المنفذ %1 مفتوح!</translation>
    </message>
    <message>
        <source>Host %1 is reachable</source>
        <translation>المضيف %1 قابل للوصول</translation>
    </message>
    <message>
        <source>All sent packets were received and there was no loss.</source>
        <translation>تم استلام جميع الحزم المرسلة دون أي فقدان.</translation>
    </message>
    <message>
        <source>The port is open, but there was some packet loss during the test.</source>
        <translation>المنفذ مفتوح، لكن حدث بعض الفقدان في الحزم أثناء الاختبار.</translation>
    </message>
    <message>
        <source>The host is reachable, but there was some packet loss during the test.</source>
        <translation>المضيف قابل للوصول، لكن حدث بعض الفقدان في الحزم أثناء الاختبار.</translation>
    </message>
    <message>
        <source>Pinging %1:
</source>
        <translation>جارٍ إرسال بنق إلى %1:
</translation>
    </message>
    <message>
        <source>Request timed out.
</source>
        <translation>انتهت مهلة الطلب.
</translation>
    </message>
    <message>
        <source>Reply from %1:%2 time=%3ms
</source>
        <translation>رد من %1:%2 الوقت=%3ms
</translation>
    </message>
    <message>
        <source>
Ping statistics for %1:
</source>
        <translation>
إحصاءات البنق لـ %1:
</translation>
    </message>
    <message>
        <source>    Packets: Sent = %1, Received = %2, Lost = %3 (%4% loss),
</source>
        <translation>    الحزم: المُرسلة = %1، المُستلمة = %2، المفقودة = %3 (%4% فقدان)،
</translation>
    </message>
    <message>
        <source>Approximate round trip times in milliseconds:
</source>
        <translation>أزمنة الذهاب والإياب التقريبية بالمللي ثانية:
</translation>
    </message>
    <message>
        <source>    Minimum = %1ms, Maximum = %2ms, Average = %3ms</source>
        <translation>    الأدنى = %1ms، الأقصى = %2ms، المتوسط = %3ms</translation>
    </message>
    <message>
        <source>Choose your test</source>
        <translation>اختر الاختبار</translation>
    </message>
    <message>
        <source>Server IP or domain</source>
        <translation>عنوان IP للخادم أو النطاق</translation>
    </message>
    <message>
        <source>Please enter a valid host.</source>
        <translation>يُرجى إدخال مضيف صالح.</translation>
    </message>
    <message>
        <source>Host</source>
        <translation>المضيف</translation>
    </message>
    <message>
        <source>Ping count</source>
        <translation>عدد مرات البنق</translation>
    </message>
    <message>
        <source>Use 0 (continuous) or at least 4</source>
        <translation>استخدم 0 (مستمر) أو 4 على الأقل</translation>
    </message>
    <message>
        <source>Provider:</source>
        <translation>المزوّد:</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>إيقاف</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>ابدأ</translation>
    </message>
    <message>
        <source>Ping status</source>
        <translation>حالة البنق</translation>
    </message>
    <message>
        <source>Results</source>
        <translation>النتائج</translation>
    </message>
    <message>
        <source>No Ping test run yet</source>
        <translation>لم يتم إجراء اختبار بنق بعد</translation>
    </message>
    <message>
        <source>This tool verifies host reachability by sending packets and measures latency, packet loss, and jitter.</source>
        <translation>تتحقق هذه الأداة من إمكانية الوصول إلى المضيف بإرسال الحزم، وتقيس زمن الاستجابة وفقدان الحزم والتذبذب.</translation>
    </message>
    <message>
        <source>Ready to start? &lt;a href=&apos;start&apos;&gt;Start test&lt;/a&gt;</source>
        <translation>مستعد للبدء؟ &lt;a href=&apos;start&apos;&gt;ابدأ الاختبار&lt;/a&gt;</translation>
    </message>
    <message>
        <source>TCPing status</source>
        <translation>حالة TCPing</translation>
    </message>
    <message>
        <source>No TCPing test run yet</source>
        <translation>لم يتم إجراء اختبار TCPing بعد</translation>
    </message>
    <message>
        <source>This tool checks the availability of an address by verifying if a specific TCP port is open and accessible.</source>
        <translation>تتحقق هذه الأداة من توفر عنوان ما بالتحقق مما إذا كان منفذ TCP محدد مفتوحًا ويمكن الوصول إليه.</translation>
    </message>
    <message>
        <source>PING %1 (%1) %2(%3) bytes of data.
</source>
        <translation>PING %1 (%1) %2(%3) بايت من البيانات.
</translation>
    </message>
    <message>
        <source>no answer yet for icmp_seq=%1
</source>
        <translation>لا يوجد رد بعد لـ icmp_seq=%1
</translation>
    </message>
    <message>
        <source>%1 bytes from %2: icmp_seq=%3 ttl=%4 time=%5 ms
</source>
        <translation>%1 بايت من %2: icmp_seq=%3 ttl=%4 الوقت=%5 ms
</translation>
    </message>
    <message>
        <source>
--- %1 ping statistics ---
</source>
        <translation>
--- إحصاءات البنق لـ %1 ---
</translation>
    </message>
    <message>
        <source>%1 packets transmitted, %2 received, %3% packet loss
</source>
        <translation>الحزم المُرسلة: %1، المُستلمة: %2، فقدان الحزم: %3%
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
        <translation>أساسي</translation>
    </message>
    <message>
        <source>Secondary</source>
        <translation>ثانوي</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>مخصّص</translation>
    </message>
    <message>
        <source>Blocked</source>
        <translation>محظور</translation>
    </message>
    <message>
        <source>Priority not changed</source>
        <translation>لم تتغير الأولوية</translation>
    </message>
    <message>
        <source>The limits of this priority do not fit the overall limits of your connection.</source>
        <translation>حدود هذه الأولوية لا تتوافق مع الحدود العامة لاتصالك.</translation>
    </message>
    <message>
        <source>Priority changed!</source>
        <translation>تم تغيير الأولوية!</translation>
    </message>
    <message>
        <source>Your preferences have been saved.</source>
        <translation>تم حفظ تفضيلاتك.</translation>
    </message>
    <message>
        <source>Traffic Shaper could not be turned on</source>
        <translation>تعذّر تشغيل منظّم حركة المرور</translation>
    </message>
    <message>
        <source>Traffic Shaper is not available with the current packet redirection method or software on this computer.</source>
        <translation>منظّم حركة المرور غير متاح مع طريقة إعادة توجيه الحزم الحالية أو البرامج الموجودة على هذا الحاسوب.</translation>
    </message>
    <message>
        <source>Traffic shaper</source>
        <translation>منظّم حركة المرور</translation>
    </message>
    <message>
        <source>Limits speed for connections outside Velquor</source>
        <translation>يحدّ من سرعة الاتصالات خارج Velquor</translation>
    </message>
    <message>
        <source>Smart Mode</source>
        <translation>الوضع الذكي</translation>
    </message>
    <message>
        <source>Smart mode enabled!</source>
        <translation>تم تفعيل الوضع الذكي!</translation>
    </message>
    <message>
        <source>Traffic will now dynamically adjust based on your bandwidth conditions.</source>
        <translation>ستتكيّف حركة المرور الآن ديناميكيًا وفقًا لحالة عرض النطاق لديك.</translation>
    </message>
    <message>
        <source>Smart mode disabled!</source>
        <translation>تم تعطيل الوضع الذكي!</translation>
    </message>
    <message>
        <source>Traffic will no longer dynamically adjust based on your bandwidth conditions.</source>
        <translation>لن تتكيّف حركة المرور بعد الآن ديناميكيًا وفقًا لحالة عرض النطاق لديك.</translation>
    </message>
    <message>
        <source>Dynamically limits traffic based on your bandwidth usage, activating only when the proxy is slow.</source>
        <translation>يحدّ من حركة المرور ديناميكيًا بناءً على استخدامك لعرض النطاق، ولا يعمل إلا عندما يكون البروكسي بطيئًا.</translation>
    </message>
    <message>
        <source>Reset priorities</source>
        <translation>إعادة ضبط الأولويات</translation>
    </message>
    <message>
        <source>Traffic Shaper is not compatible with the “Dr.Web” software.</source>
        <translation>منظّم حركة المرور غير متوافق مع برنامج «Dr.Web».</translation>
    </message>
    <message>
        <source>To use this feature, you need to uninstall Dr.Web from your computer.</source>
        <translation>لاستخدام هذه الميزة، يجب إلغاء تثبيت Dr.Web من حاسوبك.</translation>
    </message>
    <message>
        <source>After removing it, restart your PC to use the Traffic Shaper.</source>
        <translation>بعد إزالته، أعد تشغيل حاسوبك لاستخدام منظّم حركة المرور.</translation>
    </message>
    <message>
        <source>Traffic Shaper is not supported in NDIS mode</source>
        <translation>منظّم حركة المرور غير مدعوم في وضع NDIS</translation>
    </message>
    <message>
        <source>Switch to WFP mode in &lt;a href=&quot;settings&quot;&gt;Packets redirection method&lt;/a&gt; in General Settings to use Traffic Shaper.</source>
        <translation>انتقل إلى وضع WFP من &lt;a href=&quot;settings&quot;&gt;طريقة إعادة التوجيه&lt;/a&gt; في الإعدادات العامة لاستخدام منظّم حركة المرور.</translation>
    </message>
    <message>
        <source>Click to turn on Traffic Shaper</source>
        <translation>انقر لتشغيل منظّم حركة المرور</translation>
    </message>
    <message>
        <source>Reduce congestion and improve stability.</source>
        <translation>قلّل الازدحام وحسّن الاستقرار.</translation>
    </message>
    <message>
        <source>Running processes</source>
        <translation>العمليات قيد التشغيل</translation>
    </message>
    <message>
        <source>My priorities</source>
        <translation>أولوياتي</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>بحث</translation>
    </message>
    <message>
        <source>No apps with changed priorities yet</source>
        <translation>لا توجد تطبيقات بأولويات معدّلة بعد</translation>
    </message>
    <message>
        <source>When you change an app’s priority, the setting remains until the app is removed or set back to default.</source>
        <translation>عند تغيير أولوية تطبيق، يبقى الإعداد ساريًا حتى تتم إزالة التطبيق أو إعادته إلى الوضع الافتراضي.</translation>
    </message>
    <message>
        <source>No results found</source>
        <translation>لم يتم العثور على نتائج</translation>
    </message>
    <message>
        <source>We couldn’t find any process matching your search.</source>
        <translation>لم نعثر على أي عملية تطابق بحثك.</translation>
    </message>
    <message>
        <source>Try adjusting your search or check if the process is currently running.</source>
        <translation>جرّب تعديل بحثك أو تحقّق مما إذا كانت العملية قيد التشغيل حاليًا.</translation>
    </message>
    <message>
        <source>Apps optimized by Velquor will appear here</source>
        <translation>ستظهر هنا التطبيقات التي يحسّنها Velquor</translation>
    </message>
    <message>
        <source>Other apps</source>
        <translation>تطبيقات أخرى</translation>
    </message>
    <message>
        <source>Reset priorities to default</source>
        <translation>إعادة الأولويات إلى الوضع الافتراضي</translation>
    </message>
    <message>
        <source>This will reset the priorities of all applications to the default (secondary priority). Your settings in &apos;my priorities&apos; will be removed.</source>
        <translation>سيؤدي هذا إلى إعادة أولويات جميع التطبيقات إلى الوضع الافتراضي (أولوية ثانوية). ستتم إزالة إعداداتك في «أولوياتي».</translation>
    </message>
    <message>
        <source>Do you want to continue?</source>
        <translation>هل تريد المتابعة؟</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>Yes, reset</source>
        <translation>نعم، أعد الضبط</translation>
    </message>
    <message>
        <source>Priorities reset to default!</source>
        <translation>تمت إعادة الأولويات إلى الوضع الافتراضي!</translation>
    </message>
    <message>
        <source>Your preferences have been removed.</source>
        <translation>تمت إزالة تفضيلاتك.</translation>
    </message>
    <message>
        <source>Bandwidth measurement</source>
        <translation>قياس عرض النطاق</translation>
    </message>
    <message>
        <source>A speed test is required to apply traffic prioritization to your network.</source>
        <translation>يلزم إجراء اختبار سرعة لتطبيق أولويات حركة المرور على شبكتك.</translation>
    </message>
    <message>
        <source>Ok, start test</source>
        <translation>حسنًا، ابدأ الاختبار</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>تطبيق</translation>
    </message>
    <message numerus="yes">
        <source>My priorities (%n blocked app(s))</source>
        <translation>
            <numerusform>أولوياتي (%n تطبيق محظور)</numerusform>
            <numerusform>أولوياتي (%n تطبيق محظور)</numerusform>
            <numerusform>أولوياتي (%n تطبيقان محظوران)</numerusform>
            <numerusform>أولوياتي (%n تطبيقات محظورة)</numerusform>
            <numerusform>أولوياتي (%n تطبيقًا محظورًا)</numerusform>
            <numerusform>أولوياتي (%n تطبيق محظور)</numerusform>
        </translation>
    </message>
    <message>
        <source>Traffic Shaper is not supported with packet capture</source>
        <translation>منظّم حركة المرور غير مدعوم مع التقاط الحزم</translation>
    </message>
    <message>
        <source>Switch to Process routing in &lt;a href=&quot;settings&quot;&gt;Redirection method&lt;/a&gt; in General Settings to use Traffic Shaper.</source>
        <translation>انتقل إلى توجيه العمليات من &lt;a href=&quot;settings&quot;&gt;طريقة إعادة التوجيه&lt;/a&gt; في الإعدادات العامة لاستخدام منظّم حركة المرور.</translation>
    </message>
    <message>
        <source>Priorities and blocks are not applied</source>
        <translation>الأولويات وعمليات الحظر غير مطبّقة</translation>
    </message>
    <message>
        <source>No program&apos;s traffic is shaped now: Velquor sets up its traffic classes, through its helper, when it starts routing games by program, and that routing is not running.</source>
        <translation>لا تُنظَّم حركة أي برنامج الآن: يُعِدّ Velquor فئات حركة المرور عبر مساعده عندما يبدأ توجيه الألعاب حسب البرنامج، وهذا التوجيه لا يعمل.</translation>
    </message>
    <message>
        <source>Priority changed, but not saved</source>
        <translation>تم تغيير الأولوية لكن لم تُحفظ</translation>
    </message>
    <message>
        <source>Rule removed, but not saved</source>
        <translation>تمت إزالة القاعدة لكن لم تُحفظ</translation>
    </message>
    <message>
        <source>Rule not removed</source>
        <translation>لم تتم إزالة القاعدة</translation>
    </message>
    <message>
        <source>Priorities not reset</source>
        <translation>لم تتم إعادة تعيين الأولويات</translation>
    </message>
    <message>
        <source>The system did not take this priority for the application&apos;s traffic.</source>
        <translation>لم يقبل النظام هذه الأولوية لحركة مرور التطبيق.</translation>
    </message>
    <message>
        <source>Velquor could not save its settings: the priority holds until it ends.</source>
        <translation>تعذّر على Velquor حفظ إعداداته: تبقى الأولوية سارية حتى يُغلق.</translation>
    </message>
    <message>
        <source>Not measured: ping spikes are looked for only in smart mode.</source>
        <translation>لم يُقَس: لا يُبحث عن قفزات زمن الاستجابة إلا في الوضع الذكي.</translation>
    </message>
    <message>
        <source>Not measured: no game is routed now.</source>
        <translation>لم يُقَس: لا توجد لعبة موجّهة الآن.</translation>
    </message>
    <message>
        <source>Smart mode changed, but not saved</source>
        <translation>تم تغيير الوضع الذكي، لكن لم يُحفظ</translation>
    </message>
    <message>
        <source>Velquor could not save its settings: smart mode holds until it ends.</source>
        <translation>تعذّر على Velquor حفظ إعداداته: يبقى الوضع الذكي ساريًا حتى إغلاقه.</translation>
    </message>
    <message>
        <source>Velquor could not save its settings: these limits hold until it ends.</source>
        <translation>تعذّر على Velquor حفظ إعداداته: تبقى هذه الحدود سارية حتى يُغلق.</translation>
    </message>
</context>
<context>
    <name>TrafficShaperModel</name>
    <message>
        <source>Windows Process</source>
        <translation>عملية Windows</translation>
    </message>
    <message>
        <source>System processes</source>
        <translation>عمليات النظام</translation>
    </message>
    <message>
        <source>Traffic Shaper is not running: the priority cannot be changed now.</source>
        <translation>لا يعمل Traffic Shaper: لا يمكن تغيير الأولوية الآن.</translation>
    </message>
    <message>
        <source>Velquor could not save its settings: the priorities come back at its next start.</source>
        <translation>تعذّر على Velquor حفظ إعداداته: ستعود الأولويات عند بدء التشغيل التالي.</translation>
    </message>
</context>
<context>
    <name>TurnOffButton</name>
    <message>
        <source>Turn off</source>
        <translation>إيقاف</translation>
    </message>
</context>
<context>
    <name>TwoFactorAuthRect</name>
    <message>
        <source>A code has been sent.</source>
        <translation>تم إرسال رمز.</translation>
    </message>
    <message>
        <source>The verification code entered is incorrect. Please try again.</source>
        <translation>رمز التحقق الذي أدخلته غير صحيح. يُرجى المحاولة مرة أخرى.</translation>
    </message>
    <message>
        <source>The verification code is invalid or has expired. Please try again.</source>
        <translation>رمز التحقق غير صالح أو منتهي الصلاحية. يُرجى المحاولة مرة أخرى.</translation>
    </message>
    <message>
        <source>Something went wrong. Please try again.</source>
        <translation>حدث خطأ ما. يُرجى المحاولة مرة أخرى.</translation>
    </message>
    <message>
        <source>A new code has been sent.</source>
        <translation>تم إرسال رمز جديد.</translation>
    </message>
    <message>
        <source>Please wait before requesting another code.</source>
        <translation>يُرجى الانتظار قبل طلب رمز آخر.</translation>
    </message>
    <message>
        <source>Failed to resend the code. Please try again.</source>
        <translation>تعذّرت إعادة إرسال الرمز. يُرجى المحاولة مرة أخرى.</translation>
    </message>
    <message>
        <source>Something went wrong. Please try again. (Error: 2FA-RESEND-CHL-EXP)</source>
        <translation>حدث خطأ ما. يُرجى المحاولة مرة أخرى. (الخطأ: 2FA-RESEND-CHL-EXP)</translation>
    </message>
    <message>
        <source>Something went wrong. Please try again. (Error: 2FA-RESEND-UNK)</source>
        <translation>حدث خطأ ما. يُرجى المحاولة مرة أخرى. (الخطأ: 2FA-RESEND-UNK)</translation>
    </message>
    <message>
        <source>Verify it&apos;s you</source>
        <translation>تحقّق من هويتك</translation>
    </message>
    <message>
        <source>Please enter the 6-digit code sent to your email (%1)</source>
        <translation>يُرجى إدخال الرمز المكوّن من 6 أرقام المرسل إلى بريدك الإلكتروني (%1)</translation>
    </message>
    <message>
        <source>Resend code (%1s)</source>
        <translation>إعادة إرسال الرمز (%1 ث)</translation>
    </message>
    <message>
        <source>Resend code</source>
        <translation>إعادة إرسال الرمز</translation>
    </message>
    <message>
        <source>Verifying code...</source>
        <translation>جارٍ التحقق من الرمز...</translation>
    </message>
    <message>
        <source>Submit</source>
        <translation>إرسال</translation>
    </message>
    <message>
        <source>Please fill out all fields.</source>
        <translation>يُرجى ملء جميع الحقول.</translation>
    </message>
    <message>
        <source>Don&apos;t have access to this email? &lt;font color=&apos;#EBECED&apos;&gt;&lt;a href=&apos;support&apos; style=&apos;text-decoration: underline; color: #EBECED;&apos;&gt; Talk with our Support&lt;/a&gt;&lt;/font&gt;</source>
        <translation>لا يمكنك الوصول إلى هذا البريد الإلكتروني؟ &lt;font color=&apos;#EBECED&apos;&gt;&lt;a href=&apos;support&apos; style=&apos;text-decoration: underline; color: #EBECED;&apos;&gt; تحدّث مع فريق الدعم&lt;/a&gt;&lt;/font&gt;</translation>
    </message>
</context>
<context>
    <name>VQHealthStatus</name>
    <message>
        <source>Unknown</source>
        <translation>غير معروف</translation>
    </message>
    <message>
        <source>Excellent</source>
        <translation>ممتاز</translation>
    </message>
    <message>
        <source>Stable</source>
        <translation>مستقر</translation>
    </message>
    <message>
        <source>Unstable</source>
        <translation>غير مستقر</translation>
    </message>
    <message>
        <source>Critical</source>
        <translation>حرج</translation>
    </message>
</context>
<context>
    <name>VQPrimaryButton</name>
    <message>
        <source>Processing</source>
        <translation>جارٍ المعالجة</translation>
    </message>
</context>
<context>
    <name>VQRamCleanerListener</name>
    <message>
        <source>Something went wrong!</source>
        <translation>حدث خطأ ما!</translation>
    </message>
    <message>
        <source>Automatic cleanup couldn’t be completed.</source>
        <translation>تعذّر إكمال التنظيف التلقائي.</translation>
    </message>
    <message>
        <source>Run now</source>
        <translation>تشغيل الآن</translation>
    </message>
    <message>
        <source>%1 MB of RAM is now free.</source>
        <translation>أصبح %1 MB من RAM متاحًا الآن.</translation>
    </message>
    <message>
        <source>Automatic cleanup just ran!</source>
        <translation>تم تشغيل التنظيف التلقائي للتو!</translation>
    </message>
    <message>
        <source>Automatic cleanup completed!</source>
        <translation>اكتمل التنظيف التلقائي!</translation>
    </message>
    <message>
        <source>Automatic cleanup couldn’t be completed: %1</source>
        <translation>تعذّر إكمال التنظيف التلقائي: %1</translation>
    </message>
</context>
<context>
    <name>VQTextArea</name>
    <message>
        <source>characters</source>
        <translation>حرف</translation>
    </message>
</context>
<context>
    <name>VelquorToolTip</name>
    <message>
        <source>New</source>
        <translation>جديد</translation>
    </message>
</context>
<context>
    <name>Velquor_ConfigLine</name>
    <message>
        <source>Beta</source>
        <translation>تجريبي</translation>
    </message>
    <message>
        <source>Recommended</source>
        <translation>موصى به</translation>
    </message>
</context>
<context>
    <name>Velquor_Page</name>
    <message>
        <source>New</source>
        <translation>جديد</translation>
    </message>
</context>
<context>
    <name>VezuveRoru</name>
    <message>
        <source>no letter or digit key is chosen for it</source>
        <translation>لم يتم اختيار مفتاح حرف أو رقم له</translation>
    </message>
</context>
<context>
    <name>WarningRoute</name>
    <message>
        <source>We don&apos;t recommend using only one route unless you have limited bandwidth. &lt;b&gt; Your game experience may suffer &lt;/b&gt;</source>
        <translation>لا ننصح باستخدام مسار واحد فقط ما لم يكن عرض النطاق لديك محدودًا. &lt;b&gt; قد تتأثر تجربة اللعب لديك &lt;/b&gt;</translation>
    </message>
</context>
<context>
    <name>WinpkFilterThread</name>
    <message>
        <source>Error</source>
        <translation>خطأ</translation>
    </message>
</context>
<context>
    <name>ZodAvevaController</name>
    <message>
        <source>GNOME&apos;s keyboard settings (org.gnome.desktop.peripherals.keyboard, of gsettings-desktop-schemas), where this desktop keeps its key repeat, are not installed here.</source>
        <translation>إعدادات لوحة المفاتيح في GNOME ‏(org.gnome.desktop.peripherals.keyboard، من gsettings-desktop-schemas)، حيث يحفظ سطح المكتب هذا تكرار المفاتيح، غير مثبَّتة هنا.</translation>
    </message>
    <message>
        <source>This Wayland desktop keeps its key repeat neither in GNOME&apos;s settings nor in KDE&apos;s, where a program could change it: set the keyboard&apos;s repeat delay and rate in the desktop&apos;s own settings.</source>
        <translation>لا يحفظ سطح مكتب Wayland هذا تكرار المفاتيح في إعدادات GNOME ولا في إعدادات KDE، حيث يمكن لبرنامج تغييره: اضبط تأخير التكرار ومعدله للوحة المفاتيح في إعدادات سطح المكتب نفسه.</translation>
    </message>
    <message>
        <source>Looking for the system&apos;s prefetch service…</source>
        <translation>جارٍ البحث عن خدمة الجلب المسبق في النظام…</translation>
    </message>
    <message>
        <source>No prefetch service runs here: Debian&apos;s preload daemon (preload.service), which this switch would stop, is not installed.</source>
        <translation>لا تعمل هنا خدمة جلب مسبق: خادم preload في Debian ‏(preload.service)، الذي كان هذا المفتاح سيوقفه، غير مثبَّت.</translation>
    </message>
    <message>
        <source>The desktop&apos;s file indexer was not switched off by this program, so it is left as it is: switch it on in the desktop&apos;s own settings.</source>
        <translation>لم يوقف هذا البرنامج مفهرس الملفات في سطح المكتب، لذا يُترك كما هو: شغّله من إعدادات سطح المكتب نفسه.</translation>
    </message>
    <message>
        <source>Looking for the desktop&apos;s file indexer…</source>
        <translation>جارٍ البحث عن مفهرس الملفات في سطح المكتب…</translation>
    </message>
    <message>
        <source>No file indexer runs here: the desktop&apos;s indexer is switched off or not started, and this program leaves it as it is.</source>
        <translation>لا يعمل هنا أي مفهرس ملفات: مفهرس سطح المكتب متوقف أو لم يبدأ، ويتركه هذا البرنامج كما هو.</translation>
    </message>
    <message>
        <source>No file indexer runs here: neither GNOME&apos;s (the Tracker miner, tracker-miner-fs) nor KDE&apos;s (Baloo) is installed.</source>
        <translation>لا يعمل هنا أي مفهرس ملفات: لم يُثبَّت مفهرس GNOME (Tracker miner، tracker-miner-fs) ولا مفهرس KDE (Baloo).</translation>
    </message>
    <message>
        <source>This system has no file indexing service that this program can switch.</source>
        <translation>لا يوجد في هذا النظام خدمة فهرسة ملفات يستطيع هذا البرنامج تبديلها.</translation>
    </message>
    <message>
        <source>Energy Efficient Ethernet (EEE) reduces power consumption during periods of low data activity, but leads to performance impact. But to disable EEE now, network adapters must be restarted and Internet-connections must be interrupted.</source>
        <translation>تقلل ميزة Energy Efficient Ethernet (EEE) استهلاك الطاقة خلال فترات انخفاض نشاط البيانات، لكنها تؤثر على الأداء. ولتعطيل EEE الآن، يجب إعادة تشغيل محوّلات الشبكة وستنقطع اتصالات الإنترنت.</translation>
    </message>
    <message>
        <source>Disable EEE and restart network adapters now?</source>
        <translation>هل تريد تعطيل EEE وإعادة تشغيل محوّلات الشبكة الآن؟</translation>
    </message>
    <message>
        <source>The settings of %1 were not found. Start the game once, then switch the booster on again.</source>
        <translation>لم يُعثر على إعدادات %1. شغّل اللعبة مرة واحدة، ثم فعّل المعزّز مجددًا.</translation>
    </message>
    <message>
        <source>The settings file of %1 could not be read and was left as it is.</source>
        <translation>تعذّرت قراءة ملف إعدادات %1، فتُرك كما هو.</translation>
    </message>
    <message>
        <source>The settings file of %1 could not be read, so its values were not put back: the file and its backup were left as they are.</source>
        <translation>تعذّرت قراءة ملف إعدادات %1، لذا لم تُستعد قيمه: تُرك الملف ونسخته الاحتياطية كما هما.</translation>
    </message>
    <message>
        <source>Unreal Engine Booster</source>
        <translation>معزّز Unreal Engine</translation>
    </message>
    <message>
        <source>Password needed</source>
        <translation>كلمة المرور مطلوبة</translation>
    </message>
    <message>
        <source>None of this computer&apos;s network adapters has Energy-Efficient Ethernet.</source>
        <translation>لا يوجد في أي من محولات الشبكة في هذا الكمبيوتر ميزة Energy-Efficient Ethernet.</translation>
    </message>
    <message>
        <source>Looking for a graphics card that can be tuned…</source>
        <translation>جارٍ البحث عن بطاقة رسومات يمكن ضبطها…</translation>
    </message>
    <message>
        <source>No graphics card here can be tuned: neither an NVIDIA card with its driver&apos;s management library (libnvidia-ml.so.1) nor a card of AMD&apos;s amdgpu driver was found.</source>
        <translation>لا توجد هنا بطاقة رسومات يمكن ضبطها: لم يُعثر على بطاقة NVIDIA مع مكتبة الإدارة الخاصة ببرنامج تشغيلها (libnvidia-ml.so.1) ولا على بطاقة تعمل ببرنامج تشغيل amdgpu من AMD.</translation>
    </message>
    <message>
        <source>The graphics card&apos;s gaming profile was not applied.</source>
        <translation>لم يُطبَّق ملف الألعاب الخاص ببطاقة الرسومات.</translation>
    </message>
    <message>
        <source>The graphics card&apos;s driver defaults were not restored.</source>
        <translation>لم تُستعَد الإعدادات الافتراضية لبرنامج تشغيل بطاقة الرسومات.</translation>
    </message>
    <message>
        <source>Asking the system&apos;s power profiles daemon for its profiles…</source>
        <translation>جارٍ سؤال خدمة ملفات الطاقة في النظام عن ملفاتها…</translation>
    </message>
    <message>
        <source>There is no system message bus here to reach the power profiles daemon (power-profiles-daemon) through.</source>
        <translation>لا يوجد هنا ناقل رسائل للنظام يمكن الوصول عبره إلى خدمة ملفات الطاقة (power-profiles-daemon).</translation>
    </message>
    <message>
        <source>The power profiles daemon (power-profiles-daemon), which switches this system&apos;s power profiles, is not running: install it, or start it with &quot;systemctl start power-profiles-daemon&quot;.</source>
        <translation>خدمة ملفات الطاقة (power-profiles-daemon)، التي تبدّل ملفات الطاقة في هذا النظام، لا تعمل: ثبّتها أو شغّلها بالأمر &quot;systemctl start power-profiles-daemon&quot;.</translation>
    </message>
    <message>
        <source>This computer offers no performance power profile: the power profiles daemon lists only %1.</source>
        <translation>لا يقدّم هذا الحاسوب ملف طاقة للأداء: خدمة ملفات الطاقة لا تسرد إلا %1.</translation>
    </message>
    <message>
        <source>This system records no games in the background: there is no game capture to switch off.</source>
        <translation>لا يسجّل هذا النظام الألعاب في الخلفية: لا يوجد التقاط للألعاب لإيقافه.</translation>
    </message>
    <message>
        <source>This system&apos;s kernel parks no processor cores: every core that is online takes work.</source>
        <translation>لا توقف نواة هذا النظام أي أنوية للمعالج: كل نواة متصلة تتولّى عملًا.</translation>
    </message>
    <message>
        <source>This system keeps no performance counters running in the background: its kernel counts only for a program that asks.</source>
        <translation>لا يُبقي هذا النظام عدّادات أداء تعمل في الخلفية: نواته لا تعدّ إلا لبرنامج يطلب ذلك.</translation>
    </message>
    <message>
        <source>This system&apos;s file systems write a file&apos;s last access time at most once a day already (relatime); leaving it out altogether (noatime) is a mount option in the administrator&apos;s /etc/fstab.</source>
        <translation>تكتب أنظمة الملفات في هذا النظام وقت آخر وصول إلى الملف مرة واحدة في اليوم على الأكثر أصلًا (relatime)؛ أما إلغاؤه تمامًا (noatime) فهو خيار تركيب في ملف /etc/fstab الخاص بالمسؤول.</translation>
    </message>
    <message>
        <source>This system has no prefetch service: its kernel keeps recently used files in memory by itself and gives that memory to the programs that need it.</source>
        <translation>لا توجد في هذا النظام خدمة جلب مسبق: نواته تُبقي الملفات المستخدمة حديثًا في الذاكرة من تلقاء نفسها وتمنح تلك الذاكرة للبرامج التي تحتاجها.</translation>
    </message>
    <message>
        <source>There is no X display here whose keyboard repeat could be changed.</source>
        <translation>لا توجد هنا شاشة X يمكن تغيير تكرار لوحة مفاتيحها.</translation>
    </message>
    <message>
        <source>This X display has no keyboard extension (XKB) to change the keyboard repeat with.</source>
        <translation>لا تملك شاشة X هذه امتداد لوحة المفاتيح (XKB) الذي يُغيَّر به تكرار لوحة المفاتيح.</translation>
    </message>
    <message>
        <source>Ultimate performance mode was on when Velquor last ran, and the system did not hold the performance power profile again at this start.</source>
        <translation>كان وضع الأداء الفائق مفعّلًا عند آخر تشغيل لـ Velquor، ولم يثبّت النظام ملف طاقة الأداء مجددًا عند هذا التشغيل.</translation>
    </message>
    <message>
        <source>The reason: %1.</source>
        <translation>السبب: %1.</translation>
    </message>
</context>
</TS>
