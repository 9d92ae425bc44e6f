<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU" sourcelanguage="en_US">
<context>
    <name>AboutVelquor</name>
    <message>
        <source>Apps added in the Last Month</source>
        <translation>Приложений добавлено за месяц</translation>
    </message>
    <message>
        <source>Total apps Supported</source>
        <translation>Всего поддерживаемых приложений</translation>
    </message>
    <message>
        <source>Total Connections This Week</source>
        <translation>Подключений за неделю</translation>
    </message>
    <message>
        <source>Number of Servers</source>
        <translation>Количество серверов</translation>
    </message>
    <message>
        <source>About Velquor</source>
        <translation>О Velquor</translation>
    </message>
</context>
<context>
    <name>AddAppDrawer</name>
    <message>
        <source>Allow list updated!</source>
        <translation>Белый список обновлён!</translation>
    </message>
    <message>
        <source>%1 %2 added in allow list.</source>
        <translation>%2 (%1) — теперь в белом списке.</translation>
    </message>
    <message>
        <source>App</source>
        <translation>Приложение</translation>
    </message>
    <message>
        <source>Apps</source>
        <translation>Приложения</translation>
    </message>
    <message>
        <source>Already in the allow list</source>
        <translation>Уже в белом списке</translation>
    </message>
    <message>
        <source>This app is already in the allow list.</source>
        <translation>Это приложение уже в белом списке.</translation>
    </message>
    <message>
        <source>These apps are already in the allow list.</source>
        <translation>Эти приложения уже в белом списке.</translation>
    </message>
    <message>
        <source>Add app</source>
        <translation>Добавить приложение</translation>
    </message>
    <message>
        <source>Keep your essential apps untouched</source>
        <translation>Важные приложения останутся нетронутыми</translation>
    </message>
    <message>
        <source>Running process</source>
        <translation>Запущенный процесс</translation>
    </message>
    <message>
        <source>Browse file</source>
        <translation>Выбрать файл</translation>
    </message>
    <message>
        <source>Choose from active processes</source>
        <translation>Выберите из активных процессов</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Поиск</translation>
    </message>
    <message>
        <source>Select an .exe file or drag &amp; drop it here</source>
        <translation>Выберите файл .exe или перетащите его сюда</translation>
    </message>
    <message>
        <source>Select a program file or drag &amp; drop it here</source>
        <translation>Выберите файл программы или перетащите его сюда</translation>
    </message>
    <message>
        <source>Select a program file</source>
        <translation>Выберите файл программы</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Add to allow list</source>
        <translation>В белый список</translation>
    </message>
    <message>
        <source>Not a program</source>
        <translation>Это не программа</translation>
    </message>
    <message>
        <source>Only .exe files can be added to the allow list.</source>
        <translation>В белый список можно добавить только файлы .exe.</translation>
    </message>
    <message>
        <source>Only program files can be added to the allow list.</source>
        <translation>В белый список можно добавить только файлы программ.</translation>
    </message>
    <message>
        <source>Allow list not updated</source>
        <translation>Белый список не обновлён</translation>
    </message>
</context>
<context>
    <name>AdvancedConfigurationPopUp</name>
    <message>
        <source>Use local routes first</source>
        <translation>Сначала локальные маршруты</translation>
    </message>
    <message>
        <source>Velquor will give preference to routes from your location</source>
        <translation>Velquor будет отдавать предпочтение маршрутам из вашего региона</translation>
    </message>
    <message>
        <source>Prefer IPv6 routes</source>
        <translation>Предпочитать маршруты IPv6</translation>
    </message>
    <message>
        <source>Velquor will give preference to IPv6 routes</source>
        <translation>Velquor будет отдавать предпочтение маршрутам IPv6</translation>
    </message>
    <message>
        <source>Download from Velquor CDN</source>
        <translation>Скачивание через CDN Velquor</translation>
    </message>
    <message>
        <source>Use specific game server</source>
        <translation>Конкретный игровой сервер</translation>
    </message>
    <message>
        <source>Routes through bridges</source>
        <translation>Маршруты через мосты</translation>
    </message>
    <message>
        <source>TCP Routes</source>
        <translation>Маршруты TCP</translation>
    </message>
    <message>
        <source>UDP Routes</source>
        <translation>Маршруты UDP</translation>
    </message>
</context>
<context>
    <name>AmazonServersListModel</name>
    <message>
        <source>US East 1</source>
        <translation>Восток США 1</translation>
    </message>
    <message>
        <source>NA</source>
        <translation>NA</translation>
    </message>
    <message>
        <source>N. Virginia / us-east-1</source>
        <translation>Сев. Вирджиния / us-east-1</translation>
    </message>
    <message>
        <source>US East 2</source>
        <translation>Восток США 2</translation>
    </message>
    <message>
        <source>Ohio / us-east-2</source>
        <translation>Огайо / us-east-2</translation>
    </message>
    <message>
        <source>US West 1</source>
        <translation>Запад США 1</translation>
    </message>
    <message>
        <source>N. California / us-west-1</source>
        <translation>Сев. Калифорния / us-west-1</translation>
    </message>
    <message>
        <source>US West 2</source>
        <translation>Запад США 2</translation>
    </message>
    <message>
        <source>Oregon / us-west-2</source>
        <translation>Орегон / us-west-2</translation>
    </message>
    <message>
        <source>Canada</source>
        <translation>Канада</translation>
    </message>
    <message>
        <source>Central / ca-central-1</source>
        <translation>Центр / ca-central-1</translation>
    </message>
    <message>
        <source>Canada West</source>
        <translation>Запад Канады</translation>
    </message>
    <message>
        <source>Calgary / ca-west-1</source>
        <translation>Калгари / ca-west-1</translation>
    </message>
    <message>
        <source>Mexico</source>
        <translation>Мексика</translation>
    </message>
    <message>
        <source>Central / mx-central-1</source>
        <translation>Центр / mx-central-1</translation>
    </message>
    <message>
        <source>GovCloud East</source>
        <translation>GovCloud Восток</translation>
    </message>
    <message>
        <source>US-East / us-gov-east-1</source>
        <translation>Восток США / us-gov-east-1</translation>
    </message>
    <message>
        <source>GovCloud West</source>
        <translation>GovCloud Запад</translation>
    </message>
    <message>
        <source>US-West / us-gov-west-1</source>
        <translation>Запад США / us-gov-west-1</translation>
    </message>
    <message>
        <source>Europe Central 1</source>
        <translation>Центр. Европа 1</translation>
    </message>
    <message>
        <source>EU</source>
        <translation>EU</translation>
    </message>
    <message>
        <source>Frankfurt / eu-central-1</source>
        <translation>Франкфурт / eu-central-1</translation>
    </message>
    <message>
        <source>Europe Central 2</source>
        <translation>Центр. Европа 2</translation>
    </message>
    <message>
        <source>Zurich / eu-central-2</source>
        <translation>Цюрих / eu-central-2</translation>
    </message>
    <message>
        <source>Europe North</source>
        <translation>Сев. Европа</translation>
    </message>
    <message>
        <source>Stockholm / eu-north-1</source>
        <translation>Стокгольм / eu-north-1</translation>
    </message>
    <message>
        <source>Europe South 1</source>
        <translation>Юж. Европа 1</translation>
    </message>
    <message>
        <source>Milan / eu-south-1</source>
        <translation>Милан / eu-south-1</translation>
    </message>
    <message>
        <source>Europe South 2</source>
        <translation>Юж. Европа 2</translation>
    </message>
    <message>
        <source>Spain / eu-south-2</source>
        <translation>Испания / eu-south-2</translation>
    </message>
    <message>
        <source>Europe West 1</source>
        <translation>Зап. Европа 1</translation>
    </message>
    <message>
        <source>Ireland / eu-west-1</source>
        <translation>Ирландия / eu-west-1</translation>
    </message>
    <message>
        <source>Europe West 2</source>
        <translation>Зап. Европа 2</translation>
    </message>
    <message>
        <source>London / eu-west-2</source>
        <translation>Лондон / eu-west-2</translation>
    </message>
    <message>
        <source>Europe West 3</source>
        <translation>Зап. Европа 3</translation>
    </message>
    <message>
        <source>Paris / eu-west-3</source>
        <translation>Париж / eu-west-3</translation>
    </message>
    <message>
        <source>South America</source>
        <translation>Южная Америка</translation>
    </message>
    <message>
        <source>SA</source>
        <translation>SA</translation>
    </message>
    <message>
        <source>Africa</source>
        <translation>Африка</translation>
    </message>
    <message>
        <source>AF</source>
        <translation>AF</translation>
    </message>
    <message>
        <source>Cape Town / af-south-1</source>
        <translation>Кейптаун / af-south-1</translation>
    </message>
    <message>
        <source>Israel</source>
        <translation>Израиль</translation>
    </message>
    <message>
        <source>AS</source>
        <translation>AS</translation>
    </message>
    <message>
        <source>Tel Aviv / il-central-1</source>
        <translation>Тель-Авив / il-central-1</translation>
    </message>
    <message>
        <source>Middle East Central</source>
        <translation>Ближний Восток (центр)</translation>
    </message>
    <message>
        <source>UAE / me-central-1</source>
        <translation>ОАЭ / me-central-1</translation>
    </message>
    <message>
        <source>Middle East South</source>
        <translation>Ближний Восток (юг)</translation>
    </message>
    <message>
        <source>Bahrain / me-south-1</source>
        <translation>Бахрейн / me-south-1</translation>
    </message>
    <message>
        <source>Asia Pacific E 1</source>
        <translation>АТР Восток 1</translation>
    </message>
    <message>
        <source>Hong Kong / ap-east-1</source>
        <translation>Гонконг / ap-east-1</translation>
    </message>
    <message>
        <source>Asia Pacific E 2</source>
        <translation>АТР Восток 2</translation>
    </message>
    <message>
        <source>Taipei / ap-east-2</source>
        <translation>Тайбэй / ap-east-2</translation>
    </message>
    <message>
        <source>Asia Pacific NE 1</source>
        <translation>АТР Северо-Восток 1</translation>
    </message>
    <message>
        <source>Tokyo / ap-northeast-1</source>
        <translation>Токио / ap-northeast-1</translation>
    </message>
    <message>
        <source>Asia Pacific NE 2</source>
        <translation>АТР Северо-Восток 2</translation>
    </message>
    <message>
        <source>Seoul / ap-northeast-2</source>
        <translation>Сеул / ap-northeast-2</translation>
    </message>
    <message>
        <source>Asia Pacific NE 3</source>
        <translation>АТР Северо-Восток 3</translation>
    </message>
    <message>
        <source>Osaka / ap-northeast-3</source>
        <translation>Осака / ap-northeast-3</translation>
    </message>
    <message>
        <source>Asia Pacific S 1</source>
        <translation>АТР Юг 1</translation>
    </message>
    <message>
        <source>Mumbai / ap-south-1</source>
        <translation>Мумбаи / ap-south-1</translation>
    </message>
    <message>
        <source>Asia Pacific S 2</source>
        <translation>АТР Юг 2</translation>
    </message>
    <message>
        <source>Hyderabad / ap-south-2</source>
        <translation>Хайдарабад / ap-south-2</translation>
    </message>
    <message>
        <source>Asia Pacific SE 1</source>
        <translation>АТР Юго-Восток 1</translation>
    </message>
    <message>
        <source>Singapore / ap-southeast-1</source>
        <translation>Сингапур / ap-southeast-1</translation>
    </message>
    <message>
        <source>Asia Pacific SE 2</source>
        <translation>АТР Юго-Восток 2</translation>
    </message>
    <message>
        <source>Sydney / ap-southeast-2</source>
        <translation>Сидней / ap-southeast-2</translation>
    </message>
    <message>
        <source>Asia Pacific SE 3</source>
        <translation>АТР Юго-Восток 3</translation>
    </message>
    <message>
        <source>Jakarta / ap-southeast-3</source>
        <translation>Джакарта / ap-southeast-3</translation>
    </message>
    <message>
        <source>Asia Pacific SE 4</source>
        <translation>АТР Юго-Восток 4</translation>
    </message>
    <message>
        <source>Melbourne / ap-southeast-4</source>
        <translation>Мельбурн / ap-southeast-4</translation>
    </message>
    <message>
        <source>Asia Pacific SE 5</source>
        <translation>АТР Юго-Восток 5</translation>
    </message>
    <message>
        <source>Malaysia / ap-southeast-5</source>
        <translation>Малайзия / ap-southeast-5</translation>
    </message>
    <message>
        <source>Asia Pacific SE 6</source>
        <translation>АТР Юго-Восток 6</translation>
    </message>
    <message>
        <source>New Zealand / ap-southeast-6</source>
        <translation>Новая Зеландия / ap-southeast-6</translation>
    </message>
    <message>
        <source>Asia Pacific SE 7</source>
        <translation>АТР Юго-Восток 7</translation>
    </message>
    <message>
        <source>Thailand / ap-southeast-7</source>
        <translation>Таиланд / ap-southeast-7</translation>
    </message>
</context>
<context>
    <name>AnimationFallingIcons</name>
    <message>
        <source>Launch any application and enjoy</source>
        <translation>Запустите любое приложение и наслаждайтесь</translation>
    </message>
    <message>
        <source>When you start any of your optimized apps, you’ll see their data here</source>
        <translation>Когда вы запустите оптимизированное приложение, здесь появятся его данные</translation>
    </message>
</context>
<context>
    <name>AppController</name>
    <message>
        <source>no file was chosen</source>
        <translation>файл не выбран</translation>
    </message>
    <message>
        <source>No web browser was found to open the page with. Open this address in a browser by hand:

%1</source>
        <translation>Не найден веб-браузер, чтобы открыть страницу. Откройте этот адрес в браузере вручную:

%1</translation>
    </message>
    <message>
        <source>Velquor could not save its settings, so the language stays as it was.</source>
        <translation>Velquor не удалось сохранить настройки, поэтому язык остался прежним.</translation>
    </message>
    <message>
        <source>No survey service is available in this session.</source>
        <translation>В этом сеансе служба опросов недоступна.</translation>
    </message>
</context>
<context>
    <name>AppUpdater</name>
    <message>
        <source>The update folder &quot;%1&quot; cannot be made</source>
        <translation>Не удалось создать папку обновления «%1»</translation>
    </message>
    <message>
        <source>Update failed</source>
        <translation>Ошибка обновления</translation>
    </message>
</context>
<context>
    <name>AppsRegistry</name>
    <message>
        <source>Apps registry error</source>
        <translation>Ошибка реестра приложений</translation>
    </message>
</context>
<context>
    <name>BandwidthDrawer</name>
    <message>
        <source>Bandwidth not saved</source>
        <translation>Пропускная способность не сохранена</translation>
    </message>
    <message>
        <source>The bandwidth could not be stored. Check the values and try again.</source>
        <translation>Не удалось сохранить пропускную способность. Проверьте значения и повторите попытку.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Ok, start test</source>
        <translation>Начать тест</translation>
    </message>
    <message>
        <source>View results</source>
        <translation>Результаты</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Применить</translation>
    </message>
    <message>
        <source>Get ready to test your connection</source>
        <translation>Приготовьтесь к проверке соединения</translation>
    </message>
    <message>
        <source>During the test, your internet may experience temporary instability.</source>
        <translation>Во время теста интернет может временно работать нестабильно.</translation>
    </message>
    <message>
        <source>For more accurate results, pause downloads and avoid using other devices on the network.</source>
        <translation>Для более точных результатов приостановите загрузки и не используйте другие устройства в сети.</translation>
    </message>
    <message>
        <source>This test helps us define the best bandwidth to optimize your connection.</source>
        <translation>Этот тест помогает определить оптимальную пропускную способность для вашего соединения.</translation>
    </message>
    <message>
        <source>Test completed</source>
        <translation>Тест завершён</translation>
    </message>
    <message>
        <source>Testing your connection...</source>
        <translation>Проверяем соединение...</translation>
    </message>
    <message>
        <source>This is the detected bandwidth for your connection.</source>
        <translation>Это обнаруженная пропускная способность вашего соединения.</translation>
    </message>
    <message>
        <source>Please wait while we measure the maximum bandwidth of your connection.</source>
        <translation>Подождите, мы измеряем максимальную пропускную способность вашего соединения.</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Скачивание</translation>
    </message>
    <message>
        <source>Upload</source>
        <translation>Отдача</translation>
    </message>
    <message>
        <source>Test failed</source>
        <translation>Тест не удался</translation>
    </message>
    <message>
        <source>It could be a network issue or a temporary error.</source>
        <translation>Возможно, проблема с сетью или временная ошибка.</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Повторить</translation>
    </message>
    <message>
        <source>Primary network</source>
        <translation>Основная сеть</translation>
    </message>
    <message>
        <source>Do you want to set it manually?</source>
        <translation>Задать вручную?</translation>
    </message>
    <message>
        <source>Inaccurate data?</source>
        <translation>Неточные данные?</translation>
    </message>
    <message>
        <source>The test failed. You can manually set your download and upload to continue.</source>
        <translation>Тест не удался. Чтобы продолжить, задайте скорость скачивания и отдачи вручную.</translation>
    </message>
    <message>
        <source>You can manually set the download and upload bandwidth for your connection.</source>
        <translation>Вы можете вручную задать пропускную способность скачивания и отдачи для вашего соединения.</translation>
    </message>
    <message>
        <source>Download (Mbps)</source>
        <translation>Скачивание (Mbps)</translation>
    </message>
    <message>
        <source>Upload (Mbps)</source>
        <translation>Отдача (Mbps)</translation>
    </message>
    <message>
        <source>Do not enter values higher than your real bandwidth. This may negatively affect prioritization.</source>
        <translation>Не вводите значения выше реальной пропускной способности. Это может ухудшить приоритизацию.</translation>
    </message>
</context>
<context>
    <name>BandwidthMonitorCard</name>
    <message>
        <source>Based on speed test on %1</source>
        <translation>По результатам теста скорости от %1</translation>
    </message>
    <message>
        <source>Manually set on %1</source>
        <translation>Задано вручную %1</translation>
    </message>
    <message>
        <source>Bandwidth monitor</source>
        <translation>Монитор канала</translation>
    </message>
    <message>
        <source>Run speed test</source>
        <translation>Тест скорости</translation>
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
        <translation>Начать тур</translation>
    </message>
    <message>
        <source>Analyze my network</source>
        <translation>Проверить сеть</translation>
    </message>
    <message>
        <source>For you</source>
        <translation>Для вас</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 из %2</translation>
    </message>
    <message>
        <source>Your first optimized match starts here</source>
        <translation>Ваш первый оптимизированный матч начинается здесь</translation>
    </message>
    <message>
        <source>Find what slows your connection down</source>
        <translation>Узнайте, что замедляет ваше соединение</translation>
    </message>
</context>
<context>
    <name>CardServerSelection</name>
    <message>
        <source>Recommended</source>
        <translation>Рекомендуется</translation>
    </message>
    <message>
        <source>Not Available</source>
        <translation>Недоступно</translation>
    </message>
    <message>
        <source>This Game does not have automatic server selection.</source>
        <translation>В этой игре нет автоматического выбора сервера.</translation>
    </message>
    <message>
        <source>This Game does not have manual server selection.</source>
        <translation>В этой игре нет ручного выбора сервера.</translation>
    </message>
    <message>
        <source>This Game does not have community server selection.</source>
        <translation>В этой игре нет выбора сервера сообщества.</translation>
    </message>
    <message>
        <source>This Game does not have this server selection.</source>
        <translation>В этой игре нет такого выбора сервера.</translation>
    </message>
</context>
<context>
    <name>CardsConnectionDelegate</name>
    <message>
        <source>Automatic</source>
        <translation>Авто</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Вручную</translation>
    </message>
    <message>
        <source>Community Server</source>
        <translation>Сервер сообщества</translation>
    </message>
    <message>
        <source>Choose another server</source>
        <translation>Выбрать другой сервер</translation>
    </message>
    <message>
        <source>Not routed now</source>
        <translation>Сейчас не маршрутизируется</translation>
    </message>
</context>
<context>
    <name>ClientCore</name>
    <message>
        <source>Velquor %1 is available</source>
        <translation>Доступна версия Velquor %1</translation>
    </message>
    <message>
        <source>Install it through your system&apos;s software updates.</source>
        <translation>Установите её через обновления ПО вашей системы.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Ошибка</translation>
    </message>
    <message>
        <source>Restart needed</source>
        <translation>Нужна перезагрузка</translation>
    </message>
    <message>
        <source>Please restart the system to use the NDIS driver</source>
        <translation>Перезагрузите систему, чтобы использовать драйвер NDIS</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>Перезагрузить</translation>
    </message>
    <message>
        <source>Proxy error</source>
        <translation>Ошибка прокси</translation>
    </message>
    <message>
        <source>No packet redirection methods available</source>
        <translation>Нет доступных методов перенаправления пакетов</translation>
    </message>
    <message>
        <source>Starting Proxy</source>
        <translation>Запуск прокси</translation>
    </message>
    <message>
        <source>Stopping Proxy</source>
        <translation>Остановка прокси</translation>
    </message>
    <message>
        <source>Closing Velquor</source>
        <translation>Закрытие Velquor</translation>
    </message>
    <message>
        <source>Your password has expired. Please log in again and change it.</source>
        <translation>Срок действия пароля истёк. Войдите снова и смените его.</translation>
    </message>
    <message>
        <source>Changing Packet Redirection</source>
        <translation>Смена метода перенаправления пакетов</translation>
    </message>
    <message>
        <source>to %1</source>
        <translation>на %1</translation>
    </message>
    <message>
        <source>Velquor driver is not installed or failed to load. Please reboot your machine and reinstall Velquor, if the error persists, contact our support.</source>
        <translation>Драйвер Velquor не установлен или не загрузился. Перезагрузите компьютер и переустановите Velquor; если ошибка не исчезнет, обратитесь в поддержку.</translation>
    </message>
    <message>
        <source>Games cannot be routed: %1</source>
        <translation>Невозможно маршрутизировать игры: %1</translation>
    </message>
    <message>
        <source>Proxy is inactive</source>
        <translation>Прокси неактивен</translation>
    </message>
    <message>
        <source>Seems that a Firewall is blocking Velquor driver. The packet redirection method will be changed in an attempt to solve the problem.</source>
        <translation>Похоже, брандмауэр блокирует драйвер Velquor. Чтобы решить проблему, метод перенаправления пакетов будет изменён.</translation>
    </message>
    <message>
        <source>Firewall blocked Velquor.</source>
        <translation>Брандмауэр заблокировал Velquor.</translation>
    </message>
    <message>
        <source>Please disable Firewall or add Velquor to exceptions. If error persist contact our support.</source>
        <translation>Отключите брандмауэр или добавьте Velquor в исключения. Если ошибка не исчезнет, обратитесь в поддержку.</translation>
    </message>
    <message>
        <source>Proxy</source>
        <translation>Прокси</translation>
    </message>
    <message>
        <source>A bad driver version was detected. Please reinstall Velquor, and if the problem persists, contact our support.</source>
        <translation>Обнаружена неподходящая версия драйвера. Переустановите Velquor; если проблема не исчезнет, обратитесь в поддержку.</translation>
    </message>
    <message>
        <source>Turn off Velquor optimization</source>
        <translation>Выключить оптимизацию Velquor</translation>
    </message>
    <message>
        <source>All active connections will be stopped. You won’t be able to optimize any applications until the toggle is turned back on.</source>
        <translation>Все активные подключения будут остановлены. Оптимизировать приложения не получится, пока переключатель снова не будет включён.</translation>
    </message>
    <message>
        <source>Yes, turn off</source>
        <translation>Да, выключить</translation>
    </message>
    <message>
        <source>Do you want to continue?</source>
        <translation>Продолжить?</translation>
    </message>
    <message>
        <source>Running: %1 (%2)</source>
        <translation>Работает: %1 (%2)</translation>
    </message>
    <message>
        <source>Password needed</source>
        <translation>Нужен пароль</translation>
    </message>
    <message>
        <source>Games are not routed</source>
        <translation>Игры не маршрутизируются</translation>
    </message>
    <message>
        <source>Games are routed again</source>
        <translation>Игры снова маршрутизируются</translation>
    </message>
    <message>
        <source>Velquor will then close.</source>
        <translation>Затем Velquor закроется.</translation>
    </message>
    <message>
        <source>Velquor is signing out.</source>
        <translation>Velquor выходит из учётной записи.</translation>
    </message>
    <message>
        <source>Velquor has not finished starting yet.</source>
        <translation>Velquor ещё не завершил запуск.</translation>
    </message>
    <message>
        <source>No event service is available.</source>
        <translation>Служба событий недоступна.</translation>
    </message>
</context>
<context>
    <name>ComboboxRoutes</name>
    <message>
        <source>TCP Protocol</source>
        <translation>Протокол TCP</translation>
    </message>
    <message>
        <source>UDP Protocol</source>
        <translation>Протокол UDP</translation>
    </message>
    <message>
        <source>The connection-oriented protocol provides reliable communication with many features.</source>
        <translation>Протокол с установлением соединения: надёжная передача и множество возможностей.</translation>
    </message>
    <message>
        <source>Connectionless real-time transport protocol offers faster communication process but poor reliability.</source>
        <translation>Протокол без установления соединения для передачи в реальном времени: быстрее, но менее надёжен.</translation>
    </message>
</context>
<context>
    <name>CommunityServerCard</name>
    <message>
        <source>Official website</source>
        <translation>Официальный сайт</translation>
    </message>
    <message>
        <source>Optimize server</source>
        <translation>Оптимизировать</translation>
    </message>
    <message>
        <source>Configure</source>
        <translation>Настроить</translation>
    </message>
</context>
<context>
    <name>CommunityServers</name>
    <message>
        <source>All</source>
        <translation>Все</translation>
    </message>
    <message>
        <source>Adventure</source>
        <translation>Приключения</translation>
    </message>
    <message>
        <source>Arcade</source>
        <translation>Аркады</translation>
    </message>
    <message>
        <source>ARPG</source>
        <translation>ARPG</translation>
    </message>
    <message>
        <source>Battle Royale</source>
        <translation>Королевская битва</translation>
    </message>
    <message>
        <source>Card</source>
        <translation>Карточные</translation>
    </message>
    <message>
        <source>Co-Op</source>
        <translation>Кооператив</translation>
    </message>
    <message>
        <source>FPS</source>
        <translation>FPS</translation>
    </message>
    <message>
        <source>Fight</source>
        <translation>Файтинги</translation>
    </message>
    <message>
        <source>Hack and Slash</source>
        <translation>Слэшеры</translation>
    </message>
    <message>
        <source>Horror</source>
        <translation>Хорроры</translation>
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
        <translation>Гонки</translation>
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
        <translation>Песочницы</translation>
    </message>
    <message>
        <source>Shooter</source>
        <translation>Шутеры</translation>
    </message>
    <message>
        <source>Simulation</source>
        <translation>Симуляторы</translation>
    </message>
    <message>
        <source>Soulslike</source>
        <translation>Соулслайки</translation>
    </message>
    <message>
        <source>Sport</source>
        <translation>Спорт</translation>
    </message>
    <message>
        <source>Strategy</source>
        <translation>Стратегии</translation>
    </message>
    <message>
        <source>Survivor</source>
        <translation>Выживание</translation>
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
        <translation>Пошаговые</translation>
    </message>
    <message>
        <source>VR</source>
        <translation>VR</translation>
    </message>
    <message>
        <source>Community Servers</source>
        <translation>Серверы сообщества</translation>
    </message>
    <message>
        <source>Want your server here?</source>
        <translation>Хотите добавить свой сервер?</translation>
    </message>
    <message>
        <source>Explore and play</source>
        <translation>Исследуй и играй</translation>
    </message>
    <message>
        <source>Play on the best community servers with free Velquor optimization, ensuring better network performance for private games.</source>
        <translation>Играйте на лучших серверах сообщества с бесплатной оптимизацией Velquor и получайте более стабильную сеть в приватных играх.</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Поиск</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Фильтр</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Очистить</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Готово</translation>
    </message>
    <message>
        <source>Newest</source>
        <translation>Новые</translation>
    </message>
    <message>
        <source>Recent</source>
        <translation>Недавние</translation>
    </message>
    <message>
        <source>Favorites</source>
        <translation>Избранное</translation>
    </message>
    <message>
        <source>A-Z</source>
        <translation>А–Я</translation>
    </message>
    <message>
        <source>Z-A</source>
        <translation>Я–А</translation>
    </message>
    <message>
        <source>No results</source>
        <translation>Ничего не найдено</translation>
    </message>
    <message>
        <source>Nothing matched your search or filters.</source>
        <translation>По вашему запросу или фильтрам ничего не найдено.</translation>
    </message>
    <message>
        <source>Explore other options. &lt;a href=&quot;#&quot;&gt;View all games&lt;/a&gt;</source>
        <translation>Попробуйте другие варианты. &lt;a href=&quot;#&quot;&gt;Все игры&lt;/a&gt;</translation>
    </message>
</context>
<context>
    <name>ComputerRestart</name>
    <message>
        <source>This system offers no way to restart it from here.</source>
        <translation>Эта система не позволяет перезагрузить её отсюда.</translation>
    </message>
    <message>
        <source>There is no system message bus here to reach the login manager (systemd-logind), which restarts the computer.</source>
        <translation>Здесь нет системной шины сообщений, через которую можно связаться с менеджером входа (systemd-logind), который перезагружает компьютер.</translation>
    </message>
    <message>
        <source>The login manager (systemd-logind), which restarts the computer, is not running.</source>
        <translation>Менеджер входа (systemd-logind), который перезагружает компьютер, не запущен.</translation>
    </message>
    <message>
        <source>The system did not authorise the restart.</source>
        <translation>Система не разрешила перезагрузку.</translation>
    </message>
    <message>
        <source>The system wants an administrator&apos;s password for the restart, and no authentication agent runs to ask for it: restart the computer from the desktop&apos;s menu.</source>
        <translation>Для перезагрузки система требует пароль администратора, но нет агента аутентификации, который мог бы его запросить: перезагрузите компьютер из меню рабочего стола.</translation>
    </message>
    <message>
        <source>The system did not answer in time; the computer was not restarted.</source>
        <translation>Система не ответила вовремя; компьютер не перезагружен.</translation>
    </message>
    <message>
        <source>The system answered: %1</source>
        <translation>Ответ системы: %1</translation>
    </message>
    <message>
        <source>Could not restart computer</source>
        <translation>Не удалось перезагрузить компьютер</translation>
    </message>
    <message>
        <source>Restarting the computer</source>
        <translation>Перезагрузка компьютера</translation>
    </message>
    <message>
        <source>The system may ask for an administrator&apos;s password first.</source>
        <translation>Сначала система может запросить пароль администратора.</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Сбой</translation>
    </message>
</context>
<context>
    <name>ConnectionBar</name>
    <message>
        <source>Connections</source>
        <translation>Подключения</translation>
    </message>
    <message>
        <source>Go to Connections</source>
        <translation>К подключениям</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Добавить</translation>
    </message>
    <message>
        <source>Games are not routed now</source>
        <translation>Сейчас игры не маршрутизируются</translation>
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
        <translation>Подробности подключения %1</translation>
    </message>
    <message>
        <source>General status</source>
        <translation>Общий статус</translation>
    </message>
    <message>
        <source>Velquor server</source>
        <translation>Сервер Velquor</translation>
    </message>
    <message>
        <source>Game server</source>
        <translation>Игровой сервер</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>Длительность</translation>
    </message>
    <message>
        <source>Protocol / Port</source>
        <translation>Протокол / порт</translation>
    </message>
    <message>
        <source>Ping</source>
        <translation>Пинг</translation>
    </message>
    <message>
        <source>Last ping</source>
        <translation>Последний пинг</translation>
    </message>
    <message>
        <source>Average ping</source>
        <translation>Средний пинг</translation>
    </message>
    <message>
        <source>Higher ping</source>
        <translation>Макс. пинг</translation>
    </message>
    <message>
        <source>Lower ping</source>
        <translation>Мин. пинг</translation>
    </message>
    <message>
        <source>Data connection</source>
        <translation>Передача данных</translation>
    </message>
    <message>
        <source>Bytes sent</source>
        <translation>Отправлено байт</translation>
    </message>
    <message>
        <source>Bytes received</source>
        <translation>Получено байт</translation>
    </message>
    <message>
        <source>Jitter</source>
        <translation>Джиттер</translation>
    </message>
    <message>
        <source>Packet loss</source>
        <translation>Потеря пакетов</translation>
    </message>
    <message>
        <source>Ping chart</source>
        <translation>График пинга</translation>
    </message>
    <message>
        <source>Route details</source>
        <translation>Детали маршрута</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Неизвестно</translation>
    </message>
</context>
<context>
    <name>ConnectionHealthCard</name>
    <message>
        <source>Connection health</source>
        <translation>Состояние соединения</translation>
    </message>
    <message>
        <source>Connection health status</source>
        <translation>Статус состояния соединения</translation>
    </message>
    <message>
        <source>1. Stable – Good connection with minor variations
2. Unstable – Noticeable fluctuations, may affect gameplay
</source>
        <translation>1. Стабильное — хорошее соединение с небольшими колебаниями
2. Нестабильное — заметные колебания, могут влиять на игру
</translation>
    </message>
</context>
<context>
    <name>ConnectionPage</name>
    <message>
        <source>Connections</source>
        <translation>Подключения</translation>
    </message>
    <message>
        <source>Tutorial</source>
        <translation>Обучение</translation>
    </message>
    <message>
        <source>ALL SET,</source>
        <translation>ВСЁ ГОТОВО,</translation>
    </message>
    <message>
        <source>ENJOY!</source>
        <translation>ИГРАЙТЕ!</translation>
    </message>
    <message>
        <source>You configured your first application!</source>
        <translation>Вы настроили первое приложение!</translation>
    </message>
    <message>
        <source>Now, all you need is to open the game and enjoy the full experience of Velquor.</source>
        <translation>Теперь просто запустите игру и оцените все возможности Velquor.</translation>
    </message>
    <message>
        <source>Add another game</source>
        <translation>Добавить ещё игру</translation>
    </message>
    <message>
        <source>Enjoy now</source>
        <translation>Играть</translation>
    </message>
    <message>
        <source>Routes applied successfully!</source>
        <translation>Маршруты применены!</translation>
    </message>
    <message>
        <source>Start the game and enjoy a stable connection.</source>
        <translation>Запустите игру и наслаждайтесь стабильным соединением.</translation>
    </message>
    <message>
        <source>Games are not routed</source>
        <translation>Игры не маршрутизируются</translation>
    </message>
    <message>
        <source>Routes saved, but games are not routed now</source>
        <translation>Маршруты сохранены, но сейчас игры не маршрутизируются</translation>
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
        <translation>Мульти-интернет включён</translation>
    </message>
    <message>
        <source>Multi internet inactive</source>
        <translation>Мульти-интернет неактивен</translation>
    </message>
    <message>
        <source>We are using more than one connection simultaneously to optimize your applications, preventing interruptions in your sessions.</source>
        <translation>Мы используем несколько подключений одновременно, чтобы оптимизировать ваши приложения и избежать обрывов в сессиях.</translation>
    </message>
    <message>
        <source>Needs attention. Only one interface with active service; Multi internet is currently inactive. You need 2+ interfaces.</source>
        <translation>Требует внимания. Активный сервис только на одном интерфейсе; Мульти-интернет сейчас неактивен. Нужно 2+ интерфейса.</translation>
    </message>
    <message>
        <source>Connection details</source>
        <translation>Подробности подключения</translation>
    </message>
    <message>
        <source>Application</source>
        <translation>Приложение</translation>
    </message>
    <message>
        <source>Velquor Server</source>
        <translation>Сервер Velquor</translation>
    </message>
    <message>
        <source>Game Server</source>
        <translation>Игровой сервер</translation>
    </message>
    <message>
        <source>Protocol</source>
        <translation>Протокол</translation>
    </message>
    <message>
        <source>Sent</source>
        <translation>Отправлено</translation>
    </message>
    <message>
        <source>Received</source>
        <translation>Получено</translation>
    </message>
    <message>
        <source>Ping</source>
        <translation>Пинг</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Подробнее</translation>
    </message>
</context>
<context>
    <name>ConnectionsEmptyState</name>
    <message>
        <source>No apps configured</source>
        <translation>Нет настроенных приложений</translation>
    </message>
    <message>
        <source>Add an app to configure an optimized route, improving stability and ping.</source>
        <translation>Добавьте приложение, чтобы настроить оптимизированный маршрут и улучшить стабильность и пинг.</translation>
    </message>
    <message>
        <source>Need help? Run &lt;a href=&quot;#&quot;&gt; Quick Setup &lt;/a&gt;</source>
        <translation>Нужна помощь? Запустите &lt;a href=&quot;#&quot;&gt; быструю настройку &lt;/a&gt;</translation>
    </message>
</context>
<context>
    <name>ConnectionsModel</name>
    <message>
        <source>Unknown</source>
        <translation>Неизвестно</translation>
    </message>
</context>
<context>
    <name>ContinentSelection</name>
    <message>
        <source>Where do you want to check the ping?</source>
        <translation>Где проверить пинг?</translation>
    </message>
    <message>
        <source>Select which game and server to analyze. Uncheck any you don&apos;t need, or keep all selected to check all available servers.</source>
        <translation>Выберите игру и серверы для анализа. Снимите отметку с ненужных или оставьте все, чтобы проверить все доступные серверы.</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Продолжить</translation>
    </message>
    <message>
        <source>%1 available server regions</source>
        <translation>Доступно регионов серверов: %1</translation>
    </message>
    <message>
        <source>Change game</source>
        <translation>Сменить игру</translation>
    </message>
    <message>
        <source>Server region</source>
        <translation>Регион сервера</translation>
    </message>
    <message>
        <source>Server locations</source>
        <translation>Расположение серверов</translation>
    </message>
    <message>
        <source>Ping measurement unavailable</source>
        <translation>Измерение пинга недоступно</translation>
    </message>
    <message>
        <source>It could be a server issue or a temporary error. Please try again later.</source>
        <translation>Возможно, проблема на сервере или временная ошибка. Повторите попытку позже.</translation>
    </message>
</context>
<context>
    <name>CustomComboboxPingChart</name>
    <message>
        <source>1 min</source>
        <translation>1 мин</translation>
    </message>
    <message>
        <source>5 min</source>
        <translation>5 мин</translation>
    </message>
    <message>
        <source>15 min</source>
        <translation>15 мин</translation>
    </message>
    <message>
        <source>30 min</source>
        <translation>30 мин</translation>
    </message>
</context>
<context>
    <name>CustomLegend</name>
    <message>
        <source>Actual ping</source>
        <translation>Текущий пинг</translation>
    </message>
</context>
<context>
    <name>DNSOptimizerTab</name>
    <message>
        <source>This DNS entry refers to the local/Windows DNS and may be cached, so its response time cannot be reliably measured.</source>
        <translation>Эта запись DNS относится к локальному DNS Windows и может кэшироваться, поэтому её время отклика нельзя измерить надёжно.</translation>
    </message>
    <message>
        <source>Good</source>
        <translation>Хорошо</translation>
    </message>
    <message>
        <source>Fair</source>
        <translation>Средне</translation>
    </message>
    <message>
        <source>Poor</source>
        <translation>Плохо</translation>
    </message>
    <message>
        <source>Unresponsive</source>
        <translation>Нет ответа</translation>
    </message>
    <message>
        <source>Not measured</source>
        <translation>Не измерено</translation>
    </message>
    <message>
        <source>%1 ms</source>
        <translation>%1 ms</translation>
    </message>
    <message>
        <source>Default Windows DNS applied!</source>
        <translation>Применён DNS Windows по умолчанию!</translation>
    </message>
    <message>
        <source>Your DNS settings have been reset to the Windows default.</source>
        <translation>Настройки DNS сброшены на стандартные для Windows.</translation>
    </message>
    <message>
        <source>Refreshing DNS list...</source>
        <translation>Обновляем список DNS...</translation>
    </message>
    <message>
        <source>Testing all DNS servers and updating their ranks.</source>
        <translation>Проверяем все DNS-серверы и обновляем их рейтинг.</translation>
    </message>
    <message>
        <source>Fastest DNS applied!</source>
        <translation>Применён самый быстрый DNS!</translation>
    </message>
    <message>
        <source>Your connection is now using the fastest DNS server available.</source>
        <translation>Теперь ваше соединение использует самый быстрый из доступных DNS-серверов.</translation>
    </message>
    <message>
        <source>DNS applied!</source>
        <translation>DNS применён!</translation>
    </message>
    <message>
        <source>Your connection is now using the selected DNS server.</source>
        <translation>Теперь ваше соединение использует выбранный DNS-сервер.</translation>
    </message>
    <message>
        <source>Something went wrong!</source>
        <translation>Что-то пошло не так!</translation>
    </message>
    <message>
        <source>Unable to apply the DNS server. Please try again or contact support.</source>
        <translation>Не удалось применить DNS-сервер. Повторите попытку или обратитесь в поддержку.</translation>
    </message>
    <message>
        <source>DNS applied to some adapters only</source>
        <translation>DNS применён только к некоторым адаптерам</translation>
    </message>
    <message>
        <source>%1 kept their DNS servers. You can reset them to the Windows default.</source>
        <translation>%1: DNS-серверы не изменены. Их можно сбросить на стандартные для Windows.</translation>
    </message>
    <message>
        <source>Rank DNS servers</source>
        <translation>Рейтинг DNS-серверов</translation>
    </message>
    <message>
        <source>DNS response time</source>
        <translation>Время отклика DNS</translation>
    </message>
    <message>
        <source>An efficient DNS speeds up address resolution, leading to faster and more stable connections.</source>
        <translation>Быстрый DNS ускоряет разрешение адресов, делая соединение быстрее и стабильнее.</translation>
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
        <translation>&gt; 200 ms или нет ответа</translation>
    </message>
    <message>
        <source>Updated at %1</source>
        <translation>Обновлено: %1</translation>
    </message>
    <message>
        <source>Run test again</source>
        <translation>Повторить тест</translation>
    </message>
    <message>
        <source>Update DNS analyses</source>
        <translation>Обновить анализ DNS</translation>
    </message>
    <message>
        <source>Reset Windows default</source>
        <translation>Сбросить на стандартный Windows</translation>
    </message>
    <message>
        <source>Testing DNS servers</source>
        <translation>Проверка DNS-серверов</translation>
    </message>
    <message>
        <source>This will only take a few seconds...</source>
        <translation>Это займёт всего несколько секунд...</translation>
    </message>
    <message>
        <source>Unable to complete the DNS test.</source>
        <translation>Не удалось завершить тест DNS.</translation>
    </message>
    <message>
        <source>Something interrupted the automatic analysis.</source>
        <translation>Автоматический анализ был прерван.</translation>
    </message>
    <message>
        <source>&lt;a href=&apos;#&apos;&gt;Try again&lt;/a&gt; or come back later.</source>
        <translation>&lt;a href=&apos;#&apos;&gt;Повторите попытку&lt;/a&gt; или вернитесь позже.</translation>
    </message>
    <message>
        <source>DNS Optimizer is not supported on IPv6-only networks</source>
        <translation>Оптимизатор DNS не поддерживается в сетях только с IPv6</translation>
    </message>
    <message>
        <source>Connect or configure your network to use IPv4 to enable it.</source>
        <translation>Подключитесь к сети с IPv4 или настройте её, чтобы включить эту функцию.</translation>
    </message>
    <message>
        <source>Current</source>
        <translation>Текущий</translation>
    </message>
    <message>
        <source>Fastest</source>
        <translation>Самый быстрый</translation>
    </message>
    <message>
        <source>Avg. response</source>
        <translation>Ср. отклик</translation>
    </message>
    <message>
        <source>Choose fastest</source>
        <translation>Выбрать быстрый</translation>
    </message>
    <message>
        <source>Choose</source>
        <translation>Выбрать</translation>
    </message>
    <message>
        <source>This DNS entry refers to the system&apos;s own DNS and may be cached, so its response time cannot be reliably measured.</source>
        <translation>Эта запись DNS относится к собственному DNS системы и может кэшироваться, поэтому её время отклика нельзя измерить надёжно.</translation>
    </message>
    <message>
        <source>System</source>
        <translation>Система</translation>
    </message>
    <message>
        <source>Default system DNS applied!</source>
        <translation>Применён системный DNS по умолчанию!</translation>
    </message>
    <message>
        <source>Your DNS settings have been reset to the system default.</source>
        <translation>Настройки DNS сброшены на системные по умолчанию.</translation>
    </message>
    <message>
        <source>%1 kept their DNS servers. You can reset them to the system default.</source>
        <translation>%1: DNS-серверы не изменены. Их можно сбросить на системные по умолчанию.</translation>
    </message>
    <message>
        <source>Reset system default</source>
        <translation>Сбросить на системный</translation>
    </message>
    <message>
        <source>DNS Optimizer is not available on this system</source>
        <translation>Оптимизатор DNS недоступен в этой системе</translation>
    </message>
    <message>
        <source>Changing the DNS servers here needs systemd-resolved, which is not running. Start it, or use your network settings.</source>
        <translation>Чтобы менять DNS-серверы в этой системе, нужен systemd-resolved, а он не запущен. Запустите его или воспользуйтесь сетевыми настройками.</translation>
    </message>
    <message>
        <source>Changing the DNS servers… Your system may ask for an administrator&apos;s password.</source>
        <translation>Меняем DNS-серверы… Система может запросить пароль администратора.</translation>
    </message>
    <message>
        <source>Reading the DNS settings of your network adapters…</source>
        <translation>Читаем настройки DNS ваших сетевых адаптеров…</translation>
    </message>
    <message>
        <source>This computer is offline</source>
        <translation>Этот компьютер не в сети</translation>
    </message>
    <message>
        <source>Connect it to a network to use the DNS Optimizer.</source>
        <translation>Подключите его к сети, чтобы пользоваться оптимизатором DNS.</translation>
    </message>
</context>
<context>
    <name>DiagnosticInterface</name>
    <message>
        <source>Gateway: %1</source>
        <translation>Шлюз: %1</translation>
    </message>
    <message>
        <source>Cannot find gateway: %1</source>
        <translation>Шлюз не найден: %1</translation>
    </message>
</context>
<context>
    <name>DiagnosticServer</name>
    <message>
        <source>Monitoring started</source>
        <translation>Мониторинг запущен</translation>
    </message>
    <message>
        <source>Monitoring stopped</source>
        <translation>Мониторинг остановлен</translation>
    </message>
    <message>
        <source>Spike detected (%1 ms)</source>
        <translation>Обнаружен скачок (%1 ms)</translation>
    </message>
</context>
<context>
    <name>DiagnosticTest</name>
    <message>
        <source>DNS resolution timed out</source>
        <translation>Время разрешения DNS истекло</translation>
    </message>
    <message>
        <source>Host %1 lookup failed: %2</source>
        <translation>Не удалось найти хост %1: %2</translation>
    </message>
</context>
<context>
    <name>Diagnostics</name>
    <message>
        <source>Real-time monitoring</source>
        <translation>Мониторинг в реальном времени</translation>
    </message>
    <message>
        <source>Scanner</source>
        <translation>Сканер</translation>
    </message>
    <message>
        <source>Ping for games</source>
        <translation>Пинг игр</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Инструменты</translation>
    </message>
    <message>
        <source>Network Analyzer</source>
        <translation>Анализ сети</translation>
    </message>
    <message>
        <source>Export result</source>
        <translation>Экспорт результата</translation>
    </message>
</context>
<context>
    <name>DiagnosticsController</name>
    <message>
        <source>Velquor could not save its settings, so the change was not applied.</source>
        <translation>Velquor не удалось сохранить настройки, поэтому изменение не применено.</translation>
    </message>
</context>
<context>
    <name>Diagram</name>
    <message>
        <source>Auto</source>
        <translation>Авто</translation>
    </message>
    <message>
        <source>Destination</source>
        <translation>Назначение</translation>
    </message>
</context>
<context>
    <name>DiagramPage</name>
    <message>
        <source>Diagram updated successfully.</source>
        <translation>Схема обновлена.</translation>
    </message>
    <message>
        <source>Diagram updated failed. Try again</source>
        <translation>Не удалось обновить схему. Повторите попытку</translation>
    </message>
    <message>
        <source>Game route diagram</source>
        <translation>Схема маршрута игры</translation>
    </message>
    <message>
        <source>Refresh diagram</source>
        <translation>Обновить схему</translation>
    </message>
    <message>
        <source>Multi internet inactive</source>
        <translation>Мульти-интернет неактивен</translation>
    </message>
    <message>
        <source>Multi internet enabled</source>
        <translation>Мульти-интернет включён</translation>
    </message>
    <message>
        <source>Needs attention. Only one interface with active service; Multi internet is currently inactive. You need 2+ interfaces.</source>
        <translation>Требует внимания. Активный сервис только на одном интерфейсе; Мульти-интернет сейчас неактивен. Нужно 2+ интерфейса.</translation>
    </message>
    <message>
        <source>We are using more than one connection simultaneously to optimize your applications, preventing interruptions in your sessions.</source>
        <translation>Мы используем несколько подключений одновременно, чтобы оптимизировать ваши приложения и избежать обрывов в сессиях.</translation>
    </message>
    <message>
        <source>Estimated ping (%1)</source>
        <translation>Расчётный пинг (%1)</translation>
    </message>
    <message>
        <source>Estimated ping</source>
        <translation>Расчётный пинг</translation>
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
        <translation>Шейпер трафика отключён</translation>
    </message>
    <message>
        <source>We detected that the “Dr.Web” software is installed on your system.</source>
        <translation>В вашей системе обнаружена программа «Dr.Web».</translation>
    </message>
    <message>
        <source>It causes conflicts with Traffic Shaper, so this feature has been automatically disabled to avoid connection issues. Please uninstall “Dr.Web” to continue using Traffic Shaper.</source>
        <translation>Она конфликтует с шейпером трафика, поэтому функция отключена автоматически во избежание проблем с соединением. Чтобы пользоваться шейпером трафика, удалите «Dr.Web».</translation>
    </message>
    <message>
        <source>Got it</source>
        <translation>Понятно</translation>
    </message>
    <message>
        <source>Conflict with WinDivert detected!</source>
        <translation>Обнаружен конфликт с WinDivert!</translation>
    </message>
    <message>
        <source>You are currently using a software that uses &quot;WinDivert&quot; driver. This can potentially disrupt all your connections.</source>
        <translation>Вы используете программу с драйвером «WinDivert». Это может нарушить работу всех ваших подключений.</translation>
    </message>
    <message>
        <source>Please disable other software like &quot;GoodbyeDPI&quot; to continue using Velquor in WFP mode. You can also switch to the Legacy NDIS mode, but some Velquor features will not be available.</source>
        <translation>Отключите другие программы, например «GoodbyeDPI», чтобы продолжить работу Velquor в режиме WFP. Можно также перейти в устаревший режим NDIS, но некоторые функции Velquor будут недоступны.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>Switch to NDIS</source>
        <translation>Перейти на NDIS</translation>
    </message>
    <message>
        <source>Connection rules have been updated</source>
        <translation>Правила подключения обновлены</translation>
    </message>
    <message>
        <source>We have updated our network regions for Asia and Oceania.</source>
        <translation>Мы обновили сетевые регионы для Азии и Океании.</translation>
    </message>
    <message>
        <source>With the introduction of Oceania existing rules might need to be updated. You currently have connection rules using Asia, do you wish to change it?</source>
        <translation>С появлением Океании существующие правила может потребоваться обновить. У вас есть правила подключения с Азией — изменить их?</translation>
    </message>
    <message>
        <source>Change to Oceania</source>
        <translation>Сменить на Океанию</translation>
    </message>
    <message>
        <source>Keep Asia</source>
        <translation>Оставить Азию</translation>
    </message>
</context>
<context>
    <name>DnsOptimizer</name>
    <message>
        <source>The system refused to change the DNS servers: the change needs an administrator&apos;s authorisation, which was not given.</source>
        <translation>Система отказалась менять DNS-серверы: для этого нужно разрешение администратора, а оно не было дано.</translation>
    </message>
    <message>
        <source>Changing the DNS servers needs an administrator&apos;s password, and nothing on this system could ask for it: no authentication agent of the desktop runs.</source>
        <translation>Чтобы сменить DNS-серверы, нужен пароль администратора, но в этой системе его некому запросить: агент аутентификации рабочего стола не запущен.</translation>
    </message>
    <message>
        <source>The system did not answer in time: the administrator&apos;s password was not given.</source>
        <translation>Система не ответила вовремя: пароль администратора не был введён.</translation>
    </message>
    <message>
        <source>Nothing on this system changes the DNS servers: systemd-resolved does not run.</source>
        <translation>В этой системе DNS-серверы ничто не меняет: systemd-resolved не запущен.</translation>
    </message>
    <message>
        <source>The network adapters in use could not be determined, so the DNS servers they use are not known.</source>
        <translation>Не удалось определить используемые сетевые адаптеры, поэтому их DNS-серверы неизвестны.</translation>
    </message>
    <message>
        <source>The system did not tell the DNS servers of the network adapters in time: systemd-resolved did not answer.</source>
        <translation>Система не сообщила вовремя DNS-серверы сетевых адаптеров: systemd-resolved не ответил.</translation>
    </message>
    <message>
        <source>The system could not tell the DNS servers of some network adapters.</source>
        <translation>Системе не удалось сообщить DNS-серверы некоторых сетевых адаптеров.</translation>
    </message>
    <message>
        <source>Another change of the DNS servers is under way: wait for it to end.</source>
        <translation>Уже выполняется другое изменение DNS-серверов: дождитесь его завершения.</translation>
    </message>
    <message>
        <source>The adapters&apos; settings are still being read: try again in a moment.</source>
        <translation>Настройки адаптеров ещё считываются: повторите попытку через мгновение.</translation>
    </message>
    <message>
        <source>No network adapter is connected to an IPv4 network.</source>
        <translation>Ни один сетевой адаптер не подключён к сети IPv4.</translation>
    </message>
    <message>
        <source>This DNS server is not in the list any more: run the test again.</source>
        <translation>Этого DNS-сервера больше нет в списке: запустите проверку снова.</translation>
    </message>
</context>
<context>
    <name>DnsTest</name>
    <message>
        <source>Cannot determine the system DNS servers</source>
        <translation>Не удалось определить системные DNS-серверы</translation>
    </message>
    <message>
        <source>Local Network</source>
        <translation>Локальная сеть</translation>
    </message>
    <message>
        <source>Local DNS server</source>
        <translation>Локальный DNS-сервер</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Неизвестно</translation>
    </message>
    <message>
        <source>DNS resolution is not working, check your DNS configuration</source>
        <translation>Разрешение DNS не работает, проверьте настройки DNS</translation>
    </message>
</context>
<context>
    <name>DynamicCarousel</name>
    <message>
        <source>Play</source>
        <translation>Играть</translation>
    </message>
</context>
<context>
    <name>Error</name>
    <message>
        <source>An error occurred while loading</source>
        <translation>Ошибка при загрузке</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Повторить</translation>
    </message>
</context>
<context>
    <name>EthtoolAdapterEee</name>
    <message>
        <source>The driver of %1 did not switch Energy-Efficient Ethernet: %2</source>
        <translation>Драйвер %1 не переключил Energy-Efficient Ethernet: %2</translation>
    </message>
    <message>
        <source>Switching Energy-Efficient Ethernet of %1 needs administrator rights (CAP_NET_ADMIN)</source>
        <translation>Для переключения Energy-Efficient Ethernet на %1 нужны права администратора (CAP_NET_ADMIN)</translation>
    </message>
    <message>
        <source>Energy-Efficient Ethernet of %1 was not switched</source>
        <translation>Energy-Efficient Ethernet на %1 не переключён</translation>
    </message>
</context>
<context>
    <name>Exceptions</name>
    <message>
        <source>Add exception</source>
        <translation>Добавить исключение</translation>
    </message>
    <message>
        <source>Choose apps to bypass speed limits</source>
        <translation>Выберите приложения без ограничения скорости</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Очистить</translation>
    </message>
    <message>
        <source>Add App.exe</source>
        <translation>Добавить App.exe</translation>
    </message>
    <message>
        <source>No exceptions added</source>
        <translation>Исключений нет</translation>
    </message>
    <message>
        <source>Add apps to bypass speed restrictions. Data will appear.</source>
        <translation>Добавьте приложения, на которые не действуют ограничения скорости. Здесь появятся данные.</translation>
    </message>
    <message>
        <source>Unrestricted downloads?</source>
        <translation>Скачивание без ограничений?</translation>
    </message>
    <message>
        <source>Add App</source>
        <translation>Добавить</translation>
    </message>
    <message>
        <source>Application</source>
        <translation>Приложение</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Тип</translation>
    </message>
    <message>
        <source>Local</source>
        <translation>Локальное</translation>
    </message>
    <message>
        <source>Clear Exceptions</source>
        <translation>Очистить исключения</translation>
    </message>
    <message>
        <source>Are you sure you want to clear all exceptions?</source>
        <translation>Удалить все исключения?</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Подтвердить</translation>
    </message>
</context>
<context>
    <name>FTUE</name>
    <message>
        <source>the app</source>
        <translation>приложения</translation>
    </message>
    <message>
        <source>Restart tutorial</source>
        <translation>Начать обучение заново</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Назад</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Далее</translation>
    </message>
    <message>
        <source>Exit tutorial</source>
        <translation>Выйти из обучения</translation>
    </message>
    <message>
        <source>If you exit now, your progress won’t be saved.</source>
        <translation>Если выйти сейчас, прогресс не сохранится.</translation>
    </message>
    <message>
        <source>Do you want to continue?</source>
        <translation>Продолжить?</translation>
    </message>
    <message>
        <source>Continue tutorial</source>
        <translation>Продолжить обучение</translation>
    </message>
    <message>
        <source>Yes, Exit tutorial</source>
        <translation>Да, выйти</translation>
    </message>
</context>
<context>
    <name>FTUEStartModal</name>
    <message>
        <source>Learn how to set up a game.</source>
        <translation>Узнайте, как настроить игру.</translation>
    </message>
    <message>
        <source>This is a route configuration simulation. After completing the tutorial, follow the instructions to set up your game.</source>
        <translation>Это симуляция настройки маршрута. После обучения следуйте инструкциям, чтобы настроить свою игру.</translation>
    </message>
    <message>
        <source>Skip tutorial</source>
        <translation>Пропустить обучение</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Начать</translation>
    </message>
</context>
<context>
    <name>FTUESteps</name>
    <message>
        <source>Choose the game or app to optimize</source>
        <translation>Выберите игру или приложение для оптимизации</translation>
    </message>
    <message>
        <source>Use the search to quickly find the application you want to optimize.</source>
        <translation>Используйте поиск, чтобы быстро найти нужное приложение.</translation>
    </message>
    <message>
        <source>Select a region or server for %1</source>
        <translation>Выберите регион или сервер для %1</translation>
    </message>
    <message>
        <source>Click here to open the selection of servers.</source>
        <translation>Нажмите здесь, чтобы открыть выбор серверов.</translation>
    </message>
    <message>
        <source>You will have the opportunity to choose between Automatic, Manual or Community if available.</source>
        <translation>Можно выбрать режим «Авто», «Вручную» или «Сообщество», если он доступен.</translation>
    </message>
    <message>
        <source>Route type selection</source>
        <translation>Выбор типа маршрута</translation>
    </message>
    <message>
        <source>Automatic:</source>
        <translation>Авто:</translation>
    </message>
    <message>
        <source> dynamically selects the best route for your connection.</source>
        <translation> динамически выбирает лучший маршрут для вашего соединения.</translation>
    </message>
    <message>
        <source>Manual:</source>
        <translation>Вручную:</translation>
    </message>
    <message>
        <source> lets you choose the server yourself.</source>
        <translation> вы сами выбираете сервер.</translation>
    </message>
    <message>
        <source>Community:</source>
        <translation>Сообщество:</translation>
    </message>
    <message>
        <source> lets you connect through a community server.</source>
        <translation> подключение через сервер сообщества.</translation>
    </message>
    <message>
        <source>Available route types depend on the selected app.</source>
        <translation>Доступные типы маршрутов зависят от выбранного приложения.</translation>
    </message>
    <message>
        <source>If an option is unavailable or not displayed, it means that route type isn&apos;t supported for this app.</source>
        <translation>Если вариант недоступен или не отображается, этот тип маршрута не поддерживается для приложения.</translation>
    </message>
    <message>
        <source>Choose how to connect</source>
        <translation>Выберите способ подключения</translation>
    </message>
    <message>
        <source> Choose &quot;All regions&quot; when available for the best results, or select your preferred region.</source>
        <translation> Для лучшего результата выберите «Все регионы», если доступно, или укажите нужный регион.</translation>
    </message>
    <message>
        <source> First choose your region, then select the Velquor server you prefer.</source>
        <translation> Сначала выберите регион, затем нужный сервер Velquor.</translation>
    </message>
    <message>
        <source> Choose a community server from one of our partners to optimize and play.</source>
        <translation> Выберите сервер сообщества одного из наших партнёров, чтобы оптимизировать игру и играть.</translation>
    </message>
    <message>
        <source>For best results, choose the destination server for your game (and not necessarily the one closest to your home) with the lowest latency available.</source>
        <translation>Для лучшего результата выберите сервер назначения вашей игры (не обязательно ближайший к вам) с минимальной доступной задержкой.</translation>
    </message>
    <message>
        <source>Advanced options</source>
        <translation>Дополнительные параметры</translation>
    </message>
    <message>
        <source>Redirect login:</source>
        <translation>Перенаправление входа:</translation>
    </message>
    <message>
        <source> When you turn this on, Velquor sends your login through our servers. Note: Not every game has this option available.</source>
        <translation> если включено, Velquor передаёт вход в игру через наши серверы. Примечание: эта опция есть не во всех играх.</translation>
    </message>
    <message>
        <source>Re-optimize:</source>
        <translation>Переоптимизация:</translation>
    </message>
    <message>
        <source> This refreshes your game routes, but you might lose connection for a moment.</source>
        <translation> обновляет маршруты игры, но соединение может ненадолго прерваться.</translation>
    </message>
    <message>
        <source>Advanced settings:</source>
        <translation>Расширенные настройки:</translation>
    </message>
    <message>
        <source> Here you can tweak more options for your connection, like prioritizing local routes.</source>
        <translation> здесь можно настроить дополнительные параметры соединения, например приоритет локальных маршрутов.</translation>
    </message>
    <message>
        <source>Use these features only if you’re familiar with network settings or if you’re having trouble connecting to the game lobby.</source>
        <translation>Используйте эти функции, только если разбираетесь в сетевых настройках или не можете подключиться к игровому лобби.</translation>
    </message>
    <message>
        <source>Ready to optimize</source>
        <translation>Всё готово к оптимизации</translation>
    </message>
    <message>
        <source>Now click &quot;Apply routes&quot; to optimize your connection.</source>
        <translation>Теперь нажмите «Применить маршруты», чтобы оптимизировать соединение.</translation>
    </message>
</context>
<context>
    <name>FileDownloader</name>
    <message>
        <source>File &quot;%1&quot; cannot be written: %2</source>
        <translation>Не удалось записать файл «%1»: %2</translation>
    </message>
    <message>
        <source>Network error %1: %2</source>
        <translation>Ошибка сети %1: %2</translation>
    </message>
</context>
<context>
    <name>FlowFilterPath</name>
    <message>
        <source>%1 Velquor is taking a new helper up.</source>
        <translation>%1 Velquor запускает новый вспомогательный процесс.</translation>
    </message>
    <message>
        <source>A new helper has taken over: the routed games&apos; flows go through the bridges again, except a TCP connection a game opened while no helper ran, which stays direct until the game connects again.</source>
        <translation>Работу взял на себя новый вспомогательный процесс: потоки маршрутизируемых игр снова идут через мосты, кроме TCP-соединения, которое игра открыла без работающего вспомогательного процесса, — оно остаётся прямым, пока игра не подключится заново.</translation>
    </message>
</context>
<context>
    <name>FullscreenMessageModal</name>
    <message>
        <source>This message its no longer available.</source>
        <translation>Это сообщение больше недоступно.</translation>
    </message>
    <message>
        <source>We couldn&apos;t load this message right now.</source>
        <translation>Не удалось загрузить это сообщение.</translation>
    </message>
    <message>
        <source>Oops, something went wrong...</source>
        <translation>Упс, что-то пошло не так...</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 из %2</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
</context>
<context>
    <name>GamePage</name>
    <message>
        <source>Choose a region or server</source>
        <translation>Выберите регион или сервер</translation>
    </message>
    <message>
        <source>Routes could not be applied</source>
        <translation>Не удалось применить маршруты</translation>
    </message>
    <message>
        <source>Routes applied successfully!</source>
        <translation>Маршруты применены!</translation>
    </message>
    <message>
        <source>Start the game and enjoy a stable connection.</source>
        <translation>Запустите игру и наслаждайтесь стабильным соединением.</translation>
    </message>
    <message>
        <source>Settings reset successfully.</source>
        <translation>Настройки сброшены.</translation>
    </message>
    <message>
        <source>Routes disabled successfully.</source>
        <translation>Маршруты отключены.</translation>
    </message>
    <message>
        <source>Reset settings</source>
        <translation>Сбросить</translation>
    </message>
    <message>
        <source>Apply routes</source>
        <translation>Применить маршруты</translation>
    </message>
    <message>
        <source>Choose a region or server first.</source>
        <translation>Сначала выберите регион или сервер.</translation>
    </message>
    <message>
        <source>Server</source>
        <translation>Сервер</translation>
    </message>
    <message>
        <source>Choose the continent or region closest to the game server for best performance.</source>
        <translation>Для лучшей производительности выберите континент или регион, ближайший к игровому серверу.</translation>
    </message>
    <message>
        <source>Show connection and hardware performance data</source>
        <translation>Показывать данные о соединении и производительности железа</translation>
    </message>
    <message>
        <source>Activate the Game overlay to display real-time ping and hardware performance stats directly on your screen while gaming. Keep track of your connection speed and system usage without leaving the game.</source>
        <translation>Включите игровой оверлей, чтобы видеть пинг и производительность железа в реальном времени прямо во время игры. Следите за скоростью соединения и загрузкой системы, не выходя из игры.</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>Пауза</translation>
    </message>
    <message>
        <source>Disables the optimization setting. May cause disconnection.</source>
        <translation>Отключает оптимизацию. Возможен разрыв соединения.</translation>
    </message>
    <message>
        <source>Server unavailable</source>
        <translation>Сервер недоступен</translation>
    </message>
    <message>
        <source>Community</source>
        <translation>Сообщество</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Авто</translation>
    </message>
    <message>
        <source>Choose another server</source>
        <translation>Выбрать другой сервер</translation>
    </message>
    <message>
        <source>Feel free to check out these options later. Click next to proceed.</source>
        <translation>Эти параметры можно посмотреть позже. Нажмите «Далее», чтобы продолжить.</translation>
    </message>
    <message>
        <source>Redirect login</source>
        <translation>Перенаправление входа</translation>
    </message>
    <message>
        <source>Re-optimize</source>
        <translation>Переоптимизировать</translation>
    </message>
    <message>
        <source>Advanced settings</source>
        <translation>Расширенные настройки</translation>
    </message>
    <message>
        <source>Re-optimize all routes</source>
        <translation>Переоптимизировать все маршруты</translation>
    </message>
    <message>
        <source>Do you really want to optimize all routes again? This action may take a few seconds.</source>
        <translation>Оптимизировать все маршруты заново? Это может занять несколько секунд.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Yes, re-optimize</source>
        <translation>Да, переоптимизировать</translation>
    </message>
    <message>
        <source>Looks like this selected server is taking a break.</source>
        <translation>Похоже, выбранный сервер решил передохнуть.</translation>
    </message>
    <message>
        <source>Pick another one to keep gaming smooth.? &lt;a href=&quot;#&quot;&gt; Change server &lt;/a&gt;</source>
        <translation>Выберите другой, чтобы играть без помех. &lt;a href=&quot;#&quot;&gt; Сменить сервер &lt;/a&gt;</translation>
    </message>
    <message>
        <source>No game route yet</source>
        <translation>Маршрута для игры пока нет</translation>
    </message>
    <message>
        <source>Select route to improve gameplay. Diagram will appear.</source>
        <translation>Выберите маршрут, чтобы улучшить игру. Здесь появится схема.</translation>
    </message>
    <message>
        <source>Need guidance? &lt;a href=&quot;#&quot;&gt; Tutorial &lt;/a&gt;</source>
        <translation>Нужна помощь? &lt;a href=&quot;#&quot;&gt; Обучение &lt;/a&gt;</translation>
    </message>
    <message>
        <source>Activate in-game overlay</source>
        <translation>Включите игровой оверлей</translation>
    </message>
    <message>
        <source>To enable this feature, we will need to change some settings for you.</source>
        <translation>Чтобы включить эту функцию, нам нужно изменить некоторые настройки.</translation>
    </message>
    <message>
        <source>This can include:&lt;br&gt; • Turning on &quot;Hardware data monitoring&quot; in &lt;i&gt;General Settings&lt;/i&gt;; and/or&lt;br&gt; • Turn off the &quot;Turn off Windows Performance Counters&quot; setting in &lt;i&gt;System Tweaks&lt;/i&gt;.&lt;br&gt;&lt;br&gt; Otherwise the overlay won&apos;t work.</source>
        <translation>Это может включать:&lt;br&gt; • включение параметра «Мониторинг оборудования» в разделе &lt;i&gt;Общие настройки&lt;/i&gt;; и/или&lt;br&gt; • отключение параметра «Отключить счётчики производительности Windows» в разделе &lt;i&gt;Системные твики&lt;/i&gt;.&lt;br&gt;&lt;br&gt; Иначе оверлей не будет работать.</translation>
    </message>
    <message>
        <source>Restart PC to apply changes</source>
        <translation>Перезагрузите ПК, чтобы применить изменения</translation>
    </message>
    <message>
        <source>Apply changes</source>
        <translation>Применить изменения</translation>
    </message>
    <message>
        <source>Overlay enabled!</source>
        <translation>Оверлей включён!</translation>
    </message>
    <message>
        <source>Open the game and view the data.</source>
        <translation>Запустите игру и смотрите данные.</translation>
    </message>
    <message>
        <source>Reset app settings</source>
        <translation>Сбросить настройки приложения</translation>
    </message>
    <message>
        <source>This will reset the route settings for this application, clearing any applied routes and advanced configurations.</source>
        <translation>Настройки маршрутов этого приложения будут сброшены: применённые маршруты и расширенные параметры будут удалены.</translation>
    </message>
    <message>
        <source>Do you want to continue? </source>
        <translation>Продолжить? </translation>
    </message>
    <message>
        <source>Yes, reset</source>
        <translation>Да, сбросить</translation>
    </message>
    <message>
        <source>Successfully optimized routes.</source>
        <translation>Маршруты оптимизированы.</translation>
    </message>
    <message>
        <source>Routes cannot be measured</source>
        <translation>Невозможно измерить маршруты</translation>
    </message>
    <message>
        <source>No route found</source>
        <translation>Маршрут не найден</translation>
    </message>
    <message>
        <source>No relay reaches this game&apos;s server right now. Try again later or choose another region.</source>
        <translation>Сейчас ни один сервер-ретранслятор не достигает сервера этой игры. Повторите попытку позже или выберите другой регион.</translation>
    </message>
    <message>
        <source>This can include:&lt;br&gt; • Turning on &quot;Hardware data monitoring&quot; in &lt;i&gt;General Settings&lt;/i&gt;; and/or&lt;br&gt; • Turn off the &quot;Turn off performance counters&quot; setting in &lt;i&gt;System Tweaks&lt;/i&gt;.&lt;br&gt;&lt;br&gt; Otherwise the overlay won&apos;t work.</source>
        <translation>Это может включать:&lt;br&gt; • включение параметра «Мониторинг оборудования» в разделе &lt;i&gt;Общие настройки&lt;/i&gt;; и/или&lt;br&gt; • отключение параметра «Отключить счётчики производительности» в разделе &lt;i&gt;Системные твики&lt;/i&gt;.&lt;br&gt;&lt;br&gt; Иначе оверлей не будет работать.</translation>
    </message>
    <message>
        <source>This turns on &quot;Hardware data monitoring&quot; in &lt;i&gt;General Settings&lt;/i&gt;.&lt;br&gt;&lt;br&gt; Otherwise the overlay won&apos;t work.</source>
        <translation>Будет включён параметр «Мониторинг оборудования» в разделе &lt;i&gt;Общие настройки&lt;/i&gt;.&lt;br&gt;&lt;br&gt; Иначе оверлей не будет работать.</translation>
    </message>
    <message>
        <source>Measuring routes…</source>
        <translation>Измерение маршрутов…</translation>
    </message>
    <message>
        <source>The routes of your choice are being measured: the game is routed once one is found.</source>
        <translation>Маршруты выбранного варианта измеряются: игра пойдёт через них, как только найдётся маршрут.</translation>
    </message>
    <message>
        <source>Re-optimizing…</source>
        <translation>Переоптимизация…</translation>
    </message>
    <message>
        <source>Routes saved, but games are not routed now</source>
        <translation>Маршруты сохранены, но сейчас игры не маршрутизируются</translation>
    </message>
    <message>
        <source>Overlay not enabled</source>
        <translation>Оверлей не включён</translation>
    </message>
    <message>
        <source>Velquor&apos;s settings could not be written: the hardware data monitoring stays off.</source>
        <translation>Не удалось записать настройки Velquor: мониторинг данных оборудования остаётся выключенным.</translation>
    </message>
    <message>
        <source>Routes not re-optimized</source>
        <translation>Маршруты не переоптимизированы</translation>
    </message>
    <message>
        <source>Settings reset until Velquor ends</source>
        <translation>Настройки сброшены до закрытия Velquor</translation>
    </message>
    <message>
        <source>Routes disabled until Velquor ends</source>
        <translation>Маршруты отключены до закрытия Velquor</translation>
    </message>
</context>
<context>
    <name>GamePageController</name>
    <message>
        <source>Auto</source>
        <translation>Авто</translation>
    </message>
    <message>
        <source>IPv6 route</source>
        <translation>Маршрут IPv6</translation>
    </message>
    <message>
        <source>IPv4 route</source>
        <translation>Маршрут IPv4</translation>
    </message>
    <message>
        <source>This system does not let Velquor send pings (ICMP echo requests), and the service&apos;s ping rule allows no other kind, so no route to the server can be measured. Allow your user to send pings (net.ipv4.ping_group_range), or choose TCP or UDP pings in the settings.</source>
        <translation>Система не позволяет Velquor отправлять пинги (эхо-запросы ICMP), а правило пинга сервиса не допускает других типов, поэтому измерить маршрут до сервера невозможно. Разрешите своему пользователю отправлять пинги (net.ipv4.ping_group_range) или выберите пинги TCP или UDP в настройках.</translation>
    </message>
    <message>
        <source>The game&apos;s page was closed before its routes were measured.</source>
        <translation>Страница игры была закрыта до того, как её маршруты были измерены.</translation>
    </message>
    <message>
        <source>Another game was opened before this one&apos;s routes were measured.</source>
        <translation>Была открыта другая игра до того, как маршруты этой были измерены.</translation>
    </message>
    <message>
        <source>The game&apos;s routing was switched on meanwhile.</source>
        <translation>Тем временем маршрутизация игры была включена.</translation>
    </message>
    <message>
        <source>The game&apos;s routing was switched off meanwhile.</source>
        <translation>Тем временем маршрутизация игры была выключена.</translation>
    </message>
    <message>
        <source>The game&apos;s route choice was changed meanwhile.</source>
        <translation>Тем временем выбор маршрута игры был изменён.</translation>
    </message>
    <message>
        <source>No relay reaches the game&apos;s server right now.</source>
        <translation>Сейчас ни один ретранслятор не достигает сервера игры.</translation>
    </message>
    <message>
        <source>The Apply was called off.</source>
        <translation>Применение отменено.</translation>
    </message>
    <message>
        <source>No game is open on this page.</source>
        <translation>На этой странице не открыта игра.</translation>
    </message>
    <message>
        <source>The community server you chose is no longer offered for this game.</source>
        <translation>Выбранный вами сервер сообщества больше не предлагается для этой игры.</translation>
    </message>
    <message>
        <source>The region you chose is not offered for this game.</source>
        <translation>Выбранный вами регион не предлагается для этой игры.</translation>
    </message>
    <message>
        <source>Automatic routes by continent are not offered for this game.</source>
        <translation>Автоматические маршруты по континенту для этой игры не предлагаются.</translation>
    </message>
    <message>
        <source>Automatic routes over the whole world are not offered for this game.</source>
        <translation>Автоматические маршруты по всему миру для этой игры не предлагаются.</translation>
    </message>
    <message>
        <source>The server you chose is not offered for this game: choose a server again.</source>
        <translation>Выбранный вами сервер не предлагается для этой игры: выберите сервер снова.</translation>
    </message>
    <message>
        <source>The routes could not be measured.</source>
        <translation>Не удалось измерить маршруты.</translation>
    </message>
    <message>
        <source>No measurement of the routes could start: the game&apos;s servers are not known yet.</source>
        <translation>Не удалось начать измерение маршрутов: серверы игры ещё неизвестны.</translation>
    </message>
    <message>
        <source>The game could not be switched on with this choice: no relay reaches its server now. The game keeps its previous choice.</source>
        <translation>Не удалось включить игру с этим выбором: сейчас ни один сервер-ретранслятор не достигает её сервера. Игра сохраняет прежний выбор.</translation>
    </message>
    <message>
        <source>The game could not be switched on with this choice. The game keeps its previous choice.</source>
        <translation>Не удалось включить игру с этим выбором. Игра сохраняет прежний выбор.</translation>
    </message>
    <message>
        <source>Velquor could not save its settings, so this game&apos;s stored route settings come back at its next start.</source>
        <translation>Velquor не смог сохранить настройки, поэтому сохранённые настройки маршрутов этой игры вернутся при следующем запуске.</translation>
    </message>
    <message>
        <source>Velquor could not save its settings, so the game is not routed at its next start.</source>
        <translation>Velquor не смог сохранить настройки, поэтому при следующем запуске игра не будет маршрутизироваться.</translation>
    </message>
    <message>
        <source>Velquor could not save its settings, so the game is routed again at its next start.</source>
        <translation>Velquor не смог сохранить настройки, поэтому при следующем запуске игра снова будет маршрутизироваться.</translation>
    </message>
    <message>
        <source>No relay of the routes shown answered their pings.</source>
        <translation>Ни один ретранслятор показанных маршрутов не ответил на пинги.</translation>
    </message>
</context>
<context>
    <name>GamePageNetworkInterfacesModel</name>
    <message>
        <source>All</source>
        <translation>Все</translation>
    </message>
</context>
<context>
    <name>GameRequestController</name>
    <message>
        <source>Velquor sees the running games and apps only while it is switched on. Switch it on, then open this form again.</source>
        <translation>Velquor видит запущенные игры и приложения, только пока он включён. Включите его и снова откройте эту форму.</translation>
    </message>
    <message>
        <source>The running games and apps could not be listed.</source>
        <translation>Не удалось получить список запущенных игр и приложений.</translation>
    </message>
</context>
<context>
    <name>GameTile</name>
    <message>
        <source>Disable %1</source>
        <translation>Отключить %1</translation>
    </message>
    <message>
        <source>Configure</source>
        <translation>Настроить</translation>
    </message>
</context>
<context>
    <name>GamesLibrary</name>
    <message>
        <source>Library</source>
        <translation>Библиотека</translation>
    </message>
    <message>
        <source>Request game</source>
        <translation>Запросить игру</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Поиск</translation>
    </message>
    <message>
        <source>No results</source>
        <translation>Ничего не найдено</translation>
    </message>
    <message>
        <source>We could not find &quot;%1&quot;.</source>
        <translation>Не удалось найти «%1».</translation>
    </message>
    <message>
        <source>Did not find what you wanted? &lt;a href=&quot;#&quot;&gt; Request Game &lt;/a&gt;</source>
        <translation>Не нашли, что искали? &lt;a href=&quot;#&quot;&gt; Запросить игру &lt;/a&gt;</translation>
    </message>
</context>
<context>
    <name>GamesPingController</name>
    <message>
        <source>A ping test is already running: wait for its end.</source>
        <translation>Проверка пинга уже идёт: дождитесь её окончания.</translation>
    </message>
    <message>
        <source>This game has no servers to ping.</source>
        <translation>У этой игры нет серверов для проверки пинга.</translation>
    </message>
    <message>
        <source>None of this game&apos;s servers on the chosen continents can be pinged.</source>
        <translation>Ни один сервер этой игры на выбранных континентах нельзя пропинговать.</translation>
    </message>
    <message>
        <source>None of this game&apos;s servers in the chosen regions can be pinged.</source>
        <translation>Ни один сервер этой игры в выбранных регионах нельзя пропинговать.</translation>
    </message>
    <message>
        <source>No network interface is up with an address to ping from.</source>
        <translation>Нет активного сетевого интерфейса с адресом, с которого можно пинговать.</translation>
    </message>
</context>
<context>
    <name>GamesRepeaterComponent</name>
    <message>
        <source>Library</source>
        <translation>Библиотека</translation>
    </message>
    <message>
        <source>%1 results</source>
        <translation>Результатов: %1</translation>
    </message>
    <message>
        <source>%1 result</source>
        <translation>Результатов: %1</translation>
    </message>
    <message>
        <source>Search for a game</source>
        <translation>Поиск игры</translation>
    </message>
    <message>
        <source>No results</source>
        <translation>Ничего не найдено</translation>
    </message>
    <message>
        <source>We could not find &quot;%1&quot;. The game may not be available for ping measurement right now.</source>
        <translation>Не удалось найти «%1». Возможно, для этой игры сейчас недоступно измерение пинга.</translation>
    </message>
    <message>
        <source>Ping measurement unavailable</source>
        <translation>Измерение пинга недоступно</translation>
    </message>
    <message>
        <source>It could be a server issue or a temporary error. Please try again later.</source>
        <translation>Возможно, проблема на сервере или временная ошибка. Повторите попытку позже.</translation>
    </message>
    <message>
        <source>All programs</source>
        <translation>Все программы</translation>
    </message>
    <message>
        <source>Games</source>
        <translation>Игры</translation>
    </message>
    <message>
        <source>Browser</source>
        <translation>Браузеры</translation>
    </message>
    <message>
        <source>Voice</source>
        <translation>Голосовая связь</translation>
    </message>
    <message>
        <source>Launcher</source>
        <translation>Лаунчеры</translation>
    </message>
    <message>
        <source>Streaming</source>
        <translation>Стриминг</translation>
    </message>
    <message>
        <source>Emulator</source>
        <translation>Эмуляторы</translation>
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
        <translation>Сочетанием может быть только буква (A-Z) или цифра (0-9), отдельно или вместе с Shift, Ctrl, Alt или Win.</translation>
    </message>
    <message>
        <source>Restart required</source>
        <translation>Требуется перезагрузка</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>Перезагрузить</translation>
    </message>
    <message>
        <source>After restarting, the NDIS driver will be activated.</source>
        <translation>После перезагрузки будет активирован драйвер NDIS.</translation>
    </message>
    <message>
        <source>Settings reset!</source>
        <translation>Настройки сброшены!</translation>
    </message>
    <message>
        <source>All settings have been reset to default.</source>
        <translation>Все настройки сброшены по умолчанию.</translation>
    </message>
    <message>
        <source>General Settings</source>
        <translation>Общие настройки</translation>
    </message>
    <message>
        <source>Restarting Proxy</source>
        <translation>Перезапуск прокси</translation>
    </message>
    <message>
        <source>Reset to default</source>
        <translation>Сбросить</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Предпочтения</translation>
    </message>
    <message>
        <source>Language changed</source>
        <translation>Язык изменён</translation>
    </message>
    <message>
        <source>Max. (1440 x 810)</source>
        <translation>Макс. (1440 x 810)</translation>
    </message>
    <message>
        <source>Min. (1080 x 608)</source>
        <translation>Мин. (1080 x 608)</translation>
    </message>
    <message>
        <source>Window Size changed</source>
        <translation>Размер окна изменён</translation>
    </message>
    <message>
        <source>Application behavior</source>
        <translation>Поведение приложения</translation>
    </message>
    <message>
        <source>Launch on Windows startup</source>
        <translation>Запуск вместе с Windows</translation>
    </message>
    <message>
        <source>Velquor starts automatically when you boot up
your PC.</source>
        <translation>Velquor запускается автоматически при включении
компьютера.</translation>
    </message>
    <message>
        <source>Minimize to tray on close</source>
        <translation>Сворачивать в трей при закрытии</translation>
    </message>
    <message>
        <source>Closing the window keeps Velquor running
in the background.</source>
        <translation>При закрытии окна Velquor продолжает работать
в фоне.</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Низкий</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Средний</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Высокий</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Автоматически</translation>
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
        <translation>Параметры оптимизации</translation>
    </message>
    <message>
        <source>Real-time optimization</source>
        <translation>Оптимизация в реальном времени</translation>
    </message>
    <message>
        <source>Monitors your network in real time and automatically
switches routes when a better path is detected.</source>
        <translation>Отслеживает сеть в реальном времени и автоматически
переключает маршрут, когда находит путь лучше.</translation>
    </message>
    <message>
        <source>Smart optimization</source>
        <translation>Умная оптимизация</translation>
    </message>
    <message>
        <source>Ignores routes with low performance potential, focusing
only on those that can truly improve your connection.
This makes optimization faster and more efficient.</source>
        <translation>Пропускает маршруты с низким потенциалом и проверяет
только те, что действительно улучшат соединение.
Так оптимизация проходит быстрее и эффективнее.</translation>
    </message>
    <message>
        <source>Use dual routes</source>
        <translation>Двойные маршруты</translation>
    </message>
    <message>
        <source>Your connection gains an extra bridge along the way,
allowing you to reach your destination faster and reduce
ping, but this additional hop may increase the chance
of packet loss.</source>
        <translation>Соединение получает дополнительный мост на пути,
что позволяет быстрее добраться до цели и снизить
пинг, но этот лишний узел может повысить риск
потери пакетов.</translation>
    </message>
    <message>
        <source>Use dual routes enabled!</source>
        <translation>Двойные маршруты включены!</translation>
    </message>
    <message>
        <source>Configuration successfully enabled.</source>
        <translation>Параметр включён.</translation>
    </message>
    <message>
        <source>Use dual routes disabled!</source>
        <translation>Двойные маршруты выключены!</translation>
    </message>
    <message>
        <source>Configuration successfully disabled.</source>
        <translation>Параметр выключен.</translation>
    </message>
    <message>
        <source>Optimization accuracy level</source>
        <translation>Точность оптимизации</translation>
    </message>
    <message>
        <source>Higher precision optimization checks more paths
to lock in the best route but can take a bit longer.</source>
        <translation>Более точная оптимизация проверяет больше путей,
чтобы найти лучший маршрут, но может занять больше времени.</translation>
    </message>
    <message>
        <source>Optimization accuracy level set as %1</source>
        <translation>Точность оптимизации: %1</translation>
    </message>
    <message>
        <source>Configuration successfully changed.</source>
        <translation>Параметр изменён.</translation>
    </message>
    <message>
        <source>Route analysis protocol</source>
        <translation>Протокол анализа маршрутов</translation>
    </message>
    <message>
        <source>Network protocol</source>
        <translation>Сетевой протокол</translation>
    </message>
    <message>
        <source>IP version for route analysis</source>
        <translation>Версия IP для анализа маршрутов</translation>
    </message>
    <message>
        <source>IP version</source>
        <translation>Версия IP</translation>
    </message>
    <message>
        <source>Notifications</source>
        <translation>Уведомления</translation>
    </message>
    <message>
        <source>Receive an alert when a connection starts</source>
        <translation>Оповещать о начале подключения</translation>
    </message>
    <message>
        <source>Get notified when an Velquor connection starts.</source>
        <translation>Уведомлять, когда начинается подключение Velquor.</translation>
    </message>
    <message>
        <source>Receive server unavailable alerts</source>
        <translation>Оповещать о недоступности сервера</translation>
    </message>
    <message>
        <source>Get notified if your server goes down.</source>
        <translation>Уведомлять, если ваш сервер перестал работать.</translation>
    </message>
    <message>
        <source>Advanced options</source>
        <translation>Дополнительные параметры</translation>
    </message>
    <message>
        <source>Hardware data monitoring</source>
        <translation>Мониторинг оборудования</translation>
    </message>
    <message>
        <source>Show the PC performance on the home page
(CPU, GPU, RAM).</source>
        <translation>Показывать производительность ПК на главной
(CPU, GPU, RAM).</translation>
    </message>
    <message>
        <source>Shortcut to restart all connections</source>
        <translation>Сочетание клавиш для перезапуска подключений</translation>
    </message>
    <message>
        <source>When you press the shortcut, the connection
will quickly restart.</source>
        <translation>По нажатию сочетания клавиш подключение
быстро перезапустится.</translation>
    </message>
    <message>
        <source>Select a key</source>
        <translation>Выберите клавишу</translation>
    </message>
    <message>
        <source>Redirection method</source>
        <translation>Метод перенаправления</translation>
    </message>
    <message>
        <source>Defines how Velquor redirects and optimizes your
network data.

Automatic: Velquor chooses the most suitable method.

WFP: Current method compatible with all features.

NDIS: Legacy method compatible with systems that do not
support WFP. However, it does not support Multi internet
and Traffic Priority features.</source>
        <translation>Определяет, как Velquor перенаправляет и оптимизирует
ваши сетевые данные.

Автоматически: Velquor выбирает наиболее подходящий метод.

WFP: современный метод, поддерживает все функции.

NDIS: устаревший метод для систем, которые
не поддерживают WFP. Не поддерживает Мульти-интернет
и приоритет трафика.</translation>
    </message>
    <message>
        <source>NDIS (legacy)</source>
        <translation>NDIS (устаревший)</translation>
    </message>
    <message>
        <source>WFP</source>
        <translation>WFP</translation>
    </message>
    <message>
        <source>Windows network settings</source>
        <translation>Сетевые настройки Windows</translation>
    </message>
    <message>
        <source>Resets your system&apos;s network settings
to default.</source>
        <translation>Сбрасывает сетевые настройки системы
по умолчанию.</translation>
    </message>
    <message>
        <source>Reset network settings</source>
        <translation>Сбросить сеть</translation>
    </message>
    <message>
        <source>Reset all settings to default</source>
        <translation>Сбросить все настройки</translation>
    </message>
    <message>
        <source>Are you sure you want to reset all settings to default?</source>
        <translation>Сбросить все настройки по умолчанию?</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Yes, reset</source>
        <translation>Да, сбросить</translation>
    </message>
    <message>
        <source>Apply shortcut to restart all connections</source>
        <translation>Сочетание для перезапуска подключений</translation>
    </message>
    <message>
        <source>Are you sure you want to create a shortcut to quickly restart all Velquor connections?</source>
        <translation>Создать сочетание клавиш для быстрого перезапуска всех подключений Velquor?</translation>
    </message>
    <message>
        <source>Yes, apply</source>
        <translation>Да, применить</translation>
    </message>
    <message>
        <source>Shortcut applied!</source>
        <translation>Сочетание применено!</translation>
    </message>
    <message>
        <source>A shortcut has been created to restart all Velquor connections.</source>
        <translation>Создано сочетание клавиш для перезапуска всех подключений Velquor.</translation>
    </message>
    <message>
        <source>Reset Windows network settings</source>
        <translation>Сброс сетевых настроек Windows</translation>
    </message>
    <message>
        <source>Your internet connection will be temporarily restarted to apply these changes. </source>
        <translation>Чтобы применить изменения, интернет-соединение будет временно перезапущено. </translation>
    </message>
    <message>
        <source>Do you want to continue?</source>
        <translation>Продолжить?</translation>
    </message>
    <message>
        <source>Reset in progress...</source>
        <translation>Выполняется сброс...</translation>
    </message>
    <message>
        <source>We&apos;ll notify you once the reset of your Windows network settings is completed.</source>
        <translation>Мы сообщим, когда сброс сетевых настроек Windows завершится.</translation>
    </message>
    <message>
        <source>The NDIS is currently not installed</source>
        <translation>NDIS сейчас не установлен</translation>
    </message>
    <message>
        <source>The NDIS is a legacy driver and doesn’t support some features.
We recommend the use of WFP, our modern driver.
Only install the NDIS if you’re having issues with WFP.</source>
        <translation>NDIS — устаревший драйвер, он не поддерживает некоторые функции.
Мы рекомендуем WFP — наш современный драйвер.
Устанавливайте NDIS, только если с WFP возникают проблемы.</translation>
    </message>
    <message>
        <source>Do you want to continue with the NDIS installation?</source>
        <translation>Продолжить установку NDIS?</translation>
    </message>
    <message>
        <source>Installing NDIS</source>
        <translation>Установка NDIS</translation>
    </message>
    <message>
        <source>Install NDIS</source>
        <translation>Установить NDIS</translation>
    </message>
    <message>
        <source>Something went wrong!</source>
        <translation>Что-то пошло не так!</translation>
    </message>
    <message>
        <source>Unable to install the NDIS driver. Please try again or contact support.</source>
        <translation>Не удалось установить драйвер NDIS. Повторите попытку или обратитесь в поддержку.</translation>
    </message>
    <message>
        <source>Restart your PC to apply the changes</source>
        <translation>Перезагрузите ПК, чтобы применить изменения</translation>
    </message>
    <message>
        <source>After restarting, the reset of your Windows network settings will be fully applied.</source>
        <translation>После перезагрузки сброс сетевых настроек Windows будет полностью применён.</translation>
    </message>
    <message>
        <source>Unable to reset Windows network settings. Please try again or contact support.</source>
        <translation>Не удалось сбросить сетевые настройки Windows. Повторите попытку или обратитесь в поддержку.</translation>
    </message>
    <message>
        <source>Installation successful!</source>
        <translation>Установка завершена!</translation>
    </message>
    <message>
        <source>You need to restart your PC to use the NDIS driver.</source>
        <translation>Чтобы использовать драйвер NDIS, перезагрузите ПК.</translation>
    </message>
    <message>
        <source>We&apos;ll notify you once your network settings reset is completed.</source>
        <translation>Мы сообщим, когда сброс сетевых настроек завершится.</translation>
    </message>
    <message>
        <source>Launch when you log in</source>
        <translation>Запуск при входе в систему</translation>
    </message>
    <message>
        <source>Velquor starts automatically when you log in
to your desktop.</source>
        <translation>Velquor запускается автоматически при входе
в систему.</translation>
    </message>
    <message>
        <source>Defines how Velquor redirects and optimizes your
network data.

Automatic: Velquor chooses the most suitable method.

Process routing: Current method compatible with all features.

Packet capture: Legacy method for systems where process
routing is not available. However, it does not support Multi internet
and Traffic Priority features.</source>
        <translation>Определяет, как Velquor перенаправляет и оптимизирует
ваши сетевые данные.

Автоматически: Velquor выбирает наиболее подходящий метод.

Маршрутизация процессов: современный метод, поддерживает все функции.

Перехват пакетов: устаревший метод для систем, где маршрутизация
процессов недоступна. Не поддерживает Мульти-интернет
и приоритет трафика.</translation>
    </message>
    <message>
        <source>Packet capture (legacy)</source>
        <translation>Перехват пакетов (устаревший)</translation>
    </message>
    <message>
        <source>Process routing</source>
        <translation>Маршрутизация процессов</translation>
    </message>
    <message>
        <source>Network settings</source>
        <translation>Сетевые настройки</translation>
    </message>
    <message>
        <source>Clears the DNS cache and restarts your
network connections.</source>
        <translation>Очищает кэш DNS и перезапускает
сетевые подключения.</translation>
    </message>
    <message>
        <source>Network settings reset</source>
        <translation>Сетевые настройки сброшены</translation>
    </message>
    <message>
        <source>Packet capture is not available here</source>
        <translation>Перехват пакетов здесь недоступен</translation>
    </message>
    <message>
        <source>Packet capture works below the network stack, through TAP devices and raw packet sockets. Opening them takes the CAP_NET_ADMIN and CAP_NET_RAW capabilities, which Velquor, running as your user, does not have.</source>
        <translation>Перехват пакетов работает ниже сетевого стека, через устройства TAP и сырые пакетные сокеты. Чтобы открыть их, нужны возможности CAP_NET_ADMIN и CAP_NET_RAW, которых у Velquor, запущенного от вашего пользователя, нет.</translation>
    </message>
    <message>
        <source>Got it</source>
        <translation>Понятно</translation>
    </message>
    <message>
        <source>To use it, make the TAP device first (ip tuntap add dev TAP mode tap), then start Velquor with --packet-divert TAP:WIRE as a user who has both capabilities; WIRE is an interface without addresses, such as one end of a veth pair. Process routing works without them.</source>
        <translation>Чтобы им пользоваться, сначала создайте устройство TAP (ip tuntap add dev TAP mode tap), затем запустите Velquor с --packet-divert TAP:WIRE от пользователя с обеими возможностями; WIRE — интерфейс без адресов, например один конец пары veth. Маршрутизации процессов они не нужны.</translation>
    </message>
    <message>
        <source>The network settings were not reset</source>
        <translation>Сетевые настройки не сброшены</translation>
    </message>
    <message>
        <source>Not every setting was reset</source>
        <translation>Сброшены не все настройки</translation>
    </message>
    <message>
        <source>These settings keep their values: %1.</source>
        <translation>Эти настройки сохранили свои значения: %1.</translation>
    </message>
    <message>
        <source>In this Wayland session the shortcut works only while an X11 window, such as most games, has the keyboard. While a native Wayland window has it, the shortcut does nothing.</source>
        <translation>В этом сеансе Wayland сочетание работает, только пока клавиатура у окна X11, как у большинства игр. Пока она у собственного окна Wayland, сочетание ничего не делает.</translation>
    </message>
    <message>
        <source>No X server runs in this session to catch the shortcut: it does not work here.</source>
        <translation>В этом сеансе не запущен X-сервер, который мог бы перехватить сочетание: здесь оно не работает.</translation>
    </message>
    <message>
        <source>Shortcut not available</source>
        <translation>Сочетание недоступно</translation>
    </message>
    <message>
        <source>No X server runs in this session to catch the shortcut.</source>
        <translation>В этом сеансе не запущен X-сервер, который мог бы перехватить сочетание.</translation>
    </message>
    <message>
        <source>It works in X11 windows, such as most games, not in Wayland windows.</source>
        <translation>Работает в окнах X11, как у большинства игр, но не в окнах Wayland.</translation>
    </message>
    <message>
        <source>This setting cannot apply here: this desktop shows no system tray (no tray or status notifier host runs), so closing the window quits Velquor, after asking while games are routed.</source>
        <translation>Эта настройка здесь не действует: на этом рабочем столе нет системного трея (не запущен ни трей, ни хост уведомлений о состоянии), поэтому закрытие окна завершает Velquor — с вопросом, пока игры маршрутизируются.</translation>
    </message>
    <message>
        <source>Window size not saved</source>
        <translation>Размер окна не сохранён</translation>
    </message>
    <message>
        <source>Velquor&apos;s settings could not be written: the next start keeps the size stored before.</source>
        <translation>Не удалось записать настройки Velquor: при следующем запуске останется прежний размер.</translation>
    </message>
    <message>
        <source>Optimization accuracy level not changed</source>
        <translation>Уровень точности оптимизации не изменён</translation>
    </message>
    <message>
        <source>Velquor&apos;s settings could not be written: the level stays as it was.</source>
        <translation>Не удалось записать настройки Velquor: уровень остался прежним.</translation>
    </message>
    <message>
        <source>Shortcut not applied</source>
        <translation>Сочетание клавиш не применено</translation>
    </message>
    <message>
        <source>The shortcut could not be set: %1.</source>
        <translation>Не удалось назначить сочетание клавиш: %1.</translation>
    </message>
    <message>
        <source>The network settings were partly reset</source>
        <translation>Сетевые настройки сброшены частично</translation>
    </message>
    <message>
        <source>Velquor could not save its settings</source>
        <translation>Velquor не удалось сохранить настройки</translation>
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
        <translation>Бета — драйвер WFP недоступен</translation>
    </message>
    <message>
        <source>Legacy - NDIS driver is not available</source>
        <translation>Устаревший — драйвер NDIS недоступен</translation>
    </message>
    <message>
        <source>Cannot change packet redirection method</source>
        <translation>Не удалось сменить метод перенаправления пакетов</translation>
    </message>
    <message>
        <source>Restart needed</source>
        <translation>Нужна перезагрузка</translation>
    </message>
    <message>
        <source>Please restart the system to use the NDIS driver</source>
        <translation>Перезагрузите систему, чтобы использовать драйвер NDIS</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>Перезагрузить</translation>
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
        <translation>Загрузка</translation>
    </message>
</context>
<context>
    <name>HealthMonitoringPanel</name>
    <message>
        <source>Latency</source>
        <translation>Задержка</translation>
    </message>
    <message>
        <source>%1 ms</source>
        <translation>%1 ms</translation>
    </message>
    <message>
        <source>Packet loss</source>
        <translation>Потеря пакетов</translation>
    </message>
    <message>
        <source>Jitter</source>
        <translation>Джиттер</translation>
    </message>
    <message>
        <source>Spikes</source>
        <translation>Скачки</translation>
    </message>
    <message>
        <source>Connection health</source>
        <translation>Состояние соединения</translation>
    </message>
    <message>
        <source>Connection health status</source>
        <translation>Статус состояния соединения</translation>
    </message>
    <message>
        <source>1. Stable – metrics are steady and within expected ranges.
2. Unstable – occasional spikes/variations; may affect gameplay.
3. Critical – very high latency/packet loss or frequent drops; severe impact.
4. Unknown – not enough data or internet service is down.
</source>
        <translation>1. Стабильное — показатели ровные и в пределах нормы.
2. Нестабильное — периодические скачки и колебания; может влиять на игру.
3. Критическое — очень высокая задержка, потеря пакетов или частые обрывы; сильное влияние.
4. Неизвестно — недостаточно данных или интернет недоступен.
</translation>
    </message>
</context>
<context>
    <name>Help</name>
    <message>
        <source>Help Center</source>
        <translation>Центр поддержки</translation>
    </message>
    <message>
        <source>Need help? Get support through the channels below.</source>
        <translation>Нужна помощь? Обратитесь в поддержку по каналам ниже.</translation>
    </message>
    <message>
        <source>FAQ</source>
        <translation>FAQ</translation>
    </message>
    <message>
        <source>Common questions</source>
        <translation>Частые вопросы</translation>
    </message>
    <message>
        <source>Chat</source>
        <translation>Чат</translation>
    </message>
    <message>
        <source>Talk to support</source>
        <translation>Написать в поддержку</translation>
    </message>
    <message>
        <source>Discord</source>
        <translation>Discord</translation>
    </message>
    <message>
        <source>Join the community</source>
        <translation>Вступить в сообщество</translation>
    </message>
    <message>
        <source>Disconnected?</source>
        <translation>Нет подключения?</translation>
    </message>
    <message>
        <source>Scan with another device to get help.</source>
        <translation>Отсканируйте код другим устройством, чтобы получить помощь.</translation>
    </message>
</context>
<context>
    <name>HelpCenter</name>
    <message>
        <source>FAQ</source>
        <translation>FAQ</translation>
    </message>
    <message>
        <source>Find answers to common questions and learn how to get the most out of Velquor.</source>
        <translation>Ответы на частые вопросы и советы, как получить максимум от Velquor.</translation>
    </message>
    <message>
        <source>Chat</source>
        <translation>Чат</translation>
    </message>
    <message>
        <source>Get the assistance you need from our dedicated support team.</source>
        <translation>Получите помощь от нашей команды поддержки.</translation>
    </message>
    <message>
        <source>Discord</source>
        <translation>Discord</translation>
    </message>
    <message>
        <source>Join our Discord server for real-time support and assistance from our gaming community.</source>
        <translation>Заходите на наш сервер Discord: поддержка в реальном времени и помощь от игрового сообщества.</translation>
    </message>
    <message>
        <source>Help Center</source>
        <translation>Центр поддержки</translation>
    </message>
    <message>
        <source>Go to</source>
        <translation>Перейти</translation>
    </message>
</context>
<context>
    <name>HelperFlowControls</name>
    <message>
        <source>Velquor&apos;s helper is not running: the traffic classes are set again once it runs.</source>
        <translation>Вспомогательный процесс Velquor не запущен: классы трафика будут заданы снова, как только он заработает.</translation>
    </message>
    <message>
        <source>The helper could not set up traffic shaping: %1</source>
        <translation>Вспомогательному процессу не удалось настроить управление трафиком: %1</translation>
    </message>
    <message>
        <source>The helper could not put a flow into its traffic class: %1</source>
        <translation>Вспомогательному процессу не удалось поместить поток в его класс трафика: %1</translation>
    </message>
    <message>
        <source>The helper could not set a traffic class: %1</source>
        <translation>Вспомогательному процессу не удалось задать класс трафика: %1</translation>
    </message>
</context>
<context>
    <name>HelperIpWatch</name>
    <message>
        <source>Velquor&apos;s helper (velquor-helper) has ended: they are watched again once a helper runs</source>
        <translation>помощник Velquor (velquor-helper) завершился: они снова отслеживаются, как только запустится помощник</translation>
    </message>
    <message>
        <source>the packets the helper relays cannot be read here</source>
        <translation>пакеты, которые пересылает помощник, здесь нельзя прочитать</translation>
    </message>
    <message>
        <source>only a program with CAP_NET_RAW may read the packets of its connections here, and Velquor&apos;s helper (velquor-helper), which reads those of your own programs for it, is not installed</source>
        <translation>здесь читать пакеты своих подключений может только программа с CAP_NET_RAW, а помощник Velquor (velquor-helper), который читает за неё пакеты ваших собственных программ, не установлен</translation>
    </message>
    <message>
        <source>only a program with CAP_NET_RAW may read the packets of its connections here, and Velquor&apos;s helper (velquor-helper), which reads those of your own programs for it, cannot be reached: %1</source>
        <translation>здесь читать пакеты своих подключений может только программа с CAP_NET_RAW, а до помощника Velquor (velquor-helper), который читает за неё пакеты ваших собственных программ, не удаётся достучаться: %1</translation>
    </message>
    <message>
        <source>the helper that runs (velquor-helper) is of an older version that cannot watch them: restart it, or install Velquor&apos;s helper again</source>
        <translation>запущенный помощник (velquor-helper) более старой версии и не умеет их отслеживать: перезапустите его или установите помощник Velquor заново</translation>
    </message>
    <message>
        <source>its answer carried no relay</source>
        <translation>в его ответе не было канала пересылки</translation>
    </message>
    <message>
        <source>Velquor&apos;s helper (velquor-helper) could not watch them: %1</source>
        <translation>помощник Velquor (velquor-helper) не смог их отслеживать: %1</translation>
    </message>
</context>
<context>
    <name>HelperLink</name>
    <message>
        <source>the helper&apos;s socket path %1 is too long</source>
        <translation>путь к сокету вспомогательного процесса %1 слишком длинный</translation>
    </message>
    <message>
        <source>what listens at %1 is not the helper</source>
        <translation>то, что слушает на %1, не является вспомогательным процессом</translation>
    </message>
    <message>
        <source>enable the helper as a service (%1)</source>
        <translation>включите вспомогательный процесс как службу (%1)</translation>
    </message>
    <message>
        <source>start the helper for your user as root, in a terminal of its own (%1)</source>
        <translation>запустите вспомогательный процесс для своего пользователя от имени root в отдельном терминале (%1)</translation>
    </message>
    <message>
        <source>Routing games on Linux needs velquor-helper, which is not installed next to the program: reinstall Velquor.</source>
        <translation>Для маршрутизации игр в Linux нужен velquor-helper, который не установлен рядом с программой: переустановите Velquor.</translation>
    </message>
    <message>
        <source>Starting the helper needs polkit&apos;s pkexec (Debian package &quot;pkexec&quot;), or %1.</source>
        <translation>Для запуска вспомогательного процесса нужен pkexec из polkit (пакет Debian &quot;pkexec&quot;), или %1.</translation>
    </message>
    <message>
        <source>The runtime folder %1 is too long a path for the helper&apos;s socket: start Velquor with a shorter XDG_RUNTIME_DIR.</source>
        <translation>Папка среды выполнения %1 — слишком длинный путь для сокета вспомогательного процесса: запустите Velquor с более коротким XDG_RUNTIME_DIR.</translation>
    </message>
    <message>
        <source>pkexec could not be started: %1</source>
        <translation>Не удалось запустить pkexec: %1</translation>
    </message>
    <message>
        <source>Starting the helper needs polkit&apos;s daemon, which is not installed: install the Debian package &quot;polkitd&quot;, or %1.</source>
        <translation>Для запуска вспомогательного процесса нужна служба polkit, которая не установлена: установите пакет Debian &quot;polkitd&quot;, или %1.</translation>
    </message>
    <message>
        <source>The helper ended at once: %1.</source>
        <translation>Вспомогательный процесс сразу завершился: %1.</translation>
    </message>
    <message>
        <source>The authorisation for the helper was refused (the password question was dismissed).</source>
        <translation>В разрешении на запуск вспомогательного процесса отказано (запрос пароля был отклонён).</translation>
    </message>
    <message>
        <source>Starting the helper needs polkit&apos;s daemon (polkitd), which is not running: start it (systemctl start polkit), or %1.</source>
        <translation>Для запуска вспомогательного процесса нужна служба polkit (polkitd), которая не запущена: запустите её (systemctl start polkit), или %1.</translation>
    </message>
    <message>
        <source>Starting the helper needs polkit&apos;s daemon (polkitd), which is not running: start it with the system&apos;s message bus (dbus), or %1.</source>
        <translation>Для запуска вспомогательного процесса нужна служба polkit (polkitd), которая не запущена: запустите её вместе с системной шиной сообщений (dbus), или %1.</translation>
    </message>
    <message>
        <source>No polkit authentication agent could ask for the administrator&apos;s password: start your desktop&apos;s agent, start Velquor from a terminal (polkit asks there), or %1.</source>
        <translation>Ни один агент аутентификации polkit не смог запросить пароль администратора: запустите агент вашего рабочего стола, запустите Velquor из терминала (polkit спросит там), или %1.</translation>
    </message>
    <message>
        <source>polkit did not authorise this user to start the helper (wrong password, or no administrator&apos;s rights): ask an administrator to %1.</source>
        <translation>polkit не разрешил этому пользователю запустить вспомогательный процесс (неверный пароль или нет прав администратора): попросите администратора: %1.</translation>
    </message>
    <message>
        <source>The helper ended at once (status %1): see the system log or the output of the terminal that started Velquor.</source>
        <translation>Вспомогательный процесс сразу завершился (статус %1): смотрите системный журнал или вывод терминала, из которого запущен Velquor.</translation>
    </message>
    <message>
        <source>in your desktop&apos;s password window</source>
        <translation>в окне ввода пароля вашего рабочего стола</translation>
    </message>
    <message>
        <source>in your desktop&apos;s password window or, where none opens, in the terminal that started Velquor (%1)</source>
        <translation>в окне ввода пароля вашего рабочего стола или, если оно не открывается, в терминале, из которого запущен Velquor (%1)</translation>
    </message>
    <message>
        <source>The helper&apos;s start was given up: the program ends.</source>
        <translation>Запуск вспомогательного процесса прерван: программа завершается.</translation>
    </message>
    <message>
        <source>The system asks for an administrator&apos;s password to start Velquor&apos;s helper (velquor-helper), %1.</source>
        <translation>Система запрашивает пароль администратора для запуска вспомогательного процесса Velquor (velquor-helper) %1.</translation>
    </message>
    <message>
        <source>The helper did not start in time: the system still waits for the administrator&apos;s password, %1. Answer it, then turn Velquor on again.</source>
        <translation>Вспомогательный процесс не запустился вовремя: система всё ещё ждёт пароль администратора %1. Введите его, затем снова включите Velquor.</translation>
    </message>
    <message>
        <source>The helper did not start in time.</source>
        <translation>Вспомогательный процесс не запустился вовремя.</translation>
    </message>
    <message>
        <source>The helper is not running at %1 (%2).</source>
        <translation>Вспомогательный процесс не запущен по адресу %1 (%2).</translation>
    </message>
    <message>
        <source>The helper running here serves another user.</source>
        <translation>Запущенный здесь вспомогательный процесс обслуживает другого пользователя.</translation>
    </message>
    <message>
        <source>Another Velquor of this user is already using the helper.</source>
        <translation>Другой экземпляр Velquor этого пользователя уже использует вспомогательный процесс.</translation>
    </message>
    <message>
        <source>The helper did not answer: %1</source>
        <translation>Вспомогательный процесс не ответил: %1</translation>
    </message>
    <message>
        <source>This system has no usable cgroup v2 tree (mounted under /sys/fs/cgroup), which routing games needs.</source>
        <translation>В этой системе нет пригодного дерева cgroup v2 (смонтированного в /sys/fs/cgroup), которое нужно для маршрутизации игр.</translation>
    </message>
    <message>
        <source>The kernel&apos;s nftables could not be used (Debian package &quot;libnftables1&quot; and a kernel with nf_tables).</source>
        <translation>Не удалось использовать nftables ядра (пакет Debian &quot;libnftables1&quot; и ядро с nf_tables).</translation>
    </message>
    <message>
        <source>The kernel lacks TPROXY support for nftables (nft_tproxy), which routing games needs.</source>
        <translation>В ядре нет поддержки TPROXY для nftables (nft_tproxy), которая нужна для маршрутизации игр.</translation>
    </message>
    <message>
        <source>The policy route for diverted traffic could not be added.</source>
        <translation>Не удалось добавить маршрут политики для перенаправленного трафика.</translation>
    </message>
    <message>
        <source>The kernel refused transparent sockets (IP_TRANSPARENT).</source>
        <translation>Ядро отказало в прозрачных сокетах (IP_TRANSPARENT).</translation>
    </message>
    <message>
        <source>The kernel&apos;s traffic control (HTB) could not be set up.</source>
        <translation>Не удалось настроить управление трафиком ядра (HTB).</translation>
    </message>
    <message>
        <source>The kernel lacks IFB devices (module ifb), which limiting downloads needs.</source>
        <translation>В ядре нет устройств IFB (модуль ifb), которые нужны для ограничения загрузки.</translation>
    </message>
    <message>
        <source>No uplink interface (default route) was found to shape.</source>
        <translation>Не найден интерфейс исходящего канала (маршрут по умолчанию) для ограничения.</translation>
    </message>
    <message>
        <source>The kernel runs no socket programs for the helper: a game&apos;s sockets are steered once the game is found.</source>
        <translation>Ядро не выполняет программы сокетов для вспомогательного процесса: сокеты игры перенаправляются, как только игра найдена.</translation>
    </message>
    <message>
        <source>The kernel lacks process_madvise, which trimming other processes needs.</source>
        <translation>В ядре нет process_madvise, который нужен для сокращения памяти других процессов.</translation>
    </message>
    <message>
        <source>A facility of the system is missing.</source>
        <translation>Отсутствует одна из возможностей системы.</translation>
    </message>
    <message>
        <source>The helper refused the request.</source>
        <translation>Вспомогательный процесс отклонил запрос.</translation>
    </message>
    <message>
        <source>The helper is busy with another request of the same kind.</source>
        <translation>Вспомогательный процесс занят другим запросом того же рода.</translation>
    </message>
    <message>
        <source>The helper was asked out of order.</source>
        <translation>Запрос к вспомогательному процессу пришёл не по порядку.</translation>
    </message>
    <message>
        <source>The helper did not make what the request names.</source>
        <translation>Вспомогательный процесс не создавал того, что указано в запросе.</translation>
    </message>
    <message>
        <source>The kernel refused: %1</source>
        <translation>Ядро отказало: %1</translation>
    </message>
    <message>
        <source>The helper does not understand this program&apos;s request: reinstall Velquor.</source>
        <translation>Вспомогательный процесс не понимает запрос этой программы: переустановите Velquor.</translation>
    </message>
    <message>
        <source>The helper answered with an unknown status.</source>
        <translation>Вспомогательный процесс ответил неизвестным статусом.</translation>
    </message>
    <message>
        <source>The helper did not answer in time: it may hang.</source>
        <translation>Вспомогательный процесс не ответил вовремя: возможно, он завис.</translation>
    </message>
    <message>
        <source>The wait for the helper was called off: the program ends.</source>
        <translation>Ожидание вспомогательного процесса отменено: программа завершается.</translation>
    </message>
    <message>
        <source>The helper is not connected: it has ended, or was not started.</source>
        <translation>Вспомогательный процесс не подключён: он завершился или не был запущен.</translation>
    </message>
    <message>
        <source>The helper running here serves only the programs of its own network namespace, and this Velquor runs in another one: start Velquor in the helper&apos;s namespace, or a helper in Velquor&apos;s.</source>
        <translation>Запущенный здесь вспомогательный процесс обслуживает только программы своего сетевого пространства имён, а этот Velquor работает в другом: запустите Velquor в пространстве имён вспомогательного процесса или вспомогательный процесс в пространстве имён Velquor.</translation>
    </message>
    <message>
        <source>The helper of this make run did not start: %1. %2</source>
        <translation>Вспомогательный процесс этого make run не запустился: %1. %2</translation>
    </message>
    <message>
        <source>The helper&apos;s start was called off.</source>
        <translation>Запуск вспомогательного процесса отменён.</translation>
    </message>
    <message>
        <source>The kernel&apos;s packet log for programs (nfnetlink_log) could not be used.</source>
        <translation>Не удалось использовать журнал пакетов ядра для программ (nfnetlink_log).</translation>
    </message>
    <message>
        <source>The process %1 is not one of yours: the helper acts only on the processes of the user it serves.</source>
        <translation>Процесс %1 не ваш: вспомогательный процесс действует только на процессы пользователя, которого обслуживает.</translation>
    </message>
    <message>
        <source>The process %1 has ended.</source>
        <translation>Процесс %1 завершился.</translation>
    </message>
    <message>
        <source>The process %1 is no game that Velquor routes: only a routed game is raised above normal priority.</source>
        <translation>Процесс %1 — не игра, которую маршрутизирует Velquor: приоритет выше обычного получает только маршрутизируемая игра.</translation>
    </message>
    <message>
        <source>No connection of yours has these ends: the helper acts only on your own connections.</source>
        <translation>Ни одно ваше соединение не имеет таких концов: вспомогательный процесс действует только на ваши собственные соединения.</translation>
    </message>
    <message>
        <source>No socket of yours has this address: the helper acts only on your own sockets.</source>
        <translation>Ни один ваш сокет не имеет такого адреса: вспомогательный процесс действует только на ваши собственные сокеты.</translation>
    </message>
    <message>
        <source>No network interface with the index %1 is here: it may have gone.</source>
        <translation>Сетевого интерфейса с индексом %1 здесь нет: возможно, он исчез.</translation>
    </message>
    <message>
        <source>The interface is no physical network adapter but a device that software made (a virtual Ethernet pair, a bridge, a tunnel): the helper changes only the machine&apos;s own adapters.</source>
        <translation>Этот интерфейс — не физический сетевой адаптер, а устройство, созданное программно (виртуальная пара Ethernet, мост, туннель): вспомогательный процесс меняет только собственные адаптеры компьютера.</translation>
    </message>
    <message>
        <source>The adapter has no Energy-Efficient Ethernet.</source>
        <translation>У адаптера нет Energy-Efficient Ethernet.</translation>
    </message>
    <message>
        <source>The adapter&apos;s Energy-Efficient Ethernet was switched as often as the helper allows (%1 changes within %2 seconds), since each switch may renegotiate the link for every user of this computer: try again later.</source>
        <translation>Energy-Efficient Ethernet адаптера переключали так часто, как позволяет вспомогательный процесс (изменений: %1 за %2 с), ведь каждое переключение может заново согласовать канал для всех пользователей этого компьютера: попробуйте позже.</translation>
    </message>
    <message>
        <source>card%1 is no graphics card of the amdgpu driver.</source>
        <translation>card%1 — не видеокарта драйвера amdgpu.</translation>
    </message>
    <message>
        <source>The graphics card does not take this value: the helper writes only values within the card&apos;s own limits.</source>
        <translation>Видеокарта не принимает это значение: вспомогательный процесс записывает только значения в пределах собственных ограничений карты.</translation>
    </message>
    <message>
        <source>The system&apos;s prefetch service (Debian&apos;s preload daemon, preload.service) is not installed.</source>
        <translation>Системная служба предварительной загрузки (демон preload из Debian, preload.service) не установлена.</translation>
    </message>
    <message>
        <source>The prefetch service was not switched off through Velquor&apos;s helper, so there is nothing to give back: it stays as it is.</source>
        <translation>Служба предварительной загрузки не отключалась через помощник Velquor, поэтому возвращать нечего: она остаётся как есть.</translation>
    </message>
    <message>
        <source>The helper does this at most %1 times within %2 seconds, since it changes the computer for every user: try again later.</source>
        <translation>Вспомогательный процесс делает это не более %1 раз за %2 с, ведь это меняет компьютер для всех пользователей: попробуйте позже.</translation>
    </message>
    <message>
        <source>The helper keeps at most %1 of these at once.</source>
        <translation>Вспомогательный процесс держит одновременно не более %1 таких элементов.</translation>
    </message>
    <message>
        <source>The system&apos;s tool did not finish within %1 seconds, and the helper ended it.</source>
        <translation>Системная утилита не завершилась за %1 с, и вспомогательный процесс её остановил.</translation>
    </message>
    <message>
        <source>The helper says: %1</source>
        <translation>Вспомогательный процесс сообщает: %1</translation>
    </message>
</context>
<context>
    <name>HelperRequests</name>
    <message>
        <source>%1, which Velquor does not have: its helper (velquor-helper) is not installed.</source>
        <translation>%1, которых у Velquor нет: его помощник (velquor-helper) не установлен.</translation>
    </message>
    <message>
        <source>%1, and Velquor&apos;s helper (velquor-helper) does not run: use this setting&apos;s own switch, which starts the helper (the system asks for an administrator&apos;s password).</source>
        <translation>%1, а помощник Velquor (velquor-helper) не запущен: воспользуйтесь собственным переключателем этой настройки — он запускает помощник (система запросит пароль администратора).</translation>
    </message>
    <message>
        <source>%1, and the helper that runs (velquor-helper) is of an older version that cannot do it: restart it, or install Velquor&apos;s helper again.</source>
        <translation>%1, а запущенный помощник (velquor-helper) более старой версии и не умеет этого: перезапустите его или установите помощник Velquor заново.</translation>
    </message>
    <message>
        <source>%1: Velquor&apos;s helper did not make the change: %2</source>
        <translation>%1: помощник Velquor не внёс изменение: %2</translation>
    </message>
    <message>
        <source>Velquor&apos;s helper did not make the change</source>
        <translation>Помощник Velquor не внёс изменение</translation>
    </message>
</context>
<context>
    <name>HomePage</name>
    <message>
        <source>Hardware Information</source>
        <translation>Информация об оборудовании</translation>
    </message>
    <message>
        <source>Go to General Settings</source>
        <translation>К общим настройкам</translation>
    </message>
    <message>
        <source>Latest added apps</source>
        <translation>Недавно добавленные</translation>
    </message>
</context>
<context>
    <name>ISPModal</name>
    <message>
        <source>You have received a </source>
        <translation>Вы получили </translation>
    </message>
    <message>
        <source>Rare item!</source>
        <translation>редкий предмет!</translation>
    </message>
    <message>
        <source>is with you on the game!</source>
        <translation>с вами в игре!</translation>
    </message>
    <message>
        <source>Claim</source>
        <translation>Забрать</translation>
    </message>
    <message>
        <source>Open and find out</source>
        <translation>Открыть и узнать</translation>
    </message>
</context>
<context>
    <name>InboxItem</name>
    <message>
        <source>Read</source>
        <translation>Прочитано</translation>
    </message>
    <message>
        <source>Unread</source>
        <translation>Не прочитано</translation>
    </message>
</context>
<context>
    <name>InboxPopup</name>
    <message>
        <source>Inbox</source>
        <translation>Входящие</translation>
    </message>
    <message>
        <source>Mark all as read</source>
        <translation>Прочитать все</translation>
    </message>
    <message>
        <source>Updating your messages...</source>
        <translation>Обновляем сообщения...</translation>
    </message>
    <message>
        <source>You have no messages yet...</source>
        <translation>У вас пока нет сообщений...</translation>
    </message>
    <message>
        <source>All of our communications will be displayed here</source>
        <translation>Здесь будут все наши сообщения</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
</context>
<context>
    <name>InterfacesPopup</name>
    <message>
        <source>Network priority set!</source>
        <translation>Приоритет сетей задан!</translation>
    </message>
    <message>
        <source>Your connections have been prioritized as selected. Multi internet is active.</source>
        <translation>Подключения упорядочены по выбранному приоритету. Мульти-интернет активен.</translation>
    </message>
    <message>
        <source>Failed to set network priority!</source>
        <translation>Не удалось задать приоритет сетей!</translation>
    </message>
    <message>
        <source>Set network priority order</source>
        <translation>Порядок приоритета сетей</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Save changes</source>
        <translation>Сохранить</translation>
    </message>
    <message>
        <source>Select a priority for each network.</source>
        <translation>Выберите приоритет для каждой сети.</translation>
    </message>
    <message>
        <source>Password needed</source>
        <translation>Нужен пароль</translation>
    </message>
    <message>
        <source>Network priority not set</source>
        <translation>Приоритет сетей не задан</translation>
    </message>
    <message>
        <source>Your networks keep their order.</source>
        <translation>Порядок ваших сетей не изменился.</translation>
    </message>
    <message>
        <source>Not undone: %1</source>
        <translation>Не отменено: %1</translation>
    </message>
    <message>
        <source>Part of the new order could not be undone.</source>
        <translation>Часть нового порядка отменить не удалось.</translation>
    </message>
</context>
<context>
    <name>LastSessionData</name>
    <message>
        <source>Lower ping</source>
        <translation>Мин. пинг</translation>
    </message>
    <message>
        <source>Average ping</source>
        <translation>Средний пинг</translation>
    </message>
    <message>
        <source>Average jitter</source>
        <translation>Средний джиттер</translation>
    </message>
    <message>
        <source>Packet loss</source>
        <translation>Потеря пакетов</translation>
    </message>
    <message>
        <source>Last session data</source>
        <translation>Данные последней сессии</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>Длительность</translation>
    </message>
    <message>
        <source>%1 ms</source>
        <translation>%1 ms</translation>
    </message>
    <message>
        <source>No connections yet</source>
        <translation>Подключений пока нет</translation>
    </message>
    <message>
        <source>View data from your last session here and rate its quality.</source>
        <translation>Здесь отображаются данные последней сессии — оцените её качество.</translation>
    </message>
    <message>
        <source>Ready to optimize? &lt;a href=&quot;#&quot;&gt; Add connection &lt;/a&gt;</source>
        <translation>Готовы к оптимизации? &lt;a href=&quot;#&quot;&gt; Добавить подключение &lt;/a&gt;</translation>
    </message>
</context>
<context>
    <name>LimitSlider</name>
    <message>
        <source>Limited to %1 Mbps</source>
        <translation>Ограничено до %1 Mbps</translation>
    </message>
</context>
<context>
    <name>LinuxFlowDivert</name>
    <message>
        <source>The privileged helper velquor-helper has ended, and with it the routing of games.</source>
        <translation>Привилегированный вспомогательный процесс velquor-helper завершился, а вместе с ним и маршрутизация игр.</translation>
    </message>
    <message>
        <source>A new helper could not be started: %1 Velquor tries again in %2 s.</source>
        <translation>Не удалось запустить новый вспомогательный процесс: %1 Velquor повторит попытку через %2 с.</translation>
    </message>
    <message>
        <source>A new helper started but refused the routing rules: %1 Velquor tries again.</source>
        <translation>Новый вспомогательный процесс запущен, но отклонил правила маршрутизации: %1 Velquor повторит попытку.</translation>
    </message>
    <message>
        <source>A new helper has taken over, but it refused to route %1: %2</source>
        <translation>Работу взял на себя новый вспомогательный процесс, но он отказался маршрутизировать %1: %2</translation>
    </message>
</context>
<context>
    <name>LoadingSSOModal</name>
    <message>
        <source>Connecting your %1 account...</source>
        <translation>Подключаем аккаунт %1...</translation>
    </message>
    <message>
        <source>Please continue on your browser to login.</source>
        <translation>Продолжите вход в браузере.</translation>
    </message>
    <message>
        <source>No web browser was found to open the page with. Open this address in a browser by hand:</source>
        <translation>Не найден веб-браузер, чтобы открыть страницу. Откройте этот адрес в браузере вручную:</translation>
    </message>
    <message>
        <source>Copy address</source>
        <translation>Скопировать адрес</translation>
    </message>
    <message>
        <source>Didn’t open?</source>
        <translation>Не открылось?</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
</context>
<context>
    <name>LoadingScreen</name>
    <message>
        <source>North America</source>
        <translation>Северная Америка</translation>
    </message>
    <message>
        <source>South America</source>
        <translation>Южная Америка</translation>
    </message>
    <message>
        <source>Europe</source>
        <translation>Европа</translation>
    </message>
    <message>
        <source>Asia</source>
        <translation>Азия</translation>
    </message>
    <message>
        <source>Africa</source>
        <translation>Африка</translation>
    </message>
    <message>
        <source>Oceania</source>
        <translation>Океания</translation>
    </message>
    <message>
        <source>Analyzing routes</source>
        <translation>Анализ маршрутов</translation>
    </message>
</context>
<context>
    <name>LocationHelper</name>
    <message>
        <source>All Regions</source>
        <translation>Все регионы</translation>
    </message>
    <message>
        <source>North America</source>
        <translation>Северная Америка</translation>
    </message>
    <message>
        <source>South America</source>
        <translation>Южная Америка</translation>
    </message>
    <message>
        <source>Europe</source>
        <translation>Европа</translation>
    </message>
    <message>
        <source>Asia</source>
        <translation>Азия</translation>
    </message>
    <message>
        <source>Africa</source>
        <translation>Африка</translation>
    </message>
    <message>
        <source>Oceania</source>
        <translation>Океания</translation>
    </message>
    <message>
        <source>Antarctica</source>
        <translation>Антарктида</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Неизвестно</translation>
    </message>
</context>
<context>
    <name>Login</name>
    <message>
        <source>Language changed</source>
        <translation>Язык изменён</translation>
    </message>
    <message>
        <source>AN AI-POWERED</source>
        <translation>ИИ-ПЛАТФОРМА</translation>
    </message>
    <message>
        <source>GAME OPTIMIZATION</source>
        <translation>ДЛЯ ОПТИМИЗАЦИИ</translation>
    </message>
    <message>
        <source>PLATFORM</source>
        <translation>ИГР</translation>
    </message>
</context>
<context>
    <name>LoginController</name>
    <message>
        <source>Error</source>
        <translation>Ошибка</translation>
    </message>
    <message>
        <source>Unable to get hardware information.</source>
        <translation>Не удалось получить информацию об оборудовании.</translation>
    </message>
    <message>
        <source>Logging in</source>
        <translation>Вход</translation>
    </message>
    <message>
        <source>Loading apps</source>
        <translation>Загрузка приложений</translation>
    </message>
    <message>
        <source>Loading configuration</source>
        <translation>Загрузка конфигурации</translation>
    </message>
    <message>
        <source>Saved login</source>
        <translation>Сохранённый вход</translation>
    </message>
    <message>
        <source>The saved login cannot be read on this computer. Please log in again.</source>
        <translation>Сохранённые данные входа нельзя прочитать на этом компьютере. Войдите снова.</translation>
    </message>
    <message>
        <source>The login cannot be saved safely on this computer.</source>
        <translation>Данные входа нельзя безопасно сохранить на этом компьютере.</translation>
    </message>
    <message>
        <source>Recaptcha verification failed.</source>
        <translation>Проверка Recaptcha не пройдена.</translation>
    </message>
    <message>
        <source>Login failed after Recaptcha.</source>
        <translation>Не удалось войти после проверки Recaptcha.</translation>
    </message>
    <message>
        <source>Could not restart login flow</source>
        <translation>Не удалось перезапустить вход</translation>
    </message>
    <message>
        <source>A new code has been sent to your email.</source>
        <translation>Новый код отправлен на ваш e-mail.</translation>
    </message>
    <message>
        <source>Please wait before requesting another code.</source>
        <translation>Подождите, прежде чем запрашивать новый код.</translation>
    </message>
    <message>
        <source>Failed to resend the code. Please try again.</source>
        <translation>Не удалось отправить код повторно. Повторите попытку.</translation>
    </message>
    <message>
        <source>Another login is already under way.</source>
        <translation>Уже выполняется другой вход.</translation>
    </message>
    <message>
        <source>Velquor is not ready to log in yet: try again in a moment.</source>
        <translation>Velquor ещё не готов к входу: повторите попытку через мгновение.</translation>
    </message>
    <message>
        <source>No web browser was found to open the page with. Open this address in a browser by hand:

%1</source>
        <translation>Не найден веб-браузер, чтобы открыть страницу. Откройте этот адрес в браузере вручную:

%1</translation>
    </message>
</context>
<context>
    <name>LoginFormRect</name>
    <message>
        <source>Login failed.</source>
        <translation>Ошибка входа.</translation>
    </message>
    <message>
        <source>Invalid phone number or password.</source>
        <translation>Неверный номер телефона или пароль.</translation>
    </message>
    <message>
        <source>Email or password does not match.</source>
        <translation>Неверный e-mail или пароль.</translation>
    </message>
    <message>
        <source>Email not approved.</source>
        <translation>E-mail не подтверждён.</translation>
    </message>
    <message>
        <source>Please login at %1 to activate your account.</source>
        <translation>Войдите на %1, чтобы активировать аккаунт.</translation>
    </message>
    <message>
        <source>Phone number confirmation required.</source>
        <translation>Требуется подтверждение номера телефона.</translation>
    </message>
    <message>
        <source>Email confirmation required.</source>
        <translation>Требуется подтверждение e-mail.</translation>
    </message>
    <message>
        <source>Please confirm your phone number.</source>
        <translation>Подтвердите номер телефона.</translation>
    </message>
    <message>
        <source>Please confirm your email.</source>
        <translation>Подтвердите e-mail.</translation>
    </message>
    <message>
        <source>This email is already linked with Discord.</source>
        <translation>Этот e-mail уже привязан к Discord.</translation>
    </message>
    <message>
        <source>Please sign in with your Discord account to continue.</source>
        <translation>Чтобы продолжить, войдите через аккаунт Discord.</translation>
    </message>
    <message>
        <source>This email is already linked with Google.</source>
        <translation>Этот e-mail уже привязан к Google.</translation>
    </message>
    <message>
        <source>Please sign in with your Google account to continue.</source>
        <translation>Чтобы продолжить, войдите через аккаунт Google.</translation>
    </message>
    <message>
        <source>This email is already linked with Apple.</source>
        <translation>Этот e-mail уже привязан к Apple.</translation>
    </message>
    <message>
        <source>Please sign in with your e-mail and password to continue.</source>
        <translation>Чтобы продолжить, войдите с помощью e-mail и пароля.</translation>
    </message>
    <message>
        <source>There was a problem with this login method.</source>
        <translation>С этим способом входа возникла проблема.</translation>
    </message>
    <message>
        <source>Please try again using your e-mail and password.</source>
        <translation>Попробуйте войти с помощью e-mail и пароля.</translation>
    </message>
    <message>
        <source>Access Not Allowed.</source>
        <translation>Доступ запрещён.</translation>
    </message>
    <message>
        <source>You cannot participate in this closed beta test.</source>
        <translation>Вы не можете участвовать в этом закрытом бета-тесте.</translation>
    </message>
    <message>
        <source>Authentication server changed.</source>
        <translation>Сервер аутентификации изменился.</translation>
    </message>
    <message>
        <source>Please re-enter email and password.</source>
        <translation>Введите e-mail и пароль ещё раз.</translation>
    </message>
    <message>
        <source>Your password has expired.</source>
        <translation>Срок действия пароля истёк.</translation>
    </message>
    <message>
        <source>For better account protection, we ask that you </source>
        <translation>Для надёжной защиты аккаунта просим вас </translation>
    </message>
    <message>
        <source>reset it now</source>
        <translation>сбросить его сейчас</translation>
    </message>
    <message>
        <source>Security check required.</source>
        <translation>Требуется проверка безопасности.</translation>
    </message>
    <message>
        <source>Please complete the security check to continue.</source>
        <translation>Чтобы продолжить, пройдите проверку безопасности.</translation>
    </message>
    <message>
        <source>Your account requires a challenge to be solved,</source>
        <translation>Для вашего аккаунта нужно пройти проверку,</translation>
    </message>
    <message>
        <source>click here</source>
        <translation>нажмите здесь</translation>
    </message>
    <message>
        <source>Security check failed.</source>
        <translation>Проверка безопасности не пройдена.</translation>
    </message>
    <message>
        <source>Recaptcha token is invalid. Please</source>
        <translation>Токен Recaptcha недействителен. Пожалуйста,</translation>
    </message>
    <message>
        <source>try again</source>
        <translation>повторите попытку</translation>
    </message>
    <message>
        <source>Please try again.</source>
        <translation>Повторите попытку.</translation>
    </message>
    <message>
        <source>Invalid email.</source>
        <translation>Неверный e-mail.</translation>
    </message>
    <message>
        <source>Please enter a valid email address.</source>
        <translation>Введите корректный адрес e-mail.</translation>
    </message>
    <message>
        <source>Warning.</source>
        <translation>Внимание.</translation>
    </message>
    <message>
        <source>An unexpected error occurred.</source>
        <translation>Произошла непредвиденная ошибка.</translation>
    </message>
    <message>
        <source>Too many login attempts.</source>
        <translation>Слишком много попыток входа.</translation>
    </message>
    <message>
        <source>Please try again in 3 minutes.</source>
        <translation>Повторите попытку через 3 минуты.</translation>
    </message>
    <message>
        <source>Something went wrong!</source>
        <translation>Что-то пошло не так!</translation>
    </message>
    <message>
        <source>Please try again later. If the issue persists, contact our Support Center </source>
        <translation>Повторите попытку позже. Если проблема не исчезнет, обратитесь в наш центр поддержки </translation>
    </message>
    <message>
        <source>here</source>
        <translation>здесь</translation>
    </message>
    <message>
        <source>&lt;font color=&apos;#4083FF&apos;&gt;&lt;style&gt;&lt;b&gt;Your %1 login requires confirmation!&lt;/b&gt;</source>
        <translation>&lt;font color=&apos;#4083FF&apos;&gt;&lt;style&gt;&lt;b&gt;Вход через %1 требует подтверждения!&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Go to Velquor portal</source>
        <translation>Перейти на портал Velquor</translation>
    </message>
    <message>
        <source>Email cannot be empty</source>
        <translation>Укажите e-mail</translation>
    </message>
    <message>
        <source>Please enter a valid Email</source>
        <translation>Введите корректный e-mail</translation>
    </message>
    <message>
        <source>Enter email</source>
        <translation>Введите e-mail</translation>
    </message>
    <message>
        <source>Password cannot be empty</source>
        <translation>Укажите пароль</translation>
    </message>
    <message>
        <source>Enter password</source>
        <translation>Введите пароль</translation>
    </message>
    <message>
        <source>Keep me logged in</source>
        <translation>Запомнить меня</translation>
    </message>
    <message>
        <source>Forgot password?</source>
        <translation>Забыли пароль?</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Войти</translation>
    </message>
    <message>
        <source>Or continue with</source>
        <translation>Или войдите через</translation>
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
        <translation>Нет аккаунта?</translation>
    </message>
    <message>
        <source>Register</source>
        <translation>Регистрация</translation>
    </message>
    <message>
        <source>Signing in with %1 did not complete.</source>
        <translation>Вход через %1 не завершён.</translation>
    </message>
</context>
<context>
    <name>LoginProgress</name>
    <message>
        <source>Looking for updates... </source>
        <translation>Проверяем обновления... </translation>
    </message>
</context>
<context>
    <name>LogsPopup</name>
    <message>
        <source>Network interface</source>
        <translation>Сетевой интерфейс</translation>
    </message>
    <message>
        <source>Protocol</source>
        <translation>Протокол</translation>
    </message>
    <message>
        <source>IP address</source>
        <translation>IP-адрес</translation>
    </message>
    <message>
        <source>Highest ping</source>
        <translation>Макс. пинг</translation>
    </message>
    <message>
        <source>Lowest ping</source>
        <translation>Мин. пинг</translation>
    </message>
    <message>
        <source>Average ping</source>
        <translation>Средний пинг</translation>
    </message>
    <message>
        <source>Registered Logs</source>
        <translation>Журнал событий</translation>
    </message>
    <message>
        <source>Session data</source>
        <translation>Данные сессии</translation>
    </message>
    <message>
        <source>Started</source>
        <translation>Начало</translation>
    </message>
    <message>
        <source>Server</source>
        <translation>Сервер</translation>
    </message>
    <message>
        <source>Events</source>
        <translation>События</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Фильтр</translation>
    </message>
    <message>
        <source>Filter by</source>
        <translation>Фильтровать по</translation>
    </message>
    <message>
        <source>And/or</source>
        <translation>И/или</translation>
    </message>
    <message>
        <source>Packet loss</source>
        <translation>Потеря пакетов</translation>
    </message>
    <message>
        <source>Ping successful</source>
        <translation>Пинг успешен</translation>
    </message>
    <message>
        <source>Date/time</source>
        <translation>Дата/время</translation>
    </message>
    <message>
        <source>From</source>
        <translation>С</translation>
    </message>
    <message>
        <source>To</source>
        <translation>По</translation>
    </message>
    <message>
        <source>&quot;To&quot; must be after &quot;from&quot;.</source>
        <translation>Дата «По» должна быть позже даты «С».</translation>
    </message>
    <message>
        <source>Clear all</source>
        <translation>Очистить всё</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Готово</translation>
    </message>
</context>
<context>
    <name>MTRTool</name>
    <message>
        <source>Ready? &lt;a href=&apos;start&apos;&gt;Start test&lt;/a&gt;</source>
        <translation>Готовы? &lt;a href=&apos;start&apos;&gt;Начать тест&lt;/a&gt;</translation>
    </message>
    <message>
        <source>Ready? Start test</source>
        <translation>Готовы? Начните тест</translation>
    </message>
    <message>
        <source>No response from host</source>
        <translation>Хост не отвечает</translation>
    </message>
    <message>
        <source>Unresponsive</source>
        <translation>Нет ответа</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Высокая</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Средняя</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Низкая</translation>
    </message>
    <message>
        <source>File saved successfully.</source>
        <translation>Файл сохранён.</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Открыть</translation>
    </message>
    <message>
        <source>Save MTR results</source>
        <translation>Сохранить результаты MTR</translation>
    </message>
    <message>
        <source>Text file (*.txt)</source>
        <translation>Текстовый файл (*.txt)</translation>
    </message>
    <message>
        <source>No MTR test run yet</source>
        <translation>Тест MTR ещё не запускался</translation>
    </message>
    <message>
        <source>This feature shows the path your packets are sent through the network.</source>
        <translation>Эта функция показывает путь, по которому ваши пакеты идут через сеть.</translation>
    </message>
    <message>
        <source>Running MTR test</source>
        <translation>Выполняется тест MTR</translation>
    </message>
    <message>
        <source>Analyzing network hops...</source>
        <translation>Анализ сетевых узлов...</translation>
    </message>
    <message>
        <source>MTR statistics</source>
        <translation>Статистика MTR</translation>
    </message>
    <message>
        <source>Breaks down your connection path step by step, helping you see where ping spikes, packet loss, or instability may be affecting your game.</source>
        <translation>Разбирает путь соединения по шагам и показывает, где скачки пинга, потеря пакетов или нестабильность могут мешать вашей игре.</translation>
    </message>
    <message>
        <source>Provider:</source>
        <translation>Провайдер:</translation>
    </message>
    <message>
        <source>Copy results</source>
        <translation>Копировать</translation>
    </message>
    <message>
        <source>Host</source>
        <translation>Хост</translation>
    </message>
    <message>
        <source>Latency</source>
        <translation>Задержка</translation>
    </message>
    <message>
        <source>Loss (%)</source>
        <translation>Потери (%)</translation>
    </message>
    <message>
        <source>Sent</source>
        <translation>Отправлено</translation>
    </message>
    <message>
        <source>Received</source>
        <translation>Получено</translation>
    </message>
    <message>
        <source>Best (ms)</source>
        <translation>Лучший (ms)</translation>
    </message>
    <message>
        <source>Average (ms)</source>
        <translation>Средний (ms)</translation>
    </message>
    <message>
        <source>Worst (ms)</source>
        <translation>Худший (ms)</translation>
    </message>
    <message>
        <source>Last (ms)</source>
        <translation>Послед. (ms)</translation>
    </message>
    <message>
        <source>File not saved</source>
        <translation>Файл не сохранён</translation>
    </message>
    <message>
        <source>The MTR results could not be saved: %1</source>
        <translation>Не удалось сохранить результаты MTR: %1</translation>
    </message>
</context>
<context>
    <name>Main</name>
    <message>
        <source>Restart your computer to apply the changes</source>
        <translation>Перезагрузите компьютер, чтобы применить изменения</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>Перезагрузить</translation>
    </message>
    <message>
        <source>After restarting, the changes will be applied.</source>
        <translation>После перезагрузки изменения будут применены.</translation>
    </message>
    <message>
        <source>Language changed to </source>
        <translation>Язык изменён на </translation>
    </message>
    <message>
        <source>Restart your game to apply the changes</source>
        <translation>Перезапустите игру, чтобы применить изменения</translation>
    </message>
    <message>
        <source>After restarting, your Unreal Engine-based games will be boosted.</source>
        <translation>После перезапуска ваши игры на Unreal Engine получат ускорение.</translation>
    </message>
    <message>
        <source>Authenticating your access</source>
        <translation>Проверяем доступ</translation>
    </message>
    <message>
        <source>Please wait or proceed without auto-login.</source>
        <translation>Подождите или продолжите без автовхода.</translation>
    </message>
    <message>
        <source>Multi internet needs attention — inactive status.</source>
        <translation>Мульти-интернет требует внимания — статус неактивен.</translation>
    </message>
    <message>
        <source>The %1 interface disconnected; only %2 active interface remains. 

Open Multi internet to check.</source>
        <translation>Интерфейс %1 отключился; активных интерфейсов осталось: %2. 

Откройте Мульти-интернет, чтобы проверить.</translation>
    </message>
    <message>
        <source>The %1 interface disconnected; only %2 active interface remains. Open Multi internet to check.</source>
        <translation>Интерфейс %1 отключился; активных интерфейсов осталось: %2. Откройте Мульти-интернет, чтобы проверить.</translation>
    </message>
    <message>
        <source>Connect to the internet to start the guided tour.</source>
        <translation>Подключитесь к интернету, чтобы начать тур.</translation>
    </message>
    <message>
        <source>Your connection to %1 has been paused — select another server</source>
        <translation>Подключение к %1 приостановлено — выберите другой сервер</translation>
    </message>
    <message>
        <source>The server &apos;%1&apos; is currently unavailable. Change the server to keep your connection optimized.</source>
        <translation>Сервер «%1» сейчас недоступен. Смените сервер, чтобы соединение оставалось оптимизированным.</translation>
    </message>
    <message>
        <source>Open Multi internet</source>
        <translation>Открыть Мульти-интернет</translation>
    </message>
    <message>
        <source>No internet connection detected.</source>
        <translation>Нет подключения к интернету.</translation>
    </message>
    <message>
        <source>Help center</source>
        <translation>Центр поддержки</translation>
    </message>
    <message>
        <source>Check your connection or contact your internet provider. If your internet is working, please reach out to our support team.</source>
        <translation>Проверьте подключение или обратитесь к интернет-провайдеру. Если интернет работает, напишите в нашу службу поддержки.</translation>
    </message>
    <message>
        <source>Could not discover network by using all available methods</source>
        <translation>Не удалось обнаружить сеть ни одним из доступных методов</translation>
    </message>
    <message>
        <source>Get in touch</source>
        <translation>Связаться с нами</translation>
    </message>
    <message>
        <source>Velquor may work improperly. Please contact the support.</source>
        <translation>Velquor может работать некорректно. Обратитесь в поддержку.</translation>
    </message>
    <message>
        <source>Game requested!</source>
        <translation>Игра запрошена!</translation>
    </message>
    <message>
        <source>We&apos;ll take a look at your request soon.</source>
        <translation>Мы скоро рассмотрим ваш запрос.</translation>
    </message>
    <message>
        <source>Request limit reached</source>
        <translation>Лимит запросов исчерпан</translation>
    </message>
    <message>
        <source>You&apos;ve hit the limit. Try again in 24 hours.</source>
        <translation>Вы достигли лимита. Повторите попытку через 24 часа.</translation>
    </message>
    <message>
        <source>Something went wrong!</source>
        <translation>Что-то пошло не так!</translation>
    </message>
    <message>
        <source>Unable to send the request. Please try again or contact support.</source>
        <translation>Не удалось отправить запрос. Повторите попытку или обратитесь в поддержку.</translation>
    </message>
    <message>
        <source>Restore Window</source>
        <translation>Развернуть окно</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Выход</translation>
    </message>
    <message>
        <source>Velquor sets your network priority order again: %1</source>
        <translation>Velquor снова задаёт порядок приоритета ваших сетей: %1</translation>
    </message>
    <message>
        <source>Language not changed</source>
        <translation>Язык не изменён</translation>
    </message>
    <message>
        <source>Unable to send the request: %1. Please try again or contact support.</source>
        <translation>Не удалось отправить запрос: %1. Повторите попытку или обратитесь в поддержку.</translation>
    </message>
</context>
<context>
    <name>MainCsatPopOver</name>
    <message>
        <source>Feedback sent!</source>
        <translation>Отзыв отправлен!</translation>
    </message>
    <message>
        <source>Thank you for your feedback.</source>
        <translation>Спасибо за отзыв.</translation>
    </message>
</context>
<context>
    <name>MainDisconnectionWarning</name>
    <message>
        <source>Turn off optimization for %1</source>
        <translation>Выключить оптимизацию для %1</translation>
    </message>
    <message>
        <source>This connection will be stopped. To optimize it again, you’ll need to turn the toggle back on.</source>
        <translation>Это подключение будет остановлено. Чтобы оптимизировать его снова, включите переключатель ещё раз.</translation>
    </message>
    <message>
        <source>Do you want to continue?</source>
        <translation>Продолжить?</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Yes, turn off</source>
        <translation>Да, выключить</translation>
    </message>
</context>
<context>
    <name>MainGuidedTourModal</name>
    <message>
        <source>Welcome to Velquor</source>
        <translation>Добро пожаловать в Velquor</translation>
    </message>
    <message>
        <source>Get the lowest ping and zero packet loss in under 60 seconds.
Pick your game and we handle the rest.</source>
        <translation>Минимальный пинг и ноль потерь пакетов меньше чем за 60 секунд.
Выберите игру — остальное мы сделаем сами.</translation>
    </message>
    <message>
        <source>Explore on my own</source>
        <translation>Осмотрюсь сам</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Начать</translation>
    </message>
</context>
<context>
    <name>MainProxyStartNotice</name>
    <message>
        <source>Password needed</source>
        <translation>Нужен пароль</translation>
    </message>
    <message>
        <source>Call off</source>
        <translation>Отменить</translation>
    </message>
</context>
<context>
    <name>MainSessionExpiredDialog</name>
    <message>
        <source>Your session has expired</source>
        <translation>Ваша сессия истекла</translation>
    </message>
    <message>
        <source>Please log in again</source>
        <translation>Войдите снова</translation>
    </message>
    <message>
        <source>Ok, close</source>
        <translation>ОК, закрыть</translation>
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
        <translation>Высокая производительность: включены не все настройки</translation>
    </message>
    <message>
        <source>Default: not every tweak was switched off</source>
        <translation>По умолчанию: выключены не все настройки</translation>
    </message>
    <message>
        <source>Network priority not changed</source>
        <translation>Приоритет сетей не изменён</translation>
    </message>
    <message>
        <source>You called off the change. Not undone: %1</source>
        <translation>Вы отменили изменение. Не возвращено: %1</translation>
    </message>
    <message>
        <source>You called off the change. Your networks keep their order.</source>
        <translation>Вы отменили изменение. Порядок сетей сохранён.</translation>
    </message>
</context>
<context>
    <name>MessageDialog</name>
    <message>
        <source>Yes</source>
        <translation>Да</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Нет</translation>
    </message>
</context>
<context>
    <name>ModalComponentSetRoutesConfirmation</name>
    <message>
        <source>Unsaved Changes</source>
        <translation>Несохранённые изменения</translation>
    </message>
    <message>
        <source>Settings were not saved. Do you really want to leave?</source>
        <translation>Настройки не сохранены. Вы действительно хотите уйти?</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Yes, I want to leave</source>
        <translation>Да, уйти</translation>
    </message>
</context>
<context>
    <name>ModalGeneralOnboarding</name>
    <message>
        <source>Language changed</source>
        <translation>Язык изменён</translation>
    </message>
    <message>
        <source>YOUR </source>
        <translation>ВАШ ИГРОВОЙ ОПЫТ </translation>
    </message>
    <message>
        <source>GAMEPLAY</source>
        <translation>ИГРОВОЙ</translation>
    </message>
    <message>
        <source> EXPERIENCE</source>
        <translation> ОПЫТ</translation>
    </message>
    <message>
        <source>OPTIMIZED</source>
        <translation>ОПТИМИЗИРОВАН</translation>
    </message>
    <message>
        <source>Our &lt;b&gt;AI-optimized technology&lt;/b&gt; ensures a stable connection.</source>
        <translation>Наша &lt;b&gt;технология с ИИ-оптимизацией&lt;/b&gt; обеспечивает стабильное соединение.</translation>
    </message>
    <message>
        <source>IT&apos;S TIME TO TAKE YOUR
CONNECTION TO THE</source>
        <translation>ПОРА ВЫВЕСТИ ВАШЕ
СОЕДИНЕНИЕ НА</translation>
    </message>
    <message>
        <source>NEXT LEVEL!</source>
        <translation>НОВЫЙ УРОВЕНЬ!</translation>
    </message>
    <message>
        <source>WHY DID YOU PICK US TO LEVEL UP&lt;br&gt; YOUR GAMING &lt;b&gt;EXPERIENCE?&lt;/b&gt;</source>
        <translation>ПОЧЕМУ ВЫ ВЫБРАЛИ НАС, ЧТОБЫ ПРОКАЧАТЬ&lt;br&gt; СВОЙ &lt;b&gt;ИГРОВОЙ ОПЫТ?&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Low FPS, laggy gameplay</source>
        <translation>Низкий FPS, лаги в игре</translation>
    </message>
    <message>
        <source>Can&apos;t optimize server routes</source>
        <translation>Не получается оптимизировать маршруты</translation>
    </message>
    <message>
        <source>System slowing down performance</source>
        <translation>Система тормозит</translation>
    </message>
    <message>
        <source>High ping, slow response</source>
        <translation>Высокий пинг, медленный отклик</translation>
    </message>
    <message>
        <source>Hard to pick lowest latency server</source>
        <translation>Сложно выбрать сервер с низкой задержкой</translation>
    </message>
    <message>
        <source>Unstable connection or fluctuations</source>
        <translation>Нестабильное соединение или скачки</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Далее</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Войти</translation>
    </message>
    <message>
        <source>Create account</source>
        <translation>Создать аккаунт</translation>
    </message>
    <message>
        <source>There are &lt;b&gt;more than %1 titles&lt;/b&gt; for you &lt;br&gt;to play online with &lt;b&gt;quality&lt;/b&gt; and&lt;br&gt;connection &lt;b&gt;speed&lt;/b&gt;.</source>
        <translation>Вас ждут &lt;b&gt;более %1 игр&lt;/b&gt;, в которые &lt;br&gt;можно играть онлайн с высоким &lt;b&gt;качеством&lt;/b&gt; и&lt;br&gt;&lt;b&gt;скоростью&lt;/b&gt; соединения.</translation>
    </message>
</context>
<context>
    <name>ModalGuidedTour</name>
    <message>
        <source>Welcome to Velquor</source>
        <translation>Добро пожаловать в Velquor</translation>
    </message>
    <message>
        <source>Get the lowest ping and zero packet loss in under 60 seconds.
Pick your game and we handle the rest.</source>
        <translation>Минимальный пинг и ноль потерь пакетов меньше чем за 60 секунд.
Выберите игру — остальное мы сделаем сами.</translation>
    </message>
    <message>
        <source>QUICK</source>
        <translation>БЫСТРАЯ</translation>
    </message>
    <message>
        <source>SETUP</source>
        <translation>НАСТРОЙКА</translation>
    </message>
    <message>
        <source>Explore on my own</source>
        <translation>Осмотрюсь сам</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Начать</translation>
    </message>
</context>
<context>
    <name>ModalProxyDisabled</name>
    <message>
        <source>Routes could not be applied</source>
        <translation>Не удалось применить маршруты</translation>
    </message>
    <message>
        <source>Routes applied successfully!</source>
        <translation>Маршруты применены!</translation>
    </message>
    <message>
        <source>Start the game and enjoy a stable connection.</source>
        <translation>Запустите игру и наслаждайтесь стабильным соединением.</translation>
    </message>
    <message>
        <source>Apply Routes</source>
        <translation>Применить маршруты</translation>
    </message>
    <message>
        <source>The Velquor proxy is currently disabled</source>
        <translation>Прокси Velquor сейчас отключён</translation>
    </message>
    <message>
        <source>To optimize this connection, the Velquor proxy must be enabled.</source>
        <translation>Чтобы оптимизировать это подключение, нужно включить прокси Velquor.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Enable and Apply Routes</source>
        <translation>Включить и применить</translation>
    </message>
    <message>
        <source>Measuring routes…</source>
        <translation>Измерение маршрутов…</translation>
    </message>
    <message>
        <source>Routes saved, but games are not routed now</source>
        <translation>Маршруты сохранены, но сейчас игры не маршрутизируются</translation>
    </message>
    <message>
        <source>Routing did not start.</source>
        <translation>Маршрутизация не запустилась.</translation>
    </message>
    <message>
        <source>Waiting for the password…</source>
        <translation>Ожидание пароля…</translation>
    </message>
    <message>
        <source>Starting routing…</source>
        <translation>Запуск маршрутизации…</translation>
    </message>
</context>
<context>
    <name>ModalRegionRemovedComponent</name>
    <message>
        <source>Server unavailable at the moment</source>
        <translation>Сервер сейчас недоступен</translation>
    </message>
    <message>
        <source>Select a different one to keep your connection running.</source>
        <translation>Выберите другой, чтобы соединение продолжало работать.</translation>
    </message>
    <message>
        <source>Do it later</source>
        <translation>Позже</translation>
    </message>
    <message>
        <source>Change server</source>
        <translation>Сменить сервер</translation>
    </message>
</context>
<context>
    <name>ModalSupportCenter</name>
    <message>
        <source>You can copy error message below and contact our support team</source>
        <translation>Скопируйте сообщение об ошибке ниже и свяжитесь с нашей поддержкой</translation>
    </message>
    <message>
        <source>Error message:</source>
        <translation>Сообщение об ошибке:</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Копировать</translation>
    </message>
    <message>
        <source>Our support channels</source>
        <translation>Наши каналы поддержки</translation>
    </message>
    <message>
        <source>Discord : &lt;a style=&quot;color:#878D97;&quot; href=&quot;https://discord.gg/velquor&quot;&gt;https://discord.gg/velquor&lt;/a&gt;</source>
        <translation>Discord: &lt;a style=&quot;color:#878D97;&quot; href=&quot;https://discord.gg/velquor&quot;&gt;https://discord.gg/velquor&lt;/a&gt;</translation>
    </message>
    <message>
        <source>Site : &lt;a style=&quot;color:#878D97;&quot; href=&quot;https://www.velquor.com&quot;&gt;https://www.velquor.com&lt;/a&gt;</source>
        <translation>Сайт: &lt;a style=&quot;color:#878D97;&quot; href=&quot;https://www.velquor.com&quot;&gt;https://www.velquor.com&lt;/a&gt;</translation>
    </message>
    <message>
        <source>Email : support@velquor.com</source>
        <translation>E-mail: support@velquor.com</translation>
    </message>
    <message>
        <source>Ok, close</source>
        <translation>ОК, закрыть</translation>
    </message>
</context>
<context>
    <name>ModalWhatsTheDifference</name>
    <message>
        <source>What&apos;s the difference?</source>
        <translation>В чём разница?</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Авто</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Вручную</translation>
    </message>
    <message>
        <source>Community</source>
        <translation>Сообщество</translation>
    </message>
    <message>
        <source>Find out more </source>
        <translation>Подробнее </translation>
    </message>
    <message>
        <source>FAQ</source>
        <translation>FAQ</translation>
    </message>
</context>
<context>
    <name>Mtr</name>
    <message>
        <source>No route to the test server</source>
        <translation>Нет маршрута до тестового сервера</translation>
    </message>
</context>
<context>
    <name>MultiInternet</name>
    <message>
        <source>Network priority set!</source>
        <translation>Приоритет сетей задан!</translation>
    </message>
    <message>
        <source>Your connections have been prioritized as selected. Multi internet is active.</source>
        <translation>Подключения упорядочены по выбранному приоритету. Мульти-интернет активен.</translation>
    </message>
    <message>
        <source>Multi internet</source>
        <translation>Мульти-интернет</translation>
    </message>
    <message>
        <source>Use more than one connection simultaneously to optimize your applications, preventing interruptions in your sessions.</source>
        <translation>Используйте несколько подключений одновременно, чтобы оптимизировать приложения и избежать обрывов в сессиях.</translation>
    </message>
    <message>
        <source>Refresh networks</source>
        <translation>Обновить сети</translation>
    </message>
    <message>
        <source>See if any new networks are available.</source>
        <translation>Проверьте, не появились ли новые сети.</translation>
    </message>
    <message>
        <source>Advanced settings</source>
        <translation>Расширенные настройки</translation>
    </message>
    <message>
        <source>Multi internet is not supported in NDIS mode</source>
        <translation>Мульти-интернет не поддерживается в режиме NDIS</translation>
    </message>
    <message>
        <source>Identifying connections</source>
        <translation>Определяем подключения</translation>
    </message>
    <message>
        <source>Click to turn on Multi internet</source>
        <translation>Нажмите, чтобы включить Мульти-интернет</translation>
    </message>
    <message>
        <source>This will only take a few seconds... </source>
        <translation>Это займёт всего несколько секунд... </translation>
    </message>
    <message>
        <source>Use simultaneous connections. Ideal for users with more than one provider.</source>
        <translation>Используйте несколько подключений одновременно. Идеально, если у вас больше одного провайдера.</translation>
    </message>
    <message>
        <source>Switch to WFP mode in &lt;a href=&quot;settings&quot;&gt;Packets redirection method&lt;/a&gt; in General Settings to use Multi internet.</source>
        <translation>Переключитесь на режим WFP в параметре &lt;a href=&quot;settings&quot;&gt;Метод перенаправления&lt;/a&gt; в общих настройках, чтобы использовать Мульти-интернет.</translation>
    </message>
    <message>
        <source>Warning:</source>
        <translation>Внимание:</translation>
    </message>
    <message>
        <source>Multi internet is currently inactive, </source>
        <translation>Мульти-интернет сейчас неактивен: </translation>
    </message>
    <message>
        <source>you need to have at least two network interfaces selected and with an active service.</source>
        <translation>нужно выбрать не менее двух сетевых интерфейсов с активным сервисом.</translation>
    </message>
    <message>
        <source>This feature is blocked on your system</source>
        <translation>Эта функция заблокирована в вашей системе</translation>
    </message>
    <message>
        <source>Velquor couldn&apos;t access the system resources needed to run it.</source>
        <translation>Velquor не удалось получить доступ к системным ресурсам, необходимым для её работы.</translation>
    </message>
    <message>
        <source>Want to know what might be causing this? &lt;a href=&apos;#&apos;&gt;See possible solutions&lt;/a&gt;</source>
        <translation>Хотите узнать возможную причину? &lt;a href=&apos;#&apos;&gt;Возможные решения&lt;/a&gt;</translation>
    </message>
    <message>
        <source>Networks refreshed</source>
        <translation>Сети обновлены</translation>
    </message>
    <message>
        <source>All available networks for Multi internet have been listed.</source>
        <translation>Все доступные для Мульти-интернета сети найдены.</translation>
    </message>
    <message>
        <source>Connections not restarted</source>
        <translation>Подключения не перезапущены</translation>
    </message>
    <message>
        <source>Your network addresses could not be renewed. Reconnect your networks to apply the new priority.</source>
        <translation>Не удалось обновить сетевые адреса. Переподключите сети, чтобы применить новый приоритет.</translation>
    </message>
    <message>
        <source>Network priorities changed</source>
        <translation>Приоритеты сетей изменены</translation>
    </message>
    <message>
        <source>Your internet will briefly disconnect for the changes to take effect.
If you choose not to apply now, the settings will take effect the next time you restart your PC.</source>
        <translation>Чтобы изменения вступили в силу, интернет ненадолго отключится.
Если не применять сейчас, настройки вступят в силу при следующей перезагрузке ПК.</translation>
    </message>
    <message>
        <source>Do you want to continue?</source>
        <translation>Продолжить?</translation>
    </message>
    <message>
        <source>I’ll do it later</source>
        <translation>Сделаю позже</translation>
    </message>
    <message>
        <source>Yes, restart connections</source>
        <translation>Да, перезапустить подключения</translation>
    </message>
    <message>
        <source>Multi internet is not supported with packet capture</source>
        <translation>Мульти-интернет не поддерживается при перехвате пакетов</translation>
    </message>
    <message>
        <source>Switch to Process routing in &lt;a href=&quot;settings&quot;&gt;Redirection method&lt;/a&gt; in General Settings to use Multi internet.</source>
        <translation>Выберите «Маршрутизация процессов» в параметре &lt;a href=&quot;settings&quot;&gt;Метод перенаправления&lt;/a&gt; в общих настройках, чтобы использовать Мульти-интернет.</translation>
    </message>
    <message>
        <source>Do you want to restart your connections now?</source>
        <translation>Перезапустить подключения сейчас?</translation>
    </message>
    <message>
        <source>Not now</source>
        <translation>Не сейчас</translation>
    </message>
    <message>
        <source>Priorities need at least two networks: only one is listed.</source>
        <translation>Для приоритетов нужны как минимум две сети: в списке только одна.</translation>
    </message>
    <message>
        <source>Networking is off</source>
        <translation>Сеть выключена</translation>
    </message>
    <message>
        <source>The new order applies now, and NetworkManager keeps it in your connections&apos; settings, also when your computer restarts.</source>
        <translation>Новый порядок действует сразу, и NetworkManager сохраняет его в настройках ваших подключений, в том числе после перезагрузки компьютера.</translation>
    </message>
    <message>
        <source>The new order applies now. It is not kept when your computer or your connections restart, and your connections cannot be restarted here: %1.</source>
        <translation>Новый порядок действует сразу. Он не сохраняется при перезапуске компьютера или подключений, и подключения нельзя перезапустить здесь: %1.</translation>
    </message>
    <message>
        <source>The new order applies now, and is not kept when your computer or your connections restart: %1.</source>
        <translation>Новый порядок действует сразу, но не сохраняется после перезагрузки компьютера или перезапуска подключений: %1.</translation>
    </message>
    <message>
        <source>Restarting your connections also renews their addresses: your internet briefly disconnects.</source>
        <translation>Перезапуск подключений также обновляет их адреса: интернет ненадолго отключится.</translation>
    </message>
    <message>
        <source>Your connections cannot be restarted here: %1.</source>
        <translation>Здесь нельзя перезапустить подключения: %1.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>Networks not refreshed</source>
        <translation>Сети не обновлены</translation>
    </message>
    <message>
        <source>The system&apos;s routes could not be read: %1</source>
        <translation>Не удалось прочитать маршруты системы: %1</translation>
    </message>
</context>
<context>
    <name>MultiInternetController</name>
    <message>
        <source>nothing on this system keeps it for Velquor</source>
        <translation>ничто в этой системе не сохраняет его для Velquor</translation>
    </message>
    <message>
        <source>Switch it on in your network settings, or with “nmcli networking on”.</source>
        <translation>Включите её в настройках сети или командой «nmcli networking on».</translation>
    </message>
    <message>
        <source>%1 keeps metric %2 (it had %3): %4</source>
        <translation>%1 сохраняет метрику %2 (была %3): %4</translation>
    </message>
    <message>
        <source>The priority given to the interface %1 is not a number above 0.</source>
        <translation>Приоритет, заданный интерфейсу %1, не является числом больше 0.</translation>
    </message>
    <message>
        <source>The interface %1 is no longer connected. Open the list again.</source>
        <translation>Интерфейс %1 больше не подключён. Откройте список снова.</translation>
    </message>
    <message>
        <source>An interface was connected meanwhile and has no priority. Open the list again.</source>
        <translation>Тем временем был подключён интерфейс без приоритета. Откройте список снова.</translation>
    </message>
    <message>
        <source>An earlier change of the priorities is still being applied.</source>
        <translation>Предыдущее изменение приоритетов ещё применяется.</translation>
    </message>
</context>
<context>
    <name>MultiInternetErrorModal</name>
    <message>
        <source>Why is this feature unavailable?</source>
        <translation>Почему эта функция недоступна?</translation>
    </message>
    <message>
        <source>Something on your system is preventing Velquor from running it.</source>
        <translation>Что-то в вашей системе мешает Velquor запустить её.</translation>
    </message>
    <message>
        <source>Possible causes:</source>
        <translation>Возможные причины:</translation>
    </message>
    <message>
        <source>Missing administrator privilege during installation</source>
        <translation>Не было прав администратора при установке</translation>
    </message>
    <message>
        <source>Bad driver installation, needs reinstall</source>
        <translation>Драйвер установлен с ошибкой, нужна переустановка</translation>
    </message>
    <message>
        <source>Recent Windows update</source>
        <translation>Недавнее обновление Windows</translation>
    </message>
    <message>
        <source>Driver not supported</source>
        <translation>Драйвер не поддерживается</translation>
    </message>
    <message>
        <source>What you can try:</source>
        <translation>Что можно сделать:</translation>
    </message>
    <message>
        <source>Run Velquor as administrator and try again</source>
        <translation>Запустите Velquor от имени администратора и попробуйте снова</translation>
    </message>
    <message>
        <source>Restart your PC and try again</source>
        <translation>Перезагрузите ПК и попробуйте снова</translation>
    </message>
    <message>
        <source>Uninstall and do a clean Velquor installation</source>
        <translation>Удалите Velquor и установите его заново с нуля</translation>
    </message>
    <message>
        <source>If the error persists, please</source>
        <translation>Если ошибка не исчезнет,</translation>
    </message>
    <message>
        <source>contact our support</source>
        <translation>обратитесь в поддержку</translation>
    </message>
    <message>
        <source>Velquor&apos;s helper was not allowed to start</source>
        <translation>Вспомогательному процессу Velquor не разрешили запуститься</translation>
    </message>
    <message>
        <source>Incomplete Velquor installation, needs reinstall</source>
        <translation>Velquor установлен не полностью, нужна переустановка</translation>
    </message>
    <message>
        <source>A recent system update</source>
        <translation>Недавнее обновление системы</translation>
    </message>
    <message>
        <source>Policy routing not supported by this system&apos;s kernel</source>
        <translation>Ядро этой системы не поддерживает маршрутизацию по правилам</translation>
    </message>
    <message>
        <source>Allow Velquor&apos;s helper when the system asks for your password</source>
        <translation>Разрешите вспомогательный процесс Velquor, когда система запросит ваш пароль</translation>
    </message>
    <message>
        <source>Restart Velquor and try again</source>
        <translation>Перезапустите Velquor и попробуйте снова</translation>
    </message>
</context>
<context>
    <name>MultiInternetInterfaceCard</name>
    <message>
        <source>Unavailable</source>
        <translation>Недоступно</translation>
    </message>
    <message>
        <source>Provider:</source>
        <translation>Провайдер:</translation>
    </message>
    <message>
        <source>Interface IPv4:</source>
        <translation>IPv4 интерфейса:</translation>
    </message>
    <message>
        <source>Public IPv4:</source>
        <translation>Публичный IPv4:</translation>
    </message>
    <message>
        <source>Public IPv6:</source>
        <translation>Публичный IPv6:</translation>
    </message>
</context>
<context>
    <name>Navbar</name>
    <message>
        <source>Velquor ON</source>
        <translation>Velquor ВКЛ</translation>
    </message>
    <message>
        <source>Velquor OFF</source>
        <translation>Velquor ВЫКЛ</translation>
    </message>
    <message>
        <source>No internet connection detected.</source>
        <translation>Нет подключения к интернету.</translation>
    </message>
    <message>
        <source>Check your connection or contact your internet provider. If your internet is working, please reach out to our support team.</source>
        <translation>Проверьте подключение или обратитесь к интернет-провайдеру. Если интернет работает, напишите в нашу службу поддержки.</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Поиск</translation>
    </message>
    <message>
        <source>No results</source>
        <translation>Ничего не найдено</translation>
    </message>
    <message>
        <source>We could not find &quot;%1&quot;.</source>
        <translation>Не удалось найти «%1».</translation>
    </message>
    <message>
        <source>Didn&apos;t find what you were looking for?</source>
        <translation>Не нашли, что искали?</translation>
    </message>
    <message>
        <source>Request application</source>
        <translation>Запросить приложение</translation>
    </message>
    <message>
        <source>Velquor starting…</source>
        <translation>Velquor запускается…</translation>
    </message>
    <message>
        <source>Not routed</source>
        <translation>Не маршрутизируется</translation>
    </message>
    <message>
        <source>Games are not routed</source>
        <translation>Игры не маршрутизируются</translation>
    </message>
    <message>
        <source>Games are routed again</source>
        <translation>Игры снова маршрутизируются</translation>
    </message>
</context>
<context>
    <name>NetworkInterfaceCard</name>
    <message>
        <source>Unavailable</source>
        <translation>Недоступно</translation>
    </message>
    <message>
        <source>Provider:</source>
        <translation>Провайдер:</translation>
    </message>
    <message>
        <source>Interface IPv4:</source>
        <translation>IPv4 интерфейса:</translation>
    </message>
    <message>
        <source>Public IPv4:</source>
        <translation>Публичный IPv4:</translation>
    </message>
    <message>
        <source>Public IPv6:</source>
        <translation>Публичный IPv6:</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Выбрать</translation>
    </message>
</context>
<context>
    <name>NetworkInterfacesPopup</name>
    <message>
        <source>Not available</source>
        <translation>Недоступно</translation>
    </message>
    <message>
        <source>Primary network</source>
        <translation>Основная сеть</translation>
    </message>
    <message>
        <source>Secondary network</source>
        <translation>Вторая сеть</translation>
    </message>
    <message>
        <source>Tertiary network</source>
        <translation>Третья сеть</translation>
    </message>
    <message>
        <source>Priority %1</source>
        <translation>Приоритет %1</translation>
    </message>
    <message>
        <source>Network interface</source>
        <translation>Сетевой интерфейс</translation>
    </message>
    <message>
        <source>Select a network interface</source>
        <translation>Выберите сетевой интерфейс</translation>
    </message>
    <message>
        <source>Unnamed interface</source>
        <translation>Интерфейс без имени</translation>
    </message>
    <message>
        <source>Provider:</source>
        <translation>Провайдер:</translation>
    </message>
    <message>
        <source>Interface IP:</source>
        <translation>IP интерфейса:</translation>
    </message>
    <message>
        <source>Public IP:</source>
        <translation>Публичный IP:</translation>
    </message>
    <message>
        <source>IPV6 IP:</source>
        <translation>IPv6-адрес:</translation>
    </message>
</context>
<context>
    <name>NetworkMapController</name>
    <message>
        <source>(Routes:</source>
        <translation>(Маршруты:</translation>
    </message>
    <message>
        <source>Could not discover network by using %1 because your ISP limits number of request.</source>
        <translation>Не удалось обнаружить сеть методом %1: ваш провайдер ограничивает число запросов.</translation>
    </message>
    <message>
        <source>Change the method to %1 and try again?</source>
        <translation>Сменить метод на %1 и повторить попытку?</translation>
    </message>
</context>
<context>
    <name>NetworkOrderKeeper</name>
    <message>
        <source>called off</source>
        <translation>отменено</translation>
    </message>
    <message>
        <source>NetworkManager is not installed (nmcli was not found)</source>
        <translation>NetworkManager не установлен (nmcli не найден)</translation>
    </message>
    <message>
        <source>NetworkManager did not answer in time</source>
        <translation>NetworkManager не ответил вовремя</translation>
    </message>
    <message>
        <source>NetworkManager is not running</source>
        <translation>NetworkManager не запущен</translation>
    </message>
    <message>
        <source>nmcli ended with exit code %1</source>
        <translation>nmcli завершился с кодом %1</translation>
    </message>
    <message>
        <source>NetworkManager does not manage %1</source>
        <translation>NetworkManager не управляет %1</translation>
    </message>
    <message>
        <source>NetworkManager did not keep it: %1</source>
        <translation>NetworkManager не сохранил его: %1</translation>
    </message>
    <message>
        <source>The connection profile of %1 keeps its place in the order: %2</source>
        <translation>Профиль подключения %1 сохраняет своё место в порядке: %2</translation>
    </message>
    <message>
        <source>%1 keeps its place in the order: %2</source>
        <translation>%1 сохраняет своё место в порядке: %2</translation>
    </message>
    <message>
        <source>%1 keeps its place in the order (it had metric %2 before Velquor first changed it): %3</source>
        <translation>%1 сохраняет своё место в порядке (до первого изменения Velquor у него была метрика %2): %3</translation>
    </message>
</context>
<context>
    <name>News</name>
    <message>
        <source>Stay in</source>
        <translation>Будьте в курсе</translation>
    </message>
    <message>
        <source>View all posts</source>
        <translation>Все публикации</translation>
    </message>
    <message>
        <source>Check it out!</source>
        <translation>Посмотреть!</translation>
    </message>
    <message>
        <source>No posts to show right now.</source>
        <translation>Пока нет публикаций.</translation>
    </message>
</context>
<context>
    <name>NotificationErrorState</name>
    <message>
        <source>This message its no longer available.</source>
        <translation>Это сообщение больше недоступно.</translation>
    </message>
    <message>
        <source>We couldn&apos;t load this message right now.</source>
        <translation>Не удалось загрузить это сообщение.</translation>
    </message>
    <message>
        <source>Oops, something went wrong...</source>
        <translation>Упс, что-то пошло не так...</translation>
    </message>
    <message>
        <source>This message have expired or doesn&apos;t exists anymore.</source>
        <translation>Срок действия сообщения истёк, или оно больше не существует.</translation>
    </message>
    <message>
        <source>Please click on &quot;Try again&quot; to retry or check our network status.</source>
        <translation>Нажмите «Повторить», чтобы попробовать снова, или проверьте статус нашей сети.</translation>
    </message>
    <message>
        <source>At this moment, we&apos;re not able to load this notification.</source>
        <translation>Сейчас не удаётся загрузить это уведомление.</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Повторить</translation>
    </message>
    <message>
        <source>or come back later.</source>
        <translation>или вернитесь позже.</translation>
    </message>
</context>
<context>
    <name>NotificationsReceiver</name>
    <message>
        <source>You have %1 new messages</source>
        <translation>Новых сообщений: %1</translation>
    </message>
</context>
<context>
    <name>NpsCloseView</name>
    <message>
        <source>Close Velquor</source>
        <translation>Закрыть Velquor</translation>
    </message>
    <message>
        <source>%1/%2 characters</source>
        <translation>%1/%2 симв.</translation>
    </message>
    <message>
        <source>Too long - Max %1 characters</source>
        <translation>Текст слишком длинный — макс. %1 симв.</translation>
    </message>
</context>
<context>
    <name>OfflineAnimation</name>
    <message>
        <source>Oops! You&apos;re offline</source>
        <translation>Упс! Вы не в сети</translation>
    </message>
    <message>
        <source>We’ll reconnect automatically as soon as your internet is back.</source>
        <translation>Мы переподключимся автоматически, как только интернет вернётся.</translation>
    </message>
</context>
<context>
    <name>OptimizeButtonComponent</name>
    <message>
        <source>Ready to optimize?</source>
        <translation>Готовы к оптимизации?</translation>
    </message>
    <message>
        <source>Add a game or app and ensure the best connection route.</source>
        <translation>Добавьте игру или приложение и получите лучший маршрут соединения.</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Добавить</translation>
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
        <translation>Velquor выключен: игра будет маршрутизироваться, когда Velquor снова включат.</translation>
    </message>
    <message>
        <source>Routes for %1 could not be applied</source>
        <translation>Не удалось применить маршруты для %1</translation>
    </message>
    <message>
        <source>Routes for %1 saved, but games are not routed now</source>
        <translation>Маршруты для %1 сохранены, но сейчас игры не маршрутизируются</translation>
    </message>
    <message>
        <source>Routes for %1 applied successfully!</source>
        <translation>Маршруты для %1 успешно применены!</translation>
    </message>
    <message>
        <source>Start the game and enjoy a stable connection.</source>
        <translation>Запустите игру и наслаждайтесь стабильным соединением.</translation>
    </message>
</context>
<context>
    <name>PasswordExpiredDialog</name>
    <message>
        <source>Your password has expired</source>
        <translation>Срок действия пароля истёк</translation>
    </message>
    <message>
        <source>For security reasons we need you to reset your password.</source>
        <translation>В целях безопасности нужно сбросить пароль.</translation>
    </message>
    <message>
        <source>You will now be disconnected, your connections will be interrupted.</source>
        <translation>Сейчас вы будете отключены, ваши подключения прервутся.</translation>
    </message>
    <message>
        <source>Login again with your new password to continue using.</source>
        <translation>Чтобы продолжить, войдите с новым паролем.</translation>
    </message>
    <message>
        <source>Reset password</source>
        <translation>Сбросить пароль</translation>
    </message>
</context>
<context>
    <name>PerformanceBoost</name>
    <message>
        <source>System tweaks</source>
        <translation>Системные твики</translation>
    </message>
    <message>
        <source>RAM cleaner</source>
        <translation>Очистка RAM</translation>
    </message>
    <message>
        <source>DNS Optimizer</source>
        <translation>Оптимизатор DNS</translation>
    </message>
    <message>
        <source>PC boost</source>
        <translation>Ускорение ПК</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Новое</translation>
    </message>
</context>
<context>
    <name>PerformanceBoostButtonsRow</name>
    <message>
        <source>System performance enhancements</source>
        <translation>Улучшения производительности системы</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>По умолчанию</translation>
    </message>
    <message>
        <source>High performance</source>
        <translation>Высокая производительность</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Свои настройки</translation>
    </message>
</context>
<context>
    <name>PerformanceModeSwitch</name>
    <message>
        <source>The system did not take the change.</source>
        <translation>Система не приняла изменение.</translation>
    </message>
</context>
<context>
    <name>PingChart</name>
    <message>
        <source>Actual ping</source>
        <translation>Текущий пинг</translation>
    </message>
    <message>
        <source>Average ping</source>
        <translation>Средний пинг</translation>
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
        <translation>Текущий пинг</translation>
    </message>
    <message>
        <source>Latency (ms)</source>
        <translation>Задержка (ms)</translation>
    </message>
    <message>
        <source>Packet loss</source>
        <translation>Потеря пакетов</translation>
    </message>
    <message>
        <source>Multi internet inactive</source>
        <translation>Мульти-интернет неактивен</translation>
    </message>
    <message>
        <source>Multi internet enabled</source>
        <translation>Мульти-интернет включён</translation>
    </message>
    <message>
        <source>Needs attention. Only one interface with active service; Multi internet is currently inactive. You need 2+ interfaces.</source>
        <translation>Требует внимания. Активный сервис только на одном интерфейсе; Мульти-интернет сейчас неактивен. Нужно 2+ интерфейса.</translation>
    </message>
    <message>
        <source>We are using more than one connection simultaneously to optimize your applications, preventing interruptions in your sessions.</source>
        <translation>Мы используем несколько подключений одновременно, чтобы оптимизировать ваши приложения и избежать обрывов в сессиях.</translation>
    </message>
</context>
<context>
    <name>PingGameModal</name>
    <message>
        <source>Region ping test failed</source>
        <translation>Тест пинга регионов не удался</translation>
    </message>
    <message>
        <source>Region ping test completed</source>
        <translation>Тест пинга регионов завершён</translation>
    </message>
    <message>
        <source>Searching ping for selected game regions</source>
        <translation>Измеряем пинг в выбранных регионах игры</translation>
    </message>
    <message>
        <source>It could be a network issue or a temporary error.</source>
        <translation>Возможно, проблема с сетью или временная ошибка.</translation>
    </message>
    <message>
        <source>View region ping results.</source>
        <translation>Смотрите результаты пинга по регионам.</translation>
    </message>
    <message>
        <source>This will only take a few seconds...</source>
        <translation>Это займёт всего несколько секунд...</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>View results</source>
        <translation>Результаты</translation>
    </message>
    <message>
        <source>Retry ping test</source>
        <translation>Повторить тест</translation>
    </message>
</context>
<context>
    <name>PingMonitoring</name>
    <message>
        <source>Run ping test for a game</source>
        <translation>Тест пинга для игры</translation>
    </message>
    <message>
        <source>Choose a game to ping</source>
        <translation>Выберите игру для теста пинга</translation>
    </message>
    <message>
        <source>Last average ping result</source>
        <translation>Последний средний пинг</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Поиск</translation>
    </message>
    <message>
        <source>Best servers</source>
        <translation>Лучшие серверы</translation>
    </message>
    <message>
        <source>Worst servers</source>
        <translation>Худшие серверы</translation>
    </message>
    <message>
        <source>Server region (A-Z)</source>
        <translation>Регион сервера (А–Я)</translation>
    </message>
    <message>
        <source>Server region (Z-A)</source>
        <translation>Регион сервера (Я–А)</translation>
    </message>
    <message>
        <source>Servers</source>
        <translation>Серверы</translation>
    </message>
    <message>
        <source>Server unresponsive</source>
        <translation>Сервер не отвечает</translation>
    </message>
    <message>
        <source>Connection failed</source>
        <translation>Ошибка подключения</translation>
    </message>
    <message>
        <source>%1 ms</source>
        <translation>%1 ms</translation>
    </message>
    <message>
        <source>No ping checked yet</source>
        <translation>Пинг ещё не проверялся</translation>
    </message>
    <message>
        <source>Verify the game&apos;s latency without Velquor. Data will appear here.</source>
        <translation>Проверьте задержку игры без Velquor. Здесь появятся данные.</translation>
    </message>
    <message>
        <source>Want to test performance? &lt;a href=&quot;#&quot;&gt;Choose a game to ping&lt;/a&gt;</source>
        <translation>Хотите проверить производительность? &lt;a href=&quot;#&quot;&gt;Выберите игру для теста пинга&lt;/a&gt;</translation>
    </message>
</context>
<context>
    <name>PingTask</name>
    <message>
        <source>The routing library is not ready to measure routes.</source>
        <translation>Библиотека маршрутизации не готова измерять маршруты.</translation>
    </message>
    <message>
        <source>Your network limits the number of pings.</source>
        <translation>Ваша сеть ограничивает число пингов.</translation>
    </message>
</context>
<context>
    <name>PingTcpingTool</name>
    <message>
        <source>Loss</source>
        <translation>Потери</translation>
    </message>
    <message>
        <source>Result copied to clipboard.</source>
        <translation>Результат скопирован в буфер обмена.</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Копировать</translation>
    </message>
    <message>
        <source>Avg.</source>
        <translation>Ср.</translation>
    </message>
    <message>
        <source>Min.</source>
        <translation>Мин.</translation>
    </message>
    <message>
        <source>Max.</source>
        <translation>Макс.</translation>
    </message>
    <message>
        <source>Latency (ms)</source>
        <translation>Задержка (ms)</translation>
    </message>
    <message>
        <source>Uptime</source>
        <translation>Аптайм</translation>
    </message>
    <message>
        <source>Packet loss</source>
        <translation>Потеря пакетов</translation>
    </message>
</context>
<context>
    <name>PopOverCSAT</name>
    <message>
        <source>Feedback not sent</source>
        <translation>Отзыв не отправлен</translation>
    </message>
    <message>
        <source>Your answer could not be sent: %1</source>
        <translation>Не удалось отправить ответ: %1</translation>
    </message>
    <message>
        <source>Leave your comment here...</source>
        <translation>Оставьте комментарий...</translation>
    </message>
    <message>
        <source>Don&apos;t show again</source>
        <translation>Больше не показывать</translation>
    </message>
    <message>
        <source>Submit</source>
        <translation>Отправить</translation>
    </message>
    <message>
        <source>Please type your comment in the field.</source>
        <translation>Введите комментарий в поле.</translation>
    </message>
</context>
<context>
    <name>PreloadService</name>
    <message>
        <source>Switching the system&apos;s prefetch service (preload), which every user of this computer shares, needs administrator rights</source>
        <translation>Для переключения системной службы предварительной загрузки (preload), общей для всех пользователей этого компьютера, нужны права администратора</translation>
    </message>
</context>
<context>
    <name>ProcSystemMemory</name>
    <message>
        <source>Velquor&apos;s helper is not running any more: its connection has ended.</source>
        <translation>Вспомогательный процесс Velquor больше не работает: соединение с ним прервано.</translation>
    </message>
    <message>
        <source>No cgroup v2 file system is mounted where Velquor runs, and Velquor&apos;s helper needs one.</source>
        <translation>Там, где работает Velquor, не смонтирована файловая система cgroup v2, а она нужна вспомогательному процессу Velquor.</translation>
    </message>
    <message>
        <source>Velquor&apos;s helper (velquor-helper) is not installed.</source>
        <translation>Вспомогательный процесс Velquor (velquor-helper) не установлен.</translation>
    </message>
    <message>
        <source>The cleanup was called off.</source>
        <translation>Очистка отменена.</translation>
    </message>
</context>
<context>
    <name>Profile</name>
    <message>
        <source>Link copied to clipboard</source>
        <translation>Ссылка скопирована в буфер обмена</translation>
    </message>
    <message>
        <source>Profile</source>
        <translation>Профиль</translation>
    </message>
    <message>
        <source>More Details</source>
        <translation>Подробнее</translation>
    </message>
    <message>
        <source>Log Out</source>
        <translation>Выйти</translation>
    </message>
    <message>
        <source>My data</source>
        <translation>Мои данные</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>E-mail</translation>
    </message>
    <message>
        <source>Internet Provider</source>
        <translation>Интернет-провайдер</translation>
    </message>
    <message>
        <source>Country</source>
        <translation>Страна</translation>
    </message>
    <message>
        <source>My affiliate link</source>
        <translation>Моя партнёрская ссылка</translation>
    </message>
    <message>
        <source>Activate</source>
        <translation>Активировать</translation>
    </message>
    <message>
        <source>Account details</source>
        <translation>Данные аккаунта</translation>
    </message>
    <message>
        <source>Log out</source>
        <translation>Выйти</translation>
    </message>
    <message>
        <source> Are you sure you want to log out? </source>
        <translation> Вы уверены, что хотите выйти? </translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Подтвердить</translation>
    </message>
    <message>
        <source>Plan</source>
        <translation>Тариф</translation>
    </message>
    <message>
        <source>Billing cycle</source>
        <translation>Период оплаты</translation>
    </message>
</context>
<context>
    <name>ProgramSettingsEnvironment</name>
    <message>
        <source>the shortcut&apos;s service is not running</source>
        <translation>служба сочетаний клавиш не запущена</translation>
    </message>
</context>
<context>
    <name>PwdChangeRect</name>
    <message>
        <source>Reset your password</source>
        <translation>Сброс пароля</translation>
    </message>
    <message>
        <source>The password you received is temporary. We ask that you reset it now.</source>
        <translation>Вы получили временный пароль. Пожалуйста, смените его сейчас.</translation>
    </message>
    <message>
        <source>New password</source>
        <translation>Новый пароль</translation>
    </message>
    <message>
        <source>Confirm new password</source>
        <translation>Подтвердите новый пароль</translation>
    </message>
    <message>
        <source>Your password must include:</source>
        <translation>Пароль должен содержать:</translation>
    </message>
    <message>
        <source>At least 8 characters</source>
        <translation>Не менее 8 символов</translation>
    </message>
    <message>
        <source>At least a number</source>
        <translation>Хотя бы одну цифру</translation>
    </message>
    <message>
        <source>At least a symbol</source>
        <translation>Хотя бы один символ</translation>
    </message>
    <message>
        <source>At least a lowercase letter</source>
        <translation>Хотя бы одну строчную букву</translation>
    </message>
    <message>
        <source>At least an uppercase letter</source>
        <translation>Хотя бы одну заглавную букву</translation>
    </message>
    <message>
        <source>&lt;b&gt;Oops, something went wrong!&lt;/b&gt; Please try again, and if the issue persists, contact support.</source>
        <translation>&lt;b&gt;Упс, что-то пошло не так!&lt;/b&gt; Повторите попытку; если проблема не исчезнет, обратитесь в поддержку.</translation>
    </message>
    <message>
        <source>Confirm and Login</source>
        <translation>Подтвердить и войти</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Verify proxy rule file</source>
        <translation>Проверьте файл правил прокси</translation>
    </message>
    <message>
        <source>Settings cannot be saved</source>
        <translation>Не удалось сохранить настройки</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>HotKey error</source>
        <translation>Ошибка горячей клавиши</translation>
    </message>
    <message>
        <source>All regions</source>
        <translation>Все регионы</translation>
    </message>
    <message>
        <source>Africa</source>
        <translation>Африка</translation>
    </message>
    <message>
        <source>Asia</source>
        <translation>Азия</translation>
    </message>
    <message>
        <source>North America</source>
        <translation>Северная Америка</translation>
    </message>
    <message>
        <source>South America</source>
        <translation>Южная Америка</translation>
    </message>
    <message>
        <source>Europe</source>
        <translation>Европа</translation>
    </message>
    <message>
        <source>Oceania</source>
        <translation>Океания</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Да</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Нет</translation>
    </message>
    <message>
        <source>Velquor could not start.</source>
        <translation>Не удалось запустить Velquor.</translation>
    </message>
    <message>
        <source>another program holds this combination</source>
        <translation>это сочетание занято другой программой</translation>
    </message>
    <message>
        <source>this system has no keyboard service to bind it with</source>
        <translation>в этой системе нет службы клавиатуры, чтобы назначить его</translation>
    </message>
    <message>
        <source>this system cannot name the key</source>
        <translation>эта система не знает такой клавиши</translation>
    </message>
    <message>
        <source>error %1</source>
        <translation>ошибка %1</translation>
    </message>
    <message>
        <source>Failed to rebind to hot key {%1, %2}: %3</source>
        <translation>Не удалось переназначить горячую клавишу {%1, %2}: %3</translation>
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
        <translation>Используется</translation>
    </message>
    <message>
        <source>Available</source>
        <translation>Доступно</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Всего</translation>
    </message>
</context>
<context>
    <name>RamCleanerErrorModal</name>
    <message>
        <source>Missing administrator privileges</source>
        <translation>Нет прав администратора</translation>
    </message>
    <message>
        <source>Antivirus, firewall, or other security software blocking access</source>
        <translation>Доступ блокирует антивирус, брандмауэр или другое защитное ПО</translation>
    </message>
    <message>
        <source>Check your antivirus and firewall settings</source>
        <translation>Проверьте настройки антивируса и брандмауэра</translation>
    </message>
    <message>
        <source>Why is this feature unavailable?</source>
        <translation>Почему эта функция недоступна?</translation>
    </message>
    <message>
        <source>Something on your system is preventing Velquor from running it.</source>
        <translation>Что-то в вашей системе мешает Velquor запустить её.</translation>
    </message>
    <message>
        <source>Possible causes:</source>
        <translation>Возможные причины:</translation>
    </message>
    <message>
        <source>What you can try:</source>
        <translation>Что можно сделать:</translation>
    </message>
    <message>
        <source>Recent Windows update</source>
        <translation>Недавнее обновление Windows</translation>
    </message>
    <message>
        <source>Velquor&apos;s helper is not installed</source>
        <translation>Вспомогательный процесс Velquor не установлен</translation>
    </message>
    <message>
        <source>Run Velquor as administrator</source>
        <translation>Запустите Velquor от имени администратора</translation>
    </message>
    <message>
        <source>Restart your PC</source>
        <translation>Перезагрузите ПК</translation>
    </message>
    <message>
        <source>Install Velquor&apos;s package, which installs its helper</source>
        <translation>Установите пакет Velquor, который устанавливает вспомогательный процесс</translation>
    </message>
    <message>
        <source>No cgroup v2 file system is mounted where Velquor runs (a container or a namespace&apos;s own mounts may hide the system&apos;s), and Velquor&apos;s helper needs one</source>
        <translation>Там, где работает Velquor, не смонтирована файловая система cgroup v2 (контейнер или собственные точки монтирования пространства имён могут скрывать системную), а она нужна вспомогательному процессу Velquor</translation>
    </message>
    <message>
        <source>Mount one (mount -t cgroup2 none /sys/fs/cgroup), or start Velquor where the system&apos;s is visible</source>
        <translation>Смонтируйте её (mount -t cgroup2 none /sys/fs/cgroup) или запустите Velquor там, где видна системная</translation>
    </message>
</context>
<context>
    <name>RamCleanerTab</name>
    <message>
        <source>Automatic cleanup turned on!</source>
        <translation>Автоочистка включена!</translation>
    </message>
    <message>
        <source>Your device will now be cleaned automatically.</source>
        <translation>Теперь устройство будет очищаться автоматически.</translation>
    </message>
    <message>
        <source>Automatic cleanup turned off!</source>
        <translation>Автоочистка выключена!</translation>
    </message>
    <message>
        <source>Automatic cleanups will no longer run.</source>
        <translation>Автоматическая очистка больше не будет запускаться.</translation>
    </message>
    <message>
        <source>Routine updated!</source>
        <translation>Расписание обновлено!</translation>
    </message>
    <message>
        <source>The automatic cleanup settings have been updated.</source>
        <translation>Настройки автоочистки обновлены.</translation>
    </message>
    <message>
        <source>Allow list updated!</source>
        <translation>Белый список обновлён!</translation>
    </message>
    <message>
        <source>%1 was removed.</source>
        <translation>Удалено из списка: %1.</translation>
    </message>
    <message>
        <source>This feature is blocked on your system</source>
        <translation>Эта функция заблокирована в вашей системе</translation>
    </message>
    <message>
        <source>Velquor couldn&apos;t access the system resources needed to run it.</source>
        <translation>Velquor не удалось получить доступ к системным ресурсам, необходимым для её работы.</translation>
    </message>
    <message>
        <source>Want to know what might be causing this? &lt;a href=&apos;#&apos;&gt;See possible solutions&lt;/a&gt;</source>
        <translation>Хотите узнать возможную причину? &lt;a href=&apos;#&apos;&gt;Возможные решения&lt;/a&gt;</translation>
    </message>
    <message>
        <source>Routine</source>
        <translation>Расписание</translation>
    </message>
    <message>
        <source>Automate cleanups</source>
        <translation>Автоматическая очистка</translation>
    </message>
    <message>
        <source>Automatically runs RAM cleanup based on the selected trigger and frequency.</source>
        <translation>Автоматически очищает RAM по выбранному условию и с выбранной частотой.</translation>
    </message>
    <message>
        <source>Run when:</source>
        <translation>Запускать, когда:</translation>
    </message>
    <message>
        <source>a game connection starts</source>
        <translation>начинается игровое подключение</translation>
    </message>
    <message>
        <source>status changes to &quot;Needs cleaning&quot;</source>
        <translation>статус меняется на «Нужна очистка»</translation>
    </message>
    <message>
        <source>Once per hour</source>
        <translation>Раз в час</translation>
    </message>
    <message>
        <source>Once every 6 hours</source>
        <translation>Раз в 6 часов</translation>
    </message>
    <message>
        <source>Once every 12 hours</source>
        <translation>Раз в 12 часов</translation>
    </message>
    <message>
        <source>Once every 24 hours</source>
        <translation>Раз в 24 часа</translation>
    </message>
    <message>
        <source>The cleanup process is quick, but &lt;b&gt;your system may briefly slow down&lt;/b&gt; while it runs.</source>
        <translation>Очистка проходит быстро, но во время неё &lt;b&gt;система может ненадолго замедлиться&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>Allow list</source>
        <translation>Белый список</translation>
    </message>
    <message>
        <source>Don&apos;t clean these apps</source>
        <translation>Не очищать эти приложения</translation>
    </message>
    <message>
        <source>Add App</source>
        <translation>Добавить</translation>
    </message>
    <message>
        <source>No exceptions added</source>
        <translation>Исключений нет</translation>
    </message>
    <message>
        <source>Keep your essential apps untouched</source>
        <translation>Важные приложения останутся нетронутыми</translation>
    </message>
    <message>
        <source>Prefer not to clean a specific app? &lt;a href=&apos;#&apos;&gt;Add app&lt;/a&gt;</source>
        <translation>Не хотите очищать какое-то приложение? &lt;a href=&apos;#&apos;&gt;Добавьте его&lt;/a&gt;</translation>
    </message>
    <message>
        <source>Application</source>
        <translation>Приложение</translation>
    </message>
    <message>
        <source>Local</source>
        <translation>Локальное</translation>
    </message>
    <message>
        <source>Routine not saved</source>
        <translation>Расписание не сохранено</translation>
    </message>
    <message>
        <source>Allow list not updated</source>
        <translation>Белый список не обновлён</translation>
    </message>
</context>
<context>
    <name>RamCleanup</name>
    <message>
        <source>Emptying the memory of processes is not available on this system.</source>
        <translation>Освобождение памяти процессов недоступно в этой системе.</translation>
    </message>
    <message>
        <source>The list of processes could not be read.</source>
        <translation>Не удалось прочитать список процессов.</translation>
    </message>
    <message>
        <source>No process&apos;s memory could be given back.</source>
        <translation>Не удалось освободить память ни одного процесса.</translation>
    </message>
</context>
<context>
    <name>RamOptimizer</name>
    <message>
        <source>Velquor&apos;s settings could not be written, so they stay as they were (the log says why).</source>
        <translation>Не удалось записать настройки Velquor, поэтому они остались прежними (причина — в журнале).</translation>
    </message>
</context>
<context>
    <name>RamStatusCard</name>
    <message>
        <source>RAM cleaner</source>
        <translation>Очистка RAM</translation>
    </message>
    <message>
        <source>Boost system performance by clearing unnecessary memory.&lt;br&gt;Useful after extended use or when multiple apps are running.</source>
        <translation>Ускорьте систему, освободив ненужную память.&lt;br&gt;Полезно после долгой работы или при множестве запущенных приложений.</translation>
    </message>
    <message>
        <source>Needs cleaning</source>
        <translation>Нужна очистка</translation>
    </message>
    <message>
        <source>Last cleanup on %1</source>
        <translation>Последняя очистка: %1</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Clean</source>
        <translation>Очистить</translation>
    </message>
    <message>
        <source>Used</source>
        <translation>Занято</translation>
    </message>
    <message>
        <source>%1 GB</source>
        <translation>%1 GB</translation>
    </message>
    <message>
        <source>Free</source>
        <translation>Свободно</translation>
    </message>
    <message>
        <source>%1 GB total</source>
        <translation>Всего %1 GB</translation>
    </message>
    <message>
        <source>Password needed</source>
        <translation>Нужен пароль</translation>
    </message>
    <message>
        <source>%1 Clean starts it first, and the system asks for an administrator&apos;s password.</source>
        <translation>%1 «Очистить» сначала запускает его, и система запрашивает пароль администратора.</translation>
    </message>
    <message>
        <source>Its last start failed: %1</source>
        <translation>Последний запуск не удался: %1</translation>
    </message>
    <message>
        <source>Start helper and clean</source>
        <translation>Запустить вспомогательный процесс и очистить</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Повторить</translation>
    </message>
    <message>
        <source>Velquor&apos;s helper is not running</source>
        <translation>Вспомогательный процесс Velquor не запущен</translation>
    </message>
</context>
<context>
    <name>RealTimeMonitoringTab</name>
    <message>
        <source>Internet</source>
        <translation>Интернет</translation>
    </message>
    <message>
        <source>Gateway</source>
        <translation>Шлюз</translation>
    </message>
    <message>
        <source>Amazon AWS</source>
        <translation>Amazon AWS</translation>
    </message>
    <message>
        <source>Monitor your internet service</source>
        <translation>Следите за своим интернет-соединением</translation>
    </message>
    <message>
        <source>IP address </source>
        <translation>IP-адрес </translation>
    </message>
    <message>
        <source>View logs</source>
        <translation>Журнал</translation>
    </message>
    <message>
        <source>1 min</source>
        <translation>1 мин</translation>
    </message>
    <message>
        <source>5 min</source>
        <translation>5 мин</translation>
    </message>
    <message>
        <source>15 min</source>
        <translation>15 мин</translation>
    </message>
    <message>
        <source>30 min</source>
        <translation>30 мин</translation>
    </message>
    <message>
        <source>Latency chart</source>
        <translation>График задержки</translation>
    </message>
    <message>
        <source>%1 ms</source>
        <translation>%1 ms</translation>
    </message>
    <message>
        <source>Avg.</source>
        <translation>Ср.</translation>
    </message>
    <message>
        <source>Min.</source>
        <translation>Мин.</translation>
    </message>
    <message>
        <source>Max.</source>
        <translation>Макс.</translation>
    </message>
    <message>
        <source>Latency (ms)</source>
        <translation>Задержка (ms)</translation>
    </message>
    <message>
        <source>Uptime</source>
        <translation>Аптайм</translation>
    </message>
    <message>
        <source>Packet loss</source>
        <translation>Потеря пакетов</translation>
    </message>
    <message>
        <source>Click to turn on Real-time Monitoring</source>
        <translation>Нажмите, чтобы включить мониторинг в реальном времени</translation>
    </message>
    <message>
        <source>See your connection quality live and detect issues instantly.</source>
        <translation>Следите за качеством соединения вживую и мгновенно находите проблемы.</translation>
    </message>
</context>
<context>
    <name>RecaptchaFlow</name>
    <message>
        <source>Unable to start local server</source>
        <translation>Не удалось запустить локальный сервер</translation>
    </message>
</context>
<context>
    <name>RecaptchaModalWebView</name>
    <message>
        <source>Loading...</source>
        <translation>Загрузка...</translation>
    </message>
    <message>
        <source>Please wait a moment.</source>
        <translation>Подождите немного.</translation>
    </message>
    <message>
        <source>The page could not be loaded.</source>
        <translation>Не удалось загрузить страницу.</translation>
    </message>
    <message>
        <source>Please check your internet connection and try again.</source>
        <translation>Проверьте подключение к интернету и повторите попытку.</translation>
    </message>
</context>
<context>
    <name>RedirectionRefusals</name>
    <message>
        <source>Packet capture is not available on this system.</source>
        <translation>Перехват пакетов недоступен в этой системе.</translation>
    </message>
    <message>
        <source>Packet capture is not available: %1.</source>
        <translation>Перехват пакетов недоступен: %1.</translation>
    </message>
    <message>
        <source>Process routing needs Velquor&apos;s helper (velquor-helper), which is not installed on this system: install Velquor&apos;s package, or run scripts/install-helper.</source>
        <translation>Для маршрутизации процессов нужен вспомогательный процесс Velquor (velquor-helper), а в этой системе он не установлен: установите пакет Velquor или запустите scripts/install-helper.</translation>
    </message>
    <message>
        <source>Process routing needs a cgroup v2 file system, and none is mounted where Velquor runs (a container or a network namespace&apos;s own mounts may hide the system&apos;s): mount one (mount -t cgroup2 none /sys/fs/cgroup), or start Velquor where the system&apos;s is visible.</source>
        <translation>Для маршрутизации процессов нужна файловая система cgroup v2, а там, где работает Velquor, она не смонтирована (контейнер или собственные точки монтирования сетевого пространства имён могут скрывать системную): смонтируйте её (mount -t cgroup2 none /sys/fs/cgroup) или запустите Velquor там, где видна системная.</translation>
    </message>
    <message>
        <source>Process routing is not available on this system.</source>
        <translation>Маршрутизация процессов недоступна в этой системе.</translation>
    </message>
</context>
<context>
    <name>RegionSelection</name>
    <message>
        <source>World</source>
        <translation>Весь мир</translation>
    </message>
    <message>
        <source>Africa</source>
        <translation>Африка</translation>
    </message>
    <message>
        <source>Asia</source>
        <translation>Азия</translation>
    </message>
    <message>
        <source>North America</source>
        <translation>Северная Америка</translation>
    </message>
    <message>
        <source>South America</source>
        <translation>Южная Америка</translation>
    </message>
    <message>
        <source>Europe</source>
        <translation>Европа</translation>
    </message>
    <message>
        <source>Oceania</source>
        <translation>Океания</translation>
    </message>
    <message>
        <source>When to use it?</source>
        <translation>Когда использовать?</translation>
    </message>
    <message>
        <source>Automatic server selection</source>
        <translation>Автоматический выбор сервера</translation>
    </message>
    <message>
        <source>Velquor dynamically selects the most efficient routes for your connection, optimizing it based on the game region, either globally or continentally.</source>
        <translation>Velquor динамически выбирает самые эффективные маршруты для вашего соединения и оптимизирует его по региону игры — глобально или в пределах континента.</translation>
    </message>
    <message>
        <source>For reduced latency and improved stability without needing to know the game server location.</source>
        <translation>Для меньшей задержки и лучшей стабильности, даже если вы не знаете, где находится игровой сервер.</translation>
    </message>
    <message>
        <source>Manual server selection</source>
        <translation>Ручной выбор сервера</translation>
    </message>
    <message>
        <source>You select the Velquor server closest to the game server to optimize your connection and potentially reduce latency.</source>
        <translation>Вы сами выбираете сервер Velquor, ближайший к игровому серверу, чтобы оптимизировать соединение и, возможно, снизить задержку.</translation>
    </message>
    <message>
        <source>For reduced latency and improved stability, or to force a specific region by selecting a nearby server.</source>
        <translation>Для меньшей задержки и лучшей стабильности или чтобы закрепить нужный регион, выбрав сервер поблизости.</translation>
    </message>
    <message>
        <source>Community server selection</source>
        <translation>Выбор сервера сообщества</translation>
    </message>
    <message>
        <source>Velquor dynamically selects the most efficient routes for your connection, optimizing it based on the Community server region.</source>
        <translation>Velquor динамически выбирает самые эффективные маршруты для вашего соединения и оптимизирует его по региону сервера сообщества.</translation>
    </message>
    <message>
        <source>For reduced latency and improved stability when connecting to a Community server.</source>
        <translation>Для меньшей задержки и лучшей стабильности при подключении к серверу сообщества.</translation>
    </message>
    <message>
        <source>Choose the region you&apos;re going to play, and we will find our closest server.</source>
        <translation>Выберите регион, в котором будете играть, и мы найдём ближайший сервер.</translation>
    </message>
    <message>
        <source>Select one of our servers close to the server you&apos;re going to play.</source>
        <translation>Выберите один из наших серверов рядом с сервером, на котором будете играть.</translation>
    </message>
    <message>
        <source>Select one of those listed community servers that you want to connect.</source>
        <translation>Выберите сервер сообщества из списка, к которому хотите подключиться.</translation>
    </message>
    <message>
        <source>Select a route for %1</source>
        <translation>Выберите маршрут для %1</translation>
    </message>
    <message>
        <source>&lt;b&gt;Attention.&lt;/b&gt; To guarantee stability and reduce latency when manually selecting, you must choose the Velquor server closest to the game server, otherwise the service may lose efficiency.</source>
        <translation>&lt;b&gt;Внимание.&lt;/b&gt; Чтобы гарантировать стабильность и снизить задержку при ручном выборе, выбирайте сервер Velquor, ближайший к игровому серверу, иначе сервис может работать менее эффективно.</translation>
    </message>
    <message>
        <source>What&apos;s the difference?</source>
        <translation>В чём разница?</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Авто</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Вручную</translation>
    </message>
    <message>
        <source>Community</source>
        <translation>Сообщество</translation>
    </message>
    <message>
        <source>Find out more </source>
        <translation>Подробнее </translation>
    </message>
    <message>
        <source>FAQ</source>
        <translation>FAQ</translation>
    </message>
    <message>
        <source>This Game does not have automatic choice.</source>
        <translation>Для этой игры нет автоматического выбора.</translation>
    </message>
    <message>
        <source>This browser does not have automatic choice.</source>
        <translation>Для этого браузера нет автоматического выбора.</translation>
    </message>
    <message>
        <source>This voice app does not have automatic choice.</source>
        <translation>Для этого голосового приложения нет автоматического выбора.</translation>
    </message>
    <message>
        <source>This launcher does not have automatic choice.</source>
        <translation>Для этого лаунчера нет автоматического выбора.</translation>
    </message>
    <message>
        <source>This streaming app does not have automatic choice.</source>
        <translation>Для этого стримингового приложения нет автоматического выбора.</translation>
    </message>
    <message>
        <source>This emulator does not have automatic choice.</source>
        <translation>Для этого эмулятора нет автоматического выбора.</translation>
    </message>
    <message>
        <source>This app does not have automatic choice.</source>
        <translation>Для этого приложения нет автоматического выбора.</translation>
    </message>
</context>
<context>
    <name>RemoteSurveys</name>
    <message>
        <source>Nobody is signed in.</source>
        <translation>Никто не вошёл в систему.</translation>
    </message>
    <message>
        <source>No event service is available.</source>
        <translation>Служба событий недоступна.</translation>
    </message>
</context>
<context>
    <name>RequestGamePopup</name>
    <message>
        <source>Request a new game/app</source>
        <translation>Запросить новую игру/приложение</translation>
    </message>
    <message>
        <source>Official</source>
        <translation>Официальный</translation>
    </message>
    <message>
        <source>Private server</source>
        <translation>Приватный сервер</translation>
    </message>
    <message>
        <source>Insert info</source>
        <translation>Укажите данные</translation>
    </message>
    <message>
        <source>Official name *</source>
        <translation>Официальное название *</translation>
    </message>
    <message>
        <source>Please enter a valid official name</source>
        <translation>Введите корректное официальное название</translation>
    </message>
    <message>
        <source>Private server name *</source>
        <translation>Название приватного сервера *</translation>
    </message>
    <message>
        <source>Please enter a valid server name</source>
        <translation>Введите корректное название сервера</translation>
    </message>
    <message>
        <source>Private server website *</source>
        <translation>Сайт приватного сервера *</translation>
    </message>
    <message>
        <source>Official website *</source>
        <translation>Официальный сайт *</translation>
    </message>
    <message>
        <source>Please enter the complete URL, including http:// or https://</source>
        <translation>Введите полный URL, включая http:// или https://</translation>
    </message>
    <message>
        <source>Regional block</source>
        <translation>Региональная блокировка</translation>
    </message>
    <message>
        <source> Can’t access the game because of your location? That’s a regional block.&lt;br&gt;Check this if access is restricted by region.&lt;br&gt;You can add more info below (e.g. Japan only)</source>
        <translation> Нет доступа к игре из-за вашего местоположения? Это региональная блокировка.&lt;br&gt;Отметьте, если доступ ограничен по региону.&lt;br&gt;Ниже можно добавить подробности (например, только Япония)</translation>
    </message>
    <message>
        <source>Enter additional info (Optional)</source>
        <translation>Дополнительная информация (необязательно)</translation>
    </message>
    <message>
        <source>Pick a running process (.exe)</source>
        <translation>Выберите запущенный процесс (.exe)</translation>
    </message>
    <message>
        <source>Help us identify the game/app</source>
        <translation>Помогите нам определить игру/приложение</translation>
    </message>
    <message>
        <source>Keep the game/app open so that it appears in the selection list.</source>
        <translation>Не закрывайте игру/приложение, чтобы оно появилось в списке.</translation>
    </message>
    <message>
        <source>I don&apos;t have it installed on my device</source>
        <translation>Оно не установлено на моём устройстве</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Поиск</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Processing request</source>
        <translation>Отправляем запрос</translation>
    </message>
    <message>
        <source>Request</source>
        <translation>Запросить</translation>
    </message>
    <message>
        <source>Pick a running process to continue.</source>
        <translation>Чтобы продолжить, выберите запущенный процесс.</translation>
    </message>
    <message>
        <source>Fill in all required fields to continue</source>
        <translation>Заполните все обязательные поля, чтобы продолжить</translation>
    </message>
    <message>
        <source>Pick a running process</source>
        <translation>Выберите запущенный процесс</translation>
    </message>
    <message>
        <source>The connections of the processes you pick cannot be watched here, so the request goes without them: %1</source>
        <translation>Подключения выбранных вами процессов здесь отслеживать нельзя, поэтому запрос отправляется без них: %1</translation>
    </message>
</context>
<context>
    <name>ResetNetworkConfig</name>
    <message>
        <source>The DNS cache was not cleared</source>
        <translation>Кэш DNS не очищен</translation>
    </message>
    <message>
        <source>The order Velquor gave your networks stays: %1</source>
        <translation>Порядок, заданный Velquor вашим сетям, сохраняется: %1</translation>
    </message>
    <message>
        <source>The DNS cache was cleared and your network connections were restarted.</source>
        <translation>Кэш DNS очищен, сетевые подключения перезапущены.</translation>
    </message>
    <message>
        <source>Your network connections were restarted.</source>
        <translation>Сетевые подключения перезапущены.</translation>
    </message>
    <message>
        <source>%1: %2 is not installed here.</source>
        <translation>%1: %2 здесь не установлен.</translation>
    </message>
    <message>
        <source>%1: %2 failed: %3.</source>
        <translation>%1: %2 завершилась с ошибкой: %3.</translation>
    </message>
</context>
<context>
    <name>ResultsPage</name>
    <message>
        <source>Data Used:</source>
        <translation>Использовано данных:</translation>
    </message>
    <message>
        <source>Average Ping:</source>
        <translation>Средний пинг:</translation>
    </message>
    <message>
        <source>Jitter:</source>
        <translation>Джиттер:</translation>
    </message>
    <message>
        <source>Performance</source>
        <translation>Производительность</translation>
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
        <translation>Последний результат</translation>
    </message>
    <message>
        <source>Result from history</source>
        <translation>Результат из истории</translation>
    </message>
    <message>
        <source>Internet Interface</source>
        <translation>Интернет-интерфейс</translation>
    </message>
    <message>
        <source>Internet Provider</source>
        <translation>Интернет-провайдер</translation>
    </message>
    <message>
        <source>IP address</source>
        <translation>IP-адрес</translation>
    </message>
    <message>
        <source>User location</source>
        <translation>Местоположение</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Скачивание</translation>
    </message>
    <message>
        <source>The speed at which you receive data from the internet, like when downloading files or streaming videos. The higher the speed, the faster you can access online content.</source>
        <translation>Скорость, с которой вы получаете данные из интернета, например при скачивании файлов или просмотре видео. Чем она выше, тем быстрее загружается онлайн-контент.</translation>
    </message>
    <message>
        <source>Upload</source>
        <translation>Отдача</translation>
    </message>
    <message>
        <source>The speed at which you send data to the internet, such as uploading files or streaming live videos. A higher upload speed means faster uploads.</source>
        <translation>Скорость, с которой вы отправляете данные в интернет, например при выгрузке файлов или прямых трансляциях. Чем она выше, тем быстрее выгрузка.</translation>
    </message>
    <message>
        <source>Web browsing</source>
        <translation>Веб-сёрфинг</translation>
    </message>
    <message>
        <source>Audio calls</source>
        <translation>Аудиозвонки</translation>
    </message>
    <message>
        <source>4k video streaming</source>
        <translation>Стриминг видео 4k</translation>
    </message>
    <message>
        <source>Video conferencing</source>
        <translation>Видеоконференции</translation>
    </message>
    <message>
        <source>Low latency gaming</source>
        <translation>Игры с низкой задержкой</translation>
    </message>
    <message>
        <source>Metrics:</source>
        <translation>Показатели:</translation>
    </message>
    <message>
        <source>Download: &gt; 2 Mb/s | Upload: &gt; 100 Kb/s | Latency: &amp;lt; 500 ms</source>
        <translation>Скачивание: &gt; 2 Mb/s | Отдача: &gt; 100 Kb/s | Задержка: &amp;lt; 500 ms</translation>
    </message>
    <message>
        <source>Download: &gt; 100 Kb/s | Upload: &gt; 100 Kb/s | Latency (95th percentile): &amp;lt; 400 ms</source>
        <translation>Скачивание: &gt; 100 Kb/s | Отдача: &gt; 100 Kb/s | Задержка (95-й процентиль): &amp;lt; 400 ms</translation>
    </message>
    <message>
        <source>4K video streaming</source>
        <translation>Стриминг видео 4K</translation>
    </message>
    <message>
        <source>Download: &gt; 25 Mb/s | Latency (95th percentile): &amp;lt; 400 ms</source>
        <translation>Скачивание: &gt; 25 Mb/s | Задержка (95-й процентиль): &amp;lt; 400 ms</translation>
    </message>
    <message>
        <source>Download: &gt; 10 Mb/s | Upload: &gt; 5 Mb/s | Latency (95th percentile): &amp;lt; 400 ms</source>
        <translation>Скачивание: &gt; 10 Mb/s | Отдача: &gt; 5 Mb/s | Задержка (95-й процентиль): &amp;lt; 400 ms</translation>
    </message>
    <message>
        <source>Download: &gt; 10 Mb/s | Upload: &gt; 3 Mb/s | Latency (95th percentile): &amp;lt; 40 ms</source>
        <translation>Скачивание: &gt; 10 Mb/s | Отдача: &gt; 3 Mb/s | Задержка (95-й процентиль): &amp;lt; 40 ms</translation>
    </message>
    <message>
        <source>Activity</source>
        <translation>Активность</translation>
    </message>
    <message>
        <source>Shows how your connection performs across various activities even during heavy network usage.</source>
        <translation>Показывает, как соединение справляется с разными задачами даже при высокой нагрузке на сеть.</translation>
    </message>
    <message>
        <source>Under ideal conditions</source>
        <translation>В идеальных условиях</translation>
    </message>
    <message>
        <source>Under load conditions</source>
        <translation>Под нагрузкой</translation>
    </message>
    <message>
        <source>Latency</source>
        <translation>Задержка</translation>
    </message>
    <message>
        <source>Shows how long it takes for data to travel between your device and the server. The lower the latency, the faster your connection responds.</source>
        <translation>Показывает, сколько времени данные идут от вашего устройства до сервера. Чем ниже задержка, тем быстрее отклик соединения.</translation>
    </message>
    <message>
        <source>No load</source>
        <translation>Без нагрузки</translation>
    </message>
    <message>
        <source>Under load (Download)</source>
        <translation>Под нагрузкой (скачивание)</translation>
    </message>
    <message>
        <source>Under load (Upload)</source>
        <translation>Под нагрузкой (отдача)</translation>
    </message>
    <message>
        <source>Bufferbloat</source>
        <translation>Bufferbloat</translation>
    </message>
    <message>
        <source>Shows how your connection handles heavy traffic. Lower latency increases indicate better stability.</source>
        <translation>Показывает, как соединение справляется с большим трафиком. Чем меньше растёт задержка, тем стабильнее соединение.</translation>
    </message>
    <message>
        <source>A+</source>
        <translation>A+</translation>
    </message>
    <message>
        <source>Latency increase &amp;lt; 5 ms</source>
        <translation>Рост задержки &amp;lt; 5 ms</translation>
    </message>
    <message>
        <source>A</source>
        <translation>A</translation>
    </message>
    <message>
        <source>Latency increase &amp;lt; 30 ms</source>
        <translation>Рост задержки &amp;lt; 30 ms</translation>
    </message>
    <message>
        <source>B</source>
        <translation>B</translation>
    </message>
    <message>
        <source>Latency increase &amp;lt; 60 ms</source>
        <translation>Рост задержки &amp;lt; 60 ms</translation>
    </message>
    <message>
        <source>C</source>
        <translation>C</translation>
    </message>
    <message>
        <source>Latency increase &amp;lt; 200 ms</source>
        <translation>Рост задержки &amp;lt; 200 ms</translation>
    </message>
    <message>
        <source>D</source>
        <translation>D</translation>
    </message>
    <message>
        <source>Latency increase &amp;lt; 400 ms</source>
        <translation>Рост задержки &amp;lt; 400 ms</translation>
    </message>
    <message>
        <source>F</source>
        <translation>F</translation>
    </message>
    <message>
        <source>Latency increase &gt;= 400 ms</source>
        <translation>Рост задержки &gt;= 400 ms</translation>
    </message>
</context>
<context>
    <name>RouteDetails</name>
    <message>
        <source>Velquor server</source>
        <translation>Сервер Velquor</translation>
    </message>
    <message>
        <source>Network Interface</source>
        <translation>Сетевой интерфейс</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>Длительность</translation>
    </message>
    <message>
        <source>Sent</source>
        <translation>Отправлено</translation>
    </message>
    <message>
        <source>Received</source>
        <translation>Получено</translation>
    </message>
    <message>
        <source>Jitter</source>
        <translation>Джиттер</translation>
    </message>
    <message>
        <source>Average ping</source>
        <translation>Средний пинг</translation>
    </message>
    <message>
        <source>Lower ping</source>
        <translation>Мин. пинг</translation>
    </message>
    <message>
        <source>Higher ping</source>
        <translation>Макс. пинг</translation>
    </message>
    <message>
        <source>Last ping</source>
        <translation>Последний пинг</translation>
    </message>
    <message>
        <source>Packet loss</source>
        <translation>Потеря пакетов</translation>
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
        <translation>Потерян</translation>
    </message>
    <message>
        <source>Established</source>
        <translation>Установлен</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Все</translation>
    </message>
</context>
<context>
    <name>RtnetlinkNetworkTables</name>
    <message>
        <source>%1: the wait for the helper&apos;s start was called off.</source>
        <translation>%1: ожидание запуска вспомогательного процесса отменено.</translation>
    </message>
    <message>
        <source>Changing the order of the network interfaces needs administrator rights (CAP_NET_ADMIN)</source>
        <translation>Для изменения порядка сетевых интерфейсов нужны права администратора (CAP_NET_ADMIN)</translation>
    </message>
    <message>
        <source>%1, which Velquor does not have.</source>
        <translation>%1, которых у Velquor нет.</translation>
    </message>
    <message>
        <source>%1: Velquor&apos;s helper sets only the order&apos;s metrics (%2 to %3).</source>
        <translation>%1: помощник Velquor задаёт только метрики порядка (от %2 до %3).</translation>
    </message>
    <message>
        <source>%1, and the helper that runs (velquor-helper) is of an older version that cannot change it: restart it, or install Velquor&apos;s helper again.</source>
        <translation>%1, а запущенный помощник (velquor-helper) более старой версии и не может его изменить: перезапустите его или установите помощник Velquor заново.</translation>
    </message>
    <message>
        <source>Velquor&apos;s helper did not change the order: %1</source>
        <translation>Помощник Velquor не изменил порядок: %1</translation>
    </message>
    <message>
        <source>its %1 default routes keep metric %2, which an earlier run of Velquor gave them; what they had before was known only to that run&apos;s helper, which has ended. They get the system&apos;s own metric again when the connection restarts.</source>
        <translation>его маршруты по умолчанию %1 сохраняют метрику %2, заданную предыдущим запуском Velquor; прежнее значение знал только помощник того запуска, который уже завершился. Метрика системы вернётся при перезапуске подключения.</translation>
    </message>
    <message>
        <source>the interface&apos;s %1 default route is shared with other paths (a multipath route or a nexthop object); its metric is not changed</source>
        <translation>маршрут по умолчанию %1 интерфейса общий с другими путями (многопутевой маршрут или объект nexthop); его метрика не меняется</translation>
    </message>
</context>
<context>
    <name>RttChart</name>
    <message>
        <source>Loss</source>
        <translation>Потери</translation>
    </message>
</context>
<context>
    <name>ScannerController</name>
    <message>
        <source>No target is set for the %1 test</source>
        <translation>Не задана цель для теста %1</translation>
    </message>
    <message>
        <source>The %1 test could not start</source>
        <translation>Не удалось запустить тест %1</translation>
    </message>
</context>
<context>
    <name>ScannerFinishModal</name>
    <message>
        <source>Share on social media.</source>
        <translation>Поделитесь в соцсетях.</translation>
    </message>
    <message>
        <source>SHOW IT OFF!</source>
        <translation>ПОХВАСТАЙСЯ!</translation>
    </message>
    <message>
        <source>Great stats?</source>
        <translation>Отличные показатели?</translation>
    </message>
    <message>
        <source>Flex it!</source>
        <translation>Похвастайся!</translation>
    </message>
    <message>
        <source>Connection issues?</source>
        <translation>Проблемы с соединением?</translation>
    </message>
    <message>
        <source>Let your friends know!</source>
        <translation>Расскажи друзьям!</translation>
    </message>
    <message>
        <source>Unstable gameplay?</source>
        <translation>Нестабильная игра?</translation>
    </message>
    <message>
        <source>Optimize with Velquor!</source>
        <translation>Оптимизируй с Velquor!</translation>
    </message>
    <message>
        <source>Export result</source>
        <translation>Экспорт результата</translation>
    </message>
</context>
<context>
    <name>ScannerHistoryPopup</name>
    <message>
        <source>History</source>
        <translation>История</translation>
    </message>
    <message>
        <source>Past scanner results</source>
        <translation>Прошлые результаты сканера</translation>
    </message>
    <message>
        <source>Protocol</source>
        <translation>Протокол</translation>
    </message>
</context>
<context>
    <name>ScannerRunningModal</name>
    <message>
        <source>Verifying DNS Resolution</source>
        <translation>Проверка разрешения DNS</translation>
    </message>
    <message>
        <source>Checking DNS server response time...</source>
        <translation>Проверяем время отклика DNS-сервера...</translation>
    </message>
    <message>
        <source>Measuring average DNS resolution speed...</source>
        <translation>Измеряем среднюю скорость разрешения DNS...</translation>
    </message>
    <message>
        <source>Assessing server location...</source>
        <translation>Определяем расположение сервера...</translation>
    </message>
    <message>
        <source>Checking Protocol Latency</source>
        <translation>Проверка задержки протоколов</translation>
    </message>
    <message>
        <source>Measuring jitter to assess data transmission...</source>
        <translation>Измеряем джиттер для оценки передачи данных...</translation>
    </message>
    <message>
        <source>Checking average latency for each protocol...</source>
        <translation>Проверяем среднюю задержку каждого протокола...</translation>
    </message>
    <message>
        <source>Tracking packet transmission rates...</source>
        <translation>Отслеживаем скорость передачи пакетов...</translation>
    </message>
    <message>
        <source>Measuring packet loss to detect connection...</source>
        <translation>Измеряем потерю пакетов для проверки соединения...</translation>
    </message>
    <message>
        <source>Measuring Connection Performance</source>
        <translation>Измерение производительности соединения</translation>
    </message>
    <message>
        <source>Measuring bufferbloat ...</source>
        <translation>Измеряем bufferbloat...</translation>
    </message>
    <message>
        <source>Checking latency under no load, download, and upload...</source>
        <translation>Проверяем задержку без нагрузки, при скачивании и отдаче...</translation>
    </message>
    <message>
        <source>Analyzing performance for browsing, calls, and gaming...</source>
        <translation>Анализируем производительность для сёрфинга, звонков и игр...</translation>
    </message>
    <message>
        <source>Measuring download speed for data transfer...</source>
        <translation>Измеряем скорость скачивания...</translation>
    </message>
    <message>
        <source>Verifying upload speed...</source>
        <translation>Проверяем скорость отдачи...</translation>
    </message>
    <message>
        <source>Analyzing Data Routing</source>
        <translation>Анализ маршрутизации данных</translation>
    </message>
    <message>
        <source>Measuring each route&apos;s latency...</source>
        <translation>Измеряем задержку каждого маршрута...</translation>
    </message>
    <message>
        <source>Tracking packet loss at each hop...</source>
        <translation>Отслеживаем потерю пакетов на каждом узле...</translation>
    </message>
    <message>
        <source>Monitoring sent and received data...</source>
        <translation>Отслеживаем отправленные и полученные данные...</translation>
    </message>
    <message>
        <source>Evaluating response times...</source>
        <translation>Оцениваем время отклика...</translation>
    </message>
    <message>
        <source>Identifying routes with high latency...</source>
        <translation>Ищем маршруты с высокой задержкой...</translation>
    </message>
    <message>
        <source>Scanner completed</source>
        <translation>Сканирование завершено</translation>
    </message>
    <message>
        <source>Check out your results now</source>
        <translation>Посмотрите результаты прямо сейчас</translation>
    </message>
    <message>
        <source>Fetching configuration...</source>
        <translation>Получаем конфигурацию...</translation>
    </message>
    <message>
        <source>Fetching servers list...</source>
        <translation>Получаем список серверов...</translation>
    </message>
    <message>
        <source>Selecting best server based on ping...</source>
        <translation>Выбираем лучший сервер по пингу...</translation>
    </message>
    <message>
        <source>Starting bufferbloat test...</source>
        <translation>Запускаем тест bufferbloat...</translation>
    </message>
    <message>
        <source>Starting download test...</source>
        <translation>Запускаем тест скачивания...</translation>
    </message>
    <message>
        <source>Testing download speed...</source>
        <translation>Проверяем скорость скачивания...</translation>
    </message>
    <message>
        <source>Starting upload test...</source>
        <translation>Запускаем тест отдачи...</translation>
    </message>
    <message>
        <source>Testing upload speed...</source>
        <translation>Проверяем скорость отдачи...</translation>
    </message>
    <message>
        <source>Scanner failed!</source>
        <translation>Сканирование не удалось!</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>View results</source>
        <translation>Результаты</translation>
    </message>
</context>
<context>
    <name>ScannerTab</name>
    <message>
        <source>Export failed</source>
        <translation>Ошибка экспорта</translation>
    </message>
    <message>
        <source>The scanner result could not be saved.</source>
        <translation>Не удалось сохранить результат сканирования.</translation>
    </message>
    <message>
        <source>Export completed!</source>
        <translation>Экспорт завершён!</translation>
    </message>
    <message>
        <source>Scanner result saved as PNG.</source>
        <translation>Результат сканирования сохранён в PNG.</translation>
    </message>
    <message>
        <source>Connection diagnostic</source>
        <translation>Диагностика соединения</translation>
    </message>
    <message>
        <source>Scan your network to identify potential issues and analyze performance.</source>
        <translation>Просканируйте сеть, чтобы найти возможные проблемы и оценить производительность.</translation>
    </message>
    <message>
        <source>Export Result</source>
        <translation>Экспорт результата</translation>
    </message>
    <message>
        <source>View history</source>
        <translation>История</translation>
    </message>
    <message>
        <source>Run scanner</source>
        <translation>Запустить сканер</translation>
    </message>
    <message>
        <source>No scanner run yet</source>
        <translation>Сканер ещё не запускался</translation>
    </message>
    <message>
        <source>Run scanner to analyze your connection without Velquor. Data will appear.</source>
        <translation>Запустите сканер, чтобы проанализировать соединение без Velquor. Здесь появятся данные.</translation>
    </message>
    <message>
        <source>Ready to start? &lt;a href=&quot;#&quot;&gt;Run scanner&lt;/a&gt;</source>
        <translation>Готовы начать? &lt;a href=&quot;#&quot;&gt;Запустить сканер&lt;/a&gt;</translation>
    </message>
    <message>
        <source>Connection scan</source>
        <translation>Сканирование соединения</translation>
    </message>
    <message>
        <source>A speed test is required to diagnose your network.</source>
        <translation>Для диагностики сети нужен тест скорости.</translation>
    </message>
    <message>
        <source>Network analyzer</source>
        <translation>Анализ сети</translation>
    </message>
    <message>
        <source>Last result</source>
        <translation>Последний результат</translation>
    </message>
    <message>
        <source>Result from history</source>
        <translation>Результат из истории</translation>
    </message>
    <message>
        <source>Internet Interface</source>
        <translation>Интернет-интерфейс</translation>
    </message>
    <message>
        <source>Internet Provider</source>
        <translation>Интернет-провайдер</translation>
    </message>
    <message>
        <source>IP address</source>
        <translation>IP-адрес</translation>
    </message>
    <message>
        <source>User location</source>
        <translation>Местоположение</translation>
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
        <translation>Игра</translation>
    </message>
    <message>
        <source>Browser</source>
        <translation>Браузер</translation>
    </message>
    <message>
        <source>Voice</source>
        <translation>Голосовая связь</translation>
    </message>
    <message>
        <source>Launcher</source>
        <translation>Лаунчер</translation>
    </message>
    <message>
        <source>Streaming</source>
        <translation>Стриминг</translation>
    </message>
    <message>
        <source>Emulator</source>
        <translation>Эмулятор</translation>
    </message>
    <message>
        <source>interface_order_%1</source>
        <translation>%1-й</translation>
    </message>
</context>
<context>
    <name>ServersDropdown</name>
    <message>
        <source>CUSTOM REGIONS</source>
        <translation>СВОИ РЕГИОНЫ</translation>
    </message>
    <message>
        <source>REGIONS</source>
        <translation>РЕГИОНЫ</translation>
    </message>
    <message>
        <source>SERVERS</source>
        <translation>СЕРВЕРЫ</translation>
    </message>
    <message>
        <source>Update ping</source>
        <translation>Обновить пинг</translation>
    </message>
    <message>
        <source>%1 ms</source>
        <translation>%1 ms</translation>
    </message>
    <message>
        <source>Search for a server</source>
        <translation>Поиск сервера</translation>
    </message>
    <message>
        <source>Search for a custom region</source>
        <translation>Поиск своего региона</translation>
    </message>
    <message>
        <source>Search for a region</source>
        <translation>Поиск региона</translation>
    </message>
    <message>
        <source>RESULTS</source>
        <translation>РЕЗУЛЬТАТЫ</translation>
    </message>
    <message>
        <source>No results</source>
        <translation>Ничего не найдено</translation>
    </message>
    <message>
        <source>We could not find &quot;%1&quot;.</source>
        <translation>Не удалось найти «%1».</translation>
    </message>
    <message>
        <source>Not what you hoped for? &lt;a href=&quot;#&quot;&gt; Help Center &lt;/a&gt;</source>
        <translation>Не то, что вы искали? &lt;a href=&quot;#&quot;&gt; Центр поддержки &lt;/a&gt;</translation>
    </message>
    <message>
        <source>(Recommended)</source>
        <translation>(рекомендуется)</translation>
    </message>
</context>
<context>
    <name>SettingsPopup</name>
    <message>
        <source>Auto detect</source>
        <translation>Автоопределение</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Свой</translation>
    </message>
    <message>
        <source>Clear all</source>
        <translation>Очистить всё</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Готово</translation>
    </message>
    <message>
        <source>Please enter a valid interval in milliseconds.</source>
        <translation>Введите корректный интервал в миллисекундах.</translation>
    </message>
    <message>
        <source>Interval should be at least %1ms</source>
        <translation>Интервал должен быть не меньше %1ms</translation>
    </message>
    <message>
        <source>Interval should be lower than %1ms</source>
        <translation>Интервал должен быть меньше %1ms</translation>
    </message>
    <message>
        <source>Please enter a valid ping size in bytes.</source>
        <translation>Введите корректный размер пинга в байтах.</translation>
    </message>
    <message>
        <source>Ping size should be at least %1 B</source>
        <translation>Размер пинга должен быть не меньше %1 B</translation>
    </message>
    <message>
        <source>Ping size should be lower than %1 B</source>
        <translation>Размер пинга должен быть меньше %1 B</translation>
    </message>
    <message>
        <source>Please enter a port number.</source>
        <translation>Введите номер порта.</translation>
    </message>
    <message>
        <source>Port must be a number between %1 and %2.</source>
        <translation>Порт должен быть числом от %1 до %2.</translation>
    </message>
    <message>
        <source>%1
and %2</source>
        <translation>%1
и %2</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Настройки</translation>
    </message>
    <message>
        <source>Interval</source>
        <translation>Интервал</translation>
    </message>
    <message>
        <source>Ping size</source>
        <translation>Размер пинга</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Порт</translation>
    </message>
    <message>
        <source>Custom port</source>
        <translation>Свой порт</translation>
    </message>
    <message>
        <source>Port number</source>
        <translation>Номер порта</translation>
    </message>
</context>
<context>
    <name>SettingsRealTimePopup</name>
    <message>
        <source>Settings updated!</source>
        <translation>Настройки обновлены!</translation>
    </message>
    <message>
        <source>Changes to protocol or hosts have been applied.</source>
        <translation>Изменения протокола и хостов применены.</translation>
    </message>
    <message>
        <source>Something went wrong!</source>
        <translation>Что-то пошло не так!</translation>
    </message>
    <message>
        <source>We couldn&apos;t apply your changes. Try again or contact support.</source>
        <translation>Не удалось применить изменения. Повторите попытку или обратитесь в поддержку.</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Настройки</translation>
    </message>
    <message>
        <source>Configure protocol and hosts for measurements</source>
        <translation>Настройте протокол и хосты для измерений</translation>
    </message>
    <message>
        <source>Protocol</source>
        <translation>Протокол</translation>
    </message>
    <message>
        <source>Host</source>
        <translation>Хост</translation>
    </message>
    <message>
        <source>Host %1</source>
        <translation>Хост %1</translation>
    </message>
</context>
<context>
    <name>ShaperAppRow</name>
    <message>
        <source>Optimized</source>
        <translation>Оптимизировано</translation>
    </message>
    <message>
        <source>Inactive</source>
        <translation>Неактивно</translation>
    </message>
    <message>
        <source>Not applied</source>
        <translation>Не применено</translation>
    </message>
</context>
<context>
    <name>ShaperSortButton</name>
    <message>
        <source>Priority (Default)</source>
        <translation>Приоритет (по умолчанию)</translation>
    </message>
    <message>
        <source>Application (A-Z)</source>
        <translation>Приложение (А–Я)</translation>
    </message>
    <message>
        <source>Application (Z-A)</source>
        <translation>Приложение (Я–А)</translation>
    </message>
    <message>
        <source>Download (High - Low)</source>
        <translation>Скачивание (по убыванию)</translation>
    </message>
    <message>
        <source>Download (Low - High)</source>
        <translation>Скачивание (по возрастанию)</translation>
    </message>
    <message>
        <source>Upload (High - Low)</source>
        <translation>Отдача (по убыванию)</translation>
    </message>
    <message>
        <source>Upload (Low - High)</source>
        <translation>Отдача (по возрастанию)</translation>
    </message>
</context>
<context>
    <name>SideMenu</name>
    <message>
        <source>Programs</source>
        <translation>Программы</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Все</translation>
    </message>
    <message>
        <source>Games</source>
        <translation>Игры</translation>
    </message>
    <message>
        <source>Browser</source>
        <translation>Браузеры</translation>
    </message>
    <message>
        <source>Voice</source>
        <translation>Голосовая связь</translation>
    </message>
    <message>
        <source>Launcher</source>
        <translation>Лаунчеры</translation>
    </message>
    <message>
        <source>Streaming</source>
        <translation>Стриминг</translation>
    </message>
    <message>
        <source>Emulator</source>
        <translation>Эмуляторы</translation>
    </message>
</context>
<context>
    <name>Sidebar</name>
    <message>
        <source>Home</source>
        <translation>Главная</translation>
    </message>
    <message>
        <source>Connections</source>
        <translation>Подключения</translation>
    </message>
    <message>
        <source>Library</source>
        <translation>Библиотека</translation>
    </message>
    <message>
        <source>Community servers</source>
        <translation>Серверы сообщества</translation>
    </message>
    <message>
        <source>Network Analyzer</source>
        <translation>Анализ сети</translation>
    </message>
    <message>
        <source>PC Boost</source>
        <translation>Ускорение ПК</translation>
    </message>
    <message>
        <source>Multi internet</source>
        <translation>Мульти-интернет</translation>
    </message>
    <message>
        <source>Traffic Shaper</source>
        <translation>Шейпер трафика</translation>
    </message>
    <message>
        <source>General Settings</source>
        <translation>Общие настройки</translation>
    </message>
    <message>
        <source>Help Center</source>
        <translation>Центр поддержки</translation>
    </message>
    <message>
        <source>Profile</source>
        <translation>Профиль</translation>
    </message>
</context>
<context>
    <name>SidebarModelDelegate</name>
    <message>
        <source>Multi internet</source>
        <translation>Мульти-интернет</translation>
    </message>
    <message>
        <source>Community servers</source>
        <translation>Серверы сообщества</translation>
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
        <translation>Неверная конфигурация теста скорости</translation>
    </message>
    <message>
        <source>Could not retrieve the speedtest configuration</source>
        <translation>Не удалось получить конфигурацию теста скорости</translation>
    </message>
    <message>
        <source>No test servers could be retrieved</source>
        <translation>Не удалось получить тестовые серверы</translation>
    </message>
    <message>
        <source>Test servers did not respond</source>
        <translation>Тестовые серверы не ответили</translation>
    </message>
    <message>
        <source>Could not resolve the test server address</source>
        <translation>Не удалось определить адрес тестового сервера</translation>
    </message>
    <message>
        <source>No data transferred during the upload test</source>
        <translation>Во время теста отдачи данные не передавались</translation>
    </message>
    <message>
        <source>No data transferred during the download test</source>
        <translation>Во время теста скачивания данные не передавались</translation>
    </message>
    <message>
        <source>The download pre-test failed</source>
        <translation>Предварительный тест скачивания не удался</translation>
    </message>
    <message>
        <source>The upload pre-test failed</source>
        <translation>Предварительный тест отдачи не удался</translation>
    </message>
</context>
<context>
    <name>SsoFlow</name>
    <message>
        <source>The sign-on cannot receive its answer: port %1 is in use</source>
        <translation>Вход не может получить ответ: порт %1 занят</translation>
    </message>
    <message>
        <source>Authentication successful. You may close this page and go back to the Velquor app</source>
        <translation>Аутентификация прошла успешно. Можете закрыть эту страницу и вернуться в приложение Velquor</translation>
    </message>
    <message>
        <source>The sign-in was not completed in the browser within %1 minutes.</source>
        <translation>Вход не был завершён в браузере за %1 мин.</translation>
    </message>
    <message>
        <source>The sign-in was not completed in the browser within %1 seconds.</source>
        <translation>Вход не был завершён в браузере за %1 с.</translation>
    </message>
    <message>
        <source>The answer that reached Velquor did not belong to this sign-in, so it was not taken.</source>
        <translation>Ответ, полученный Velquor, не относится к этому входу, поэтому он не принят.</translation>
    </message>
    <message>
        <source>%1 did not give Velquor the sign-in&apos;s token: %2</source>
        <translation>%1 не передал Velquor токен входа: %2</translation>
    </message>
    <message>
        <source>%1 refused the sign-in: %2</source>
        <translation>%1 отклонил вход: %2</translation>
    </message>
</context>
<context>
    <name>StatusTag</name>
    <message>
        <source>Optimized</source>
        <translation>Оптимизировано</translation>
    </message>
    <message>
        <source>Available</source>
        <translation>Доступно</translation>
    </message>
    <message>
        <source>Unavailable</source>
        <translation>Недоступно</translation>
    </message>
</context>
<context>
    <name>SysMonController</name>
    <message>
        <source>Memory name unknown: udev keeps no record of this computer&apos;s DMI tables</source>
        <translation>Название памяти неизвестно: udev не хранит записи о таблицах DMI этого компьютера</translation>
    </message>
    <message>
        <source>Memory name unknown: the firmware lists no memory modules</source>
        <translation>Название памяти неизвестно: прошивка не перечисляет модули памяти</translation>
    </message>
    <message>
        <source>Memory name unknown: the memory modules give no maker or part number</source>
        <translation>Название памяти неизвестно: модули памяти не сообщают производителя и номер детали</translation>
    </message>
</context>
<context>
    <name>SysfsAmdgpuCard</name>
    <message>
        <source>power cap</source>
        <translation>ограничение мощности</translation>
    </message>
    <message>
        <source>performance level</source>
        <translation>уровень производительности</translation>
    </message>
    <message>
        <source>clock table</source>
        <translation>таблица частот</translation>
    </message>
    <message>
        <source>The driver of %1 did not take the %2 &quot;%3&quot;: %4</source>
        <translation>Драйвер %1 не принял значение «%3» для параметра «%2»: %4</translation>
    </message>
    <message>
        <source>Changing the %1 of %2 needs administrator rights</source>
        <translation>Для изменения параметра «%1» на %2 нужны права администратора</translation>
    </message>
</context>
<context>
    <name>SystemTweakCard</name>
    <message>
        <source>You will need to restart your computer</source>
        <translation>Потребуется перезагрузить компьютер</translation>
    </message>
    <message>
        <source>Feature unavailable</source>
        <translation>Функция недоступна</translation>
    </message>
    <message>
        <source>Beta</source>
        <translation>Бета</translation>
    </message>
    <message>
        <source>Not recommended if...</source>
        <translation>Не рекомендуется, если...</translation>
    </message>
    <message>
        <source>Not available on this system</source>
        <translation>Недоступно в этой системе</translation>
    </message>
</context>
<context>
    <name>SystemTweaksTab</name>
    <message>
        <source>This stops the system&apos;s prefetch service (preload) for every user of this computer, not only for you, and keeps it from starting; switching it off again gives back what was there before. The program&apos;s helper makes the change.</source>
        <translation>Это останавливает системную службу предварительной загрузки (preload) для всех пользователей этого компьютера, а не только для вас, и не даёт ей запускаться; при повторном выключении возвращается то, что было раньше. Изменение вносит помощник программы.</translation>
    </message>
    <message>
        <source>Unreal Engine Booster</source>
        <translation>Ускоритель Unreal Engine</translation>
    </message>
    <message>
        <source>Boosts frame rates in most Unreal Engine 4 and 5 games. Open each game at least once before turning this on.</source>
        <translation>Повышает частоту кадров в большинстве игр на Unreal Engine 4 и 5. Перед включением запустите каждую игру хотя бы раз.</translation>
    </message>
    <message>
        <source>If you&apos;ve fine-tuned your game&apos;s graphics or care more about visuals than FPS, keep this off. It applies a lighter preset that lowers shadows, effects and resolution.</source>
        <translation>Если вы тонко настроили графику или визуал важнее FPS, не включайте. Применяется облегчённый пресет: ниже тени, эффекты и разрешение.</translation>
    </message>
    <message>
        <source>After enabling, if you install a new Unreal Engine game, please disable and re-enable the toggle for the new game to be optimized.</source>
        <translation>Если после включения вы установите новую игру на Unreal Engine, выключите и снова включите переключатель, чтобы оптимизировать новую игру.</translation>
    </message>
    <message>
        <source>In order to enable the optimization, ensure that all your installed Unreal Engine games have been opened at least once.</source>
        <translation>Чтобы включить оптимизацию, убедитесь, что все установленные игры на Unreal Engine запускались хотя бы раз.</translation>
    </message>
    <message>
        <source>GPU high performance</source>
        <translation>Высокая производительность GPU</translation>
    </message>
    <message>
        <source>Configures your GPU driver to prioritize maximum performance over power saving, ensuring consistent frame delivery.</source>
        <translation>Настраивает драйвер GPU на максимальную производительность вместо энергосбережения для стабильной подачи кадров.</translation>
    </message>
    <message>
        <source>If you&apos;re on a laptop running on battery or your PC already runs hot, keep this off. It keeps your GPU at full power, which means more heat, fan noise and energy use.</source>
        <translation>Если у вас ноутбук на батарее или ПК и так сильно греется, не включайте. GPU будет работать на полной мощности: больше тепла, шума вентиляторов и расхода энергии.</translation>
    </message>
    <message>
        <source>Not supported by your GPU</source>
        <translation>Не поддерживается вашим GPU</translation>
    </message>
    <message>
        <source>Reduce input lag</source>
        <translation>Снизить инпут-лаг</translation>
    </message>
    <message>
        <source>Reduces the steps that delay the image from appearing on screen, improving the overall sense of smoothness and control.</source>
        <translation>Сокращает этапы, задерживающие вывод изображения на экран, улучшая общую плавность и отзывчивость управления.</translation>
    </message>
    <message>
        <source>If you notice any negative impact, we recommend turning it off. This feature is in Beta and may behave differently depending on your setup.</source>
        <translation>Если заметите негативный эффект, рекомендуем выключить. Функция в бета-версии и может работать по-разному в зависимости от вашей системы.</translation>
    </message>
    <message>
        <source>Reduce keyboard input time</source>
        <translation>Ускорить отклик клавиатуры</translation>
    </message>
    <message>
        <source>Decreases the key repeat interval through operating system settings.</source>
        <translation>Уменьшает интервал повтора клавиш через настройки системы.</translation>
    </message>
    <message>
        <source>If you notice any negative impact, like the game acting as if you were pressing the same key twice, we recommend turning it off.</source>
        <translation>Если заметите негативный эффект — например, игра реагирует так, будто клавиша нажата дважды, — рекомендуем выключить.</translation>
    </message>
    <message>
        <source>Turn off Windows performance counters</source>
        <translation>Отключить счётчики производительности Windows</translation>
    </message>
    <message>
        <source>Disable Windows monitoring to free up CPU resources and improve game performance.</source>
        <translation>Отключает мониторинг Windows, освобождая ресурсы CPU и повышая производительность в играх.</translation>
    </message>
    <message>
        <source>If you like seeing detailed system performance statistics while gaming or frequently adjusting your PC&apos;s performance, you might prefer to keep monitoring enabled.</source>
        <translation>Если вы любите смотреть подробную статистику системы во время игры или часто настраиваете производительность ПК, лучше оставить мониторинг включённым.</translation>
    </message>
    <message>
        <source>Maximum performance for games</source>
        <translation>Максимум производительности в играх</translation>
    </message>
    <message>
        <source>Prioritizes processing for the game, minimizing the impact of other programs.</source>
        <translation>Отдаёт приоритет обработке игры, снижая влияние других программ.</translation>
    </message>
    <message>
        <source>If you already have a beast of a machine that runs everything on ultra, you might not even notice a difference. But who said you want to save energy, right?</source>
        <translation>Если у вас и так зверь-машина, тянущая всё на ультрах, разницы можно и не заметить. Но кто сказал, что вы хотите экономить энергию?</translation>
    </message>
    <message>
        <source>Minimum priority for background processes</source>
        <translation>Низкий приоритет фоновых процессов</translation>
    </message>
    <message>
        <source>Lowers the priority of background services and frees up more resources for the game.</source>
        <translation>Понижает приоритет фоновых служб и освобождает больше ресурсов для игры.</translation>
    </message>
    <message>
        <source>If you often use heavy programs alongside the game (such as recording or streaming), enabling minimum priority may impact the performance of those other tasks.</source>
        <translation>Если вы часто запускаете тяжёлые программы вместе с игрой (например, запись или стриминг), минимальный приоритет может снизить их производительность.</translation>
    </message>
    <message>
        <source>Turn off Network power-saving</source>
        <translation>Отключить энергосбережение сети</translation>
    </message>
    <message>
        <source>Disables Network power-saving features to improve connection stability.</source>
        <translation>Отключает функции энергосбережения сети для более стабильного соединения.</translation>
    </message>
    <message>
        <source>If you&apos;re just browsing the web or watching streams, saving a bit of energy might be a good idea. But if your mission is to win, energy-saving mode could get in the way.</source>
        <translation>Если вы просто сидите в интернете или смотрите стримы, немного сэкономить энергию — неплохая идея. Но если ваша цель — победа, режим энергосбережения может помешать.</translation>
    </message>
    <message>
        <source>Turn off Game Bar background recordings</source>
        <translation>Отключить фоновую запись Game Bar</translation>
    </message>
    <message>
        <source>Disables automatic recordings and captures to free up resources and improve FPS.</source>
        <translation>Отключает автоматическую запись и захват, освобождая ресурсы и повышая FPS.</translation>
    </message>
    <message>
        <source>If you enjoy automatically capturing your best plays and don&apos;t want to miss any epic clips, you might prefer to keep this feature enabled.</source>
        <translation>Если вам нравится автоматически сохранять лучшие моменты и вы не хотите пропустить ни одного эпичного клипа, лучше оставить эту функцию включённой.</translation>
    </message>
    <message>
        <source>Keep all cores active</source>
        <translation>Все ядра активны</translation>
    </message>
    <message>
        <source>Keeps all CPU cores active to ensure maximum performance.</source>
        <translation>Держит все ядра CPU активными для максимальной производительности.</translation>
    </message>
    <message>
        <source>If your goal is to save energy and you&apos;re playing something less demanding, you might not need all cores active all the time.</source>
        <translation>Если ваша цель — экономия энергии и вы играете во что-то нетребовательное, все ядра постоянно могут и не понадобиться.</translation>
    </message>
    <message>
        <source>Turn off NTFS Last Access Time stamp</source>
        <translation>Отключить метку доступа NTFS</translation>
    </message>
    <message>
        <source>Disables recent files logging to improve disk performance.</source>
        <translation>Отключает запись обращений к файлам для ускорения работы диска.</translation>
    </message>
    <message>
        <source>If you use your PC for work with many files and need the access history for organization or backup, it&apos;s better to keep this enabled.</source>
        <translation>Если вы работаете на ПК с множеством файлов и вам нужна история доступа для упорядочивания или резервного копирования, лучше оставить это включённым.</translation>
    </message>
    <message>
        <source>Turn off SuperFetch</source>
        <translation>Отключить SuperFetch</translation>
    </message>
    <message>
        <source>Disable SuperFetch to free up more RAM for the game.</source>
        <translation>Отключите SuperFetch, чтобы освободить больше RAM для игры.</translation>
    </message>
    <message>
        <source>If you frequently switch quickly between multiple programs and games, disabling this feature may cause them to load more slowly when not in use.</source>
        <translation>Если вы часто быстро переключаетесь между программами и играми, после отключения этой функции они могут дольше загружаться, когда не используются.</translation>
    </message>
    <message>
        <source>Turn off Windows file indexing</source>
        <translation>Отключить индексирование файлов Windows</translation>
    </message>
    <message>
        <source>Disable Windows file indexing, freeing up the disk for other activities.</source>
        <translation>Отключите индексирование файлов Windows, чтобы освободить диск для других задач.</translation>
    </message>
    <message>
        <source>If you frequently use quick search to find files on your PC and rely on it for work or productivity, you might prefer to keep indexing enabled.</source>
        <translation>Если вы часто ищете файлы на ПК через быстрый поиск и полагаетесь на него в работе, лучше оставить индексирование включённым.</translation>
    </message>
    <message>
        <source>Ultimate performance mode</source>
        <translation>Режим предельной мощности</translation>
    </message>
    <message>
        <source>Enable Ultimate performance power plan.</source>
        <translation>Включает схему электропитания «Максимальная производительность».</translation>
    </message>
    <message>
        <source>If you&apos;re using a laptop unplugged or need to reduce energy consumption, this feature may significantly increase power usage, affecting battery life.</source>
        <translation>Если вы используете ноутбук без зарядки или вам нужно снизить энергопотребление, эта функция может сильно увеличить расход энергии и сократить время работы от батареи.</translation>
    </message>
    <message>
        <source>Disable &quot;Turn off Network power-saving&quot;?</source>
        <translation>Выключить «Отключить энергосбережение сети»?</translation>
    </message>
    <message>
        <source>Enable &quot;Turn off Network power-saving&quot;?</source>
        <translation>Включить «Отключить энергосбережение сети»?</translation>
    </message>
    <message>
        <source>Changing this setting will restart all network connections.</source>
        <translation>Изменение этого параметра перезапустит все сетевые подключения.</translation>
    </message>
    <message>
        <source>This may cause instability or even disconnect you from active matches. Do you want to continue?</source>
        <translation>Это может вызвать нестабильность или даже отключить вас от текущих матчей. Продолжить?</translation>
    </message>
    <message>
        <source>Yes, disable</source>
        <translation>Да, выключить</translation>
    </message>
    <message>
        <source>Yes, enable</source>
        <translation>Да, включить</translation>
    </message>
    <message>
        <source>Overlay conflict</source>
        <translation>Конфликт с оверлеем</translation>
    </message>
    <message>
        <source>The &quot;in-game overlay&quot; is currently active. Enabling this feature will turn it off.</source>
        <translation>Сейчас активен «игровой оверлей». Включение этой функции выключит его.</translation>
    </message>
    <message>
        <source>Do you want to continue?</source>
        <translation>Продолжить?</translation>
    </message>
    <message>
        <source>Continue anyway</source>
        <translation>Всё равно продолжить</translation>
    </message>
    <message>
        <source>Attention — Before you enable High Performance</source>
        <translation>Внимание — перед включением высокой производительности</translation>
    </message>
    <message>
        <source>This mode applies multiple system tweaks. It will restart your network, disable the in-game overlay, and require a PC restart to finish applying all changes.</source>
        <translation>Этот режим применяет несколько системных твиков. Он перезапустит сеть, выключит игровой оверлей и потребует перезагрузки ПК, чтобы все изменения вступили в силу.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Yes, enable High Performance</source>
        <translation>Да, включить высокую производительность</translation>
    </message>
    <message>
        <source>Turn off performance counters</source>
        <translation>Отключить счётчики быстродействия</translation>
    </message>
    <message>
        <source>Disable the system&apos;s performance monitoring to free up CPU resources and improve game performance.</source>
        <translation>Отключает мониторинг производительности системы, освобождая ресурсы CPU и повышая производительность в играх.</translation>
    </message>
    <message>
        <source>Turn off file indexing</source>
        <translation>Отключить индексирование файлов</translation>
    </message>
    <message>
        <source>Disable file indexing, freeing up the disk for other activities.</source>
        <translation>Отключите индексирование файлов, чтобы освободить диск для других задач.</translation>
    </message>
    <message>
        <source>Keep the system&apos;s performance power profile while Velquor runs.</source>
        <translation>Удерживать профиль питания «производительность», пока работает Velquor.</translation>
    </message>
    <message>
        <source>Switching tweaks…</source>
        <translation>Переключение настроек…</translation>
    </message>
    <message>
        <source>Switching %1 (%2 of %3)…</source>
        <translation>Переключение: %1 (%2 из %3)…</translation>
    </message>
</context>
<context>
    <name>ToggleSwitch</name>
    <message>
        <source>Keep me logged in.</source>
        <translation>Запомнить меня.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
</context>
<context>
    <name>ToolsTab</name>
    <message>
        <source>Primary network</source>
        <translation>Основная сеть</translation>
    </message>
    <message>
        <source>Secondary network</source>
        <translation>Вторая сеть</translation>
    </message>
    <message>
        <source>MTR</source>
        <translation>MTR</translation>
    </message>
    <message>
        <source>Ping</source>
        <translation>Пинг</translation>
    </message>
    <message>
        <source>TCPing</source>
        <translation>TCPing</translation>
    </message>
    <message>
        <source>Test completed!</source>
        <translation>Тест завершён!</translation>
    </message>
    <message>
        <source>Something went wrong!</source>
        <translation>Что-то пошло не так!</translation>
    </message>
    <message>
        <source>The host is incorrect. Please check and try again.</source>
        <translation>Неверный хост. Проверьте и повторите попытку.</translation>
    </message>
    <message>
        <source>Please try again.</source>
        <translation>Повторите попытку.</translation>
    </message>
    <message>
        <source>%1 ms</source>
        <translation>%1 ms</translation>
    </message>
    <message>
        <source>Packets sent / received</source>
        <translation>Пакетов отправлено / получено</translation>
    </message>
    <message>
        <source>Packets lost</source>
        <translation>Пакетов потеряно</translation>
    </message>
    <message>
        <source>Failure</source>
        <translation>Сбой</translation>
    </message>
    <message>
        <source>%1%</source>
        <translation>%1%</translation>
    </message>
    <message>
        <source>Average ping</source>
        <translation>Средний пинг</translation>
    </message>
    <message>
        <source>Lowest ping</source>
        <translation>Мин. пинг</translation>
    </message>
    <message>
        <source>Highest ping</source>
        <translation>Макс. пинг</translation>
    </message>
    <message>
        <source>Probing port %1 on %2…</source>
        <translation>Проверяем порт %1 на %2…</translation>
    </message>
    <message>
        <source>Pinging %1…</source>
        <translation>Пингуем %1…</translation>
    </message>
    <message>
        <source> (continuous)</source>
        <translation> (непрерывно)</translation>
    </message>
    <message>
        <source>Press Stop to end the test.</source>
        <translation>Нажмите «Стоп», чтобы завершить тест.</translation>
    </message>
    <message>
        <source>TCPing stopped</source>
        <translation>TCPing остановлен</translation>
    </message>
    <message>
        <source>Ping stopped</source>
        <translation>Пинг остановлен</translation>
    </message>
    <message>
        <source>Test was stopped before receiving any reply.</source>
        <translation>Тест остановлен до получения ответа.</translation>
    </message>
    <message>
        <source>Port %1 is unreachable!</source>
        <translation>Порт %1 недоступен!</translation>
    </message>
    <message>
        <source>Host %1 is unreachable!</source>
        <translation>Хост %1 недоступен!</translation>
    </message>
    <message>
        <source>All sent packets were lost!</source>
        <translation>Все отправленные пакеты потеряны!</translation>
    </message>
    <message>
        <source>Port %1 is open!</source>
        <translation>Порт %1 открыт!</translation>
    </message>
    <message>
        <source>Host %1 is reachable</source>
        <translation>Хост %1 доступен</translation>
    </message>
    <message>
        <source>All sent packets were received and there was no loss.</source>
        <translation>Все отправленные пакеты получены, потерь нет.</translation>
    </message>
    <message>
        <source>The port is open, but there was some packet loss during the test.</source>
        <translation>Порт открыт, но во время теста были потери пакетов.</translation>
    </message>
    <message>
        <source>The host is reachable, but there was some packet loss during the test.</source>
        <translation>Хост доступен, но во время теста были потери пакетов.</translation>
    </message>
    <message>
        <source>Pinging %1:
</source>
        <translation>Обмен пакетами с %1:
</translation>
    </message>
    <message>
        <source>Request timed out.
</source>
        <translation>Превышен интервал ожидания для запроса.
</translation>
    </message>
    <message>
        <source>Reply from %1:%2 time=%3ms
</source>
        <translation>Ответ от %1:%2 время=%3ms
</translation>
    </message>
    <message>
        <source>
Ping statistics for %1:
</source>
        <translation>
Статистика Ping для %1:
</translation>
    </message>
    <message>
        <source>    Packets: Sent = %1, Received = %2, Lost = %3 (%4% loss),
</source>
        <translation>    Пакетов: отправлено = %1, получено = %2, потеряно = %3 (%4% потерь),
</translation>
    </message>
    <message>
        <source>Approximate round trip times in milliseconds:
</source>
        <translation>Приблизительное время приёма-передачи в мс:
</translation>
    </message>
    <message>
        <source>    Minimum = %1ms, Maximum = %2ms, Average = %3ms</source>
        <translation>    Минимальное = %1ms, Максимальное = %2ms, Среднее = %3ms</translation>
    </message>
    <message>
        <source>Choose your test</source>
        <translation>Выберите тест</translation>
    </message>
    <message>
        <source>Server IP or domain</source>
        <translation>IP сервера или домен</translation>
    </message>
    <message>
        <source>Please enter a valid host.</source>
        <translation>Введите корректный хост.</translation>
    </message>
    <message>
        <source>Host</source>
        <translation>Хост</translation>
    </message>
    <message>
        <source>Ping count</source>
        <translation>Число пингов</translation>
    </message>
    <message>
        <source>Use 0 (continuous) or at least 4</source>
        <translation>0 (непрерывно) или не менее 4</translation>
    </message>
    <message>
        <source>Provider:</source>
        <translation>Провайдер:</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Стоп</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Старт</translation>
    </message>
    <message>
        <source>Ping status</source>
        <translation>Статус пинга</translation>
    </message>
    <message>
        <source>Results</source>
        <translation>Результаты</translation>
    </message>
    <message>
        <source>No Ping test run yet</source>
        <translation>Тест пинга ещё не запускался</translation>
    </message>
    <message>
        <source>This tool verifies host reachability by sending packets and measures latency, packet loss, and jitter.</source>
        <translation>Инструмент проверяет доступность хоста, отправляя пакеты, и измеряет задержку, потерю пакетов и джиттер.</translation>
    </message>
    <message>
        <source>Ready to start? &lt;a href=&apos;start&apos;&gt;Start test&lt;/a&gt;</source>
        <translation>Готовы начать? &lt;a href=&apos;start&apos;&gt;Начать тест&lt;/a&gt;</translation>
    </message>
    <message>
        <source>TCPing status</source>
        <translation>Статус TCPing</translation>
    </message>
    <message>
        <source>No TCPing test run yet</source>
        <translation>Тест TCPing ещё не запускался</translation>
    </message>
    <message>
        <source>This tool checks the availability of an address by verifying if a specific TCP port is open and accessible.</source>
        <translation>Инструмент проверяет доступность адреса: открыт ли и доступен ли указанный TCP-порт.</translation>
    </message>
    <message>
        <source>PING %1 (%1) %2(%3) bytes of data.
</source>
        <translation>PING %1 (%1) %2(%3) байт данных.
</translation>
    </message>
    <message>
        <source>no answer yet for icmp_seq=%1
</source>
        <translation>пока нет ответа для icmp_seq=%1
</translation>
    </message>
    <message>
        <source>%1 bytes from %2: icmp_seq=%3 ttl=%4 time=%5 ms
</source>
        <translation>%1 байт от %2: icmp_seq=%3 ttl=%4 время=%5 ms
</translation>
    </message>
    <message>
        <source>
--- %1 ping statistics ---
</source>
        <translation>
--- статистика ping для %1 ---
</translation>
    </message>
    <message>
        <source>%1 packets transmitted, %2 received, %3% packet loss
</source>
        <translation>передано пакетов: %1, получено: %2, потеря пакетов: %3%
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
        <translation>Основной</translation>
    </message>
    <message>
        <source>Secondary</source>
        <translation>Вторичный</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Свой</translation>
    </message>
    <message>
        <source>Blocked</source>
        <translation>Заблокирован</translation>
    </message>
    <message>
        <source>Priority not changed</source>
        <translation>Приоритет не изменён</translation>
    </message>
    <message>
        <source>The limits of this priority do not fit the overall limits of your connection.</source>
        <translation>Лимиты этого приоритета не укладываются в общие лимиты вашего соединения.</translation>
    </message>
    <message>
        <source>Priority changed!</source>
        <translation>Приоритет изменён!</translation>
    </message>
    <message>
        <source>Your preferences have been saved.</source>
        <translation>Ваши настройки сохранены.</translation>
    </message>
    <message>
        <source>Traffic Shaper could not be turned on</source>
        <translation>Не удалось включить шейпер трафика</translation>
    </message>
    <message>
        <source>Traffic Shaper is not available with the current packet redirection method or software on this computer.</source>
        <translation>Шейпер трафика недоступен с текущим методом перенаправления пакетов или ПО на этом компьютере.</translation>
    </message>
    <message>
        <source>Traffic shaper</source>
        <translation>Шейпер трафика</translation>
    </message>
    <message>
        <source>Limits speed for connections outside Velquor</source>
        <translation>Ограничивает скорость подключений вне Velquor</translation>
    </message>
    <message>
        <source>Smart Mode</source>
        <translation>Умный режим</translation>
    </message>
    <message>
        <source>Smart mode enabled!</source>
        <translation>Умный режим включён!</translation>
    </message>
    <message>
        <source>Traffic will now dynamically adjust based on your bandwidth conditions.</source>
        <translation>Теперь трафик будет динамически подстраиваться под доступную пропускную способность.</translation>
    </message>
    <message>
        <source>Smart mode disabled!</source>
        <translation>Умный режим выключен!</translation>
    </message>
    <message>
        <source>Traffic will no longer dynamically adjust based on your bandwidth conditions.</source>
        <translation>Трафик больше не будет динамически подстраиваться под доступную пропускную способность.</translation>
    </message>
    <message>
        <source>Dynamically limits traffic based on your bandwidth usage, activating only when the proxy is slow.</source>
        <translation>Динамически ограничивает трафик в зависимости от загрузки канала и срабатывает, только когда прокси замедляется.</translation>
    </message>
    <message>
        <source>Reset priorities</source>
        <translation>Сбросить приоритеты</translation>
    </message>
    <message>
        <source>Traffic Shaper is not compatible with the “Dr.Web” software.</source>
        <translation>Шейпер трафика несовместим с программой «Dr.Web».</translation>
    </message>
    <message>
        <source>To use this feature, you need to uninstall Dr.Web from your computer.</source>
        <translation>Чтобы пользоваться этой функцией, удалите Dr.Web с компьютера.</translation>
    </message>
    <message>
        <source>After removing it, restart your PC to use the Traffic Shaper.</source>
        <translation>После удаления перезагрузите ПК, чтобы пользоваться шейпером трафика.</translation>
    </message>
    <message>
        <source>Traffic Shaper is not supported in NDIS mode</source>
        <translation>Шейпер трафика не поддерживается в режиме NDIS</translation>
    </message>
    <message>
        <source>Switch to WFP mode in &lt;a href=&quot;settings&quot;&gt;Packets redirection method&lt;/a&gt; in General Settings to use Traffic Shaper.</source>
        <translation>Переключитесь на режим WFP в параметре &lt;a href=&quot;settings&quot;&gt;Метод перенаправления&lt;/a&gt; в общих настройках, чтобы использовать шейпер трафика.</translation>
    </message>
    <message>
        <source>Click to turn on Traffic Shaper</source>
        <translation>Нажмите, чтобы включить шейпер трафика</translation>
    </message>
    <message>
        <source>Reduce congestion and improve stability.</source>
        <translation>Меньше перегрузок, больше стабильности.</translation>
    </message>
    <message>
        <source>Running processes</source>
        <translation>Запущенные процессы</translation>
    </message>
    <message>
        <source>My priorities</source>
        <translation>Мои приоритеты</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Поиск</translation>
    </message>
    <message>
        <source>No apps with changed priorities yet</source>
        <translation>Пока нет приложений с изменённым приоритетом</translation>
    </message>
    <message>
        <source>When you change an app’s priority, the setting remains until the app is removed or set back to default.</source>
        <translation>Изменённый приоритет приложения сохраняется, пока приложение не удалено или приоритет не сброшен по умолчанию.</translation>
    </message>
    <message>
        <source>No results found</source>
        <translation>Ничего не найдено</translation>
    </message>
    <message>
        <source>We couldn’t find any process matching your search.</source>
        <translation>Не найдено процессов по вашему запросу.</translation>
    </message>
    <message>
        <source>Try adjusting your search or check if the process is currently running.</source>
        <translation>Измените запрос или проверьте, запущен ли процесс.</translation>
    </message>
    <message>
        <source>Apps optimized by Velquor will appear here</source>
        <translation>Здесь появятся приложения, оптимизированные Velquor</translation>
    </message>
    <message>
        <source>Other apps</source>
        <translation>Другие приложения</translation>
    </message>
    <message>
        <source>Reset priorities to default</source>
        <translation>Сбросить приоритеты по умолчанию</translation>
    </message>
    <message>
        <source>This will reset the priorities of all applications to the default (secondary priority). Your settings in &apos;my priorities&apos; will be removed.</source>
        <translation>Приоритеты всех приложений будут сброшены по умолчанию (вторичный приоритет). Ваши настройки в «Моих приоритетах» будут удалены.</translation>
    </message>
    <message>
        <source>Do you want to continue?</source>
        <translation>Продолжить?</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Yes, reset</source>
        <translation>Да, сбросить</translation>
    </message>
    <message>
        <source>Priorities reset to default!</source>
        <translation>Приоритеты сброшены по умолчанию!</translation>
    </message>
    <message>
        <source>Your preferences have been removed.</source>
        <translation>Ваши настройки удалены.</translation>
    </message>
    <message>
        <source>Bandwidth measurement</source>
        <translation>Измерение пропускной способности</translation>
    </message>
    <message>
        <source>A speed test is required to apply traffic prioritization to your network.</source>
        <translation>Чтобы применить приоритизацию трафика в вашей сети, нужен тест скорости.</translation>
    </message>
    <message>
        <source>Ok, start test</source>
        <translation>Начать тест</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Применить</translation>
    </message>
    <message numerus="yes">
        <source>My priorities (%n blocked app(s))</source>
        <translation>
            <numerusform>Мои приоритеты (заблокировано %n приложение)</numerusform>
            <numerusform>Мои приоритеты (заблокировано %n приложения)</numerusform>
            <numerusform>Мои приоритеты (заблокировано %n приложений)</numerusform>
        </translation>
    </message>
    <message>
        <source>Traffic Shaper is not supported with packet capture</source>
        <translation>Шейпер трафика не поддерживается при перехвате пакетов</translation>
    </message>
    <message>
        <source>Switch to Process routing in &lt;a href=&quot;settings&quot;&gt;Redirection method&lt;/a&gt; in General Settings to use Traffic Shaper.</source>
        <translation>Выберите «Маршрутизация процессов» в параметре &lt;a href=&quot;settings&quot;&gt;Метод перенаправления&lt;/a&gt; в общих настройках, чтобы использовать шейпер трафика.</translation>
    </message>
    <message>
        <source>Priorities and blocks are not applied</source>
        <translation>Приоритеты и блокировки не применяются</translation>
    </message>
    <message>
        <source>No program&apos;s traffic is shaped now: Velquor sets up its traffic classes, through its helper, when it starts routing games by program, and that routing is not running.</source>
        <translation>Сейчас трафик ни одной программы не регулируется: Velquor создаёт свои классы трафика через помощника, когда начинает маршрутизировать игры по программам, а эта маршрутизация не запущена.</translation>
    </message>
    <message>
        <source>Priority changed, but not saved</source>
        <translation>Приоритет изменён, но не сохранён</translation>
    </message>
    <message>
        <source>Rule removed, but not saved</source>
        <translation>Правило удалено, но не сохранено</translation>
    </message>
    <message>
        <source>Rule not removed</source>
        <translation>Правило не удалено</translation>
    </message>
    <message>
        <source>Priorities not reset</source>
        <translation>Приоритеты не сброшены</translation>
    </message>
    <message>
        <source>The system did not take this priority for the application&apos;s traffic.</source>
        <translation>Система не приняла этот приоритет для трафика приложения.</translation>
    </message>
    <message>
        <source>Velquor could not save its settings: the priority holds until it ends.</source>
        <translation>Velquor не удалось сохранить настройки: приоритет действует до его закрытия.</translation>
    </message>
    <message>
        <source>Not measured: ping spikes are looked for only in smart mode.</source>
        <translation>Не измеряется: скачки пинга отслеживаются только в умном режиме.</translation>
    </message>
    <message>
        <source>Not measured: no game is routed now.</source>
        <translation>Не измеряется: сейчас ни одна игра не маршрутизируется.</translation>
    </message>
    <message>
        <source>Smart mode changed, but not saved</source>
        <translation>Умный режим изменён, но не сохранён</translation>
    </message>
    <message>
        <source>Velquor could not save its settings: smart mode holds until it ends.</source>
        <translation>Velquor не удалось сохранить настройки: умный режим действует до его закрытия.</translation>
    </message>
    <message>
        <source>Velquor could not save its settings: these limits hold until it ends.</source>
        <translation>Velquor не удалось сохранить настройки: эти ограничения действуют до его закрытия.</translation>
    </message>
</context>
<context>
    <name>TrafficShaperModel</name>
    <message>
        <source>Windows Process</source>
        <translation>Процесс Windows</translation>
    </message>
    <message>
        <source>System processes</source>
        <translation>Системные процессы</translation>
    </message>
    <message>
        <source>Traffic Shaper is not running: the priority cannot be changed now.</source>
        <translation>Traffic Shaper не запущен: приоритет сейчас нельзя изменить.</translation>
    </message>
    <message>
        <source>Velquor could not save its settings: the priorities come back at its next start.</source>
        <translation>Velquor не удалось сохранить настройки: приоритеты вернутся при следующем запуске.</translation>
    </message>
</context>
<context>
    <name>TurnOffButton</name>
    <message>
        <source>Turn off</source>
        <translation>Выключить</translation>
    </message>
</context>
<context>
    <name>TwoFactorAuthRect</name>
    <message>
        <source>A code has been sent.</source>
        <translation>Код отправлен.</translation>
    </message>
    <message>
        <source>The verification code entered is incorrect. Please try again.</source>
        <translation>Введён неверный код подтверждения. Повторите попытку.</translation>
    </message>
    <message>
        <source>The verification code is invalid or has expired. Please try again.</source>
        <translation>Код подтверждения недействителен или истёк. Повторите попытку.</translation>
    </message>
    <message>
        <source>Something went wrong. Please try again.</source>
        <translation>Что-то пошло не так. Повторите попытку.</translation>
    </message>
    <message>
        <source>A new code has been sent.</source>
        <translation>Новый код отправлен.</translation>
    </message>
    <message>
        <source>Please wait before requesting another code.</source>
        <translation>Подождите, прежде чем запрашивать новый код.</translation>
    </message>
    <message>
        <source>Failed to resend the code. Please try again.</source>
        <translation>Не удалось отправить код повторно. Повторите попытку.</translation>
    </message>
    <message>
        <source>Something went wrong. Please try again. (Error: 2FA-RESEND-CHL-EXP)</source>
        <translation>Что-то пошло не так. Повторите попытку. (Ошибка: 2FA-RESEND-CHL-EXP)</translation>
    </message>
    <message>
        <source>Something went wrong. Please try again. (Error: 2FA-RESEND-UNK)</source>
        <translation>Что-то пошло не так. Повторите попытку. (Ошибка: 2FA-RESEND-UNK)</translation>
    </message>
    <message>
        <source>Verify it&apos;s you</source>
        <translation>Подтвердите, что это вы</translation>
    </message>
    <message>
        <source>Please enter the 6-digit code sent to your email (%1)</source>
        <translation>Введите 6-значный код, отправленный на ваш e-mail (%1)</translation>
    </message>
    <message>
        <source>Resend code (%1s)</source>
        <translation>Отправить код снова (%1 с)</translation>
    </message>
    <message>
        <source>Resend code</source>
        <translation>Отправить код снова</translation>
    </message>
    <message>
        <source>Verifying code...</source>
        <translation>Проверяем код...</translation>
    </message>
    <message>
        <source>Submit</source>
        <translation>Отправить</translation>
    </message>
    <message>
        <source>Please fill out all fields.</source>
        <translation>Заполните все поля.</translation>
    </message>
    <message>
        <source>Don&apos;t have access to this email? &lt;font color=&apos;#EBECED&apos;&gt;&lt;a href=&apos;support&apos; style=&apos;text-decoration: underline; color: #EBECED;&apos;&gt; Talk with our Support&lt;/a&gt;&lt;/font&gt;</source>
        <translation>Нет доступа к этому e-mail? &lt;font color=&apos;#EBECED&apos;&gt;&lt;a href=&apos;support&apos; style=&apos;text-decoration: underline; color: #EBECED;&apos;&gt; Напишите в поддержку&lt;/a&gt;&lt;/font&gt;</translation>
    </message>
</context>
<context>
    <name>VQHealthStatus</name>
    <message>
        <source>Unknown</source>
        <translation>Неизвестно</translation>
    </message>
    <message>
        <source>Excellent</source>
        <translation>Отлично</translation>
    </message>
    <message>
        <source>Stable</source>
        <translation>Стабильно</translation>
    </message>
    <message>
        <source>Unstable</source>
        <translation>Нестабильно</translation>
    </message>
    <message>
        <source>Critical</source>
        <translation>Критично</translation>
    </message>
</context>
<context>
    <name>VQPrimaryButton</name>
    <message>
        <source>Processing</source>
        <translation>Обработка</translation>
    </message>
</context>
<context>
    <name>VQRamCleanerListener</name>
    <message>
        <source>Something went wrong!</source>
        <translation>Что-то пошло не так!</translation>
    </message>
    <message>
        <source>Automatic cleanup couldn’t be completed.</source>
        <translation>Не удалось выполнить автоочистку.</translation>
    </message>
    <message>
        <source>Run now</source>
        <translation>Запустить</translation>
    </message>
    <message>
        <source>%1 MB of RAM is now free.</source>
        <translation>Освобождено %1 MB RAM.</translation>
    </message>
    <message>
        <source>Automatic cleanup just ran!</source>
        <translation>Автоочистка только что выполнена!</translation>
    </message>
    <message>
        <source>Automatic cleanup completed!</source>
        <translation>Автоочистка завершена!</translation>
    </message>
    <message>
        <source>Automatic cleanup couldn’t be completed: %1</source>
        <translation>Не удалось выполнить автоочистку: %1</translation>
    </message>
</context>
<context>
    <name>VQTextArea</name>
    <message>
        <source>characters</source>
        <translation>симв.</translation>
    </message>
</context>
<context>
    <name>VelquorToolTip</name>
    <message>
        <source>New</source>
        <translation>Новое</translation>
    </message>
</context>
<context>
    <name>Velquor_ConfigLine</name>
    <message>
        <source>Beta</source>
        <translation>Бета</translation>
    </message>
    <message>
        <source>Recommended</source>
        <translation>Рекомендуется</translation>
    </message>
</context>
<context>
    <name>Velquor_Page</name>
    <message>
        <source>New</source>
        <translation>Новое</translation>
    </message>
</context>
<context>
    <name>VezuveRoru</name>
    <message>
        <source>no letter or digit key is chosen for it</source>
        <translation>для него не выбрана клавиша буквы или цифры</translation>
    </message>
</context>
<context>
    <name>WarningRoute</name>
    <message>
        <source>We don&apos;t recommend using only one route unless you have limited bandwidth. &lt;b&gt; Your game experience may suffer &lt;/b&gt;</source>
        <translation>Не рекомендуем использовать только один маршрут, если у вас не ограниченная пропускная способность. &lt;b&gt; Игровой опыт может ухудшиться &lt;/b&gt;</translation>
    </message>
</context>
<context>
    <name>WinpkFilterThread</name>
    <message>
        <source>Error</source>
        <translation>Ошибка</translation>
    </message>
</context>
<context>
    <name>ZodAvevaController</name>
    <message>
        <source>GNOME&apos;s keyboard settings (org.gnome.desktop.peripherals.keyboard, of gsettings-desktop-schemas), where this desktop keeps its key repeat, are not installed here.</source>
        <translation>Настройки клавиатуры GNOME (org.gnome.desktop.peripherals.keyboard из gsettings-desktop-schemas), где этот рабочий стол хранит повтор клавиш, здесь не установлены.</translation>
    </message>
    <message>
        <source>This Wayland desktop keeps its key repeat neither in GNOME&apos;s settings nor in KDE&apos;s, where a program could change it: set the keyboard&apos;s repeat delay and rate in the desktop&apos;s own settings.</source>
        <translation>Этот рабочий стол Wayland хранит повтор клавиш не в настройках GNOME и не в настройках KDE, где программа могла бы его изменить: задайте задержку и частоту повтора клавиатуры в настройках самого рабочего стола.</translation>
    </message>
    <message>
        <source>Looking for the system&apos;s prefetch service…</source>
        <translation>Поиск системной службы предварительной загрузки…</translation>
    </message>
    <message>
        <source>No prefetch service runs here: Debian&apos;s preload daemon (preload.service), which this switch would stop, is not installed.</source>
        <translation>Здесь не работает служба предварительной загрузки: демон preload из Debian (preload.service), который остановил бы этот переключатель, не установлен.</translation>
    </message>
    <message>
        <source>The desktop&apos;s file indexer was not switched off by this program, so it is left as it is: switch it on in the desktop&apos;s own settings.</source>
        <translation>Индексатор файлов рабочего стола выключила не эта программа, поэтому он остаётся как есть: включите его в настройках самого рабочего стола.</translation>
    </message>
    <message>
        <source>Looking for the desktop&apos;s file indexer…</source>
        <translation>Поиск индексатора файлов рабочего стола…</translation>
    </message>
    <message>
        <source>No file indexer runs here: the desktop&apos;s indexer is switched off or not started, and this program leaves it as it is.</source>
        <translation>Здесь не работает ни один индексатор файлов: индексатор рабочего стола выключен или не запущен, и эта программа оставляет его как есть.</translation>
    </message>
    <message>
        <source>No file indexer runs here: neither GNOME&apos;s (the Tracker miner, tracker-miner-fs) nor KDE&apos;s (Baloo) is installed.</source>
        <translation>Здесь не работает ни один индексатор файлов: не установлен ни индексатор GNOME (Tracker, tracker-miner-fs), ни индексатор KDE (Baloo).</translation>
    </message>
    <message>
        <source>This system has no file indexing service that this program can switch.</source>
        <translation>В этой системе нет службы индексации файлов, которую эта программа может переключить.</translation>
    </message>
    <message>
        <source>Energy Efficient Ethernet (EEE) reduces power consumption during periods of low data activity, but leads to performance impact. But to disable EEE now, network adapters must be restarted and Internet-connections must be interrupted.</source>
        <translation>Energy Efficient Ethernet (EEE) снижает энергопотребление при низкой сетевой активности, но ухудшает производительность. Чтобы отключить EEE сейчас, нужно перезапустить сетевые адаптеры, и интернет-подключения будут прерваны.</translation>
    </message>
    <message>
        <source>Disable EEE and restart network adapters now?</source>
        <translation>Отключить EEE и перезапустить сетевые адаптеры сейчас?</translation>
    </message>
    <message>
        <source>The settings of %1 were not found. Start the game once, then switch the booster on again.</source>
        <translation>Настройки %1 не найдены. Запустите игру один раз, затем снова включите ускоритель.</translation>
    </message>
    <message>
        <source>The settings file of %1 could not be read and was left as it is.</source>
        <translation>Файл настроек %1 не удалось прочитать, и он оставлен без изменений.</translation>
    </message>
    <message>
        <source>The settings file of %1 could not be read, so its values were not put back: the file and its backup were left as they are.</source>
        <translation>Файл настроек %1 не удалось прочитать, поэтому прежние значения не восстановлены: файл и его резервная копия оставлены без изменений.</translation>
    </message>
    <message>
        <source>Unreal Engine Booster</source>
        <translation>Ускоритель Unreal Engine</translation>
    </message>
    <message>
        <source>Password needed</source>
        <translation>Нужен пароль</translation>
    </message>
    <message>
        <source>None of this computer&apos;s network adapters has Energy-Efficient Ethernet.</source>
        <translation>Ни у одного сетевого адаптера этого компьютера нет Energy-Efficient Ethernet.</translation>
    </message>
    <message>
        <source>Looking for a graphics card that can be tuned…</source>
        <translation>Поиск видеокарты, которую можно настроить…</translation>
    </message>
    <message>
        <source>No graphics card here can be tuned: neither an NVIDIA card with its driver&apos;s management library (libnvidia-ml.so.1) nor a card of AMD&apos;s amdgpu driver was found.</source>
        <translation>Здесь нет видеокарты, которую можно настроить: не найдено ни карты NVIDIA с библиотекой управления её драйвера (libnvidia-ml.so.1), ни карты драйвера AMD amdgpu.</translation>
    </message>
    <message>
        <source>The graphics card&apos;s gaming profile was not applied.</source>
        <translation>Игровой профиль видеокарты не применён.</translation>
    </message>
    <message>
        <source>The graphics card&apos;s driver defaults were not restored.</source>
        <translation>Значения драйвера видеокарты по умолчанию не восстановлены.</translation>
    </message>
    <message>
        <source>Asking the system&apos;s power profiles daemon for its profiles…</source>
        <translation>Запрашиваем у службы профилей питания системы список профилей…</translation>
    </message>
    <message>
        <source>There is no system message bus here to reach the power profiles daemon (power-profiles-daemon) through.</source>
        <translation>Здесь нет системной шины сообщений, через которую можно связаться со службой профилей питания (power-profiles-daemon).</translation>
    </message>
    <message>
        <source>The power profiles daemon (power-profiles-daemon), which switches this system&apos;s power profiles, is not running: install it, or start it with &quot;systemctl start power-profiles-daemon&quot;.</source>
        <translation>Служба профилей питания (power-profiles-daemon), которая переключает профили питания этой системы, не запущена: установите её или запустите командой &quot;systemctl start power-profiles-daemon&quot;.</translation>
    </message>
    <message>
        <source>This computer offers no performance power profile: the power profiles daemon lists only %1.</source>
        <translation>Этот компьютер не предлагает профиль питания «производительность»: служба профилей питания перечисляет только %1.</translation>
    </message>
    <message>
        <source>This system records no games in the background: there is no game capture to switch off.</source>
        <translation>Эта система не записывает игры в фоне: выключать нечего.</translation>
    </message>
    <message>
        <source>This system&apos;s kernel parks no processor cores: every core that is online takes work.</source>
        <translation>Ядро этой системы не «паркует» ядра процессора: каждое включённое ядро получает работу.</translation>
    </message>
    <message>
        <source>This system keeps no performance counters running in the background: its kernel counts only for a program that asks.</source>
        <translation>Эта система не держит счётчики производительности в фоне: её ядро считает только для программы, которая об этом просит.</translation>
    </message>
    <message>
        <source>This system&apos;s file systems write a file&apos;s last access time at most once a day already (relatime); leaving it out altogether (noatime) is a mount option in the administrator&apos;s /etc/fstab.</source>
        <translation>Файловые системы этой системы и так записывают время последнего доступа к файлу не чаще раза в сутки (relatime); совсем отключить его (noatime) можно параметром монтирования в /etc/fstab администратора.</translation>
    </message>
    <message>
        <source>This system has no prefetch service: its kernel keeps recently used files in memory by itself and gives that memory to the programs that need it.</source>
        <translation>В этой системе нет службы предварительной загрузки: её ядро само держит недавно использованные файлы в памяти и отдаёт эту память программам, которым она нужна.</translation>
    </message>
    <message>
        <source>There is no X display here whose keyboard repeat could be changed.</source>
        <translation>Здесь нет дисплея X, у которого можно было бы изменить повтор клавиш.</translation>
    </message>
    <message>
        <source>This X display has no keyboard extension (XKB) to change the keyboard repeat with.</source>
        <translation>У этого дисплея X нет расширения клавиатуры (XKB), через которое можно изменить повтор клавиш.</translation>
    </message>
    <message>
        <source>Ultimate performance mode was on when Velquor last ran, and the system did not hold the performance power profile again at this start.</source>
        <translation>Режим максимальной производительности был включён при прошлом запуске Velquor, но при этом запуске система не удержала профиль питания «производительность» снова.</translation>
    </message>
    <message>
        <source>The reason: %1.</source>
        <translation>Причина: %1.</translation>
    </message>
</context>
</TS>
