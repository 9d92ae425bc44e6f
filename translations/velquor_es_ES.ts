<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES" sourcelanguage="en_US">
<context>
    <name>AboutVelquor</name>
    <message>
        <source>Apps added in the Last Month</source>
        <translation>Apps añadidas en el último mes</translation>
    </message>
    <message>
        <source>Total apps Supported</source>
        <translation>Total de apps compatibles</translation>
    </message>
    <message>
        <source>Total Connections This Week</source>
        <translation>Total de conexiones esta semana</translation>
    </message>
    <message>
        <source>Number of Servers</source>
        <translation>Número de servidores</translation>
    </message>
    <message>
        <source>About Velquor</source>
        <translation>Acerca de Velquor</translation>
    </message>
</context>
<context>
    <name>AddAppDrawer</name>
    <message>
        <source>Allow list updated!</source>
        <translation>¡Lista de apps permitidas actualizada!</translation>
    </message>
    <message>
        <source>%1 %2 added in allow list.</source>
        <translation>Has añadido %1 %2 a la lista.</translation>
    </message>
    <message>
        <source>App</source>
        <translation>app</translation>
    </message>
    <message>
        <source>Apps</source>
        <translation>apps</translation>
    </message>
    <message>
        <source>Already in the allow list</source>
        <translation>Ya está en la lista de apps permitidas</translation>
    </message>
    <message>
        <source>This app is already in the allow list.</source>
        <translation>Esta app ya está en la lista de apps permitidas.</translation>
    </message>
    <message>
        <source>These apps are already in the allow list.</source>
        <translation>Estas apps ya están en la lista de apps permitidas.</translation>
    </message>
    <message>
        <source>Add app</source>
        <translation>Añadir app</translation>
    </message>
    <message>
        <source>Keep your essential apps untouched</source>
        <translation>Deja intactas tus apps esenciales</translation>
    </message>
    <message>
        <source>Running process</source>
        <translation>Proceso en ejecución</translation>
    </message>
    <message>
        <source>Browse file</source>
        <translation>Buscar archivo</translation>
    </message>
    <message>
        <source>Choose from active processes</source>
        <translation>Elige entre los procesos activos</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Buscar</translation>
    </message>
    <message>
        <source>Select an .exe file or drag &amp; drop it here</source>
        <translation>Selecciona un archivo .exe o arrástralo y suéltalo aquí</translation>
    </message>
    <message>
        <source>Select a program file or drag &amp; drop it here</source>
        <translation>Selecciona un archivo de programa o arrástralo y suéltalo aquí</translation>
    </message>
    <message>
        <source>Select a program file</source>
        <translation>Selecciona un archivo de programa</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Add to allow list</source>
        <translation>Añadir a la lista de apps permitidas</translation>
    </message>
    <message>
        <source>Not a program</source>
        <translation>No es un programa</translation>
    </message>
    <message>
        <source>Only .exe files can be added to the allow list.</source>
        <translation>Solo se pueden añadir archivos .exe a la lista de apps permitidas.</translation>
    </message>
    <message>
        <source>Only program files can be added to the allow list.</source>
        <translation>Solo se pueden añadir archivos de programa a la lista de apps permitidas.</translation>
    </message>
    <message>
        <source>Allow list not updated</source>
        <translation>Lista de permitidos no actualizada</translation>
    </message>
</context>
<context>
    <name>AdvancedConfigurationPopUp</name>
    <message>
        <source>Use local routes first</source>
        <translation>Usar primero rutas locales</translation>
    </message>
    <message>
        <source>Velquor will give preference to routes from your location</source>
        <translation>Velquor dará preferencia a las rutas de tu ubicación</translation>
    </message>
    <message>
        <source>Prefer IPv6 routes</source>
        <translation>Preferir rutas IPv6</translation>
    </message>
    <message>
        <source>Velquor will give preference to IPv6 routes</source>
        <translation>Velquor dará preferencia a las rutas IPv6</translation>
    </message>
    <message>
        <source>Download from Velquor CDN</source>
        <translation>Descargar desde la CDN de Velquor</translation>
    </message>
    <message>
        <source>Use specific game server</source>
        <translation>Usar un servidor de juego específico</translation>
    </message>
    <message>
        <source>Routes through bridges</source>
        <translation>Rutas por los puentes</translation>
    </message>
    <message>
        <source>TCP Routes</source>
        <translation>Rutas TCP</translation>
    </message>
    <message>
        <source>UDP Routes</source>
        <translation>Rutas UDP</translation>
    </message>
</context>
<context>
    <name>AmazonServersListModel</name>
    <message>
        <source>US East 1</source>
        <translation>EE. UU. Este 1</translation>
    </message>
    <message>
        <source>NA</source>
        <translation>NA</translation>
    </message>
    <message>
        <source>N. Virginia / us-east-1</source>
        <translation>Virginia del Norte / us-east-1</translation>
    </message>
    <message>
        <source>US East 2</source>
        <translation>EE. UU. Este 2</translation>
    </message>
    <message>
        <source>Ohio / us-east-2</source>
        <translation>Ohio / us-east-2</translation>
    </message>
    <message>
        <source>US West 1</source>
        <translation>EE. UU. Oeste 1</translation>
    </message>
    <message>
        <source>N. California / us-west-1</source>
        <translation>California del Norte / us-west-1</translation>
    </message>
    <message>
        <source>US West 2</source>
        <translation>EE. UU. Oeste 2</translation>
    </message>
    <message>
        <source>Oregon / us-west-2</source>
        <translation>Oregón / us-west-2</translation>
    </message>
    <message>
        <source>Canada</source>
        <translation>Canadá</translation>
    </message>
    <message>
        <source>Central / ca-central-1</source>
        <translation>Central / ca-central-1</translation>
    </message>
    <message>
        <source>Canada West</source>
        <translation>Canadá Oeste</translation>
    </message>
    <message>
        <source>Calgary / ca-west-1</source>
        <translation>Calgary / ca-west-1</translation>
    </message>
    <message>
        <source>Mexico</source>
        <translation>México</translation>
    </message>
    <message>
        <source>Central / mx-central-1</source>
        <translation>Central / mx-central-1</translation>
    </message>
    <message>
        <source>GovCloud East</source>
        <translation>GovCloud Este</translation>
    </message>
    <message>
        <source>US-East / us-gov-east-1</source>
        <translation>EE. UU.-Este / us-gov-east-1</translation>
    </message>
    <message>
        <source>GovCloud West</source>
        <translation>GovCloud Oeste</translation>
    </message>
    <message>
        <source>US-West / us-gov-west-1</source>
        <translation>EE. UU.-Oeste / us-gov-west-1</translation>
    </message>
    <message>
        <source>Europe Central 1</source>
        <translation>Europa Central 1</translation>
    </message>
    <message>
        <source>EU</source>
        <translation>EU</translation>
    </message>
    <message>
        <source>Frankfurt / eu-central-1</source>
        <translation>Fráncfort / eu-central-1</translation>
    </message>
    <message>
        <source>Europe Central 2</source>
        <translation>Europa Central 2</translation>
    </message>
    <message>
        <source>Zurich / eu-central-2</source>
        <translation>Zúrich / eu-central-2</translation>
    </message>
    <message>
        <source>Europe North</source>
        <translation>Europa Norte</translation>
    </message>
    <message>
        <source>Stockholm / eu-north-1</source>
        <translation>Estocolmo / eu-north-1</translation>
    </message>
    <message>
        <source>Europe South 1</source>
        <translation>Europa Sur 1</translation>
    </message>
    <message>
        <source>Milan / eu-south-1</source>
        <translation>Milán / eu-south-1</translation>
    </message>
    <message>
        <source>Europe South 2</source>
        <translation>Europa Sur 2</translation>
    </message>
    <message>
        <source>Spain / eu-south-2</source>
        <translation>España / eu-south-2</translation>
    </message>
    <message>
        <source>Europe West 1</source>
        <translation>Europa Oeste 1</translation>
    </message>
    <message>
        <source>Ireland / eu-west-1</source>
        <translation>Irlanda / eu-west-1</translation>
    </message>
    <message>
        <source>Europe West 2</source>
        <translation>Europa Oeste 2</translation>
    </message>
    <message>
        <source>London / eu-west-2</source>
        <translation>Londres / eu-west-2</translation>
    </message>
    <message>
        <source>Europe West 3</source>
        <translation>Europa Oeste 3</translation>
    </message>
    <message>
        <source>Paris / eu-west-3</source>
        <translation>París / eu-west-3</translation>
    </message>
    <message>
        <source>South America</source>
        <translation>Sudamérica</translation>
    </message>
    <message>
        <source>SA</source>
        <translation>SA</translation>
    </message>
    <message>
        <source>Africa</source>
        <translation>África</translation>
    </message>
    <message>
        <source>AF</source>
        <translation>AF</translation>
    </message>
    <message>
        <source>Cape Town / af-south-1</source>
        <translation>Ciudad del Cabo / af-south-1</translation>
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
        <translation>Oriente Medio Central</translation>
    </message>
    <message>
        <source>UAE / me-central-1</source>
        <translation>EAU / me-central-1</translation>
    </message>
    <message>
        <source>Middle East South</source>
        <translation>Oriente Medio Sur</translation>
    </message>
    <message>
        <source>Bahrain / me-south-1</source>
        <translation>Baréin / me-south-1</translation>
    </message>
    <message>
        <source>Asia Pacific E 1</source>
        <translation>Asia-Pacífico E 1</translation>
    </message>
    <message>
        <source>Hong Kong / ap-east-1</source>
        <translation>Hong Kong / ap-east-1</translation>
    </message>
    <message>
        <source>Asia Pacific E 2</source>
        <translation>Asia-Pacífico E 2</translation>
    </message>
    <message>
        <source>Taipei / ap-east-2</source>
        <translation>Taipéi / ap-east-2</translation>
    </message>
    <message>
        <source>Asia Pacific NE 1</source>
        <translation>Asia-Pacífico NE 1</translation>
    </message>
    <message>
        <source>Tokyo / ap-northeast-1</source>
        <translation>Tokio / ap-northeast-1</translation>
    </message>
    <message>
        <source>Asia Pacific NE 2</source>
        <translation>Asia-Pacífico NE 2</translation>
    </message>
    <message>
        <source>Seoul / ap-northeast-2</source>
        <translation>Seúl / ap-northeast-2</translation>
    </message>
    <message>
        <source>Asia Pacific NE 3</source>
        <translation>Asia-Pacífico NE 3</translation>
    </message>
    <message>
        <source>Osaka / ap-northeast-3</source>
        <translation>Osaka / ap-northeast-3</translation>
    </message>
    <message>
        <source>Asia Pacific S 1</source>
        <translation>Asia-Pacífico S 1</translation>
    </message>
    <message>
        <source>Mumbai / ap-south-1</source>
        <translation>Bombay / ap-south-1</translation>
    </message>
    <message>
        <source>Asia Pacific S 2</source>
        <translation>Asia-Pacífico S 2</translation>
    </message>
    <message>
        <source>Hyderabad / ap-south-2</source>
        <translation>Hyderabad / ap-south-2</translation>
    </message>
    <message>
        <source>Asia Pacific SE 1</source>
        <translation>Asia-Pacífico SE 1</translation>
    </message>
    <message>
        <source>Singapore / ap-southeast-1</source>
        <translation>Singapur / ap-southeast-1</translation>
    </message>
    <message>
        <source>Asia Pacific SE 2</source>
        <translation>Asia-Pacífico SE 2</translation>
    </message>
    <message>
        <source>Sydney / ap-southeast-2</source>
        <translation>Sídney / ap-southeast-2</translation>
    </message>
    <message>
        <source>Asia Pacific SE 3</source>
        <translation>Asia-Pacífico SE 3</translation>
    </message>
    <message>
        <source>Jakarta / ap-southeast-3</source>
        <translation>Yakarta / ap-southeast-3</translation>
    </message>
    <message>
        <source>Asia Pacific SE 4</source>
        <translation>Asia-Pacífico SE 4</translation>
    </message>
    <message>
        <source>Melbourne / ap-southeast-4</source>
        <translation>Melbourne / ap-southeast-4</translation>
    </message>
    <message>
        <source>Asia Pacific SE 5</source>
        <translation>Asia-Pacífico SE 5</translation>
    </message>
    <message>
        <source>Malaysia / ap-southeast-5</source>
        <translation>Malasia / ap-southeast-5</translation>
    </message>
    <message>
        <source>Asia Pacific SE 6</source>
        <translation>Asia-Pacífico SE 6</translation>
    </message>
    <message>
        <source>New Zealand / ap-southeast-6</source>
        <translation>Nueva Zelanda / ap-southeast-6</translation>
    </message>
    <message>
        <source>Asia Pacific SE 7</source>
        <translation>Asia-Pacífico SE 7</translation>
    </message>
    <message>
        <source>Thailand / ap-southeast-7</source>
        <translation>Tailandia / ap-southeast-7</translation>
    </message>
</context>
<context>
    <name>AnimationFallingIcons</name>
    <message>
        <source>Launch any application and enjoy</source>
        <translation>Abre cualquier aplicación y disfruta</translation>
    </message>
    <message>
        <source>When you start any of your optimized apps, you’ll see their data here</source>
        <translation>Cuando abras cualquiera de tus apps optimizadas, verás sus datos aquí</translation>
    </message>
</context>
<context>
    <name>AppController</name>
    <message>
        <source>no file was chosen</source>
        <translation>no se eligió ningún archivo</translation>
    </message>
    <message>
        <source>No web browser was found to open the page with. Open this address in a browser by hand:

%1</source>
        <translation>No se encontró ningún navegador web para abrir la página. Abre esta dirección en un navegador a mano:

%1</translation>
    </message>
    <message>
        <source>Velquor could not save its settings, so the language stays as it was.</source>
        <translation>Velquor no pudo guardar su configuración, así que el idioma sigue como estaba.</translation>
    </message>
    <message>
        <source>No survey service is available in this session.</source>
        <translation>No hay ningún servicio de encuestas disponible en esta sesión.</translation>
    </message>
</context>
<context>
    <name>AppUpdater</name>
    <message>
        <source>The update folder &quot;%1&quot; cannot be made</source>
        <translation>No se puede crear la carpeta de actualización &quot;%1&quot;</translation>
    </message>
    <message>
        <source>Update failed</source>
        <translation>Error en la actualización</translation>
    </message>
</context>
<context>
    <name>AppsRegistry</name>
    <message>
        <source>Apps registry error</source>
        <translation>Error en el registro de apps</translation>
    </message>
</context>
<context>
    <name>BandwidthDrawer</name>
    <message>
        <source>Bandwidth not saved</source>
        <translation>Ancho de banda no guardado</translation>
    </message>
    <message>
        <source>The bandwidth could not be stored. Check the values and try again.</source>
        <translation>No se pudo guardar el ancho de banda. Revisa los valores e inténtalo de nuevo.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Ok, start test</source>
        <translation>Vale, iniciar test</translation>
    </message>
    <message>
        <source>View results</source>
        <translation>Ver resultados</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Aplicar</translation>
    </message>
    <message>
        <source>Get ready to test your connection</source>
        <translation>Prepárate para probar tu conexión</translation>
    </message>
    <message>
        <source>During the test, your internet may experience temporary instability.</source>
        <translation>Durante el test, tu conexión a internet puede sufrir inestabilidad temporal.</translation>
    </message>
    <message>
        <source>For more accurate results, pause downloads and avoid using other devices on the network.</source>
        <translation>Para obtener resultados más precisos, pausa las descargas y evita usar otros dispositivos en la red.</translation>
    </message>
    <message>
        <source>This test helps us define the best bandwidth to optimize your connection.</source>
        <translation>Este test nos ayuda a definir el mejor ancho de banda para optimizar tu conexión.</translation>
    </message>
    <message>
        <source>Test completed</source>
        <translation>Test completado</translation>
    </message>
    <message>
        <source>Testing your connection...</source>
        <translation>Probando tu conexión...</translation>
    </message>
    <message>
        <source>This is the detected bandwidth for your connection.</source>
        <translation>Este es el ancho de banda detectado para tu conexión.</translation>
    </message>
    <message>
        <source>Please wait while we measure the maximum bandwidth of your connection.</source>
        <translation>Espera mientras medimos el ancho de banda máximo de tu conexión.</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Descarga</translation>
    </message>
    <message>
        <source>Upload</source>
        <translation>Subida</translation>
    </message>
    <message>
        <source>Test failed</source>
        <translation>Error en el test</translation>
    </message>
    <message>
        <source>It could be a network issue or a temporary error.</source>
        <translation>Puede deberse a un problema de red o a un error temporal.</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Reintentar</translation>
    </message>
    <message>
        <source>Primary network</source>
        <translation>Red principal</translation>
    </message>
    <message>
        <source>Do you want to set it manually?</source>
        <translation>¿Quieres configurarlo manualmente?</translation>
    </message>
    <message>
        <source>Inaccurate data?</source>
        <translation>¿Datos imprecisos?</translation>
    </message>
    <message>
        <source>The test failed. You can manually set your download and upload to continue.</source>
        <translation>El test ha fallado. Puedes configurar manualmente la descarga y la subida para continuar.</translation>
    </message>
    <message>
        <source>You can manually set the download and upload bandwidth for your connection.</source>
        <translation>Puedes configurar manualmente el ancho de banda de descarga y subida de tu conexión.</translation>
    </message>
    <message>
        <source>Download (Mbps)</source>
        <translation>Descarga (Mbps)</translation>
    </message>
    <message>
        <source>Upload (Mbps)</source>
        <translation>Subida (Mbps)</translation>
    </message>
    <message>
        <source>Do not enter values higher than your real bandwidth. This may negatively affect prioritization.</source>
        <translation>No introduzcas valores superiores a tu ancho de banda real. Podría perjudicar la priorización.</translation>
    </message>
</context>
<context>
    <name>BandwidthMonitorCard</name>
    <message>
        <source>Based on speed test on %1</source>
        <translation>Según el test de velocidad del %1</translation>
    </message>
    <message>
        <source>Manually set on %1</source>
        <translation>Configurado manualmente el %1</translation>
    </message>
    <message>
        <source>Bandwidth monitor</source>
        <translation>Monitor de ancho de banda</translation>
    </message>
    <message>
        <source>Run speed test</source>
        <translation>Test de velocidad</translation>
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
        <translation>Iniciar el recorrido</translation>
    </message>
    <message>
        <source>Analyze my network</source>
        <translation>Analizar mi red</translation>
    </message>
    <message>
        <source>For you</source>
        <translation>Para ti</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 de %2</translation>
    </message>
    <message>
        <source>Your first optimized match starts here</source>
        <translation>Tu primera partida optimizada empieza aquí</translation>
    </message>
    <message>
        <source>Find what slows your connection down</source>
        <translation>Descubre qué ralentiza tu conexión</translation>
    </message>
</context>
<context>
    <name>CardServerSelection</name>
    <message>
        <source>Recommended</source>
        <translation>Recomendado</translation>
    </message>
    <message>
        <source>Not Available</source>
        <translation>No disponible</translation>
    </message>
    <message>
        <source>This Game does not have automatic server selection.</source>
        <translation>Selección automática de servidor no disponible para este juego.</translation>
    </message>
    <message>
        <source>This Game does not have manual server selection.</source>
        <translation>Selección manual de servidor no disponible para este juego.</translation>
    </message>
    <message>
        <source>This Game does not have community server selection.</source>
        <translation>Selección de servidor de la comunidad no disponible para este juego.</translation>
    </message>
    <message>
        <source>This Game does not have this server selection.</source>
        <translation>Este tipo de selección de servidor no está disponible para este juego.</translation>
    </message>
</context>
<context>
    <name>CardsConnectionDelegate</name>
    <message>
        <source>Automatic</source>
        <translation>Automático</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Manual</translation>
    </message>
    <message>
        <source>Community Server</source>
        <translation>Servidor de la comunidad</translation>
    </message>
    <message>
        <source>Choose another server</source>
        <translation>Elegir otro servidor</translation>
    </message>
    <message>
        <source>Not routed now</source>
        <translation>Sin enrutar ahora</translation>
    </message>
</context>
<context>
    <name>ClientCore</name>
    <message>
        <source>Velquor %1 is available</source>
        <translation>Velquor %1 ya está disponible</translation>
    </message>
    <message>
        <source>Install it through your system&apos;s software updates.</source>
        <translation>Instálala desde las actualizaciones de software de tu sistema.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Restart needed</source>
        <translation>Reinicio necesario</translation>
    </message>
    <message>
        <source>Please restart the system to use the NDIS driver</source>
        <translation>Reinicia el sistema para usar el controlador NDIS</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>Reiniciar</translation>
    </message>
    <message>
        <source>Proxy error</source>
        <translation>Error del proxy</translation>
    </message>
    <message>
        <source>No packet redirection methods available</source>
        <translation>No hay ningún método de redirección de paquetes disponible</translation>
    </message>
    <message>
        <source>Starting Proxy</source>
        <translation>Iniciando el proxy</translation>
    </message>
    <message>
        <source>Stopping Proxy</source>
        <translation>Deteniendo el proxy</translation>
    </message>
    <message>
        <source>Closing Velquor</source>
        <translation>Cerrando Velquor</translation>
    </message>
    <message>
        <source>Your password has expired. Please log in again and change it.</source>
        <translation>Tu contraseña ha caducado. Inicia sesión de nuevo y cámbiala.</translation>
    </message>
    <message>
        <source>Changing Packet Redirection</source>
        <translation>Cambiando la redirección de paquetes</translation>
    </message>
    <message>
        <source>to %1</source>
        <translation>a %1</translation>
    </message>
    <message>
        <source>Velquor driver is not installed or failed to load. Please reboot your machine and reinstall Velquor, if the error persists, contact our support.</source>
        <translation>El controlador de Velquor no está instalado o no se ha cargado. Reinicia el equipo y vuelve a instalar Velquor; si el error persiste, contacta con nuestro soporte.</translation>
    </message>
    <message>
        <source>Games cannot be routed: %1</source>
        <translation>No se pueden enrutar los juegos: %1</translation>
    </message>
    <message>
        <source>Proxy is inactive</source>
        <translation>Proxy inactivo</translation>
    </message>
    <message>
        <source>Seems that a Firewall is blocking Velquor driver. The packet redirection method will be changed in an attempt to solve the problem.</source>
        <translation>Parece que un firewall está bloqueando el controlador de Velquor. Se cambiará el método de redirección de paquetes para intentar solucionar el problema.</translation>
    </message>
    <message>
        <source>Firewall blocked Velquor.</source>
        <translation>El firewall ha bloqueado Velquor.</translation>
    </message>
    <message>
        <source>Please disable Firewall or add Velquor to exceptions. If error persist contact our support.</source>
        <translation>Desactiva el firewall o añade Velquor a las excepciones. Si el error persiste, contacta con nuestro soporte.</translation>
    </message>
    <message>
        <source>Proxy</source>
        <translation>Proxy</translation>
    </message>
    <message>
        <source>A bad driver version was detected. Please reinstall Velquor, and if the problem persists, contact our support.</source>
        <translation>Se ha detectado una versión incorrecta del controlador. Vuelve a instalar Velquor y, si el problema persiste, contacta con nuestro soporte.</translation>
    </message>
    <message>
        <source>Turn off Velquor optimization</source>
        <translation>Desactivar la optimización de Velquor</translation>
    </message>
    <message>
        <source>All active connections will be stopped. You won’t be able to optimize any applications until the toggle is turned back on.</source>
        <translation>Se detendrán todas las conexiones activas. No podrás optimizar ninguna aplicación hasta que vuelvas a activar el interruptor.</translation>
    </message>
    <message>
        <source>Yes, turn off</source>
        <translation>Sí, desactivar</translation>
    </message>
    <message>
        <source>Do you want to continue?</source>
        <translation>¿Quieres continuar?</translation>
    </message>
    <message>
        <source>Running: %1 (%2)</source>
        <translation>En ejecución: %1 (%2)</translation>
    </message>
    <message>
        <source>Password needed</source>
        <translation>Se necesita la contraseña</translation>
    </message>
    <message>
        <source>Games are not routed</source>
        <translation>Los juegos no se están enrutando</translation>
    </message>
    <message>
        <source>Games are routed again</source>
        <translation>Los juegos vuelven a enrutarse</translation>
    </message>
    <message>
        <source>Velquor will then close.</source>
        <translation>Después, Velquor se cerrará.</translation>
    </message>
    <message>
        <source>Velquor is signing out.</source>
        <translation>Velquor está cerrando la sesión.</translation>
    </message>
    <message>
        <source>Velquor has not finished starting yet.</source>
        <translation>Velquor todavía no ha terminado de iniciarse.</translation>
    </message>
    <message>
        <source>No event service is available.</source>
        <translation>No hay ningún servicio de eventos disponible.</translation>
    </message>
</context>
<context>
    <name>ComboboxRoutes</name>
    <message>
        <source>TCP Protocol</source>
        <translation>Protocolo TCP</translation>
    </message>
    <message>
        <source>UDP Protocol</source>
        <translation>Protocolo UDP</translation>
    </message>
    <message>
        <source>The connection-oriented protocol provides reliable communication with many features.</source>
        <translation>El protocolo orientado a conexión ofrece una comunicación fiable con muchas funciones.</translation>
    </message>
    <message>
        <source>Connectionless real-time transport protocol offers faster communication process but poor reliability.</source>
        <translation>El protocolo de transporte en tiempo real sin conexión ofrece una comunicación más rápida, pero poco fiable.</translation>
    </message>
</context>
<context>
    <name>CommunityServerCard</name>
    <message>
        <source>Official website</source>
        <translation>Web oficial</translation>
    </message>
    <message>
        <source>Optimize server</source>
        <translation>Optimizar servidor</translation>
    </message>
    <message>
        <source>Configure</source>
        <translation>Configurar</translation>
    </message>
</context>
<context>
    <name>CommunityServers</name>
    <message>
        <source>All</source>
        <translation>Todos</translation>
    </message>
    <message>
        <source>Adventure</source>
        <translation>Aventura</translation>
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
        <translation>Cartas</translation>
    </message>
    <message>
        <source>Co-Op</source>
        <translation>Cooperativo</translation>
    </message>
    <message>
        <source>FPS</source>
        <translation>FPS</translation>
    </message>
    <message>
        <source>Fight</source>
        <translation>Lucha</translation>
    </message>
    <message>
        <source>Hack and Slash</source>
        <translation>Hack and Slash</translation>
    </message>
    <message>
        <source>Horror</source>
        <translation>Terror</translation>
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
        <translation>Carreras</translation>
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
        <translation>Disparos</translation>
    </message>
    <message>
        <source>Simulation</source>
        <translation>Simulación</translation>
    </message>
    <message>
        <source>Soulslike</source>
        <translation>Soulslike</translation>
    </message>
    <message>
        <source>Sport</source>
        <translation>Deportes</translation>
    </message>
    <message>
        <source>Strategy</source>
        <translation>Estrategia</translation>
    </message>
    <message>
        <source>Survivor</source>
        <translation>Supervivencia</translation>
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
        <translation>Por turnos</translation>
    </message>
    <message>
        <source>VR</source>
        <translation>VR</translation>
    </message>
    <message>
        <source>Community Servers</source>
        <translation>Servidores de la comunidad</translation>
    </message>
    <message>
        <source>Want your server here?</source>
        <translation>¿Quieres tu servidor aquí?</translation>
    </message>
    <message>
        <source>Explore and play</source>
        <translation>Explora y juega</translation>
    </message>
    <message>
        <source>Play on the best community servers with free Velquor optimization, ensuring better network performance for private games.</source>
        <translation>Juega en los mejores servidores de la comunidad con la optimización gratuita de Velquor y disfruta de un mejor rendimiento de red en partidas privadas.</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Buscar</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Filtrar</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Borrar</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Listo</translation>
    </message>
    <message>
        <source>Newest</source>
        <translation>Más nuevos</translation>
    </message>
    <message>
        <source>Recent</source>
        <translation>Recientes</translation>
    </message>
    <message>
        <source>Favorites</source>
        <translation>Favoritos</translation>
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
        <translation>Sin resultados</translation>
    </message>
    <message>
        <source>Nothing matched your search or filters.</source>
        <translation>Nada coincide con tu búsqueda o tus filtros.</translation>
    </message>
    <message>
        <source>Explore other options. &lt;a href=&quot;#&quot;&gt;View all games&lt;/a&gt;</source>
        <translation>Explora otras opciones. &lt;a href=&quot;#&quot;&gt;Ver todos los juegos&lt;/a&gt;</translation>
    </message>
</context>
<context>
    <name>ComputerRestart</name>
    <message>
        <source>This system offers no way to restart it from here.</source>
        <translation>Este sistema no ofrece ninguna forma de reiniciarlo desde aquí.</translation>
    </message>
    <message>
        <source>There is no system message bus here to reach the login manager (systemd-logind), which restarts the computer.</source>
        <translation>Aquí no hay bus de mensajes del sistema para llegar al gestor de sesiones (systemd-logind), que es quien reinicia el ordenador.</translation>
    </message>
    <message>
        <source>The login manager (systemd-logind), which restarts the computer, is not running.</source>
        <translation>El gestor de sesiones (systemd-logind), que es quien reinicia el ordenador, no se está ejecutando.</translation>
    </message>
    <message>
        <source>The system did not authorise the restart.</source>
        <translation>El sistema no autorizó el reinicio.</translation>
    </message>
    <message>
        <source>The system wants an administrator&apos;s password for the restart, and no authentication agent runs to ask for it: restart the computer from the desktop&apos;s menu.</source>
        <translation>El sistema pide la contraseña de un administrador para reiniciar, y no hay ningún agente de autenticación en ejecución que la pida: reinicia el ordenador desde el menú del escritorio.</translation>
    </message>
    <message>
        <source>The system did not answer in time; the computer was not restarted.</source>
        <translation>El sistema no respondió a tiempo; el ordenador no se reinició.</translation>
    </message>
    <message>
        <source>The system answered: %1</source>
        <translation>El sistema respondió: %1</translation>
    </message>
    <message>
        <source>Could not restart computer</source>
        <translation>No se pudo reiniciar el ordenador</translation>
    </message>
    <message>
        <source>Restarting the computer</source>
        <translation>Reiniciando el ordenador</translation>
    </message>
    <message>
        <source>The system may ask for an administrator&apos;s password first.</source>
        <translation>Puede que el sistema pida antes la contraseña de un administrador.</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Error</translation>
    </message>
</context>
<context>
    <name>ConnectionBar</name>
    <message>
        <source>Connections</source>
        <translation>Conexiones</translation>
    </message>
    <message>
        <source>Go to Connections</source>
        <translation>Ir a Conexiones</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Añadir</translation>
    </message>
    <message>
        <source>Games are not routed now</source>
        <translation>Los juegos no se están enrutando ahora</translation>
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
        <translation>Detalles de la conexión de %1</translation>
    </message>
    <message>
        <source>General status</source>
        <translation>Estado general</translation>
    </message>
    <message>
        <source>Velquor server</source>
        <translation>Servidor de Velquor</translation>
    </message>
    <message>
        <source>Game server</source>
        <translation>Servidor del juego</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>Duración</translation>
    </message>
    <message>
        <source>Protocol / Port</source>
        <translation>Protocolo / Puerto</translation>
    </message>
    <message>
        <source>Ping</source>
        <translation>Ping</translation>
    </message>
    <message>
        <source>Last ping</source>
        <translation>Último ping</translation>
    </message>
    <message>
        <source>Average ping</source>
        <translation>Ping medio</translation>
    </message>
    <message>
        <source>Higher ping</source>
        <translation>Ping más alto</translation>
    </message>
    <message>
        <source>Lower ping</source>
        <translation>Ping más bajo</translation>
    </message>
    <message>
        <source>Data connection</source>
        <translation>Conexión de datos</translation>
    </message>
    <message>
        <source>Bytes sent</source>
        <translation>Bytes enviados</translation>
    </message>
    <message>
        <source>Bytes received</source>
        <translation>Bytes recibidos</translation>
    </message>
    <message>
        <source>Jitter</source>
        <translation>Jitter</translation>
    </message>
    <message>
        <source>Packet loss</source>
        <translation>Pérdida de paquetes</translation>
    </message>
    <message>
        <source>Ping chart</source>
        <translation>Gráfico de ping</translation>
    </message>
    <message>
        <source>Route details</source>
        <translation>Detalles de la ruta</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Desconocido</translation>
    </message>
</context>
<context>
    <name>ConnectionHealthCard</name>
    <message>
        <source>Connection health</source>
        <translation>Estado de la conexión</translation>
    </message>
    <message>
        <source>Connection health status</source>
        <translation>Estado de salud de la conexión</translation>
    </message>
    <message>
        <source>1. Stable – Good connection with minor variations
2. Unstable – Noticeable fluctuations, may affect gameplay
</source>
        <translation>1. Estable – Buena conexión con pequeñas variaciones
2. Inestable – Fluctuaciones notables, pueden afectar a la partida
</translation>
    </message>
</context>
<context>
    <name>ConnectionPage</name>
    <message>
        <source>Connections</source>
        <translation>Conexiones</translation>
    </message>
    <message>
        <source>Tutorial</source>
        <translation>Tutorial</translation>
    </message>
    <message>
        <source>ALL SET,</source>
        <translation>¡TODO LISTO,</translation>
    </message>
    <message>
        <source>ENJOY!</source>
        <translation>A JUGAR!</translation>
    </message>
    <message>
        <source>You configured your first application!</source>
        <translation>¡Has configurado tu primera aplicación!</translation>
    </message>
    <message>
        <source>Now, all you need is to open the game and enjoy the full experience of Velquor.</source>
        <translation>Ahora solo tienes que abrir el juego y disfrutar de toda la experiencia de Velquor.</translation>
    </message>
    <message>
        <source>Add another game</source>
        <translation>Añadir otro juego</translation>
    </message>
    <message>
        <source>Enjoy now</source>
        <translation>Disfrutar ahora</translation>
    </message>
    <message>
        <source>Routes applied successfully!</source>
        <translation>¡Rutas aplicadas correctamente!</translation>
    </message>
    <message>
        <source>Start the game and enjoy a stable connection.</source>
        <translation>Abre el juego y disfruta de una conexión estable.</translation>
    </message>
    <message>
        <source>Games are not routed</source>
        <translation>Los juegos no se están enrutando</translation>
    </message>
    <message>
        <source>Routes saved, but games are not routed now</source>
        <translation>Rutas guardadas, pero los juegos no se están enrutando ahora</translation>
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
        <translation>Multi-internet activado</translation>
    </message>
    <message>
        <source>Multi internet inactive</source>
        <translation>Multi-internet inactivo</translation>
    </message>
    <message>
        <source>We are using more than one connection simultaneously to optimize your applications, preventing interruptions in your sessions.</source>
        <translation>Estamos usando más de una conexión a la vez para optimizar tus aplicaciones y evitar interrupciones en tus sesiones.</translation>
    </message>
    <message>
        <source>Needs attention. Only one interface with active service; Multi internet is currently inactive. You need 2+ interfaces.</source>
        <translation>Requiere atención. Solo hay una interfaz con servicio activo; Multi-internet está inactivo. Necesitas 2 interfaces o más.</translation>
    </message>
    <message>
        <source>Connection details</source>
        <translation>Detalles de la conexión</translation>
    </message>
    <message>
        <source>Application</source>
        <translation>Aplicación</translation>
    </message>
    <message>
        <source>Velquor Server</source>
        <translation>Servidor de Velquor</translation>
    </message>
    <message>
        <source>Game Server</source>
        <translation>Servidor del juego</translation>
    </message>
    <message>
        <source>Protocol</source>
        <translation>Protocolo</translation>
    </message>
    <message>
        <source>Sent</source>
        <translation>Enviados</translation>
    </message>
    <message>
        <source>Received</source>
        <translation>Recibidos</translation>
    </message>
    <message>
        <source>Ping</source>
        <translation>Ping</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Detalles</translation>
    </message>
</context>
<context>
    <name>ConnectionsEmptyState</name>
    <message>
        <source>No apps configured</source>
        <translation>No hay apps configuradas</translation>
    </message>
    <message>
        <source>Add an app to configure an optimized route, improving stability and ping.</source>
        <translation>Añade una app para configurar una ruta optimizada y mejorar la estabilidad y el ping.</translation>
    </message>
    <message>
        <source>Need help? Run &lt;a href=&quot;#&quot;&gt; Quick Setup &lt;/a&gt;</source>
        <translation>¿Necesitas ayuda? Usa el &lt;a href=&quot;#&quot;&gt; Inicio rápido &lt;/a&gt;</translation>
    </message>
</context>
<context>
    <name>ConnectionsModel</name>
    <message>
        <source>Unknown</source>
        <translation>Desconocido</translation>
    </message>
</context>
<context>
    <name>ContinentSelection</name>
    <message>
        <source>Where do you want to check the ping?</source>
        <translation>¿Dónde quieres comprobar el ping?</translation>
    </message>
    <message>
        <source>Select which game and server to analyze. Uncheck any you don&apos;t need, or keep all selected to check all available servers.</source>
        <translation>Selecciona el juego y el servidor que quieres analizar. Desmarca lo que no necesites o déjalo todo seleccionado para comprobar todos los servidores disponibles.</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continuar</translation>
    </message>
    <message>
        <source>%1 available server regions</source>
        <translation>Regiones de servidor disponibles: %1</translation>
    </message>
    <message>
        <source>Change game</source>
        <translation>Cambiar juego</translation>
    </message>
    <message>
        <source>Server region</source>
        <translation>Región del servidor</translation>
    </message>
    <message>
        <source>Server locations</source>
        <translation>Ubicaciones de los servidores</translation>
    </message>
    <message>
        <source>Ping measurement unavailable</source>
        <translation>Medición de ping no disponible</translation>
    </message>
    <message>
        <source>It could be a server issue or a temporary error. Please try again later.</source>
        <translation>Puede deberse a un problema del servidor o a un error temporal. Inténtalo de nuevo más tarde.</translation>
    </message>
</context>
<context>
    <name>CustomComboboxPingChart</name>
    <message>
        <source>1 min</source>
        <translation>1 min</translation>
    </message>
    <message>
        <source>5 min</source>
        <translation>5 min</translation>
    </message>
    <message>
        <source>15 min</source>
        <translation>15 min</translation>
    </message>
    <message>
        <source>30 min</source>
        <translation>30 min</translation>
    </message>
</context>
<context>
    <name>CustomLegend</name>
    <message>
        <source>Actual ping</source>
        <translation>Ping actual</translation>
    </message>
</context>
<context>
    <name>DNSOptimizerTab</name>
    <message>
        <source>This DNS entry refers to the local/Windows DNS and may be cached, so its response time cannot be reliably measured.</source>
        <translation>Esta entrada DNS corresponde al DNS local/de Windows y puede estar en caché, así que su tiempo de respuesta no se puede medir con fiabilidad.</translation>
    </message>
    <message>
        <source>Good</source>
        <translation>Bueno</translation>
    </message>
    <message>
        <source>Fair</source>
        <translation>Regular</translation>
    </message>
    <message>
        <source>Poor</source>
        <translation>Malo</translation>
    </message>
    <message>
        <source>Unresponsive</source>
        <translation>Sin respuesta</translation>
    </message>
    <message>
        <source>Not measured</source>
        <translation>Sin medir</translation>
    </message>
    <message>
        <source>%1 ms</source>
        <translation>%1 ms</translation>
    </message>
    <message>
        <source>Default Windows DNS applied!</source>
        <translation>¡DNS predeterminado de Windows aplicado!</translation>
    </message>
    <message>
        <source>Your DNS settings have been reset to the Windows default.</source>
        <translation>Tu configuración DNS se ha restablecido a la predeterminada de Windows.</translation>
    </message>
    <message>
        <source>Refreshing DNS list...</source>
        <translation>Actualizando la lista de DNS...</translation>
    </message>
    <message>
        <source>Testing all DNS servers and updating their ranks.</source>
        <translation>Probando todos los servidores DNS y actualizando su clasificación.</translation>
    </message>
    <message>
        <source>Fastest DNS applied!</source>
        <translation>¡DNS más rápido aplicado!</translation>
    </message>
    <message>
        <source>Your connection is now using the fastest DNS server available.</source>
        <translation>Tu conexión ya usa el servidor DNS más rápido disponible.</translation>
    </message>
    <message>
        <source>DNS applied!</source>
        <translation>¡DNS aplicado!</translation>
    </message>
    <message>
        <source>Your connection is now using the selected DNS server.</source>
        <translation>Tu conexión ya usa el servidor DNS seleccionado.</translation>
    </message>
    <message>
        <source>Something went wrong!</source>
        <translation>¡Algo ha salido mal!</translation>
    </message>
    <message>
        <source>Unable to apply the DNS server. Please try again or contact support.</source>
        <translation>No se pudo aplicar el servidor DNS. Inténtalo de nuevo o contacta con soporte.</translation>
    </message>
    <message>
        <source>DNS applied to some adapters only</source>
        <translation>DNS aplicado solo en algunos adaptadores</translation>
    </message>
    <message>
        <source>%1 kept their DNS servers. You can reset them to the Windows default.</source>
        <translation>Mantienen sus servidores DNS: %1. Puedes restablecerlos a los predeterminados de Windows.</translation>
    </message>
    <message>
        <source>Rank DNS servers</source>
        <translation>Clasificar servidores DNS</translation>
    </message>
    <message>
        <source>DNS response time</source>
        <translation>Tiempo de respuesta DNS</translation>
    </message>
    <message>
        <source>An efficient DNS speeds up address resolution, leading to faster and more stable connections.</source>
        <translation>Un DNS eficiente acelera la resolución de direcciones y ofrece conexiones más rápidas y estables.</translation>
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
        <translation>&gt; 200 ms o sin respuesta</translation>
    </message>
    <message>
        <source>Updated at %1</source>
        <translation>Actualizado el %1</translation>
    </message>
    <message>
        <source>Run test again</source>
        <translation>Repetir test</translation>
    </message>
    <message>
        <source>Update DNS analyses</source>
        <translation>Actualizar análisis DNS</translation>
    </message>
    <message>
        <source>Reset Windows default</source>
        <translation>Restablecer predeterminado de Windows</translation>
    </message>
    <message>
        <source>Testing DNS servers</source>
        <translation>Probando servidores DNS</translation>
    </message>
    <message>
        <source>This will only take a few seconds...</source>
        <translation>Solo tardará unos segundos...</translation>
    </message>
    <message>
        <source>Unable to complete the DNS test.</source>
        <translation>No se pudo completar el test de DNS.</translation>
    </message>
    <message>
        <source>Something interrupted the automatic analysis.</source>
        <translation>Algo ha interrumpido el análisis automático.</translation>
    </message>
    <message>
        <source>&lt;a href=&apos;#&apos;&gt;Try again&lt;/a&gt; or come back later.</source>
        <translation>&lt;a href=&apos;#&apos;&gt;Inténtalo de nuevo&lt;/a&gt; o vuelve más tarde.</translation>
    </message>
    <message>
        <source>DNS Optimizer is not supported on IPv6-only networks</source>
        <translation>El Optimizador de DNS no es compatible con redes solo IPv6</translation>
    </message>
    <message>
        <source>Connect or configure your network to use IPv4 to enable it.</source>
        <translation>Conéctate o configura tu red para usar IPv4 y activarlo.</translation>
    </message>
    <message>
        <source>Current</source>
        <translation>Actual</translation>
    </message>
    <message>
        <source>Fastest</source>
        <translation>Más rápido</translation>
    </message>
    <message>
        <source>Avg. response</source>
        <translation>Resp. media</translation>
    </message>
    <message>
        <source>Choose fastest</source>
        <translation>Elegir el más rápido</translation>
    </message>
    <message>
        <source>Choose</source>
        <translation>Elegir</translation>
    </message>
    <message>
        <source>This DNS entry refers to the system&apos;s own DNS and may be cached, so its response time cannot be reliably measured.</source>
        <translation>Esta entrada DNS corresponde al DNS del propio sistema y puede estar en caché, así que su tiempo de respuesta no se puede medir con fiabilidad.</translation>
    </message>
    <message>
        <source>System</source>
        <translation>Sistema</translation>
    </message>
    <message>
        <source>Default system DNS applied!</source>
        <translation>¡DNS predeterminado del sistema aplicado!</translation>
    </message>
    <message>
        <source>Your DNS settings have been reset to the system default.</source>
        <translation>Tu configuración DNS se ha restablecido a la predeterminada del sistema.</translation>
    </message>
    <message>
        <source>%1 kept their DNS servers. You can reset them to the system default.</source>
        <translation>Mantienen sus servidores DNS: %1. Puedes restablecerlos a los predeterminados del sistema.</translation>
    </message>
    <message>
        <source>Reset system default</source>
        <translation>Restablecer predeterminado del sistema</translation>
    </message>
    <message>
        <source>DNS Optimizer is not available on this system</source>
        <translation>El Optimizador de DNS no está disponible en este sistema</translation>
    </message>
    <message>
        <source>Changing the DNS servers here needs systemd-resolved, which is not running. Start it, or use your network settings.</source>
        <translation>Para cambiar los servidores DNS aquí se necesita systemd-resolved, que no se está ejecutando. Inícialo o usa la configuración de red.</translation>
    </message>
    <message>
        <source>Changing the DNS servers… Your system may ask for an administrator&apos;s password.</source>
        <translation>Cambiando los servidores DNS… Es posible que el sistema pida la contraseña de un administrador.</translation>
    </message>
    <message>
        <source>Reading the DNS settings of your network adapters…</source>
        <translation>Leyendo la configuración DNS de tus adaptadores de red…</translation>
    </message>
    <message>
        <source>This computer is offline</source>
        <translation>Este equipo no tiene conexión</translation>
    </message>
    <message>
        <source>Connect it to a network to use the DNS Optimizer.</source>
        <translation>Conéctalo a una red para usar el Optimizador de DNS.</translation>
    </message>
</context>
<context>
    <name>DiagnosticInterface</name>
    <message>
        <source>Gateway: %1</source>
        <translation>Puerta de enlace: %1</translation>
    </message>
    <message>
        <source>Cannot find gateway: %1</source>
        <translation>No se encuentra la puerta de enlace: %1</translation>
    </message>
</context>
<context>
    <name>DiagnosticServer</name>
    <message>
        <source>Monitoring started</source>
        <translation>Monitorización iniciada</translation>
    </message>
    <message>
        <source>Monitoring stopped</source>
        <translation>Monitorización detenida</translation>
    </message>
    <message>
        <source>Spike detected (%1 ms)</source>
        <translation>Pico detectado (%1 ms)</translation>
    </message>
</context>
<context>
    <name>DiagnosticTest</name>
    <message>
        <source>DNS resolution timed out</source>
        <translation>Se agotó el tiempo de la resolución DNS</translation>
    </message>
    <message>
        <source>Host %1 lookup failed: %2</source>
        <translation>Error al resolver el host %1: %2</translation>
    </message>
</context>
<context>
    <name>Diagnostics</name>
    <message>
        <source>Real-time monitoring</source>
        <translation>Monitorización en tiempo real</translation>
    </message>
    <message>
        <source>Scanner</source>
        <translation>Escáner</translation>
    </message>
    <message>
        <source>Ping for games</source>
        <translation>Ping de juegos</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Herramientas</translation>
    </message>
    <message>
        <source>Network Analyzer</source>
        <translation>Analizador de red</translation>
    </message>
    <message>
        <source>Export result</source>
        <translation>Exportar resultado</translation>
    </message>
</context>
<context>
    <name>DiagnosticsController</name>
    <message>
        <source>Velquor could not save its settings, so the change was not applied.</source>
        <translation>Velquor no pudo guardar su configuración, así que el cambio no se aplicó.</translation>
    </message>
</context>
<context>
    <name>Diagram</name>
    <message>
        <source>Auto</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>Destination</source>
        <translation>Destino</translation>
    </message>
</context>
<context>
    <name>DiagramPage</name>
    <message>
        <source>Diagram updated successfully.</source>
        <translation>Diagrama actualizado correctamente.</translation>
    </message>
    <message>
        <source>Diagram updated failed. Try again</source>
        <translation>Error al actualizar el diagrama. Inténtalo de nuevo</translation>
    </message>
    <message>
        <source>Game route diagram</source>
        <translation>Diagrama de la ruta del juego</translation>
    </message>
    <message>
        <source>Refresh diagram</source>
        <translation>Actualizar diagrama</translation>
    </message>
    <message>
        <source>Multi internet inactive</source>
        <translation>Multi-internet inactivo</translation>
    </message>
    <message>
        <source>Multi internet enabled</source>
        <translation>Multi-internet activado</translation>
    </message>
    <message>
        <source>Needs attention. Only one interface with active service; Multi internet is currently inactive. You need 2+ interfaces.</source>
        <translation>Requiere atención. Solo hay una interfaz con servicio activo; Multi-internet está inactivo. Necesitas 2 interfaces o más.</translation>
    </message>
    <message>
        <source>We are using more than one connection simultaneously to optimize your applications, preventing interruptions in your sessions.</source>
        <translation>Estamos usando más de una conexión a la vez para optimizar tus aplicaciones y evitar interrupciones en tus sesiones.</translation>
    </message>
    <message>
        <source>Estimated ping (%1)</source>
        <translation>Ping estimado (%1)</translation>
    </message>
    <message>
        <source>Estimated ping</source>
        <translation>Ping estimado</translation>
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
        <translation>Control de tráfico desactivado</translation>
    </message>
    <message>
        <source>We detected that the “Dr.Web” software is installed on your system.</source>
        <translation>Hemos detectado que el software «Dr.Web» está instalado en tu sistema.</translation>
    </message>
    <message>
        <source>It causes conflicts with Traffic Shaper, so this feature has been automatically disabled to avoid connection issues. Please uninstall “Dr.Web” to continue using Traffic Shaper.</source>
        <translation>Provoca conflictos con el Control de tráfico, así que esta función se ha desactivado automáticamente para evitar problemas de conexión. Desinstala «Dr.Web» para seguir usando el Control de tráfico.</translation>
    </message>
    <message>
        <source>Got it</source>
        <translation>Entendido</translation>
    </message>
    <message>
        <source>Conflict with WinDivert detected!</source>
        <translation>¡Conflicto con WinDivert detectado!</translation>
    </message>
    <message>
        <source>You are currently using a software that uses &quot;WinDivert&quot; driver. This can potentially disrupt all your connections.</source>
        <translation>Estás usando un software que utiliza el controlador &quot;WinDivert&quot;. Esto puede interrumpir todas tus conexiones.</translation>
    </message>
    <message>
        <source>Please disable other software like &quot;GoodbyeDPI&quot; to continue using Velquor in WFP mode. You can also switch to the Legacy NDIS mode, but some Velquor features will not be available.</source>
        <translation>Desactiva otros programas como &quot;GoodbyeDPI&quot; para seguir usando Velquor en modo WFP. También puedes cambiar al modo NDIS heredado, pero algunas funciones de Velquor no estarán disponibles.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Switch to NDIS</source>
        <translation>Cambiar a NDIS</translation>
    </message>
    <message>
        <source>Connection rules have been updated</source>
        <translation>Se han actualizado las reglas de conexión</translation>
    </message>
    <message>
        <source>We have updated our network regions for Asia and Oceania.</source>
        <translation>Hemos actualizado nuestras regiones de red de Asia y Oceanía.</translation>
    </message>
    <message>
        <source>With the introduction of Oceania existing rules might need to be updated. You currently have connection rules using Asia, do you wish to change it?</source>
        <translation>Con la incorporación de Oceanía, puede que haya que actualizar las reglas existentes. Tienes reglas de conexión que usan Asia, ¿quieres cambiarlas?</translation>
    </message>
    <message>
        <source>Change to Oceania</source>
        <translation>Cambiar a Oceanía</translation>
    </message>
    <message>
        <source>Keep Asia</source>
        <translation>Mantener Asia</translation>
    </message>
</context>
<context>
    <name>DnsOptimizer</name>
    <message>
        <source>The system refused to change the DNS servers: the change needs an administrator&apos;s authorisation, which was not given.</source>
        <translation>El sistema se negó a cambiar los servidores DNS: el cambio requiere la autorización de un administrador, que no se dio.</translation>
    </message>
    <message>
        <source>Changing the DNS servers needs an administrator&apos;s password, and nothing on this system could ask for it: no authentication agent of the desktop runs.</source>
        <translation>Cambiar los servidores DNS requiere la contraseña de un administrador, y nada en este sistema pudo pedirla: no se está ejecutando ningún agente de autenticación del escritorio.</translation>
    </message>
    <message>
        <source>The system did not answer in time: the administrator&apos;s password was not given.</source>
        <translation>El sistema no respondió a tiempo: no se introdujo la contraseña del administrador.</translation>
    </message>
    <message>
        <source>Nothing on this system changes the DNS servers: systemd-resolved does not run.</source>
        <translation>Nada en este sistema cambia los servidores DNS: systemd-resolved no se está ejecutando.</translation>
    </message>
    <message>
        <source>The network adapters in use could not be determined, so the DNS servers they use are not known.</source>
        <translation>No se pudieron determinar los adaptadores de red en uso, por lo que no se conocen los servidores DNS que usan.</translation>
    </message>
    <message>
        <source>The system did not tell the DNS servers of the network adapters in time: systemd-resolved did not answer.</source>
        <translation>El sistema no indicó a tiempo los servidores DNS de los adaptadores de red: systemd-resolved no respondió.</translation>
    </message>
    <message>
        <source>The system could not tell the DNS servers of some network adapters.</source>
        <translation>El sistema no pudo indicar los servidores DNS de algunos adaptadores de red.</translation>
    </message>
    <message>
        <source>Another change of the DNS servers is under way: wait for it to end.</source>
        <translation>Ya hay otro cambio de los servidores DNS en curso: espera a que termine.</translation>
    </message>
    <message>
        <source>The adapters&apos; settings are still being read: try again in a moment.</source>
        <translation>Todavía se están leyendo los ajustes de los adaptadores: vuelve a intentarlo en un momento.</translation>
    </message>
    <message>
        <source>No network adapter is connected to an IPv4 network.</source>
        <translation>Ningún adaptador de red está conectado a una red IPv4.</translation>
    </message>
    <message>
        <source>This DNS server is not in the list any more: run the test again.</source>
        <translation>Este servidor DNS ya no está en la lista: vuelve a ejecutar la prueba.</translation>
    </message>
</context>
<context>
    <name>DnsTest</name>
    <message>
        <source>Cannot determine the system DNS servers</source>
        <translation>No se pueden determinar los servidores DNS del sistema</translation>
    </message>
    <message>
        <source>Local Network</source>
        <translation>Red local</translation>
    </message>
    <message>
        <source>Local DNS server</source>
        <translation>Servidor DNS local</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Desconocido</translation>
    </message>
    <message>
        <source>DNS resolution is not working, check your DNS configuration</source>
        <translation>La resolución DNS no funciona; revisa tu configuración DNS</translation>
    </message>
</context>
<context>
    <name>DynamicCarousel</name>
    <message>
        <source>Play</source>
        <translation>Jugar</translation>
    </message>
</context>
<context>
    <name>Error</name>
    <message>
        <source>An error occurred while loading</source>
        <translation>Se ha producido un error al cargar</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Reintentar</translation>
    </message>
</context>
<context>
    <name>EthtoolAdapterEee</name>
    <message>
        <source>The driver of %1 did not switch Energy-Efficient Ethernet: %2</source>
        <translation>El controlador de %1 no cambió Energy-Efficient Ethernet: %2</translation>
    </message>
    <message>
        <source>Switching Energy-Efficient Ethernet of %1 needs administrator rights (CAP_NET_ADMIN)</source>
        <translation>Cambiar Energy-Efficient Ethernet de %1 requiere derechos de administrador (CAP_NET_ADMIN)</translation>
    </message>
    <message>
        <source>Energy-Efficient Ethernet of %1 was not switched</source>
        <translation>No se cambió Energy-Efficient Ethernet de %1</translation>
    </message>
</context>
<context>
    <name>Exceptions</name>
    <message>
        <source>Add exception</source>
        <translation>Añadir excepción</translation>
    </message>
    <message>
        <source>Choose apps to bypass speed limits</source>
        <translation>Elige apps que no tengan límites de velocidad</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Borrar</translation>
    </message>
    <message>
        <source>Add App.exe</source>
        <translation>Añadir App.exe</translation>
    </message>
    <message>
        <source>No exceptions added</source>
        <translation>No hay excepciones añadidas</translation>
    </message>
    <message>
        <source>Add apps to bypass speed restrictions. Data will appear.</source>
        <translation>Añade apps para saltarte las restricciones de velocidad. Los datos aparecerán aquí.</translation>
    </message>
    <message>
        <source>Unrestricted downloads?</source>
        <translation>¿Descargas sin restricciones?</translation>
    </message>
    <message>
        <source>Add App</source>
        <translation>Añadir app</translation>
    </message>
    <message>
        <source>Application</source>
        <translation>Aplicación</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Local</source>
        <translation>Ubicación</translation>
    </message>
    <message>
        <source>Clear Exceptions</source>
        <translation>Borrar excepciones</translation>
    </message>
    <message>
        <source>Are you sure you want to clear all exceptions?</source>
        <translation>¿Seguro que quieres borrar todas las excepciones?</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Confirmar</translation>
    </message>
</context>
<context>
    <name>FTUE</name>
    <message>
        <source>the app</source>
        <translation>la app</translation>
    </message>
    <message>
        <source>Restart tutorial</source>
        <translation>Reiniciar tutorial</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Atrás</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Siguiente</translation>
    </message>
    <message>
        <source>Exit tutorial</source>
        <translation>Salir del tutorial</translation>
    </message>
    <message>
        <source>If you exit now, your progress won’t be saved.</source>
        <translation>Si sales ahora, no se guardará tu progreso.</translation>
    </message>
    <message>
        <source>Do you want to continue?</source>
        <translation>¿Quieres continuar?</translation>
    </message>
    <message>
        <source>Continue tutorial</source>
        <translation>Continuar tutorial</translation>
    </message>
    <message>
        <source>Yes, Exit tutorial</source>
        <translation>Sí, salir del tutorial</translation>
    </message>
</context>
<context>
    <name>FTUEStartModal</name>
    <message>
        <source>Learn how to set up a game.</source>
        <translation>Aprende a configurar un juego.</translation>
    </message>
    <message>
        <source>This is a route configuration simulation. After completing the tutorial, follow the instructions to set up your game.</source>
        <translation>Esto es una simulación de configuración de rutas. Al terminar el tutorial, sigue las instrucciones para configurar tu juego.</translation>
    </message>
    <message>
        <source>Skip tutorial</source>
        <translation>Saltar tutorial</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Empezar</translation>
    </message>
</context>
<context>
    <name>FTUESteps</name>
    <message>
        <source>Choose the game or app to optimize</source>
        <translation>Elige el juego o la app que quieres optimizar</translation>
    </message>
    <message>
        <source>Use the search to quickly find the application you want to optimize.</source>
        <translation>Usa la búsqueda para encontrar rápidamente la aplicación que quieres optimizar.</translation>
    </message>
    <message>
        <source>Select a region or server for %1</source>
        <translation>Selecciona una región o un servidor para %1</translation>
    </message>
    <message>
        <source>Click here to open the selection of servers.</source>
        <translation>Haz clic aquí para abrir la selección de servidores.</translation>
    </message>
    <message>
        <source>You will have the opportunity to choose between Automatic, Manual or Community if available.</source>
        <translation>Podrás elegir entre Automático, Manual o Comunidad, si está disponible.</translation>
    </message>
    <message>
        <source>Route type selection</source>
        <translation>Selección del tipo de ruta</translation>
    </message>
    <message>
        <source>Automatic:</source>
        <translation>Automático:</translation>
    </message>
    <message>
        <source> dynamically selects the best route for your connection.</source>
        <translation> selecciona dinámicamente la mejor ruta para tu conexión.</translation>
    </message>
    <message>
        <source>Manual:</source>
        <translation>Manual:</translation>
    </message>
    <message>
        <source> lets you choose the server yourself.</source>
        <translation> te permite elegir tú mismo el servidor.</translation>
    </message>
    <message>
        <source>Community:</source>
        <translation>Comunidad:</translation>
    </message>
    <message>
        <source> lets you connect through a community server.</source>
        <translation> te permite conectarte a través de un servidor de la comunidad.</translation>
    </message>
    <message>
        <source>Available route types depend on the selected app.</source>
        <translation>Los tipos de ruta disponibles dependen de la app seleccionada.</translation>
    </message>
    <message>
        <source>If an option is unavailable or not displayed, it means that route type isn&apos;t supported for this app.</source>
        <translation>Si una opción no está disponible o no aparece, ese tipo de ruta no es compatible con esta app.</translation>
    </message>
    <message>
        <source>Choose how to connect</source>
        <translation>Elige cómo conectarte</translation>
    </message>
    <message>
        <source> Choose &quot;All regions&quot; when available for the best results, or select your preferred region.</source>
        <translation> Elige &quot;Todas las regiones&quot; cuando esté disponible para obtener los mejores resultados, o selecciona tu región preferida.</translation>
    </message>
    <message>
        <source> First choose your region, then select the Velquor server you prefer.</source>
        <translation> Primero elige tu región y luego selecciona el servidor de Velquor que prefieras.</translation>
    </message>
    <message>
        <source> Choose a community server from one of our partners to optimize and play.</source>
        <translation> Elige un servidor de la comunidad de uno de nuestros socios para optimizar y jugar.</translation>
    </message>
    <message>
        <source>For best results, choose the destination server for your game (and not necessarily the one closest to your home) with the lowest latency available.</source>
        <translation>Para obtener los mejores resultados, elige el servidor de destino de tu juego (no necesariamente el más cercano a tu casa) con la latencia más baja disponible.</translation>
    </message>
    <message>
        <source>Advanced options</source>
        <translation>Opciones avanzadas</translation>
    </message>
    <message>
        <source>Redirect login:</source>
        <translation>Redirigir inicio de sesión:</translation>
    </message>
    <message>
        <source> When you turn this on, Velquor sends your login through our servers. Note: Not every game has this option available.</source>
        <translation> Al activarlo, Velquor envía tu inicio de sesión a través de nuestros servidores. Nota: no todos los juegos tienen esta opción.</translation>
    </message>
    <message>
        <source>Re-optimize:</source>
        <translation>Reoptimizar:</translation>
    </message>
    <message>
        <source> This refreshes your game routes, but you might lose connection for a moment.</source>
        <translation> Actualiza las rutas del juego, pero puedes perder la conexión un momento.</translation>
    </message>
    <message>
        <source>Advanced settings:</source>
        <translation>Ajustes avanzados:</translation>
    </message>
    <message>
        <source> Here you can tweak more options for your connection, like prioritizing local routes.</source>
        <translation> Aquí puedes ajustar más opciones de tu conexión, como priorizar las rutas locales.</translation>
    </message>
    <message>
        <source>Use these features only if you’re familiar with network settings or if you’re having trouble connecting to the game lobby.</source>
        <translation>Usa estas funciones solo si conoces bien los ajustes de red o si tienes problemas para conectarte al lobby del juego.</translation>
    </message>
    <message>
        <source>Ready to optimize</source>
        <translation>Listo para optimizar</translation>
    </message>
    <message>
        <source>Now click &quot;Apply routes&quot; to optimize your connection.</source>
        <translation>Ahora haz clic en &quot;Aplicar rutas&quot; para optimizar tu conexión.</translation>
    </message>
</context>
<context>
    <name>FileDownloader</name>
    <message>
        <source>File &quot;%1&quot; cannot be written: %2</source>
        <translation>No se puede escribir el archivo &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>Network error %1: %2</source>
        <translation>Error de red %1: %2</translation>
    </message>
</context>
<context>
    <name>FlowFilterPath</name>
    <message>
        <source>%1 Velquor is taking a new helper up.</source>
        <translation>%1 Velquor está iniciando un nuevo proceso auxiliar.</translation>
    </message>
    <message>
        <source>A new helper has taken over: the routed games&apos; flows go through the bridges again, except a TCP connection a game opened while no helper ran, which stays direct until the game connects again.</source>
        <translation>Un nuevo proceso auxiliar ha tomado el relevo: los flujos de los juegos enrutados vuelven a pasar por los puentes, salvo una conexión TCP que un juego abrió mientras no había ningún proceso auxiliar, que sigue directa hasta que el juego vuelva a conectarse.</translation>
    </message>
</context>
<context>
    <name>FullscreenMessageModal</name>
    <message>
        <source>This message its no longer available.</source>
        <translation>Este mensaje ya no está disponible.</translation>
    </message>
    <message>
        <source>We couldn&apos;t load this message right now.</source>
        <translation>No hemos podido cargar este mensaje ahora mismo.</translation>
    </message>
    <message>
        <source>Oops, something went wrong...</source>
        <translation>Vaya, algo ha salido mal...</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 de %2</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
</context>
<context>
    <name>GamePage</name>
    <message>
        <source>Choose a region or server</source>
        <translation>Elige una región o un servidor</translation>
    </message>
    <message>
        <source>Routes could not be applied</source>
        <translation>No se pudieron aplicar las rutas</translation>
    </message>
    <message>
        <source>Routes applied successfully!</source>
        <translation>¡Rutas aplicadas correctamente!</translation>
    </message>
    <message>
        <source>Start the game and enjoy a stable connection.</source>
        <translation>Abre el juego y disfruta de una conexión estable.</translation>
    </message>
    <message>
        <source>Settings reset successfully.</source>
        <translation>Ajustes restablecidos correctamente.</translation>
    </message>
    <message>
        <source>Routes disabled successfully.</source>
        <translation>Rutas desactivadas correctamente.</translation>
    </message>
    <message>
        <source>Reset settings</source>
        <translation>Restablecer ajustes</translation>
    </message>
    <message>
        <source>Apply routes</source>
        <translation>Aplicar rutas</translation>
    </message>
    <message>
        <source>Choose a region or server first.</source>
        <translation>Primero elige una región o un servidor.</translation>
    </message>
    <message>
        <source>Server</source>
        <translation>Servidor</translation>
    </message>
    <message>
        <source>Choose the continent or region closest to the game server for best performance.</source>
        <translation>Elige el continente o la región más cercana al servidor del juego para obtener el mejor rendimiento.</translation>
    </message>
    <message>
        <source>Show connection and hardware performance data</source>
        <translation>Mostrar datos de conexión y rendimiento del hardware</translation>
    </message>
    <message>
        <source>Activate the Game overlay to display real-time ping and hardware performance stats directly on your screen while gaming. Keep track of your connection speed and system usage without leaving the game.</source>
        <translation>Activa el overlay del juego para ver el ping y el rendimiento del hardware en tiempo real directamente en pantalla mientras juegas. Controla la velocidad de tu conexión y el uso del sistema sin salir del juego.</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>En pausa</translation>
    </message>
    <message>
        <source>Disables the optimization setting. May cause disconnection.</source>
        <translation>Desactiva la optimización. Puede provocar desconexiones.</translation>
    </message>
    <message>
        <source>Server unavailable</source>
        <translation>Servidor no disponible</translation>
    </message>
    <message>
        <source>Community</source>
        <translation>Comunidad</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automático</translation>
    </message>
    <message>
        <source>Choose another server</source>
        <translation>Elegir otro servidor</translation>
    </message>
    <message>
        <source>Feel free to check out these options later. Click next to proceed.</source>
        <translation>Puedes revisar estas opciones más tarde. Haz clic en Siguiente para continuar.</translation>
    </message>
    <message>
        <source>Redirect login</source>
        <translation>Redirigir inicio de sesión</translation>
    </message>
    <message>
        <source>Re-optimize</source>
        <translation>Reoptimizar</translation>
    </message>
    <message>
        <source>Advanced settings</source>
        <translation>Ajustes avanzados</translation>
    </message>
    <message>
        <source>Re-optimize all routes</source>
        <translation>Reoptimizar todas las rutas</translation>
    </message>
    <message>
        <source>Do you really want to optimize all routes again? This action may take a few seconds.</source>
        <translation>¿Seguro que quieres volver a optimizar todas las rutas? Puede tardar unos segundos.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Yes, re-optimize</source>
        <translation>Sí, reoptimizar</translation>
    </message>
    <message>
        <source>Looks like this selected server is taking a break.</source>
        <translation>Parece que el servidor seleccionado se está tomando un descanso.</translation>
    </message>
    <message>
        <source>Pick another one to keep gaming smooth.? &lt;a href=&quot;#&quot;&gt; Change server &lt;/a&gt;</source>
        <translation>Elige otro para seguir jugando sin problemas. &lt;a href=&quot;#&quot;&gt; Cambiar servidor &lt;/a&gt;</translation>
    </message>
    <message>
        <source>No game route yet</source>
        <translation>Aún no hay rutas de juego</translation>
    </message>
    <message>
        <source>Select route to improve gameplay. Diagram will appear.</source>
        <translation>Selecciona una ruta para mejorar tu experiencia de juego. Aquí aparecerá el diagrama.</translation>
    </message>
    <message>
        <source>Need guidance? &lt;a href=&quot;#&quot;&gt; Tutorial &lt;/a&gt;</source>
        <translation>¿Necesitas ayuda? &lt;a href=&quot;#&quot;&gt; Tutorial &lt;/a&gt;</translation>
    </message>
    <message>
        <source>Activate in-game overlay</source>
        <translation>Activar overlay en el juego</translation>
    </message>
    <message>
        <source>To enable this feature, we will need to change some settings for you.</source>
        <translation>Para activar esta función, tendremos que cambiar algunos ajustes por ti.</translation>
    </message>
    <message>
        <source>This can include:&lt;br&gt; • Turning on &quot;Hardware data monitoring&quot; in &lt;i&gt;General Settings&lt;/i&gt;; and/or&lt;br&gt; • Turn off the &quot;Turn off Windows Performance Counters&quot; setting in &lt;i&gt;System Tweaks&lt;/i&gt;.&lt;br&gt;&lt;br&gt; Otherwise the overlay won&apos;t work.</source>
        <translation>Esto puede incluir:&lt;br&gt; • Activar &quot;Monitorización de datos del hardware&quot; en &lt;i&gt;Configuración general&lt;/i&gt;; y/o&lt;br&gt; • Desactivar el ajuste &quot;Desactivar contadores de rendimiento de Windows&quot; en &lt;i&gt;Ajustes del sistema&lt;/i&gt;.&lt;br&gt;&lt;br&gt; De lo contrario, el overlay no funcionará.</translation>
    </message>
    <message>
        <source>Restart PC to apply changes</source>
        <translation>Reinicia el PC para aplicar los cambios</translation>
    </message>
    <message>
        <source>Apply changes</source>
        <translation>Aplicar cambios</translation>
    </message>
    <message>
        <source>Overlay enabled!</source>
        <translation>¡Overlay activado!</translation>
    </message>
    <message>
        <source>Open the game and view the data.</source>
        <translation>Abre el juego y consulta los datos.</translation>
    </message>
    <message>
        <source>Reset app settings</source>
        <translation>Restablecer ajustes de la app</translation>
    </message>
    <message>
        <source>This will reset the route settings for this application, clearing any applied routes and advanced configurations.</source>
        <translation>Se restablecerán los ajustes de ruta de esta aplicación y se borrarán las rutas aplicadas y las configuraciones avanzadas.</translation>
    </message>
    <message>
        <source>Do you want to continue? </source>
        <translation>¿Quieres continuar? </translation>
    </message>
    <message>
        <source>Yes, reset</source>
        <translation>Sí, restablecer</translation>
    </message>
    <message>
        <source>Successfully optimized routes.</source>
        <translation>Rutas optimizadas correctamente.</translation>
    </message>
    <message>
        <source>Routes cannot be measured</source>
        <translation>No se pueden medir las rutas</translation>
    </message>
    <message>
        <source>No route found</source>
        <translation>No se ha encontrado ninguna ruta</translation>
    </message>
    <message>
        <source>No relay reaches this game&apos;s server right now. Try again later or choose another region.</source>
        <translation>Ningún servidor de retransmisión llega al servidor de este juego ahora mismo. Inténtalo de nuevo más tarde o elige otra región.</translation>
    </message>
    <message>
        <source>This can include:&lt;br&gt; • Turning on &quot;Hardware data monitoring&quot; in &lt;i&gt;General Settings&lt;/i&gt;; and/or&lt;br&gt; • Turn off the &quot;Turn off performance counters&quot; setting in &lt;i&gt;System Tweaks&lt;/i&gt;.&lt;br&gt;&lt;br&gt; Otherwise the overlay won&apos;t work.</source>
        <translation>Esto puede incluir:&lt;br&gt; • Activar &quot;Monitorización de datos del hardware&quot; en &lt;i&gt;Configuración general&lt;/i&gt;; y/o&lt;br&gt; • Desactivar el ajuste &quot;Desactivar contadores de rendimiento&quot; en &lt;i&gt;Ajustes del sistema&lt;/i&gt;.&lt;br&gt;&lt;br&gt; De lo contrario, el overlay no funcionará.</translation>
    </message>
    <message>
        <source>This turns on &quot;Hardware data monitoring&quot; in &lt;i&gt;General Settings&lt;/i&gt;.&lt;br&gt;&lt;br&gt; Otherwise the overlay won&apos;t work.</source>
        <translation>Esto activa &quot;Monitorización de datos del hardware&quot; en &lt;i&gt;Configuración general&lt;/i&gt;.&lt;br&gt;&lt;br&gt; De lo contrario, el overlay no funcionará.</translation>
    </message>
    <message>
        <source>Measuring routes…</source>
        <translation>Midiendo rutas…</translation>
    </message>
    <message>
        <source>The routes of your choice are being measured: the game is routed once one is found.</source>
        <translation>Se están midiendo las rutas de tu elección: el juego se enruta en cuanto se encuentre una.</translation>
    </message>
    <message>
        <source>Re-optimizing…</source>
        <translation>Reoptimizando…</translation>
    </message>
    <message>
        <source>Routes saved, but games are not routed now</source>
        <translation>Rutas guardadas, pero los juegos no se están enrutando ahora</translation>
    </message>
    <message>
        <source>Overlay not enabled</source>
        <translation>Superposición no activada</translation>
    </message>
    <message>
        <source>Velquor&apos;s settings could not be written: the hardware data monitoring stays off.</source>
        <translation>No se han podido escribir los ajustes de Velquor: la supervisión de datos del hardware sigue desactivada.</translation>
    </message>
    <message>
        <source>Routes not re-optimized</source>
        <translation>Rutas no reoptimizadas</translation>
    </message>
    <message>
        <source>Settings reset until Velquor ends</source>
        <translation>Ajustes restablecidos hasta que Velquor se cierre</translation>
    </message>
    <message>
        <source>Routes disabled until Velquor ends</source>
        <translation>Rutas desactivadas hasta que Velquor se cierre</translation>
    </message>
</context>
<context>
    <name>GamePageController</name>
    <message>
        <source>Auto</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>IPv6 route</source>
        <translation>Ruta IPv6</translation>
    </message>
    <message>
        <source>IPv4 route</source>
        <translation>Ruta IPv4</translation>
    </message>
    <message>
        <source>This system does not let Velquor send pings (ICMP echo requests), and the service&apos;s ping rule allows no other kind, so no route to the server can be measured. Allow your user to send pings (net.ipv4.ping_group_range), or choose TCP or UDP pings in the settings.</source>
        <translation>Este sistema no permite que Velquor envíe pings (solicitudes de eco ICMP) y la regla de ping del servicio no admite otro tipo, así que no se puede medir ninguna ruta hasta el servidor. Permite que tu usuario envíe pings (net.ipv4.ping_group_range) o elige pings TCP o UDP en los ajustes.</translation>
    </message>
    <message>
        <source>The game&apos;s page was closed before its routes were measured.</source>
        <translation>La página del juego se cerró antes de que se midieran sus rutas.</translation>
    </message>
    <message>
        <source>Another game was opened before this one&apos;s routes were measured.</source>
        <translation>Se abrió otro juego antes de que se midieran las rutas de este.</translation>
    </message>
    <message>
        <source>The game&apos;s routing was switched on meanwhile.</source>
        <translation>Mientras tanto se activó el enrutamiento del juego.</translation>
    </message>
    <message>
        <source>The game&apos;s routing was switched off meanwhile.</source>
        <translation>Mientras tanto se desactivó el enrutamiento del juego.</translation>
    </message>
    <message>
        <source>The game&apos;s route choice was changed meanwhile.</source>
        <translation>Mientras tanto se cambió la elección de ruta del juego.</translation>
    </message>
    <message>
        <source>No relay reaches the game&apos;s server right now.</source>
        <translation>Ningún relé llega ahora al servidor del juego.</translation>
    </message>
    <message>
        <source>The Apply was called off.</source>
        <translation>Se canceló la aplicación.</translation>
    </message>
    <message>
        <source>No game is open on this page.</source>
        <translation>No hay ningún juego abierto en esta página.</translation>
    </message>
    <message>
        <source>The community server you chose is no longer offered for this game.</source>
        <translation>El servidor de la comunidad que elegiste ya no se ofrece para este juego.</translation>
    </message>
    <message>
        <source>The region you chose is not offered for this game.</source>
        <translation>La región que elegiste no se ofrece para este juego.</translation>
    </message>
    <message>
        <source>Automatic routes by continent are not offered for this game.</source>
        <translation>Las rutas automáticas por continente no se ofrecen para este juego.</translation>
    </message>
    <message>
        <source>Automatic routes over the whole world are not offered for this game.</source>
        <translation>Las rutas automáticas por todo el mundo no se ofrecen para este juego.</translation>
    </message>
    <message>
        <source>The server you chose is not offered for this game: choose a server again.</source>
        <translation>El servidor que elegiste no se ofrece para este juego: elige un servidor de nuevo.</translation>
    </message>
    <message>
        <source>The routes could not be measured.</source>
        <translation>No se pudieron medir las rutas.</translation>
    </message>
    <message>
        <source>No measurement of the routes could start: the game&apos;s servers are not known yet.</source>
        <translation>No pudo empezar ninguna medición de las rutas: aún no se conocen los servidores del juego.</translation>
    </message>
    <message>
        <source>The game could not be switched on with this choice: no relay reaches its server now. The game keeps its previous choice.</source>
        <translation>No se pudo activar el juego con esta elección: ahora ningún servidor de retransmisión llega a su servidor. El juego conserva su elección anterior.</translation>
    </message>
    <message>
        <source>The game could not be switched on with this choice. The game keeps its previous choice.</source>
        <translation>No se pudo activar el juego con esta elección. El juego conserva su elección anterior.</translation>
    </message>
    <message>
        <source>Velquor could not save its settings, so this game&apos;s stored route settings come back at its next start.</source>
        <translation>Velquor no pudo guardar sus ajustes, así que los ajustes de ruta guardados de este juego vuelven en su próximo inicio.</translation>
    </message>
    <message>
        <source>Velquor could not save its settings, so the game is not routed at its next start.</source>
        <translation>Velquor no pudo guardar sus ajustes, así que el juego no se enruta en su próximo inicio.</translation>
    </message>
    <message>
        <source>Velquor could not save its settings, so the game is routed again at its next start.</source>
        <translation>Velquor no pudo guardar sus ajustes, así que el juego se vuelve a enrutar en su próximo inicio.</translation>
    </message>
    <message>
        <source>No relay of the routes shown answered their pings.</source>
        <translation>Ningún relé de las rutas mostradas respondió a sus pings.</translation>
    </message>
</context>
<context>
    <name>GamePageNetworkInterfacesModel</name>
    <message>
        <source>All</source>
        <translation>Todas</translation>
    </message>
</context>
<context>
    <name>GameRequestController</name>
    <message>
        <source>Velquor sees the running games and apps only while it is switched on. Switch it on, then open this form again.</source>
        <translation>Velquor solo ve los juegos y apps en ejecución mientras está activado. Actívalo y vuelve a abrir este formulario.</translation>
    </message>
    <message>
        <source>The running games and apps could not be listed.</source>
        <translation>No se pudieron listar los juegos y apps en ejecución.</translation>
    </message>
</context>
<context>
    <name>GameTile</name>
    <message>
        <source>Disable %1</source>
        <translation>Desactivar %1</translation>
    </message>
    <message>
        <source>Configure</source>
        <translation>Configurar</translation>
    </message>
</context>
<context>
    <name>GamesLibrary</name>
    <message>
        <source>Library</source>
        <translation>Biblioteca</translation>
    </message>
    <message>
        <source>Request game</source>
        <translation>Solicitar juego</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Buscar</translation>
    </message>
    <message>
        <source>No results</source>
        <translation>Sin resultados</translation>
    </message>
    <message>
        <source>We could not find &quot;%1&quot;.</source>
        <translation>No hemos encontrado &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Did not find what you wanted? &lt;a href=&quot;#&quot;&gt; Request Game &lt;/a&gt;</source>
        <translation>¿No encuentras lo que buscas? &lt;a href=&quot;#&quot;&gt; Solicitar juego &lt;/a&gt;</translation>
    </message>
</context>
<context>
    <name>GamesPingController</name>
    <message>
        <source>A ping test is already running: wait for its end.</source>
        <translation>Ya hay una prueba de ping en curso: espera a que termine.</translation>
    </message>
    <message>
        <source>This game has no servers to ping.</source>
        <translation>Este juego no tiene servidores a los que hacer ping.</translation>
    </message>
    <message>
        <source>None of this game&apos;s servers on the chosen continents can be pinged.</source>
        <translation>No se puede hacer ping a ningún servidor de este juego en los continentes elegidos.</translation>
    </message>
    <message>
        <source>None of this game&apos;s servers in the chosen regions can be pinged.</source>
        <translation>No se puede hacer ping a ningún servidor de este juego en las regiones elegidas.</translation>
    </message>
    <message>
        <source>No network interface is up with an address to ping from.</source>
        <translation>No hay ninguna interfaz de red activa con una dirección desde la que hacer ping.</translation>
    </message>
</context>
<context>
    <name>GamesRepeaterComponent</name>
    <message>
        <source>Library</source>
        <translation>Biblioteca</translation>
    </message>
    <message>
        <source>%1 results</source>
        <translation>Resultados: %1</translation>
    </message>
    <message>
        <source>%1 result</source>
        <translation>Resultados: %1</translation>
    </message>
    <message>
        <source>Search for a game</source>
        <translation>Busca un juego</translation>
    </message>
    <message>
        <source>No results</source>
        <translation>Sin resultados</translation>
    </message>
    <message>
        <source>We could not find &quot;%1&quot;. The game may not be available for ping measurement right now.</source>
        <translation>No hemos encontrado &quot;%1&quot;. Puede que el juego no esté disponible para medir el ping en este momento.</translation>
    </message>
    <message>
        <source>Ping measurement unavailable</source>
        <translation>Medición de ping no disponible</translation>
    </message>
    <message>
        <source>It could be a server issue or a temporary error. Please try again later.</source>
        <translation>Puede deberse a un problema del servidor o a un error temporal. Inténtalo de nuevo más tarde.</translation>
    </message>
    <message>
        <source>All programs</source>
        <translation>Todos los programas</translation>
    </message>
    <message>
        <source>Games</source>
        <translation>Juegos</translation>
    </message>
    <message>
        <source>Browser</source>
        <translation>Navegador</translation>
    </message>
    <message>
        <source>Voice</source>
        <translation>Voz</translation>
    </message>
    <message>
        <source>Launcher</source>
        <translation>Lanzador</translation>
    </message>
    <message>
        <source>Streaming</source>
        <translation>Transmisión</translation>
    </message>
    <message>
        <source>Emulator</source>
        <translation>Emulador</translation>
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
        <translation>El atajo solo puede ser una letra (A-Z) o un dígito (0-9), solo o con Shift, Ctrl, Alt o Win.</translation>
    </message>
    <message>
        <source>Restart required</source>
        <translation>Reinicio necesario</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>Reiniciar</translation>
    </message>
    <message>
        <source>After restarting, the NDIS driver will be activated.</source>
        <translation>Tras reiniciar, se activará el controlador NDIS.</translation>
    </message>
    <message>
        <source>Settings reset!</source>
        <translation>¡Ajustes restablecidos!</translation>
    </message>
    <message>
        <source>All settings have been reset to default.</source>
        <translation>Todos los ajustes se han restablecido a sus valores predeterminados.</translation>
    </message>
    <message>
        <source>General Settings</source>
        <translation>Configuración general</translation>
    </message>
    <message>
        <source>Restarting Proxy</source>
        <translation>Reiniciando el proxy</translation>
    </message>
    <message>
        <source>Reset to default</source>
        <translation>Restablecer</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Preferencias</translation>
    </message>
    <message>
        <source>Language changed</source>
        <translation>Idioma cambiado</translation>
    </message>
    <message>
        <source>Max. (1440 x 810)</source>
        <translation>Máx. (1440 x 810)</translation>
    </message>
    <message>
        <source>Min. (1080 x 608)</source>
        <translation>Mín. (1080 x 608)</translation>
    </message>
    <message>
        <source>Window Size changed</source>
        <translation>Tamaño de ventana cambiado</translation>
    </message>
    <message>
        <source>Application behavior</source>
        <translation>Comportamiento de la aplicación</translation>
    </message>
    <message>
        <source>Launch on Windows startup</source>
        <translation>Iniciar con Windows</translation>
    </message>
    <message>
        <source>Velquor starts automatically when you boot up
your PC.</source>
        <translation>Velquor se inicia automáticamente al encender
el PC.</translation>
    </message>
    <message>
        <source>Minimize to tray on close</source>
        <translation>Minimizar a la bandeja al cerrar</translation>
    </message>
    <message>
        <source>Closing the window keeps Velquor running
in the background.</source>
        <translation>Al cerrar la ventana, Velquor sigue funcionando
en segundo plano.</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Bajo</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Medio</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Alto</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automático</translation>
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
        <translation>Opciones de optimización</translation>
    </message>
    <message>
        <source>Real-time optimization</source>
        <translation>Optimización en tiempo real</translation>
    </message>
    <message>
        <source>Monitors your network in real time and automatically
switches routes when a better path is detected.</source>
        <translation>Supervisa tu red en tiempo real y cambia de ruta
automáticamente cuando detecta un camino mejor.</translation>
    </message>
    <message>
        <source>Smart optimization</source>
        <translation>Optimización inteligente</translation>
    </message>
    <message>
        <source>Ignores routes with low performance potential, focusing
only on those that can truly improve your connection.
This makes optimization faster and more efficient.</source>
        <translation>Ignora las rutas con poco potencial de rendimiento y se centra
solo en las que de verdad pueden mejorar tu conexión.
Así la optimización es más rápida y eficiente.</translation>
    </message>
    <message>
        <source>Use dual routes</source>
        <translation>Usar rutas dobles</translation>
    </message>
    <message>
        <source>Your connection gains an extra bridge along the way,
allowing you to reach your destination faster and reduce
ping, but this additional hop may increase the chance
of packet loss.</source>
        <translation>Tu conexión suma un puente adicional por el camino,
lo que te permite llegar antes al destino y reducir
el ping, pero este salto extra puede aumentar la probabilidad
de pérdida de paquetes.</translation>
    </message>
    <message>
        <source>Use dual routes enabled!</source>
        <translation>¡Rutas dobles activadas!</translation>
    </message>
    <message>
        <source>Configuration successfully enabled.</source>
        <translation>Configuración activada correctamente.</translation>
    </message>
    <message>
        <source>Use dual routes disabled!</source>
        <translation>¡Rutas dobles desactivadas!</translation>
    </message>
    <message>
        <source>Configuration successfully disabled.</source>
        <translation>Configuración desactivada correctamente.</translation>
    </message>
    <message>
        <source>Optimization accuracy level</source>
        <translation>Nivel de precisión de la optimización</translation>
    </message>
    <message>
        <source>Higher precision optimization checks more paths
to lock in the best route but can take a bit longer.</source>
        <translation>La optimización de mayor precisión comprueba más caminos
para fijar la mejor ruta, pero puede tardar algo más.</translation>
    </message>
    <message>
        <source>Optimization accuracy level set as %1</source>
        <translation>Nivel de precisión de la optimización establecido en %1</translation>
    </message>
    <message>
        <source>Configuration successfully changed.</source>
        <translation>Configuración cambiada correctamente.</translation>
    </message>
    <message>
        <source>Route analysis protocol</source>
        <translation>Protocolo de análisis de rutas</translation>
    </message>
    <message>
        <source>Network protocol</source>
        <translation>Protocolo de red</translation>
    </message>
    <message>
        <source>IP version for route analysis</source>
        <translation>Versión de IP para el análisis de rutas</translation>
    </message>
    <message>
        <source>IP version</source>
        <translation>Versión de IP</translation>
    </message>
    <message>
        <source>Notifications</source>
        <translation>Notificaciones</translation>
    </message>
    <message>
        <source>Receive an alert when a connection starts</source>
        <translation>Recibir un aviso cuando se inicie una conexión</translation>
    </message>
    <message>
        <source>Get notified when an Velquor connection starts.</source>
        <translation>Recibe una notificación cuando se inicie una conexión de Velquor.</translation>
    </message>
    <message>
        <source>Receive server unavailable alerts</source>
        <translation>Recibir avisos de servidor no disponible</translation>
    </message>
    <message>
        <source>Get notified if your server goes down.</source>
        <translation>Recibe una notificación si tu servidor se cae.</translation>
    </message>
    <message>
        <source>Advanced options</source>
        <translation>Opciones avanzadas</translation>
    </message>
    <message>
        <source>Hardware data monitoring</source>
        <translation>Monitorización de datos del hardware</translation>
    </message>
    <message>
        <source>Show the PC performance on the home page
(CPU, GPU, RAM).</source>
        <translation>Muestra el rendimiento del PC en la página de inicio
(CPU, GPU, RAM).</translation>
    </message>
    <message>
        <source>Shortcut to restart all connections</source>
        <translation>Atajo para reiniciar todas las conexiones</translation>
    </message>
    <message>
        <source>When you press the shortcut, the connection
will quickly restart.</source>
        <translation>Al pulsar el atajo, la conexión
se reinicia rápidamente.</translation>
    </message>
    <message>
        <source>Select a key</source>
        <translation>Selecciona una tecla</translation>
    </message>
    <message>
        <source>Redirection method</source>
        <translation>Método de redirección</translation>
    </message>
    <message>
        <source>Defines how Velquor redirects and optimizes your
network data.

Automatic: Velquor chooses the most suitable method.

WFP: Current method compatible with all features.

NDIS: Legacy method compatible with systems that do not
support WFP. However, it does not support Multi internet
and Traffic Priority features.</source>
        <translation>Define cómo Velquor redirige y optimiza tus
datos de red.

Automático: Velquor elige el método más adecuado.

WFP: método actual, compatible con todas las funciones.

NDIS: método heredado, compatible con sistemas que no
admiten WFP. Sin embargo, no admite las funciones Multi-internet
y Prioridad de tráfico.</translation>
    </message>
    <message>
        <source>NDIS (legacy)</source>
        <translation>NDIS (heredado)</translation>
    </message>
    <message>
        <source>WFP</source>
        <translation>WFP</translation>
    </message>
    <message>
        <source>Windows network settings</source>
        <translation>Configuración de red de Windows</translation>
    </message>
    <message>
        <source>Resets your system&apos;s network settings
to default.</source>
        <translation>Restablece la configuración de red del sistema
a sus valores predeterminados.</translation>
    </message>
    <message>
        <source>Reset network settings</source>
        <translation>Restablecer configuración de red</translation>
    </message>
    <message>
        <source>Reset all settings to default</source>
        <translation>Restablecer todos los ajustes predeterminados</translation>
    </message>
    <message>
        <source>Are you sure you want to reset all settings to default?</source>
        <translation>¿Seguro que quieres restablecer todos los ajustes predeterminados?</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Yes, reset</source>
        <translation>Sí, restablecer</translation>
    </message>
    <message>
        <source>Apply shortcut to restart all connections</source>
        <translation>Aplicar atajo para reiniciar todas las conexiones</translation>
    </message>
    <message>
        <source>Are you sure you want to create a shortcut to quickly restart all Velquor connections?</source>
        <translation>¿Seguro que quieres crear un atajo para reiniciar rápidamente todas las conexiones de Velquor?</translation>
    </message>
    <message>
        <source>Yes, apply</source>
        <translation>Sí, aplicar</translation>
    </message>
    <message>
        <source>Shortcut applied!</source>
        <translation>¡Atajo aplicado!</translation>
    </message>
    <message>
        <source>A shortcut has been created to restart all Velquor connections.</source>
        <translation>Se ha creado un atajo para reiniciar todas las conexiones de Velquor.</translation>
    </message>
    <message>
        <source>Reset Windows network settings</source>
        <translation>Restablecer configuración de red de Windows</translation>
    </message>
    <message>
        <source>Your internet connection will be temporarily restarted to apply these changes. </source>
        <translation>Tu conexión a internet se reiniciará temporalmente para aplicar estos cambios. </translation>
    </message>
    <message>
        <source>Do you want to continue?</source>
        <translation>¿Quieres continuar?</translation>
    </message>
    <message>
        <source>Reset in progress...</source>
        <translation>Restablecimiento en curso...</translation>
    </message>
    <message>
        <source>We&apos;ll notify you once the reset of your Windows network settings is completed.</source>
        <translation>Te avisaremos cuando se complete el restablecimiento de la configuración de red de Windows.</translation>
    </message>
    <message>
        <source>The NDIS is currently not installed</source>
        <translation>NDIS no está instalado actualmente</translation>
    </message>
    <message>
        <source>The NDIS is a legacy driver and doesn’t support some features.
We recommend the use of WFP, our modern driver.
Only install the NDIS if you’re having issues with WFP.</source>
        <translation>NDIS es un controlador heredado y no admite algunas funciones.
Te recomendamos usar WFP, nuestro controlador moderno.
Instala NDIS solo si tienes problemas con WFP.</translation>
    </message>
    <message>
        <source>Do you want to continue with the NDIS installation?</source>
        <translation>¿Quieres continuar con la instalación de NDIS?</translation>
    </message>
    <message>
        <source>Installing NDIS</source>
        <translation>Instalando NDIS</translation>
    </message>
    <message>
        <source>Install NDIS</source>
        <translation>Instalar NDIS</translation>
    </message>
    <message>
        <source>Something went wrong!</source>
        <translation>¡Algo ha salido mal!</translation>
    </message>
    <message>
        <source>Unable to install the NDIS driver. Please try again or contact support.</source>
        <translation>No se pudo instalar el controlador NDIS. Inténtalo de nuevo o contacta con soporte.</translation>
    </message>
    <message>
        <source>Restart your PC to apply the changes</source>
        <translation>Reinicia el PC para aplicar los cambios</translation>
    </message>
    <message>
        <source>After restarting, the reset of your Windows network settings will be fully applied.</source>
        <translation>Tras reiniciar, el restablecimiento de la configuración de red de Windows se aplicará por completo.</translation>
    </message>
    <message>
        <source>Unable to reset Windows network settings. Please try again or contact support.</source>
        <translation>No se pudo restablecer la configuración de red de Windows. Inténtalo de nuevo o contacta con soporte.</translation>
    </message>
    <message>
        <source>Installation successful!</source>
        <translation>¡Instalación completada!</translation>
    </message>
    <message>
        <source>You need to restart your PC to use the NDIS driver.</source>
        <translation>Tienes que reiniciar el PC para usar el controlador NDIS.</translation>
    </message>
    <message>
        <source>We&apos;ll notify you once your network settings reset is completed.</source>
        <translation>Te avisaremos cuando se complete el restablecimiento de la configuración de red.</translation>
    </message>
    <message>
        <source>Launch when you log in</source>
        <translation>Abrir al iniciar sesión</translation>
    </message>
    <message>
        <source>Velquor starts automatically when you log in
to your desktop.</source>
        <translation>Velquor se inicia automáticamente al iniciar
sesión en tu escritorio.</translation>
    </message>
    <message>
        <source>Defines how Velquor redirects and optimizes your
network data.

Automatic: Velquor chooses the most suitable method.

Process routing: Current method compatible with all features.

Packet capture: Legacy method for systems where process
routing is not available. However, it does not support Multi internet
and Traffic Priority features.</source>
        <translation>Define cómo Velquor redirige y optimiza tus
datos de red.

Automático: Velquor elige el método más adecuado.

Enrutamiento por proceso: método actual, compatible con todas las funciones.

Captura de paquetes: método heredado para sistemas en los que el enrutamiento
por proceso no está disponible. Sin embargo, no admite las funciones Multi-internet
y Prioridad de tráfico.</translation>
    </message>
    <message>
        <source>Packet capture (legacy)</source>
        <translation>Captura de paquetes (heredado)</translation>
    </message>
    <message>
        <source>Process routing</source>
        <translation>Enrutamiento por proceso</translation>
    </message>
    <message>
        <source>Network settings</source>
        <translation>Configuración de red</translation>
    </message>
    <message>
        <source>Clears the DNS cache and restarts your
network connections.</source>
        <translation>Vacía la caché DNS y reinicia tus
conexiones de red.</translation>
    </message>
    <message>
        <source>Network settings reset</source>
        <translation>Configuración de red restablecida</translation>
    </message>
    <message>
        <source>Packet capture is not available here</source>
        <translation>La captura de paquetes no está disponible aquí</translation>
    </message>
    <message>
        <source>Packet capture works below the network stack, through TAP devices and raw packet sockets. Opening them takes the CAP_NET_ADMIN and CAP_NET_RAW capabilities, which Velquor, running as your user, does not have.</source>
        <translation>La captura de paquetes funciona por debajo de la pila de red, mediante dispositivos TAP y sockets de paquetes sin procesar. Abrirlos requiere las capacidades CAP_NET_ADMIN y CAP_NET_RAW, que Velquor, ejecutado con tu usuario, no tiene.</translation>
    </message>
    <message>
        <source>Got it</source>
        <translation>Entendido</translation>
    </message>
    <message>
        <source>To use it, make the TAP device first (ip tuntap add dev TAP mode tap), then start Velquor with --packet-divert TAP:WIRE as a user who has both capabilities; WIRE is an interface without addresses, such as one end of a veth pair. Process routing works without them.</source>
        <translation>Para usarla, crea primero el dispositivo TAP (ip tuntap add dev TAP mode tap) y luego inicia Velquor con --packet-divert TAP:WIRE como un usuario que tenga ambas capacidades; WIRE es una interfaz sin direcciones, como un extremo de un par veth. El enrutamiento por proceso funciona sin ellas.</translation>
    </message>
    <message>
        <source>The network settings were not reset</source>
        <translation>No se restablecieron los ajustes de red</translation>
    </message>
    <message>
        <source>Not every setting was reset</source>
        <translation>No se restablecieron todos los ajustes</translation>
    </message>
    <message>
        <source>These settings keep their values: %1.</source>
        <translation>Estos ajustes conservan sus valores: %1.</translation>
    </message>
    <message>
        <source>In this Wayland session the shortcut works only while an X11 window, such as most games, has the keyboard. While a native Wayland window has it, the shortcut does nothing.</source>
        <translation>En esta sesión de Wayland, el atajo solo funciona mientras una ventana X11, como la de la mayoría de los juegos, tiene el teclado. Mientras lo tiene una ventana nativa de Wayland, el atajo no hace nada.</translation>
    </message>
    <message>
        <source>No X server runs in this session to catch the shortcut: it does not work here.</source>
        <translation>No hay ningún servidor X en esta sesión que capte el atajo: aquí no funciona.</translation>
    </message>
    <message>
        <source>Shortcut not available</source>
        <translation>Atajo no disponible</translation>
    </message>
    <message>
        <source>No X server runs in this session to catch the shortcut.</source>
        <translation>No hay ningún servidor X en esta sesión que capte el atajo.</translation>
    </message>
    <message>
        <source>It works in X11 windows, such as most games, not in Wayland windows.</source>
        <translation>Funciona en ventanas X11, como la mayoría de los juegos, no en ventanas de Wayland.</translation>
    </message>
    <message>
        <source>This setting cannot apply here: this desktop shows no system tray (no tray or status notifier host runs), so closing the window quits Velquor, after asking while games are routed.</source>
        <translation>Este ajuste no se puede aplicar aquí: este escritorio no muestra bandeja del sistema (no se ejecuta ningún host de bandeja ni de notificaciones de estado), así que cerrar la ventana cierra Velquor, tras preguntar mientras haya juegos enrutados.</translation>
    </message>
    <message>
        <source>Window size not saved</source>
        <translation>Tamaño de la ventana no guardado</translation>
    </message>
    <message>
        <source>Velquor&apos;s settings could not be written: the next start keeps the size stored before.</source>
        <translation>No se han podido escribir los ajustes de Velquor: el próximo inicio conserva el tamaño guardado antes.</translation>
    </message>
    <message>
        <source>Optimization accuracy level not changed</source>
        <translation>Nivel de precisión de la optimización no cambiado</translation>
    </message>
    <message>
        <source>Velquor&apos;s settings could not be written: the level stays as it was.</source>
        <translation>No se han podido escribir los ajustes de Velquor: el nivel sigue como estaba.</translation>
    </message>
    <message>
        <source>Shortcut not applied</source>
        <translation>Atajo no aplicado</translation>
    </message>
    <message>
        <source>The shortcut could not be set: %1.</source>
        <translation>No se ha podido definir el atajo: %1.</translation>
    </message>
    <message>
        <source>The network settings were partly reset</source>
        <translation>Los ajustes de red se han restablecido en parte</translation>
    </message>
    <message>
        <source>Velquor could not save its settings</source>
        <translation>Velquor no pudo guardar su configuración</translation>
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
        <translation>Beta - el controlador WFP no está disponible</translation>
    </message>
    <message>
        <source>Legacy - NDIS driver is not available</source>
        <translation>Heredado - el controlador NDIS no está disponible</translation>
    </message>
    <message>
        <source>Cannot change packet redirection method</source>
        <translation>No se puede cambiar el método de redirección de paquetes</translation>
    </message>
    <message>
        <source>Restart needed</source>
        <translation>Es necesario reiniciar</translation>
    </message>
    <message>
        <source>Please restart the system to use the NDIS driver</source>
        <translation>Reinicia el sistema para usar el controlador NDIS</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>Reiniciar</translation>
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
        <translation>Uso</translation>
    </message>
</context>
<context>
    <name>HealthMonitoringPanel</name>
    <message>
        <source>Latency</source>
        <translation>Latencia</translation>
    </message>
    <message>
        <source>%1 ms</source>
        <translation>%1 ms</translation>
    </message>
    <message>
        <source>Packet loss</source>
        <translation>Pérdida de paquetes</translation>
    </message>
    <message>
        <source>Jitter</source>
        <translation>Jitter</translation>
    </message>
    <message>
        <source>Spikes</source>
        <translation>Picos</translation>
    </message>
    <message>
        <source>Connection health</source>
        <translation>Estado de la conexión</translation>
    </message>
    <message>
        <source>Connection health status</source>
        <translation>Estado de salud de la conexión</translation>
    </message>
    <message>
        <source>1. Stable – metrics are steady and within expected ranges.
2. Unstable – occasional spikes/variations; may affect gameplay.
3. Critical – very high latency/packet loss or frequent drops; severe impact.
4. Unknown – not enough data or internet service is down.
</source>
        <translation>1. Estable – métricas constantes y dentro de los rangos esperados.
2. Inestable – picos/variaciones ocasionales; puede afectar a la partida.
3. Crítico – latencia/pérdida de paquetes muy alta o cortes frecuentes; impacto grave.
4. Desconocido – no hay datos suficientes o el servicio de internet no funciona.
</translation>
    </message>
</context>
<context>
    <name>Help</name>
    <message>
        <source>Help Center</source>
        <translation>Centro de ayuda</translation>
    </message>
    <message>
        <source>Need help? Get support through the channels below.</source>
        <translation>¿Necesitas ayuda? Recibe soporte en los canales de abajo.</translation>
    </message>
    <message>
        <source>FAQ</source>
        <translation>Preguntas frecuentes</translation>
    </message>
    <message>
        <source>Common questions</source>
        <translation>Resuelve tus dudas</translation>
    </message>
    <message>
        <source>Chat</source>
        <translation>Chat</translation>
    </message>
    <message>
        <source>Talk to support</source>
        <translation>Habla con soporte</translation>
    </message>
    <message>
        <source>Discord</source>
        <translation>Discord</translation>
    </message>
    <message>
        <source>Join the community</source>
        <translation>Únete a la comunidad</translation>
    </message>
    <message>
        <source>Disconnected?</source>
        <translation>¿Sin conexión?</translation>
    </message>
    <message>
        <source>Scan with another device to get help.</source>
        <translation>Escanea con otro dispositivo para obtener ayuda.</translation>
    </message>
</context>
<context>
    <name>HelpCenter</name>
    <message>
        <source>FAQ</source>
        <translation>Preguntas frecuentes</translation>
    </message>
    <message>
        <source>Find answers to common questions and learn how to get the most out of Velquor.</source>
        <translation>Encuentra respuestas a las preguntas más comunes y aprende a sacar el máximo partido a Velquor.</translation>
    </message>
    <message>
        <source>Chat</source>
        <translation>Chat</translation>
    </message>
    <message>
        <source>Get the assistance you need from our dedicated support team.</source>
        <translation>Recibe la ayuda que necesitas de nuestro equipo de soporte.</translation>
    </message>
    <message>
        <source>Discord</source>
        <translation>Discord</translation>
    </message>
    <message>
        <source>Join our Discord server for real-time support and assistance from our gaming community.</source>
        <translation>Únete a nuestro servidor de Discord para recibir soporte en tiempo real y ayuda de nuestra comunidad gamer.</translation>
    </message>
    <message>
        <source>Help Center</source>
        <translation>Centro de ayuda</translation>
    </message>
    <message>
        <source>Go to</source>
        <translation>Ir a</translation>
    </message>
</context>
<context>
    <name>HelperFlowControls</name>
    <message>
        <source>Velquor&apos;s helper is not running: the traffic classes are set again once it runs.</source>
        <translation>El proceso auxiliar de Velquor no se está ejecutando: las clases de tráfico se volverán a establecer en cuanto se ejecute.</translation>
    </message>
    <message>
        <source>The helper could not set up traffic shaping: %1</source>
        <translation>El proceso auxiliar no pudo configurar la regulación del tráfico: %1</translation>
    </message>
    <message>
        <source>The helper could not put a flow into its traffic class: %1</source>
        <translation>El proceso auxiliar no pudo poner un flujo en su clase de tráfico: %1</translation>
    </message>
    <message>
        <source>The helper could not set a traffic class: %1</source>
        <translation>El proceso auxiliar no pudo establecer una clase de tráfico: %1</translation>
    </message>
</context>
<context>
    <name>HelperIpWatch</name>
    <message>
        <source>Velquor&apos;s helper (velquor-helper) has ended: they are watched again once a helper runs</source>
        <translation>el asistente de Velquor (velquor-helper) ha terminado: se vuelven a observar en cuanto se ejecute un asistente</translation>
    </message>
    <message>
        <source>the packets the helper relays cannot be read here</source>
        <translation>los paquetes que reenvía el asistente no se pueden leer aquí</translation>
    </message>
    <message>
        <source>only a program with CAP_NET_RAW may read the packets of its connections here, and Velquor&apos;s helper (velquor-helper), which reads those of your own programs for it, is not installed</source>
        <translation>aquí solo un programa con CAP_NET_RAW puede leer los paquetes de sus conexiones, y el asistente de Velquor (velquor-helper), que lee por él los de tus propios programas, no está instalado</translation>
    </message>
    <message>
        <source>only a program with CAP_NET_RAW may read the packets of its connections here, and Velquor&apos;s helper (velquor-helper), which reads those of your own programs for it, cannot be reached: %1</source>
        <translation>aquí solo un programa con CAP_NET_RAW puede leer los paquetes de sus conexiones, y no se puede contactar con el asistente de Velquor (velquor-helper), que lee por él los de tus propios programas: %1</translation>
    </message>
    <message>
        <source>the helper that runs (velquor-helper) is of an older version that cannot watch them: restart it, or install Velquor&apos;s helper again</source>
        <translation>el asistente en ejecución (velquor-helper) es de una versión anterior que no puede observarlas: reinícialo o vuelve a instalar el asistente de Velquor</translation>
    </message>
    <message>
        <source>its answer carried no relay</source>
        <translation>su respuesta no trajo ningún reenvío</translation>
    </message>
    <message>
        <source>Velquor&apos;s helper (velquor-helper) could not watch them: %1</source>
        <translation>el asistente de Velquor (velquor-helper) no pudo observarlas: %1</translation>
    </message>
</context>
<context>
    <name>HelperLink</name>
    <message>
        <source>the helper&apos;s socket path %1 is too long</source>
        <translation>la ruta del socket del proceso auxiliar %1 es demasiado larga</translation>
    </message>
    <message>
        <source>what listens at %1 is not the helper</source>
        <translation>lo que escucha en %1 no es el proceso auxiliar</translation>
    </message>
    <message>
        <source>enable the helper as a service (%1)</source>
        <translation>activa el proceso auxiliar como servicio (%1)</translation>
    </message>
    <message>
        <source>start the helper for your user as root, in a terminal of its own (%1)</source>
        <translation>inicia el proceso auxiliar para tu usuario como root, en un terminal propio (%1)</translation>
    </message>
    <message>
        <source>Routing games on Linux needs velquor-helper, which is not installed next to the program: reinstall Velquor.</source>
        <translation>Enrutar juegos en Linux requiere velquor-helper, que no está instalado junto al programa: reinstala Velquor.</translation>
    </message>
    <message>
        <source>Starting the helper needs polkit&apos;s pkexec (Debian package &quot;pkexec&quot;), or %1.</source>
        <translation>Iniciar el proceso auxiliar requiere el pkexec de polkit (paquete Debian &quot;pkexec&quot;), o %1.</translation>
    </message>
    <message>
        <source>The runtime folder %1 is too long a path for the helper&apos;s socket: start Velquor with a shorter XDG_RUNTIME_DIR.</source>
        <translation>La carpeta de ejecución %1 es una ruta demasiado larga para el socket del proceso auxiliar: inicia Velquor con un XDG_RUNTIME_DIR más corto.</translation>
    </message>
    <message>
        <source>pkexec could not be started: %1</source>
        <translation>No se pudo iniciar pkexec: %1</translation>
    </message>
    <message>
        <source>Starting the helper needs polkit&apos;s daemon, which is not installed: install the Debian package &quot;polkitd&quot;, or %1.</source>
        <translation>Iniciar el proceso auxiliar requiere el demonio de polkit, que no está instalado: instala el paquete Debian &quot;polkitd&quot;, o %1.</translation>
    </message>
    <message>
        <source>The helper ended at once: %1.</source>
        <translation>El proceso auxiliar terminó de inmediato: %1.</translation>
    </message>
    <message>
        <source>The authorisation for the helper was refused (the password question was dismissed).</source>
        <translation>Se rechazó la autorización para el proceso auxiliar (se descartó la petición de contraseña).</translation>
    </message>
    <message>
        <source>Starting the helper needs polkit&apos;s daemon (polkitd), which is not running: start it (systemctl start polkit), or %1.</source>
        <translation>Iniciar el proceso auxiliar requiere el demonio de polkit (polkitd), que no está en ejecución: inícialo (systemctl start polkit), o %1.</translation>
    </message>
    <message>
        <source>Starting the helper needs polkit&apos;s daemon (polkitd), which is not running: start it with the system&apos;s message bus (dbus), or %1.</source>
        <translation>Iniciar el proceso auxiliar requiere el demonio de polkit (polkitd), que no está en ejecución: inícialo con el bus de mensajes del sistema (dbus), o %1.</translation>
    </message>
    <message>
        <source>No polkit authentication agent could ask for the administrator&apos;s password: start your desktop&apos;s agent, start Velquor from a terminal (polkit asks there), or %1.</source>
        <translation>Ningún agente de autenticación de polkit pudo pedir la contraseña del administrador: inicia el agente de tu escritorio, inicia Velquor desde un terminal (polkit la pide allí), o %1.</translation>
    </message>
    <message>
        <source>polkit did not authorise this user to start the helper (wrong password, or no administrator&apos;s rights): ask an administrator to %1.</source>
        <translation>polkit no autorizó a este usuario a iniciar el proceso auxiliar (contraseña incorrecta o sin derechos de administrador): pide a un administrador lo siguiente: %1.</translation>
    </message>
    <message>
        <source>The helper ended at once (status %1): see the system log or the output of the terminal that started Velquor.</source>
        <translation>El proceso auxiliar terminó de inmediato (estado %1): consulta el registro del sistema o la salida del terminal que inició Velquor.</translation>
    </message>
    <message>
        <source>in your desktop&apos;s password window</source>
        <translation>en la ventana de contraseña de tu escritorio</translation>
    </message>
    <message>
        <source>in your desktop&apos;s password window or, where none opens, in the terminal that started Velquor (%1)</source>
        <translation>en la ventana de contraseña de tu escritorio o, si no se abre ninguna, en el terminal que inició Velquor (%1)</translation>
    </message>
    <message>
        <source>The helper&apos;s start was given up: the program ends.</source>
        <translation>Se abandonó el inicio del proceso auxiliar: el programa se cierra.</translation>
    </message>
    <message>
        <source>The system asks for an administrator&apos;s password to start Velquor&apos;s helper (velquor-helper), %1.</source>
        <translation>El sistema pide la contraseña de un administrador para iniciar el proceso auxiliar de Velquor (velquor-helper), %1.</translation>
    </message>
    <message>
        <source>The helper did not start in time: the system still waits for the administrator&apos;s password, %1. Answer it, then turn Velquor on again.</source>
        <translation>El proceso auxiliar no se inició a tiempo: el sistema aún espera la contraseña del administrador, %1. Respóndela y vuelve a activar Velquor.</translation>
    </message>
    <message>
        <source>The helper did not start in time.</source>
        <translation>El proceso auxiliar no se inició a tiempo.</translation>
    </message>
    <message>
        <source>The helper is not running at %1 (%2).</source>
        <translation>El proceso auxiliar no está en ejecución en %1 (%2).</translation>
    </message>
    <message>
        <source>The helper running here serves another user.</source>
        <translation>El proceso auxiliar que se ejecuta aquí sirve a otro usuario.</translation>
    </message>
    <message>
        <source>Another Velquor of this user is already using the helper.</source>
        <translation>Otro Velquor de este usuario ya está usando el proceso auxiliar.</translation>
    </message>
    <message>
        <source>The helper did not answer: %1</source>
        <translation>El proceso auxiliar no respondió: %1</translation>
    </message>
    <message>
        <source>This system has no usable cgroup v2 tree (mounted under /sys/fs/cgroup), which routing games needs.</source>
        <translation>Este sistema no tiene un árbol cgroup v2 utilizable (montado en /sys/fs/cgroup), que el enrutamiento de juegos necesita.</translation>
    </message>
    <message>
        <source>The kernel&apos;s nftables could not be used (Debian package &quot;libnftables1&quot; and a kernel with nf_tables).</source>
        <translation>No se pudo usar nftables del kernel (paquete Debian &quot;libnftables1&quot; y un kernel con nf_tables).</translation>
    </message>
    <message>
        <source>The kernel lacks TPROXY support for nftables (nft_tproxy), which routing games needs.</source>
        <translation>El kernel no tiene soporte TPROXY para nftables (nft_tproxy), que el enrutamiento de juegos necesita.</translation>
    </message>
    <message>
        <source>The policy route for diverted traffic could not be added.</source>
        <translation>No se pudo añadir la ruta de política para el tráfico desviado.</translation>
    </message>
    <message>
        <source>The kernel refused transparent sockets (IP_TRANSPARENT).</source>
        <translation>El kernel rechazó los sockets transparentes (IP_TRANSPARENT).</translation>
    </message>
    <message>
        <source>The kernel&apos;s traffic control (HTB) could not be set up.</source>
        <translation>No se pudo configurar el control de tráfico del kernel (HTB).</translation>
    </message>
    <message>
        <source>The kernel lacks IFB devices (module ifb), which limiting downloads needs.</source>
        <translation>El kernel no tiene dispositivos IFB (módulo ifb), que la limitación de descargas necesita.</translation>
    </message>
    <message>
        <source>No uplink interface (default route) was found to shape.</source>
        <translation>No se encontró ninguna interfaz de salida (ruta predeterminada) que regular.</translation>
    </message>
    <message>
        <source>The kernel runs no socket programs for the helper: a game&apos;s sockets are steered once the game is found.</source>
        <translation>El kernel no ejecuta programas de socket para el proceso auxiliar: los sockets de un juego se dirigen en cuanto se encuentra el juego.</translation>
    </message>
    <message>
        <source>The kernel lacks process_madvise, which trimming other processes needs.</source>
        <translation>El kernel no tiene process_madvise, que reducir la memoria de otros procesos necesita.</translation>
    </message>
    <message>
        <source>A facility of the system is missing.</source>
        <translation>Falta un recurso del sistema.</translation>
    </message>
    <message>
        <source>The helper refused the request.</source>
        <translation>El proceso auxiliar rechazó la solicitud.</translation>
    </message>
    <message>
        <source>The helper is busy with another request of the same kind.</source>
        <translation>El proceso auxiliar está ocupado con otra solicitud del mismo tipo.</translation>
    </message>
    <message>
        <source>The helper was asked out of order.</source>
        <translation>Se pidió al proceso auxiliar fuera de orden.</translation>
    </message>
    <message>
        <source>The helper did not make what the request names.</source>
        <translation>El proceso auxiliar no creó lo que indica la solicitud.</translation>
    </message>
    <message>
        <source>The kernel refused: %1</source>
        <translation>El kernel lo rechazó: %1</translation>
    </message>
    <message>
        <source>The helper does not understand this program&apos;s request: reinstall Velquor.</source>
        <translation>El proceso auxiliar no entiende la solicitud de este programa: reinstala Velquor.</translation>
    </message>
    <message>
        <source>The helper answered with an unknown status.</source>
        <translation>El proceso auxiliar respondió con un estado desconocido.</translation>
    </message>
    <message>
        <source>The helper did not answer in time: it may hang.</source>
        <translation>El asistente no respondió a tiempo: puede que esté bloqueado.</translation>
    </message>
    <message>
        <source>The wait for the helper was called off: the program ends.</source>
        <translation>Se canceló la espera del asistente: el programa termina.</translation>
    </message>
    <message>
        <source>The helper is not connected: it has ended, or was not started.</source>
        <translation>El asistente no está conectado: ha terminado o no se inició.</translation>
    </message>
    <message>
        <source>The helper running here serves only the programs of its own network namespace, and this Velquor runs in another one: start Velquor in the helper&apos;s namespace, or a helper in Velquor&apos;s.</source>
        <translation>El proceso auxiliar que se ejecuta aquí sirve solo a los programas de su propio espacio de nombres de red, y este Velquor se ejecuta en otro: inicia Velquor en el espacio de nombres del proceso auxiliar, o un proceso auxiliar en el de Velquor.</translation>
    </message>
    <message>
        <source>The helper of this make run did not start: %1. %2</source>
        <translation>El proceso auxiliar de este make run no se inició: %1. %2</translation>
    </message>
    <message>
        <source>The helper&apos;s start was called off.</source>
        <translation>Se canceló el inicio del proceso auxiliar.</translation>
    </message>
    <message>
        <source>The kernel&apos;s packet log for programs (nfnetlink_log) could not be used.</source>
        <translation>No se pudo usar el registro de paquetes del kernel para programas (nfnetlink_log).</translation>
    </message>
    <message>
        <source>The process %1 is not one of yours: the helper acts only on the processes of the user it serves.</source>
        <translation>El proceso %1 no es suyo: el proceso auxiliar solo actúa sobre los procesos del usuario al que sirve.</translation>
    </message>
    <message>
        <source>The process %1 has ended.</source>
        <translation>El proceso %1 ha terminado.</translation>
    </message>
    <message>
        <source>The process %1 is no game that Velquor routes: only a routed game is raised above normal priority.</source>
        <translation>El proceso %1 no es un juego que Velquor enrute: solo un juego enrutado recibe una prioridad superior a la normal.</translation>
    </message>
    <message>
        <source>No connection of yours has these ends: the helper acts only on your own connections.</source>
        <translation>Ninguna conexión suya tiene estos extremos: el proceso auxiliar solo actúa sobre sus propias conexiones.</translation>
    </message>
    <message>
        <source>No socket of yours has this address: the helper acts only on your own sockets.</source>
        <translation>Ningún socket suyo tiene esta dirección: el proceso auxiliar solo actúa sobre sus propios sockets.</translation>
    </message>
    <message>
        <source>No network interface with the index %1 is here: it may have gone.</source>
        <translation>Aquí no hay ninguna interfaz de red con el índice %1: puede que haya desaparecido.</translation>
    </message>
    <message>
        <source>The interface is no physical network adapter but a device that software made (a virtual Ethernet pair, a bridge, a tunnel): the helper changes only the machine&apos;s own adapters.</source>
        <translation>La interfaz no es un adaptador de red físico, sino un dispositivo creado por software (un par Ethernet virtual, un puente, un túnel): el proceso auxiliar solo cambia los adaptadores propios del equipo.</translation>
    </message>
    <message>
        <source>The adapter has no Energy-Efficient Ethernet.</source>
        <translation>El adaptador no tiene Energy-Efficient Ethernet.</translation>
    </message>
    <message>
        <source>The adapter&apos;s Energy-Efficient Ethernet was switched as often as the helper allows (%1 changes within %2 seconds), since each switch may renegotiate the link for every user of this computer: try again later.</source>
        <translation>Energy-Efficient Ethernet del adaptador ya se cambió tantas veces como permite el proceso auxiliar (%1 cambios en %2 segundos), porque cada cambio puede renegociar el enlace para todos los usuarios de este equipo: inténtelo de nuevo más tarde.</translation>
    </message>
    <message>
        <source>card%1 is no graphics card of the amdgpu driver.</source>
        <translation>card%1 no es una tarjeta gráfica del controlador amdgpu.</translation>
    </message>
    <message>
        <source>The graphics card does not take this value: the helper writes only values within the card&apos;s own limits.</source>
        <translation>La tarjeta gráfica no admite este valor: el proceso auxiliar solo escribe valores dentro de los límites propios de la tarjeta.</translation>
    </message>
    <message>
        <source>The system&apos;s prefetch service (Debian&apos;s preload daemon, preload.service) is not installed.</source>
        <translation>El servicio de precarga del sistema (el demonio preload de Debian, preload.service) no está instalado.</translation>
    </message>
    <message>
        <source>The prefetch service was not switched off through Velquor&apos;s helper, so there is nothing to give back: it stays as it is.</source>
        <translation>El servicio de precarga no se desactivó a través del asistente de Velquor, así que no hay nada que devolver: se queda como está.</translation>
    </message>
    <message>
        <source>The helper does this at most %1 times within %2 seconds, since it changes the computer for every user: try again later.</source>
        <translation>El proceso auxiliar hace esto como máximo %1 veces en %2 segundos, porque cambia el equipo para todos los usuarios: inténtelo de nuevo más tarde.</translation>
    </message>
    <message>
        <source>The helper keeps at most %1 of these at once.</source>
        <translation>El proceso auxiliar mantiene como máximo %1 de estos a la vez.</translation>
    </message>
    <message>
        <source>The system&apos;s tool did not finish within %1 seconds, and the helper ended it.</source>
        <translation>La herramienta del sistema no terminó en %1 segundos y el proceso auxiliar la detuvo.</translation>
    </message>
    <message>
        <source>The helper says: %1</source>
        <translation>El proceso auxiliar dice: %1</translation>
    </message>
</context>
<context>
    <name>HelperRequests</name>
    <message>
        <source>%1, which Velquor does not have: its helper (velquor-helper) is not installed.</source>
        <translation>%1, que Velquor no tiene: su asistente (velquor-helper) no está instalado.</translation>
    </message>
    <message>
        <source>%1, and Velquor&apos;s helper (velquor-helper) does not run: use this setting&apos;s own switch, which starts the helper (the system asks for an administrator&apos;s password).</source>
        <translation>%1, y el asistente de Velquor (velquor-helper) no está en ejecución: usa el interruptor propio de este ajuste, que inicia el asistente (el sistema pide la contraseña de un administrador).</translation>
    </message>
    <message>
        <source>%1, and the helper that runs (velquor-helper) is of an older version that cannot do it: restart it, or install Velquor&apos;s helper again.</source>
        <translation>%1, y el asistente en ejecución (velquor-helper) es de una versión anterior que no puede hacerlo: reinícialo o vuelve a instalar el asistente de Velquor.</translation>
    </message>
    <message>
        <source>%1: Velquor&apos;s helper did not make the change: %2</source>
        <translation>%1: el asistente de Velquor no hizo el cambio: %2</translation>
    </message>
    <message>
        <source>Velquor&apos;s helper did not make the change</source>
        <translation>El asistente de Velquor no hizo el cambio</translation>
    </message>
</context>
<context>
    <name>HomePage</name>
    <message>
        <source>Hardware Information</source>
        <translation>Información del hardware</translation>
    </message>
    <message>
        <source>Go to General Settings</source>
        <translation>Ir a Configuración general</translation>
    </message>
    <message>
        <source>Latest added apps</source>
        <translation>Últimas apps añadidas</translation>
    </message>
</context>
<context>
    <name>ISPModal</name>
    <message>
        <source>You have received a </source>
        <translation>¡Has recibido un </translation>
    </message>
    <message>
        <source>Rare item!</source>
        <translation>objeto raro!</translation>
    </message>
    <message>
        <source>is with you on the game!</source>
        <translation>¡te acompaña en cada partida!</translation>
    </message>
    <message>
        <source>Claim</source>
        <translation>Canjear</translation>
    </message>
    <message>
        <source>Open and find out</source>
        <translation>Ábrelo y descúbrelo</translation>
    </message>
</context>
<context>
    <name>InboxItem</name>
    <message>
        <source>Read</source>
        <translation>Leído</translation>
    </message>
    <message>
        <source>Unread</source>
        <translation>No leído</translation>
    </message>
</context>
<context>
    <name>InboxPopup</name>
    <message>
        <source>Inbox</source>
        <translation>Bandeja de entrada</translation>
    </message>
    <message>
        <source>Mark all as read</source>
        <translation>Marcar todo como leído</translation>
    </message>
    <message>
        <source>Updating your messages...</source>
        <translation>Actualizando tus mensajes...</translation>
    </message>
    <message>
        <source>You have no messages yet...</source>
        <translation>Aún no tienes mensajes...</translation>
    </message>
    <message>
        <source>All of our communications will be displayed here</source>
        <translation>Todas nuestras comunicaciones aparecerán aquí</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
</context>
<context>
    <name>InterfacesPopup</name>
    <message>
        <source>Network priority set!</source>
        <translation>¡Prioridad de red establecida!</translation>
    </message>
    <message>
        <source>Your connections have been prioritized as selected. Multi internet is active.</source>
        <translation>Tus conexiones se han priorizado según lo seleccionado. Multi-internet está activo.</translation>
    </message>
    <message>
        <source>Failed to set network priority!</source>
        <translation>¡No se pudo establecer la prioridad de red!</translation>
    </message>
    <message>
        <source>Set network priority order</source>
        <translation>Establecer el orden de prioridad de red</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Save changes</source>
        <translation>Guardar cambios</translation>
    </message>
    <message>
        <source>Select a priority for each network.</source>
        <translation>Selecciona una prioridad para cada red.</translation>
    </message>
    <message>
        <source>Password needed</source>
        <translation>Se necesita la contraseña</translation>
    </message>
    <message>
        <source>Network priority not set</source>
        <translation>Prioridad de red no establecida</translation>
    </message>
    <message>
        <source>Your networks keep their order.</source>
        <translation>Tus redes mantienen su orden.</translation>
    </message>
    <message>
        <source>Not undone: %1</source>
        <translation>No deshecho: %1</translation>
    </message>
    <message>
        <source>Part of the new order could not be undone.</source>
        <translation>Parte del nuevo orden no se ha podido deshacer.</translation>
    </message>
</context>
<context>
    <name>LastSessionData</name>
    <message>
        <source>Lower ping</source>
        <translation>Ping más bajo</translation>
    </message>
    <message>
        <source>Average ping</source>
        <translation>Ping medio</translation>
    </message>
    <message>
        <source>Average jitter</source>
        <translation>Jitter medio</translation>
    </message>
    <message>
        <source>Packet loss</source>
        <translation>Pérdida de paquetes</translation>
    </message>
    <message>
        <source>Last session data</source>
        <translation>Datos de la última sesión</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>Duración</translation>
    </message>
    <message>
        <source>%1 ms</source>
        <translation>%1 ms</translation>
    </message>
    <message>
        <source>No connections yet</source>
        <translation>Aún no hay conexiones</translation>
    </message>
    <message>
        <source>View data from your last session here and rate its quality.</source>
        <translation>Consulta aquí los datos de tu última sesión y valora su calidad.</translation>
    </message>
    <message>
        <source>Ready to optimize? &lt;a href=&quot;#&quot;&gt; Add connection &lt;/a&gt;</source>
        <translation>¿Listo para optimizar? &lt;a href=&quot;#&quot;&gt; Añadir conexión &lt;/a&gt;</translation>
    </message>
</context>
<context>
    <name>LimitSlider</name>
    <message>
        <source>Limited to %1 Mbps</source>
        <translation>Limitado a %1 Mbps</translation>
    </message>
</context>
<context>
    <name>LinuxFlowDivert</name>
    <message>
        <source>The privileged helper velquor-helper has ended, and with it the routing of games.</source>
        <translation>El proceso auxiliar con privilegios velquor-helper ha terminado, y con él el enrutamiento de los juegos.</translation>
    </message>
    <message>
        <source>A new helper could not be started: %1 Velquor tries again in %2 s.</source>
        <translation>No se pudo iniciar un nuevo proceso auxiliar: %1 Velquor lo intentará de nuevo en %2 s.</translation>
    </message>
    <message>
        <source>A new helper started but refused the routing rules: %1 Velquor tries again.</source>
        <translation>Se inició un nuevo proceso auxiliar, pero rechazó las reglas de enrutamiento: %1 Velquor lo intentará de nuevo.</translation>
    </message>
    <message>
        <source>A new helper has taken over, but it refused to route %1: %2</source>
        <translation>Un nuevo proceso auxiliar ha tomado el relevo, pero se negó a enrutar %1: %2</translation>
    </message>
</context>
<context>
    <name>LoadingSSOModal</name>
    <message>
        <source>Connecting your %1 account...</source>
        <translation>Conectando tu cuenta de %1...</translation>
    </message>
    <message>
        <source>Please continue on your browser to login.</source>
        <translation>Continúa en tu navegador para iniciar sesión.</translation>
    </message>
    <message>
        <source>No web browser was found to open the page with. Open this address in a browser by hand:</source>
        <translation>No se encontró ningún navegador web para abrir la página. Abre esta dirección en un navegador a mano:</translation>
    </message>
    <message>
        <source>Copy address</source>
        <translation>Copiar dirección</translation>
    </message>
    <message>
        <source>Didn’t open?</source>
        <translation>¿No se ha abierto?</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>LoadingScreen</name>
    <message>
        <source>North America</source>
        <translation>Norteamérica</translation>
    </message>
    <message>
        <source>South America</source>
        <translation>Sudamérica</translation>
    </message>
    <message>
        <source>Europe</source>
        <translation>Europa</translation>
    </message>
    <message>
        <source>Asia</source>
        <translation>Asia</translation>
    </message>
    <message>
        <source>Africa</source>
        <translation>África</translation>
    </message>
    <message>
        <source>Oceania</source>
        <translation>Oceanía</translation>
    </message>
    <message>
        <source>Analyzing routes</source>
        <translation>Analizando rutas</translation>
    </message>
</context>
<context>
    <name>LocationHelper</name>
    <message>
        <source>All Regions</source>
        <translation>Todas las regiones</translation>
    </message>
    <message>
        <source>North America</source>
        <translation>Norteamérica</translation>
    </message>
    <message>
        <source>South America</source>
        <translation>Sudamérica</translation>
    </message>
    <message>
        <source>Europe</source>
        <translation>Europa</translation>
    </message>
    <message>
        <source>Asia</source>
        <translation>Asia</translation>
    </message>
    <message>
        <source>Africa</source>
        <translation>África</translation>
    </message>
    <message>
        <source>Oceania</source>
        <translation>Oceanía</translation>
    </message>
    <message>
        <source>Antarctica</source>
        <translation>Antártida</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Desconocido</translation>
    </message>
</context>
<context>
    <name>Login</name>
    <message>
        <source>Language changed</source>
        <translation>Idioma cambiado</translation>
    </message>
    <message>
        <source>AN AI-POWERED</source>
        <translation>UNA PLATAFORMA</translation>
    </message>
    <message>
        <source>GAME OPTIMIZATION</source>
        <translation>DE OPTIMIZACIÓN</translation>
    </message>
    <message>
        <source>PLATFORM</source>
        <translation>DE JUEGOS CON IA</translation>
    </message>
</context>
<context>
    <name>LoginController</name>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Unable to get hardware information.</source>
        <translation>No se pudo obtener la información del hardware.</translation>
    </message>
    <message>
        <source>Logging in</source>
        <translation>Iniciando sesión</translation>
    </message>
    <message>
        <source>Loading apps</source>
        <translation>Cargando apps</translation>
    </message>
    <message>
        <source>Loading configuration</source>
        <translation>Cargando configuración</translation>
    </message>
    <message>
        <source>Saved login</source>
        <translation>Inicio de sesión guardado</translation>
    </message>
    <message>
        <source>The saved login cannot be read on this computer. Please log in again.</source>
        <translation>No se puede leer el inicio de sesión guardado en este ordenador. Vuelve a iniciar sesión.</translation>
    </message>
    <message>
        <source>The login cannot be saved safely on this computer.</source>
        <translation>No se puede guardar el inicio de sesión de forma segura en este ordenador.</translation>
    </message>
    <message>
        <source>Recaptcha verification failed.</source>
        <translation>Error en la verificación de reCAPTCHA.</translation>
    </message>
    <message>
        <source>Login failed after Recaptcha.</source>
        <translation>Error al iniciar sesión tras reCAPTCHA.</translation>
    </message>
    <message>
        <source>Could not restart login flow</source>
        <translation>No se pudo reiniciar el proceso de inicio de sesión</translation>
    </message>
    <message>
        <source>A new code has been sent to your email.</source>
        <translation>Se ha enviado un código nuevo a tu correo electrónico.</translation>
    </message>
    <message>
        <source>Please wait before requesting another code.</source>
        <translation>Espera antes de solicitar otro código.</translation>
    </message>
    <message>
        <source>Failed to resend the code. Please try again.</source>
        <translation>No se pudo reenviar el código. Inténtalo de nuevo.</translation>
    </message>
    <message>
        <source>Another login is already under way.</source>
        <translation>Ya hay otro inicio de sesión en curso.</translation>
    </message>
    <message>
        <source>Velquor is not ready to log in yet: try again in a moment.</source>
        <translation>Velquor todavía no está listo para iniciar sesión: vuelve a intentarlo en un momento.</translation>
    </message>
    <message>
        <source>No web browser was found to open the page with. Open this address in a browser by hand:

%1</source>
        <translation>No se encontró ningún navegador web para abrir la página. Abre esta dirección en un navegador a mano:

%1</translation>
    </message>
</context>
<context>
    <name>LoginFormRect</name>
    <message>
        <source>Login failed.</source>
        <translation>Error al iniciar sesión.</translation>
    </message>
    <message>
        <source>Invalid phone number or password.</source>
        <translation>Número de teléfono o contraseña no válidos.</translation>
    </message>
    <message>
        <source>Email or password does not match.</source>
        <translation>El correo electrónico o la contraseña no coinciden.</translation>
    </message>
    <message>
        <source>Email not approved.</source>
        <translation>Correo electrónico no aprobado.</translation>
    </message>
    <message>
        <source>Please login at %1 to activate your account.</source>
        <translation>Inicia sesión en %1 para activar tu cuenta.</translation>
    </message>
    <message>
        <source>Phone number confirmation required.</source>
        <translation>Se requiere confirmar el número de teléfono.</translation>
    </message>
    <message>
        <source>Email confirmation required.</source>
        <translation>Se requiere confirmar el correo electrónico.</translation>
    </message>
    <message>
        <source>Please confirm your phone number.</source>
        <translation>Confirma tu número de teléfono.</translation>
    </message>
    <message>
        <source>Please confirm your email.</source>
        <translation>Confirma tu correo electrónico.</translation>
    </message>
    <message>
        <source>This email is already linked with Discord.</source>
        <translation>Este correo electrónico ya está vinculado a Discord.</translation>
    </message>
    <message>
        <source>Please sign in with your Discord account to continue.</source>
        <translation>Inicia sesión con tu cuenta de Discord para continuar.</translation>
    </message>
    <message>
        <source>This email is already linked with Google.</source>
        <translation>Este correo electrónico ya está vinculado a Google.</translation>
    </message>
    <message>
        <source>Please sign in with your Google account to continue.</source>
        <translation>Inicia sesión con tu cuenta de Google para continuar.</translation>
    </message>
    <message>
        <source>This email is already linked with Apple.</source>
        <translation>Este correo electrónico ya está vinculado a Apple.</translation>
    </message>
    <message>
        <source>Please sign in with your e-mail and password to continue.</source>
        <translation>Inicia sesión con tu correo electrónico y contraseña para continuar.</translation>
    </message>
    <message>
        <source>There was a problem with this login method.</source>
        <translation>Ha habido un problema con este método de inicio de sesión.</translation>
    </message>
    <message>
        <source>Please try again using your e-mail and password.</source>
        <translation>Inténtalo de nuevo con tu correo electrónico y contraseña.</translation>
    </message>
    <message>
        <source>Access Not Allowed.</source>
        <translation>Acceso no permitido.</translation>
    </message>
    <message>
        <source>You cannot participate in this closed beta test.</source>
        <translation>No puedes participar en esta beta cerrada.</translation>
    </message>
    <message>
        <source>Authentication server changed.</source>
        <translation>El servidor de autenticación ha cambiado.</translation>
    </message>
    <message>
        <source>Please re-enter email and password.</source>
        <translation>Vuelve a introducir el correo electrónico y la contraseña.</translation>
    </message>
    <message>
        <source>Your password has expired.</source>
        <translation>Tu contraseña ha caducado.</translation>
    </message>
    <message>
        <source>For better account protection, we ask that you </source>
        <translation>Para proteger mejor tu cuenta, te pedimos que </translation>
    </message>
    <message>
        <source>reset it now</source>
        <translation>la restablezcas ahora</translation>
    </message>
    <message>
        <source>Security check required.</source>
        <translation>Se requiere una comprobación de seguridad.</translation>
    </message>
    <message>
        <source>Please complete the security check to continue.</source>
        <translation>Completa la comprobación de seguridad para continuar.</translation>
    </message>
    <message>
        <source>Your account requires a challenge to be solved,</source>
        <translation>Tu cuenta requiere resolver un desafío,</translation>
    </message>
    <message>
        <source>click here</source>
        <translation>haz clic aquí</translation>
    </message>
    <message>
        <source>Security check failed.</source>
        <translation>Error en la comprobación de seguridad.</translation>
    </message>
    <message>
        <source>Recaptcha token is invalid. Please</source>
        <translation>El token de reCAPTCHA no es válido. Por favor,</translation>
    </message>
    <message>
        <source>try again</source>
        <translation>inténtalo de nuevo</translation>
    </message>
    <message>
        <source>Please try again.</source>
        <translation>Inténtalo de nuevo.</translation>
    </message>
    <message>
        <source>Invalid email.</source>
        <translation>Correo electrónico no válido.</translation>
    </message>
    <message>
        <source>Please enter a valid email address.</source>
        <translation>Introduce una dirección de correo electrónico válida.</translation>
    </message>
    <message>
        <source>Warning.</source>
        <translation>Aviso.</translation>
    </message>
    <message>
        <source>An unexpected error occurred.</source>
        <translation>Se ha producido un error inesperado.</translation>
    </message>
    <message>
        <source>Too many login attempts.</source>
        <translation>Demasiados intentos de inicio de sesión.</translation>
    </message>
    <message>
        <source>Please try again in 3 minutes.</source>
        <translation>Inténtalo de nuevo dentro de 3 minutos.</translation>
    </message>
    <message>
        <source>Something went wrong!</source>
        <translation>¡Algo ha salido mal!</translation>
    </message>
    <message>
        <source>Please try again later. If the issue persists, contact our Support Center </source>
        <translation>Inténtalo de nuevo más tarde. Si el problema persiste, contacta con nuestro Centro de soporte </translation>
    </message>
    <message>
        <source>here</source>
        <translation>aquí</translation>
    </message>
    <message>
        <source>&lt;font color=&apos;#4083FF&apos;&gt;&lt;style&gt;&lt;b&gt;Your %1 login requires confirmation!&lt;/b&gt;</source>
        <translation>&lt;font color=&apos;#4083FF&apos;&gt;&lt;style&gt;&lt;b&gt;¡Tu inicio de sesión con %1 requiere confirmación!&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Go to Velquor portal</source>
        <translation>Ir al portal de Velquor</translation>
    </message>
    <message>
        <source>Email cannot be empty</source>
        <translation>El correo electrónico no puede estar vacío</translation>
    </message>
    <message>
        <source>Please enter a valid Email</source>
        <translation>Introduce un correo electrónico válido</translation>
    </message>
    <message>
        <source>Enter email</source>
        <translation>Introduce tu correo electrónico</translation>
    </message>
    <message>
        <source>Password cannot be empty</source>
        <translation>La contraseña no puede estar vacía</translation>
    </message>
    <message>
        <source>Enter password</source>
        <translation>Introduce tu contraseña</translation>
    </message>
    <message>
        <source>Keep me logged in</source>
        <translation>Mantener la sesión iniciada</translation>
    </message>
    <message>
        <source>Forgot password?</source>
        <translation>¿Has olvidado tu contraseña?</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Iniciar sesión</translation>
    </message>
    <message>
        <source>Or continue with</source>
        <translation>O continúa con</translation>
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
        <translation>¿No tienes cuenta?</translation>
    </message>
    <message>
        <source>Register</source>
        <translation>Regístrate</translation>
    </message>
    <message>
        <source>Signing in with %1 did not complete.</source>
        <translation>El inicio de sesión con %1 no se completó.</translation>
    </message>
</context>
<context>
    <name>LoginProgress</name>
    <message>
        <source>Looking for updates... </source>
        <translation>Buscando actualizaciones... </translation>
    </message>
</context>
<context>
    <name>LogsPopup</name>
    <message>
        <source>Network interface</source>
        <translation>Interfaz de red</translation>
    </message>
    <message>
        <source>Protocol</source>
        <translation>Protocolo</translation>
    </message>
    <message>
        <source>IP address</source>
        <translation>Dirección IP</translation>
    </message>
    <message>
        <source>Highest ping</source>
        <translation>Ping más alto</translation>
    </message>
    <message>
        <source>Lowest ping</source>
        <translation>Ping más bajo</translation>
    </message>
    <message>
        <source>Average ping</source>
        <translation>Ping medio</translation>
    </message>
    <message>
        <source>Registered Logs</source>
        <translation>Registros guardados</translation>
    </message>
    <message>
        <source>Session data</source>
        <translation>Datos de la sesión</translation>
    </message>
    <message>
        <source>Started</source>
        <translation>Inicio</translation>
    </message>
    <message>
        <source>Server</source>
        <translation>Servidor</translation>
    </message>
    <message>
        <source>Events</source>
        <translation>Eventos</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Filtrar</translation>
    </message>
    <message>
        <source>Filter by</source>
        <translation>Filtrar por</translation>
    </message>
    <message>
        <source>And/or</source>
        <translation>Y/o</translation>
    </message>
    <message>
        <source>Packet loss</source>
        <translation>Pérdida de paquetes</translation>
    </message>
    <message>
        <source>Ping successful</source>
        <translation>Ping correcto</translation>
    </message>
    <message>
        <source>Date/time</source>
        <translation>Fecha/hora</translation>
    </message>
    <message>
        <source>From</source>
        <translation>Desde</translation>
    </message>
    <message>
        <source>To</source>
        <translation>Hasta</translation>
    </message>
    <message>
        <source>&quot;To&quot; must be after &quot;from&quot;.</source>
        <translation>&quot;Hasta&quot; debe ser posterior a &quot;Desde&quot;.</translation>
    </message>
    <message>
        <source>Clear all</source>
        <translation>Borrar todo</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Listo</translation>
    </message>
</context>
<context>
    <name>MTRTool</name>
    <message>
        <source>Ready? &lt;a href=&apos;start&apos;&gt;Start test&lt;/a&gt;</source>
        <translation>¿Listo? &lt;a href=&apos;start&apos;&gt;Iniciar test&lt;/a&gt;</translation>
    </message>
    <message>
        <source>Ready? Start test</source>
        <translation>¿Listo? Iniciar test</translation>
    </message>
    <message>
        <source>No response from host</source>
        <translation>Sin respuesta del host</translation>
    </message>
    <message>
        <source>Unresponsive</source>
        <translation>Sin respuesta</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Alta</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Media</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Baja</translation>
    </message>
    <message>
        <source>File saved successfully.</source>
        <translation>Archivo guardado correctamente.</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>Save MTR results</source>
        <translation>Guardar resultados de MTR</translation>
    </message>
    <message>
        <source>Text file (*.txt)</source>
        <translation>Archivo de texto (*.txt)</translation>
    </message>
    <message>
        <source>No MTR test run yet</source>
        <translation>Aún no se ha hecho ningún test MTR</translation>
    </message>
    <message>
        <source>This feature shows the path your packets are sent through the network.</source>
        <translation>Esta función muestra el camino que siguen tus paquetes por la red.</translation>
    </message>
    <message>
        <source>Running MTR test</source>
        <translation>Ejecutando test MTR</translation>
    </message>
    <message>
        <source>Analyzing network hops...</source>
        <translation>Analizando saltos de red...</translation>
    </message>
    <message>
        <source>MTR statistics</source>
        <translation>Estadísticas de MTR</translation>
    </message>
    <message>
        <source>Breaks down your connection path step by step, helping you see where ping spikes, packet loss, or instability may be affecting your game.</source>
        <translation>Desglosa paso a paso el camino de tu conexión para que veas dónde los picos de ping, la pérdida de paquetes o la inestabilidad pueden estar afectando a tu partida.</translation>
    </message>
    <message>
        <source>Provider:</source>
        <translation>Proveedor:</translation>
    </message>
    <message>
        <source>Copy results</source>
        <translation>Copiar resultados</translation>
    </message>
    <message>
        <source>Host</source>
        <translation>Host</translation>
    </message>
    <message>
        <source>Latency</source>
        <translation>Latencia</translation>
    </message>
    <message>
        <source>Loss (%)</source>
        <translation>Pérdida (%)</translation>
    </message>
    <message>
        <source>Sent</source>
        <translation>Enviados</translation>
    </message>
    <message>
        <source>Received</source>
        <translation>Recibidos</translation>
    </message>
    <message>
        <source>Best (ms)</source>
        <translation>Mejor (ms)</translation>
    </message>
    <message>
        <source>Average (ms)</source>
        <translation>Media (ms)</translation>
    </message>
    <message>
        <source>Worst (ms)</source>
        <translation>Peor (ms)</translation>
    </message>
    <message>
        <source>Last (ms)</source>
        <translation>Último (ms)</translation>
    </message>
    <message>
        <source>File not saved</source>
        <translation>Archivo no guardado</translation>
    </message>
    <message>
        <source>The MTR results could not be saved: %1</source>
        <translation>No se pudieron guardar los resultados de MTR: %1</translation>
    </message>
</context>
<context>
    <name>Main</name>
    <message>
        <source>Restart your computer to apply the changes</source>
        <translation>Reinicia el ordenador para aplicar los cambios</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>Reiniciar</translation>
    </message>
    <message>
        <source>After restarting, the changes will be applied.</source>
        <translation>Tras reiniciar, se aplicarán los cambios.</translation>
    </message>
    <message>
        <source>Language changed to </source>
        <translation>Idioma cambiado a </translation>
    </message>
    <message>
        <source>Restart your game to apply the changes</source>
        <translation>Reinicia el juego para aplicar los cambios</translation>
    </message>
    <message>
        <source>After restarting, your Unreal Engine-based games will be boosted.</source>
        <translation>Tras reiniciar, tus juegos basados en Unreal Engine recibirán el boost.</translation>
    </message>
    <message>
        <source>Authenticating your access</source>
        <translation>Autenticando tu acceso</translation>
    </message>
    <message>
        <source>Please wait or proceed without auto-login.</source>
        <translation>Espera o continúa sin inicio de sesión automático.</translation>
    </message>
    <message>
        <source>Multi internet needs attention — inactive status.</source>
        <translation>Multi-internet requiere atención: estado inactivo.</translation>
    </message>
    <message>
        <source>The %1 interface disconnected; only %2 active interface remains. 

Open Multi internet to check.</source>
        <translation>La interfaz %1 se ha desconectado; interfaces activas restantes: %2.

Abre Multi-internet para comprobarlo.</translation>
    </message>
    <message>
        <source>The %1 interface disconnected; only %2 active interface remains. Open Multi internet to check.</source>
        <translation>La interfaz %1 se ha desconectado; interfaces activas restantes: %2. Abre Multi-internet para comprobarlo.</translation>
    </message>
    <message>
        <source>Connect to the internet to start the guided tour.</source>
        <translation>Conéctate a internet para iniciar el recorrido guiado.</translation>
    </message>
    <message>
        <source>Your connection to %1 has been paused — select another server</source>
        <translation>Tu conexión con %1 se ha pausado: selecciona otro servidor</translation>
    </message>
    <message>
        <source>The server &apos;%1&apos; is currently unavailable. Change the server to keep your connection optimized.</source>
        <translation>El servidor &apos;%1&apos; no está disponible en este momento. Cambia de servidor para mantener tu conexión optimizada.</translation>
    </message>
    <message>
        <source>Open Multi internet</source>
        <translation>Abrir Multi-internet</translation>
    </message>
    <message>
        <source>No internet connection detected.</source>
        <translation>No se ha detectado conexión a internet.</translation>
    </message>
    <message>
        <source>Help center</source>
        <translation>Centro de ayuda</translation>
    </message>
    <message>
        <source>Check your connection or contact your internet provider. If your internet is working, please reach out to our support team.</source>
        <translation>Comprueba tu conexión o contacta con tu proveedor de internet. Si tu internet funciona, contacta con nuestro equipo de soporte.</translation>
    </message>
    <message>
        <source>Could not discover network by using all available methods</source>
        <translation>No se pudo descubrir la red con ninguno de los métodos disponibles</translation>
    </message>
    <message>
        <source>Get in touch</source>
        <translation>Contactar</translation>
    </message>
    <message>
        <source>Velquor may work improperly. Please contact the support.</source>
        <translation>Es posible que Velquor no funcione correctamente. Contacta con soporte.</translation>
    </message>
    <message>
        <source>Game requested!</source>
        <translation>¡Juego solicitado!</translation>
    </message>
    <message>
        <source>We&apos;ll take a look at your request soon.</source>
        <translation>Revisaremos tu solicitud pronto.</translation>
    </message>
    <message>
        <source>Request limit reached</source>
        <translation>Límite de solicitudes alcanzado</translation>
    </message>
    <message>
        <source>You&apos;ve hit the limit. Try again in 24 hours.</source>
        <translation>Has alcanzado el límite. Inténtalo de nuevo dentro de 24 horas.</translation>
    </message>
    <message>
        <source>Something went wrong!</source>
        <translation>¡Algo ha salido mal!</translation>
    </message>
    <message>
        <source>Unable to send the request. Please try again or contact support.</source>
        <translation>No se pudo enviar la solicitud. Inténtalo de nuevo o contacta con soporte.</translation>
    </message>
    <message>
        <source>Restore Window</source>
        <translation>Restaurar ventana</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>Velquor sets your network priority order again: %1</source>
        <translation>Velquor vuelve a fijar el orden de prioridad de tus redes: %1</translation>
    </message>
    <message>
        <source>Language not changed</source>
        <translation>Idioma sin cambiar</translation>
    </message>
    <message>
        <source>Unable to send the request: %1. Please try again or contact support.</source>
        <translation>No se pudo enviar la solicitud: %1. Inténtalo de nuevo o contacta con soporte.</translation>
    </message>
</context>
<context>
    <name>MainCsatPopOver</name>
    <message>
        <source>Feedback sent!</source>
        <translation>¡Opinión enviada!</translation>
    </message>
    <message>
        <source>Thank you for your feedback.</source>
        <translation>Gracias por tu opinión.</translation>
    </message>
</context>
<context>
    <name>MainDisconnectionWarning</name>
    <message>
        <source>Turn off optimization for %1</source>
        <translation>Desactivar la optimización de %1</translation>
    </message>
    <message>
        <source>This connection will be stopped. To optimize it again, you’ll need to turn the toggle back on.</source>
        <translation>Se detendrá esta conexión. Para volver a optimizarla, tendrás que activar de nuevo el interruptor.</translation>
    </message>
    <message>
        <source>Do you want to continue?</source>
        <translation>¿Quieres continuar?</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Yes, turn off</source>
        <translation>Sí, desactivar</translation>
    </message>
</context>
<context>
    <name>MainGuidedTourModal</name>
    <message>
        <source>Welcome to Velquor</source>
        <translation>Te damos la bienvenida a Velquor</translation>
    </message>
    <message>
        <source>Get the lowest ping and zero packet loss in under 60 seconds.
Pick your game and we handle the rest.</source>
        <translation>Consigue el ping más bajo y cero pérdida de paquetes en menos de 60 segundos.
Elige tu juego y nosotros nos encargamos del resto.</translation>
    </message>
    <message>
        <source>Explore on my own</source>
        <translation>Explorar por mi cuenta</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Empezar</translation>
    </message>
</context>
<context>
    <name>MainProxyStartNotice</name>
    <message>
        <source>Password needed</source>
        <translation>Se necesita la contraseña</translation>
    </message>
    <message>
        <source>Call off</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>MainSessionExpiredDialog</name>
    <message>
        <source>Your session has expired</source>
        <translation>Tu sesión ha caducado</translation>
    </message>
    <message>
        <source>Please log in again</source>
        <translation>Vuelve a iniciar sesión</translation>
    </message>
    <message>
        <source>Ok, close</source>
        <translation>Vale, cerrar</translation>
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
        <translation>Alto rendimiento: no se activaron todos los ajustes</translation>
    </message>
    <message>
        <source>Default: not every tweak was switched off</source>
        <translation>Predeterminado: no se desactivaron todos los ajustes</translation>
    </message>
    <message>
        <source>Network priority not changed</source>
        <translation>Prioridad de red sin cambios</translation>
    </message>
    <message>
        <source>You called off the change. Not undone: %1</source>
        <translation>Cancelaste el cambio. Sin deshacer: %1</translation>
    </message>
    <message>
        <source>You called off the change. Your networks keep their order.</source>
        <translation>Cancelaste el cambio. Tus redes mantienen su orden.</translation>
    </message>
</context>
<context>
    <name>MessageDialog</name>
    <message>
        <source>Yes</source>
        <translation>Sí</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
</context>
<context>
    <name>ModalComponentSetRoutesConfirmation</name>
    <message>
        <source>Unsaved Changes</source>
        <translation>Cambios sin guardar</translation>
    </message>
    <message>
        <source>Settings were not saved. Do you really want to leave?</source>
        <translation>Los ajustes no se han guardado. ¿Seguro que quieres salir?</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Yes, I want to leave</source>
        <translation>Sí, quiero salir</translation>
    </message>
</context>
<context>
    <name>ModalGeneralOnboarding</name>
    <message>
        <source>Language changed</source>
        <translation>Idioma cambiado</translation>
    </message>
    <message>
        <source>YOUR </source>
        <translation>TU </translation>
    </message>
    <message>
        <source>GAMEPLAY</source>
        <translation>EXPERIENCIA</translation>
    </message>
    <message>
        <source> EXPERIENCE</source>
        <translation> DE JUEGO</translation>
    </message>
    <message>
        <source>OPTIMIZED</source>
        <translation>OPTIMIZADA</translation>
    </message>
    <message>
        <source>Our &lt;b&gt;AI-optimized technology&lt;/b&gt; ensures a stable connection.</source>
        <translation>Nuestra &lt;b&gt;tecnología optimizada con IA&lt;/b&gt; garantiza una conexión estable.</translation>
    </message>
    <message>
        <source>IT&apos;S TIME TO TAKE YOUR
CONNECTION TO THE</source>
        <translation>¡ES HORA DE LLEVAR TU
CONEXIÓN AL</translation>
    </message>
    <message>
        <source>NEXT LEVEL!</source>
        <translation>SIGUIENTE NIVEL!</translation>
    </message>
    <message>
        <source>WHY DID YOU PICK US TO LEVEL UP&lt;br&gt; YOUR GAMING &lt;b&gt;EXPERIENCE?&lt;/b&gt;</source>
        <translation>¿POR QUÉ NOS ELEGISTE PARA MEJORAR&lt;br&gt; TU &lt;b&gt;EXPERIENCIA DE JUEGO?&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Low FPS, laggy gameplay</source>
        <translation>FPS bajos, partidas con lag</translation>
    </message>
    <message>
        <source>Can&apos;t optimize server routes</source>
        <translation>No puedo optimizar las rutas del servidor</translation>
    </message>
    <message>
        <source>System slowing down performance</source>
        <translation>El sistema ralentiza el rendimiento</translation>
    </message>
    <message>
        <source>High ping, slow response</source>
        <translation>Ping alto, respuesta lenta</translation>
    </message>
    <message>
        <source>Hard to pick lowest latency server</source>
        <translation>Cuesta elegir el servidor con menos latencia</translation>
    </message>
    <message>
        <source>Unstable connection or fluctuations</source>
        <translation>Conexión inestable o con fluctuaciones</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Siguiente</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Iniciar sesión</translation>
    </message>
    <message>
        <source>Create account</source>
        <translation>Crear cuenta</translation>
    </message>
    <message>
        <source>There are &lt;b&gt;more than %1 titles&lt;/b&gt; for you &lt;br&gt;to play online with &lt;b&gt;quality&lt;/b&gt; and&lt;br&gt;connection &lt;b&gt;speed&lt;/b&gt;.</source>
        <translation>Hay &lt;b&gt;más de %1 títulos&lt;/b&gt; para que &lt;br&gt;juegues online con &lt;b&gt;calidad&lt;/b&gt; y&lt;br&gt;conexión de &lt;b&gt;alta velocidad&lt;/b&gt;.</translation>
    </message>
</context>
<context>
    <name>ModalGuidedTour</name>
    <message>
        <source>Welcome to Velquor</source>
        <translation>Te damos la bienvenida a Velquor</translation>
    </message>
    <message>
        <source>Get the lowest ping and zero packet loss in under 60 seconds.
Pick your game and we handle the rest.</source>
        <translation>Consigue el ping más bajo y cero pérdida de paquetes en menos de 60 segundos.
Elige tu juego y nosotros nos encargamos del resto.</translation>
    </message>
    <message>
        <source>QUICK</source>
        <translation>INICIO</translation>
    </message>
    <message>
        <source>SETUP</source>
        <translation>RÁPIDO</translation>
    </message>
    <message>
        <source>Explore on my own</source>
        <translation>Explorar por mi cuenta</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Empezar</translation>
    </message>
</context>
<context>
    <name>ModalProxyDisabled</name>
    <message>
        <source>Routes could not be applied</source>
        <translation>No se pudieron aplicar las rutas</translation>
    </message>
    <message>
        <source>Routes applied successfully!</source>
        <translation>¡Rutas aplicadas correctamente!</translation>
    </message>
    <message>
        <source>Start the game and enjoy a stable connection.</source>
        <translation>Abre el juego y disfruta de una conexión estable.</translation>
    </message>
    <message>
        <source>Apply Routes</source>
        <translation>Aplicar rutas</translation>
    </message>
    <message>
        <source>The Velquor proxy is currently disabled</source>
        <translation>El proxy de Velquor está desactivado</translation>
    </message>
    <message>
        <source>To optimize this connection, the Velquor proxy must be enabled.</source>
        <translation>Para optimizar esta conexión, el proxy de Velquor debe estar activado.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Enable and Apply Routes</source>
        <translation>Activar y aplicar rutas</translation>
    </message>
    <message>
        <source>Measuring routes…</source>
        <translation>Midiendo rutas…</translation>
    </message>
    <message>
        <source>Routes saved, but games are not routed now</source>
        <translation>Rutas guardadas, pero los juegos no se están enrutando ahora</translation>
    </message>
    <message>
        <source>Routing did not start.</source>
        <translation>El enrutamiento no se inició.</translation>
    </message>
    <message>
        <source>Waiting for the password…</source>
        <translation>Esperando la contraseña…</translation>
    </message>
    <message>
        <source>Starting routing…</source>
        <translation>Iniciando el enrutamiento…</translation>
    </message>
</context>
<context>
    <name>ModalRegionRemovedComponent</name>
    <message>
        <source>Server unavailable at the moment</source>
        <translation>Servidor no disponible en este momento</translation>
    </message>
    <message>
        <source>Select a different one to keep your connection running.</source>
        <translation>Selecciona otro para que tu conexión siga funcionando.</translation>
    </message>
    <message>
        <source>Do it later</source>
        <translation>Más tarde</translation>
    </message>
    <message>
        <source>Change server</source>
        <translation>Cambiar servidor</translation>
    </message>
</context>
<context>
    <name>ModalSupportCenter</name>
    <message>
        <source>You can copy error message below and contact our support team</source>
        <translation>Puedes copiar el mensaje de error de abajo y contactar con nuestro equipo de soporte</translation>
    </message>
    <message>
        <source>Error message:</source>
        <translation>Mensaje de error:</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>Our support channels</source>
        <translation>Nuestros canales de soporte</translation>
    </message>
    <message>
        <source>Discord : &lt;a style=&quot;color:#878D97;&quot; href=&quot;https://discord.gg/velquor&quot;&gt;https://discord.gg/velquor&lt;/a&gt;</source>
        <translation>Discord: &lt;a style=&quot;color:#878D97;&quot; href=&quot;https://discord.gg/velquor&quot;&gt;https://discord.gg/velquor&lt;/a&gt;</translation>
    </message>
    <message>
        <source>Site : &lt;a style=&quot;color:#878D97;&quot; href=&quot;https://www.velquor.com&quot;&gt;https://www.velquor.com&lt;/a&gt;</source>
        <translation>Web: &lt;a style=&quot;color:#878D97;&quot; href=&quot;https://www.velquor.com&quot;&gt;https://www.velquor.com&lt;/a&gt;</translation>
    </message>
    <message>
        <source>Email : support@velquor.com</source>
        <translation>Correo: support@velquor.com</translation>
    </message>
    <message>
        <source>Ok, close</source>
        <translation>Vale, cerrar</translation>
    </message>
</context>
<context>
    <name>ModalWhatsTheDifference</name>
    <message>
        <source>What&apos;s the difference?</source>
        <translation>¿Cuál es la diferencia?</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automático</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Manual</translation>
    </message>
    <message>
        <source>Community</source>
        <translation>Comunidad</translation>
    </message>
    <message>
        <source>Find out more </source>
        <translation>Más información en las </translation>
    </message>
    <message>
        <source>FAQ</source>
        <translation>preguntas frecuentes</translation>
    </message>
</context>
<context>
    <name>Mtr</name>
    <message>
        <source>No route to the test server</source>
        <translation>No hay ruta hasta el servidor de prueba</translation>
    </message>
</context>
<context>
    <name>MultiInternet</name>
    <message>
        <source>Network priority set!</source>
        <translation>¡Prioridad de red establecida!</translation>
    </message>
    <message>
        <source>Your connections have been prioritized as selected. Multi internet is active.</source>
        <translation>Tus conexiones se han priorizado según lo seleccionado. Multi-internet está activo.</translation>
    </message>
    <message>
        <source>Multi internet</source>
        <translation>Multi-internet</translation>
    </message>
    <message>
        <source>Use more than one connection simultaneously to optimize your applications, preventing interruptions in your sessions.</source>
        <translation>Usa más de una conexión a la vez para optimizar tus aplicaciones y evitar interrupciones en tus sesiones.</translation>
    </message>
    <message>
        <source>Refresh networks</source>
        <translation>Actualizar redes</translation>
    </message>
    <message>
        <source>See if any new networks are available.</source>
        <translation>Comprueba si hay redes nuevas disponibles.</translation>
    </message>
    <message>
        <source>Advanced settings</source>
        <translation>Ajustes avanzados</translation>
    </message>
    <message>
        <source>Multi internet is not supported in NDIS mode</source>
        <translation>Multi-internet no es compatible con el modo NDIS</translation>
    </message>
    <message>
        <source>Identifying connections</source>
        <translation>Identificando conexiones</translation>
    </message>
    <message>
        <source>Click to turn on Multi internet</source>
        <translation>Haz clic para activar Multi-internet</translation>
    </message>
    <message>
        <source>This will only take a few seconds... </source>
        <translation>Solo tardará unos segundos... </translation>
    </message>
    <message>
        <source>Use simultaneous connections. Ideal for users with more than one provider.</source>
        <translation>Usa conexiones simultáneas. Ideal si tienes más de un proveedor.</translation>
    </message>
    <message>
        <source>Switch to WFP mode in &lt;a href=&quot;settings&quot;&gt;Packets redirection method&lt;/a&gt; in General Settings to use Multi internet.</source>
        <translation>Cambia al modo WFP en &lt;a href=&quot;settings&quot;&gt;Método de redirección de paquetes&lt;/a&gt; en Configuración general para usar Multi-internet.</translation>
    </message>
    <message>
        <source>Warning:</source>
        <translation>Aviso:</translation>
    </message>
    <message>
        <source>Multi internet is currently inactive, </source>
        <translation>Multi-internet está inactivo, </translation>
    </message>
    <message>
        <source>you need to have at least two network interfaces selected and with an active service.</source>
        <translation>necesitas tener al menos dos interfaces de red seleccionadas y con servicio activo.</translation>
    </message>
    <message>
        <source>This feature is blocked on your system</source>
        <translation>Esta función está bloqueada en tu sistema</translation>
    </message>
    <message>
        <source>Velquor couldn&apos;t access the system resources needed to run it.</source>
        <translation>Velquor no ha podido acceder a los recursos del sistema necesarios para ejecutarla.</translation>
    </message>
    <message>
        <source>Want to know what might be causing this? &lt;a href=&apos;#&apos;&gt;See possible solutions&lt;/a&gt;</source>
        <translation>¿Quieres saber qué puede estar causándolo? &lt;a href=&apos;#&apos;&gt;Ver posibles soluciones&lt;/a&gt;</translation>
    </message>
    <message>
        <source>Networks refreshed</source>
        <translation>Redes actualizadas</translation>
    </message>
    <message>
        <source>All available networks for Multi internet have been listed.</source>
        <translation>Se han listado todas las redes disponibles para Multi-internet.</translation>
    </message>
    <message>
        <source>Connections not restarted</source>
        <translation>Conexiones no reiniciadas</translation>
    </message>
    <message>
        <source>Your network addresses could not be renewed. Reconnect your networks to apply the new priority.</source>
        <translation>No se pudieron renovar tus direcciones de red. Vuelve a conectar tus redes para aplicar la nueva prioridad.</translation>
    </message>
    <message>
        <source>Network priorities changed</source>
        <translation>Prioridades de red cambiadas</translation>
    </message>
    <message>
        <source>Your internet will briefly disconnect for the changes to take effect.
If you choose not to apply now, the settings will take effect the next time you restart your PC.</source>
        <translation>Tu conexión a internet se cortará un momento para que los cambios surtan efecto.
Si prefieres no aplicarlos ahora, los ajustes surtirán efecto la próxima vez que reinicies el PC.</translation>
    </message>
    <message>
        <source>Do you want to continue?</source>
        <translation>¿Quieres continuar?</translation>
    </message>
    <message>
        <source>I’ll do it later</source>
        <translation>Lo haré más tarde</translation>
    </message>
    <message>
        <source>Yes, restart connections</source>
        <translation>Sí, reiniciar conexiones</translation>
    </message>
    <message>
        <source>Multi internet is not supported with packet capture</source>
        <translation>Multi-internet no es compatible con la captura de paquetes</translation>
    </message>
    <message>
        <source>Switch to Process routing in &lt;a href=&quot;settings&quot;&gt;Redirection method&lt;/a&gt; in General Settings to use Multi internet.</source>
        <translation>Cambia a Enrutamiento por proceso en &lt;a href=&quot;settings&quot;&gt;Método de redirección&lt;/a&gt; en Configuración general para usar Multi-internet.</translation>
    </message>
    <message>
        <source>Do you want to restart your connections now?</source>
        <translation>¿Quieres reiniciar tus conexiones ahora?</translation>
    </message>
    <message>
        <source>Not now</source>
        <translation>Ahora no</translation>
    </message>
    <message>
        <source>Priorities need at least two networks: only one is listed.</source>
        <translation>Las prioridades necesitan al menos dos redes: solo hay una en la lista.</translation>
    </message>
    <message>
        <source>Networking is off</source>
        <translation>La red está desactivada</translation>
    </message>
    <message>
        <source>The new order applies now, and NetworkManager keeps it in your connections&apos; settings, also when your computer restarts.</source>
        <translation>El nuevo orden se aplica ya, y NetworkManager lo guarda en los ajustes de tus conexiones, también cuando se reinicia el equipo.</translation>
    </message>
    <message>
        <source>The new order applies now. It is not kept when your computer or your connections restart, and your connections cannot be restarted here: %1.</source>
        <translation>El nuevo orden se aplica ya. No se conserva cuando se reinician el equipo o tus conexiones, y tus conexiones no se pueden reiniciar aquí: %1.</translation>
    </message>
    <message>
        <source>The new order applies now, and is not kept when your computer or your connections restart: %1.</source>
        <translation>El nuevo orden se aplica ya, pero no se conserva cuando se reinician el equipo o tus conexiones: %1.</translation>
    </message>
    <message>
        <source>Restarting your connections also renews their addresses: your internet briefly disconnects.</source>
        <translation>Reiniciar tus conexiones también renueva sus direcciones: internet se desconecta un momento.</translation>
    </message>
    <message>
        <source>Your connections cannot be restarted here: %1.</source>
        <translation>Tus conexiones no se pueden reiniciar aquí: %1.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Networks not refreshed</source>
        <translation>Redes no actualizadas</translation>
    </message>
    <message>
        <source>The system&apos;s routes could not be read: %1</source>
        <translation>No se pudieron leer las rutas del sistema: %1</translation>
    </message>
</context>
<context>
    <name>MultiInternetController</name>
    <message>
        <source>nothing on this system keeps it for Velquor</source>
        <translation>nada en este sistema lo conserva para Velquor</translation>
    </message>
    <message>
        <source>Switch it on in your network settings, or with “nmcli networking on”.</source>
        <translation>Actívala en los ajustes de red o con “nmcli networking on”.</translation>
    </message>
    <message>
        <source>%1 keeps metric %2 (it had %3): %4</source>
        <translation>%1 conserva la métrica %2 (tenía %3): %4</translation>
    </message>
    <message>
        <source>The priority given to the interface %1 is not a number above 0.</source>
        <translation>La prioridad dada a la interfaz %1 no es un número mayor que 0.</translation>
    </message>
    <message>
        <source>The interface %1 is no longer connected. Open the list again.</source>
        <translation>La interfaz %1 ya no está conectada. Vuelve a abrir la lista.</translation>
    </message>
    <message>
        <source>An interface was connected meanwhile and has no priority. Open the list again.</source>
        <translation>Mientras tanto se conectó una interfaz que no tiene prioridad. Vuelve a abrir la lista.</translation>
    </message>
    <message>
        <source>An earlier change of the priorities is still being applied.</source>
        <translation>Todavía se está aplicando un cambio anterior de las prioridades.</translation>
    </message>
</context>
<context>
    <name>MultiInternetErrorModal</name>
    <message>
        <source>Why is this feature unavailable?</source>
        <translation>¿Por qué no está disponible esta función?</translation>
    </message>
    <message>
        <source>Something on your system is preventing Velquor from running it.</source>
        <translation>Algo en tu sistema impide que Velquor la ejecute.</translation>
    </message>
    <message>
        <source>Possible causes:</source>
        <translation>Posibles causas:</translation>
    </message>
    <message>
        <source>Missing administrator privilege during installation</source>
        <translation>Faltan privilegios de administrador durante la instalación</translation>
    </message>
    <message>
        <source>Bad driver installation, needs reinstall</source>
        <translation>Controlador mal instalado, hay que reinstalarlo</translation>
    </message>
    <message>
        <source>Recent Windows update</source>
        <translation>Actualización reciente de Windows</translation>
    </message>
    <message>
        <source>Driver not supported</source>
        <translation>Controlador no compatible</translation>
    </message>
    <message>
        <source>What you can try:</source>
        <translation>Qué puedes probar:</translation>
    </message>
    <message>
        <source>Run Velquor as administrator and try again</source>
        <translation>Ejecuta Velquor como administrador e inténtalo de nuevo</translation>
    </message>
    <message>
        <source>Restart your PC and try again</source>
        <translation>Reinicia el PC e inténtalo de nuevo</translation>
    </message>
    <message>
        <source>Uninstall and do a clean Velquor installation</source>
        <translation>Desinstala Velquor y haz una instalación limpia</translation>
    </message>
    <message>
        <source>If the error persists, please</source>
        <translation>Si el error persiste,</translation>
    </message>
    <message>
        <source>contact our support</source>
        <translation>contacta con nuestro soporte</translation>
    </message>
    <message>
        <source>Velquor&apos;s helper was not allowed to start</source>
        <translation>El proceso auxiliar de Velquor no tuvo permiso para iniciarse</translation>
    </message>
    <message>
        <source>Incomplete Velquor installation, needs reinstall</source>
        <translation>Instalación de Velquor incompleta, hay que reinstalarlo</translation>
    </message>
    <message>
        <source>A recent system update</source>
        <translation>Una actualización reciente del sistema</translation>
    </message>
    <message>
        <source>Policy routing not supported by this system&apos;s kernel</source>
        <translation>El kernel de este sistema no admite el enrutamiento por políticas</translation>
    </message>
    <message>
        <source>Allow Velquor&apos;s helper when the system asks for your password</source>
        <translation>Permite el proceso auxiliar de Velquor cuando el sistema te pida la contraseña</translation>
    </message>
    <message>
        <source>Restart Velquor and try again</source>
        <translation>Reinicia Velquor e inténtalo de nuevo</translation>
    </message>
</context>
<context>
    <name>MultiInternetInterfaceCard</name>
    <message>
        <source>Unavailable</source>
        <translation>No disponible</translation>
    </message>
    <message>
        <source>Provider:</source>
        <translation>Proveedor:</translation>
    </message>
    <message>
        <source>Interface IPv4:</source>
        <translation>IPv4 de la interfaz:</translation>
    </message>
    <message>
        <source>Public IPv4:</source>
        <translation>IPv4 pública:</translation>
    </message>
    <message>
        <source>Public IPv6:</source>
        <translation>IPv6 pública:</translation>
    </message>
</context>
<context>
    <name>Navbar</name>
    <message>
        <source>Velquor ON</source>
        <translation>Velquor ACTIVO</translation>
    </message>
    <message>
        <source>Velquor OFF</source>
        <translation>Velquor INACTIVO</translation>
    </message>
    <message>
        <source>No internet connection detected.</source>
        <translation>No se ha detectado conexión a internet.</translation>
    </message>
    <message>
        <source>Check your connection or contact your internet provider. If your internet is working, please reach out to our support team.</source>
        <translation>Comprueba tu conexión o contacta con tu proveedor de internet. Si tu internet funciona, contacta con nuestro equipo de soporte.</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Buscar</translation>
    </message>
    <message>
        <source>No results</source>
        <translation>Sin resultados</translation>
    </message>
    <message>
        <source>We could not find &quot;%1&quot;.</source>
        <translation>No hemos encontrado &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Didn&apos;t find what you were looking for?</source>
        <translation>¿No encuentras lo que buscas?</translation>
    </message>
    <message>
        <source>Request application</source>
        <translation>Solicitar aplicación</translation>
    </message>
    <message>
        <source>Velquor starting…</source>
        <translation>Velquor iniciándose…</translation>
    </message>
    <message>
        <source>Not routed</source>
        <translation>Sin enrutar</translation>
    </message>
    <message>
        <source>Games are not routed</source>
        <translation>Los juegos no se están enrutando</translation>
    </message>
    <message>
        <source>Games are routed again</source>
        <translation>Los juegos vuelven a enrutarse</translation>
    </message>
</context>
<context>
    <name>NetworkInterfaceCard</name>
    <message>
        <source>Unavailable</source>
        <translation>No disponible</translation>
    </message>
    <message>
        <source>Provider:</source>
        <translation>Proveedor:</translation>
    </message>
    <message>
        <source>Interface IPv4:</source>
        <translation>IPv4 de la interfaz:</translation>
    </message>
    <message>
        <source>Public IPv4:</source>
        <translation>IPv4 pública:</translation>
    </message>
    <message>
        <source>Public IPv6:</source>
        <translation>IPv6 pública:</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Seleccionar</translation>
    </message>
</context>
<context>
    <name>NetworkInterfacesPopup</name>
    <message>
        <source>Not available</source>
        <translation>No disponible</translation>
    </message>
    <message>
        <source>Primary network</source>
        <translation>Red principal</translation>
    </message>
    <message>
        <source>Secondary network</source>
        <translation>Red secundaria</translation>
    </message>
    <message>
        <source>Tertiary network</source>
        <translation>Red terciaria</translation>
    </message>
    <message>
        <source>Priority %1</source>
        <translation>Prioridad %1</translation>
    </message>
    <message>
        <source>Network interface</source>
        <translation>Interfaz de red</translation>
    </message>
    <message>
        <source>Select a network interface</source>
        <translation>Selecciona una interfaz de red</translation>
    </message>
    <message>
        <source>Unnamed interface</source>
        <translation>Interfaz sin nombre</translation>
    </message>
    <message>
        <source>Provider:</source>
        <translation>Proveedor:</translation>
    </message>
    <message>
        <source>Interface IP:</source>
        <translation>IP de la interfaz:</translation>
    </message>
    <message>
        <source>Public IP:</source>
        <translation>IP pública:</translation>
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
        <translation>(Rutas:</translation>
    </message>
    <message>
        <source>Could not discover network by using %1 because your ISP limits number of request.</source>
        <translation>No se pudo descubrir la red con %1 porque tu proveedor limita el número de solicitudes.</translation>
    </message>
    <message>
        <source>Change the method to %1 and try again?</source>
        <translation>¿Cambiar el método a %1 y volver a intentarlo?</translation>
    </message>
</context>
<context>
    <name>NetworkOrderKeeper</name>
    <message>
        <source>called off</source>
        <translation>cancelado</translation>
    </message>
    <message>
        <source>NetworkManager is not installed (nmcli was not found)</source>
        <translation>NetworkManager no está instalado (no se encontró nmcli)</translation>
    </message>
    <message>
        <source>NetworkManager did not answer in time</source>
        <translation>NetworkManager no respondió a tiempo</translation>
    </message>
    <message>
        <source>NetworkManager is not running</source>
        <translation>NetworkManager no se está ejecutando</translation>
    </message>
    <message>
        <source>nmcli ended with exit code %1</source>
        <translation>nmcli terminó con el código de salida %1</translation>
    </message>
    <message>
        <source>NetworkManager does not manage %1</source>
        <translation>NetworkManager no gestiona %1</translation>
    </message>
    <message>
        <source>NetworkManager did not keep it: %1</source>
        <translation>NetworkManager no lo guardó: %1</translation>
    </message>
    <message>
        <source>The connection profile of %1 keeps its place in the order: %2</source>
        <translation>El perfil de conexión de %1 conserva su lugar en el orden: %2</translation>
    </message>
    <message>
        <source>%1 keeps its place in the order: %2</source>
        <translation>%1 conserva su lugar en el orden: %2</translation>
    </message>
    <message>
        <source>%1 keeps its place in the order (it had metric %2 before Velquor first changed it): %3</source>
        <translation>%1 mantiene su lugar en el orden (tenía la métrica %2 antes de que Velquor la cambiara por primera vez): %3</translation>
    </message>
</context>
<context>
    <name>News</name>
    <message>
        <source>Stay in</source>
        <translation>Mantente al día</translation>
    </message>
    <message>
        <source>View all posts</source>
        <translation>Ver todas las publicaciones</translation>
    </message>
    <message>
        <source>Check it out!</source>
        <translation>¡Échale un vistazo!</translation>
    </message>
    <message>
        <source>No posts to show right now.</source>
        <translation>No hay publicaciones para mostrar por ahora.</translation>
    </message>
</context>
<context>
    <name>NotificationErrorState</name>
    <message>
        <source>This message its no longer available.</source>
        <translation>Este mensaje ya no está disponible.</translation>
    </message>
    <message>
        <source>We couldn&apos;t load this message right now.</source>
        <translation>No hemos podido cargar este mensaje ahora mismo.</translation>
    </message>
    <message>
        <source>Oops, something went wrong...</source>
        <translation>Vaya, algo ha salido mal...</translation>
    </message>
    <message>
        <source>This message have expired or doesn&apos;t exists anymore.</source>
        <translation>Este mensaje ha caducado o ya no existe.</translation>
    </message>
    <message>
        <source>Please click on &quot;Try again&quot; to retry or check our network status.</source>
        <translation>Haz clic en &quot;Reintentar&quot; o consulta el estado de nuestra red.</translation>
    </message>
    <message>
        <source>At this moment, we&apos;re not able to load this notification.</source>
        <translation>En este momento no podemos cargar esta notificación.</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Reintentar</translation>
    </message>
    <message>
        <source>or come back later.</source>
        <translation>o vuelve más tarde.</translation>
    </message>
</context>
<context>
    <name>NotificationsReceiver</name>
    <message>
        <source>You have %1 new messages</source>
        <translation>Mensajes nuevos: %1</translation>
    </message>
</context>
<context>
    <name>NpsCloseView</name>
    <message>
        <source>Close Velquor</source>
        <translation>Cerrar Velquor</translation>
    </message>
    <message>
        <source>%1/%2 characters</source>
        <translation>%1/%2 caracteres</translation>
    </message>
    <message>
        <source>Too long - Max %1 characters</source>
        <translation>Demasiado largo - máx. %1 caracteres</translation>
    </message>
</context>
<context>
    <name>OfflineAnimation</name>
    <message>
        <source>Oops! You&apos;re offline</source>
        <translation>¡Vaya! Estás sin conexión</translation>
    </message>
    <message>
        <source>We’ll reconnect automatically as soon as your internet is back.</source>
        <translation>Nos volveremos a conectar automáticamente en cuanto vuelva tu internet.</translation>
    </message>
</context>
<context>
    <name>OptimizeButtonComponent</name>
    <message>
        <source>Ready to optimize?</source>
        <translation>¿Listo para optimizar?</translation>
    </message>
    <message>
        <source>Add a game or app and ensure the best connection route.</source>
        <translation>Añade un juego o una app y asegúrate la mejor ruta de conexión.</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Añadir</translation>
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
        <translation>Velquor está desactivado: el juego se enrutará cuando vuelvas a activar Velquor.</translation>
    </message>
    <message>
        <source>Routes for %1 could not be applied</source>
        <translation>No se pudieron aplicar las rutas para %1</translation>
    </message>
    <message>
        <source>Routes for %1 saved, but games are not routed now</source>
        <translation>Rutas para %1 guardadas, pero los juegos no se están enrutando ahora</translation>
    </message>
    <message>
        <source>Routes for %1 applied successfully!</source>
        <translation>¡Rutas para %1 aplicadas correctamente!</translation>
    </message>
    <message>
        <source>Start the game and enjoy a stable connection.</source>
        <translation>Abre el juego y disfruta de una conexión estable.</translation>
    </message>
</context>
<context>
    <name>PasswordExpiredDialog</name>
    <message>
        <source>Your password has expired</source>
        <translation>Tu contraseña ha caducado</translation>
    </message>
    <message>
        <source>For security reasons we need you to reset your password.</source>
        <translation>Por motivos de seguridad, tienes que restablecer tu contraseña.</translation>
    </message>
    <message>
        <source>You will now be disconnected, your connections will be interrupted.</source>
        <translation>Ahora se cerrará tu sesión y se interrumpirán tus conexiones.</translation>
    </message>
    <message>
        <source>Login again with your new password to continue using.</source>
        <translation>Vuelve a iniciar sesión con tu nueva contraseña para continuar.</translation>
    </message>
    <message>
        <source>Reset password</source>
        <translation>Restablecer contraseña</translation>
    </message>
</context>
<context>
    <name>PerformanceBoost</name>
    <message>
        <source>System tweaks</source>
        <translation>Ajustes del sistema</translation>
    </message>
    <message>
        <source>RAM cleaner</source>
        <translation>Limpiador de RAM</translation>
    </message>
    <message>
        <source>DNS Optimizer</source>
        <translation>Optimizador de DNS</translation>
    </message>
    <message>
        <source>PC boost</source>
        <translation>Mejora del PC</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Nuevo</translation>
    </message>
</context>
<context>
    <name>PerformanceBoostButtonsRow</name>
    <message>
        <source>System performance enhancements</source>
        <translation>Mejoras de rendimiento del sistema</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Predeterminado</translation>
    </message>
    <message>
        <source>High performance</source>
        <translation>Alto rendimiento</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Personalizado</translation>
    </message>
</context>
<context>
    <name>PerformanceModeSwitch</name>
    <message>
        <source>The system did not take the change.</source>
        <translation>El sistema no aceptó el cambio.</translation>
    </message>
</context>
<context>
    <name>PingChart</name>
    <message>
        <source>Actual ping</source>
        <translation>Ping actual</translation>
    </message>
    <message>
        <source>Average ping</source>
        <translation>Ping medio</translation>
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
        <translation>Ping actual</translation>
    </message>
    <message>
        <source>Latency (ms)</source>
        <translation>Latencia (ms)</translation>
    </message>
    <message>
        <source>Packet loss</source>
        <translation>Pérdida de paquetes</translation>
    </message>
    <message>
        <source>Multi internet inactive</source>
        <translation>Multi-internet inactivo</translation>
    </message>
    <message>
        <source>Multi internet enabled</source>
        <translation>Multi-internet activado</translation>
    </message>
    <message>
        <source>Needs attention. Only one interface with active service; Multi internet is currently inactive. You need 2+ interfaces.</source>
        <translation>Requiere atención. Solo hay una interfaz con servicio activo; Multi-internet está inactivo. Necesitas 2 interfaces o más.</translation>
    </message>
    <message>
        <source>We are using more than one connection simultaneously to optimize your applications, preventing interruptions in your sessions.</source>
        <translation>Estamos usando más de una conexión a la vez para optimizar tus aplicaciones y evitar interrupciones en tus sesiones.</translation>
    </message>
</context>
<context>
    <name>PingGameModal</name>
    <message>
        <source>Region ping test failed</source>
        <translation>Error en el test de ping de la región</translation>
    </message>
    <message>
        <source>Region ping test completed</source>
        <translation>Test de ping de la región completado</translation>
    </message>
    <message>
        <source>Searching ping for selected game regions</source>
        <translation>Buscando el ping de las regiones del juego seleccionadas</translation>
    </message>
    <message>
        <source>It could be a network issue or a temporary error.</source>
        <translation>Puede deberse a un problema de red o a un error temporal.</translation>
    </message>
    <message>
        <source>View region ping results.</source>
        <translation>Consulta los resultados de ping por región.</translation>
    </message>
    <message>
        <source>This will only take a few seconds...</source>
        <translation>Solo tardará unos segundos...</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>View results</source>
        <translation>Ver resultados</translation>
    </message>
    <message>
        <source>Retry ping test</source>
        <translation>Repetir test de ping</translation>
    </message>
</context>
<context>
    <name>PingMonitoring</name>
    <message>
        <source>Run ping test for a game</source>
        <translation>Hacer un test de ping de un juego</translation>
    </message>
    <message>
        <source>Choose a game to ping</source>
        <translation>Elige un juego para medir el ping</translation>
    </message>
    <message>
        <source>Last average ping result</source>
        <translation>Último resultado de ping medio</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Buscar</translation>
    </message>
    <message>
        <source>Best servers</source>
        <translation>Mejores servidores</translation>
    </message>
    <message>
        <source>Worst servers</source>
        <translation>Peores servidores</translation>
    </message>
    <message>
        <source>Server region (A-Z)</source>
        <translation>Región del servidor (A-Z)</translation>
    </message>
    <message>
        <source>Server region (Z-A)</source>
        <translation>Región del servidor (Z-A)</translation>
    </message>
    <message>
        <source>Servers</source>
        <translation>Servidores</translation>
    </message>
    <message>
        <source>Server unresponsive</source>
        <translation>El servidor no responde</translation>
    </message>
    <message>
        <source>Connection failed</source>
        <translation>Error de conexión</translation>
    </message>
    <message>
        <source>%1 ms</source>
        <translation>%1 ms</translation>
    </message>
    <message>
        <source>No ping checked yet</source>
        <translation>Aún no se ha medido ningún ping</translation>
    </message>
    <message>
        <source>Verify the game&apos;s latency without Velquor. Data will appear here.</source>
        <translation>Comprueba la latencia del juego sin Velquor. Los datos aparecerán aquí.</translation>
    </message>
    <message>
        <source>Want to test performance? &lt;a href=&quot;#&quot;&gt;Choose a game to ping&lt;/a&gt;</source>
        <translation>¿Quieres probar el rendimiento? &lt;a href=&quot;#&quot;&gt;Elige un juego para medir el ping&lt;/a&gt;</translation>
    </message>
</context>
<context>
    <name>PingTask</name>
    <message>
        <source>The routing library is not ready to measure routes.</source>
        <translation>La biblioteca de enrutamiento no está lista para medir las rutas.</translation>
    </message>
    <message>
        <source>Your network limits the number of pings.</source>
        <translation>Tu red limita el número de pings.</translation>
    </message>
</context>
<context>
    <name>PingTcpingTool</name>
    <message>
        <source>Loss</source>
        <translation>Pérdida</translation>
    </message>
    <message>
        <source>Result copied to clipboard.</source>
        <translation>Resultado copiado al portapapeles.</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>Avg.</source>
        <translation>Media</translation>
    </message>
    <message>
        <source>Min.</source>
        <translation>Mín.</translation>
    </message>
    <message>
        <source>Max.</source>
        <translation>Máx.</translation>
    </message>
    <message>
        <source>Latency (ms)</source>
        <translation>Latencia (ms)</translation>
    </message>
    <message>
        <source>Uptime</source>
        <translation>Disponibilidad</translation>
    </message>
    <message>
        <source>Packet loss</source>
        <translation>Pérdida de paquetes</translation>
    </message>
</context>
<context>
    <name>PopOverCSAT</name>
    <message>
        <source>Feedback not sent</source>
        <translation>Opinión no enviada</translation>
    </message>
    <message>
        <source>Your answer could not be sent: %1</source>
        <translation>No se pudo enviar tu respuesta: %1</translation>
    </message>
    <message>
        <source>Leave your comment here...</source>
        <translation>Deja aquí tu comentario...</translation>
    </message>
    <message>
        <source>Don&apos;t show again</source>
        <translation>No volver a mostrar</translation>
    </message>
    <message>
        <source>Submit</source>
        <translation>Enviar</translation>
    </message>
    <message>
        <source>Please type your comment in the field.</source>
        <translation>Escribe tu comentario en el campo.</translation>
    </message>
</context>
<context>
    <name>PreloadService</name>
    <message>
        <source>Switching the system&apos;s prefetch service (preload), which every user of this computer shares, needs administrator rights</source>
        <translation>Cambiar el servicio de precarga del sistema (preload), que comparten todos los usuarios de este equipo, requiere derechos de administrador</translation>
    </message>
</context>
<context>
    <name>ProcSystemMemory</name>
    <message>
        <source>Velquor&apos;s helper is not running any more: its connection has ended.</source>
        <translation>El proceso auxiliar de Velquor ya no se está ejecutando: su conexión ha terminado.</translation>
    </message>
    <message>
        <source>No cgroup v2 file system is mounted where Velquor runs, and Velquor&apos;s helper needs one.</source>
        <translation>No hay ningún sistema de archivos cgroup v2 montado donde se ejecuta Velquor, y el proceso auxiliar de Velquor necesita uno.</translation>
    </message>
    <message>
        <source>Velquor&apos;s helper (velquor-helper) is not installed.</source>
        <translation>El proceso auxiliar de Velquor (velquor-helper) no está instalado.</translation>
    </message>
    <message>
        <source>The cleanup was called off.</source>
        <translation>La limpieza se canceló.</translation>
    </message>
</context>
<context>
    <name>Profile</name>
    <message>
        <source>Link copied to clipboard</source>
        <translation>Enlace copiado al portapapeles</translation>
    </message>
    <message>
        <source>Profile</source>
        <translation>Perfil</translation>
    </message>
    <message>
        <source>More Details</source>
        <translation>Más detalles</translation>
    </message>
    <message>
        <source>Log Out</source>
        <translation>Cerrar sesión</translation>
    </message>
    <message>
        <source>My data</source>
        <translation>Mis datos</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>Correo electrónico</translation>
    </message>
    <message>
        <source>Internet Provider</source>
        <translation>Proveedor de internet</translation>
    </message>
    <message>
        <source>Country</source>
        <translation>País</translation>
    </message>
    <message>
        <source>My affiliate link</source>
        <translation>Mi enlace de afiliado</translation>
    </message>
    <message>
        <source>Activate</source>
        <translation>Activar</translation>
    </message>
    <message>
        <source>Account details</source>
        <translation>Detalles de la cuenta</translation>
    </message>
    <message>
        <source>Log out</source>
        <translation>Cerrar sesión</translation>
    </message>
    <message>
        <source> Are you sure you want to log out? </source>
        <translation> ¿Seguro que quieres cerrar sesión? </translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Confirmar</translation>
    </message>
    <message>
        <source>Plan</source>
        <translation>Plan</translation>
    </message>
    <message>
        <source>Billing cycle</source>
        <translation>Ciclo de facturación</translation>
    </message>
</context>
<context>
    <name>ProgramSettingsEnvironment</name>
    <message>
        <source>the shortcut&apos;s service is not running</source>
        <translation>el servicio del atajo no está en ejecución</translation>
    </message>
</context>
<context>
    <name>PwdChangeRect</name>
    <message>
        <source>Reset your password</source>
        <translation>Restablece tu contraseña</translation>
    </message>
    <message>
        <source>The password you received is temporary. We ask that you reset it now.</source>
        <translation>La contraseña que has recibido es temporal. Te pedimos que la restablezcas ahora.</translation>
    </message>
    <message>
        <source>New password</source>
        <translation>Nueva contraseña</translation>
    </message>
    <message>
        <source>Confirm new password</source>
        <translation>Confirmar nueva contraseña</translation>
    </message>
    <message>
        <source>Your password must include:</source>
        <translation>Tu contraseña debe incluir:</translation>
    </message>
    <message>
        <source>At least 8 characters</source>
        <translation>Al menos 8 caracteres</translation>
    </message>
    <message>
        <source>At least a number</source>
        <translation>Al menos un número</translation>
    </message>
    <message>
        <source>At least a symbol</source>
        <translation>Al menos un símbolo</translation>
    </message>
    <message>
        <source>At least a lowercase letter</source>
        <translation>Al menos una letra minúscula</translation>
    </message>
    <message>
        <source>At least an uppercase letter</source>
        <translation>Al menos una letra mayúscula</translation>
    </message>
    <message>
        <source>&lt;b&gt;Oops, something went wrong!&lt;/b&gt; Please try again, and if the issue persists, contact support.</source>
        <translation>&lt;b&gt;¡Vaya, algo ha salido mal!&lt;/b&gt; Inténtalo de nuevo y, si el problema persiste, contacta con soporte.</translation>
    </message>
    <message>
        <source>Confirm and Login</source>
        <translation>Confirmar e iniciar sesión</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Verify proxy rule file</source>
        <translation>Revisa el archivo de reglas del proxy</translation>
    </message>
    <message>
        <source>Settings cannot be saved</source>
        <translation>No se pueden guardar los ajustes</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>HotKey error</source>
        <translation>Error de tecla de acceso rápido</translation>
    </message>
    <message>
        <source>All regions</source>
        <translation>Todas las regiones</translation>
    </message>
    <message>
        <source>Africa</source>
        <translation>África</translation>
    </message>
    <message>
        <source>Asia</source>
        <translation>Asia</translation>
    </message>
    <message>
        <source>North America</source>
        <translation>Norteamérica</translation>
    </message>
    <message>
        <source>South America</source>
        <translation>Sudamérica</translation>
    </message>
    <message>
        <source>Europe</source>
        <translation>Europa</translation>
    </message>
    <message>
        <source>Oceania</source>
        <translation>Oceanía</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sí</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Velquor could not start.</source>
        <translation>No se pudo iniciar Velquor.</translation>
    </message>
    <message>
        <source>another program holds this combination</source>
        <translation>otro programa usa esta combinación</translation>
    </message>
    <message>
        <source>this system has no keyboard service to bind it with</source>
        <translation>este sistema no tiene un servicio de teclado para asignarla</translation>
    </message>
    <message>
        <source>this system cannot name the key</source>
        <translation>este sistema no reconoce la tecla</translation>
    </message>
    <message>
        <source>error %1</source>
        <translation>error %1</translation>
    </message>
    <message>
        <source>Failed to rebind to hot key {%1, %2}: %3</source>
        <translation>No se pudo volver a asignar la tecla de acceso rápido {%1, %2}: %3</translation>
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
        <translation>En uso</translation>
    </message>
    <message>
        <source>Available</source>
        <translation>Disponible</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Total</translation>
    </message>
</context>
<context>
    <name>RamCleanerErrorModal</name>
    <message>
        <source>Missing administrator privileges</source>
        <translation>Faltan privilegios de administrador</translation>
    </message>
    <message>
        <source>Antivirus, firewall, or other security software blocking access</source>
        <translation>Un antivirus, firewall u otro software de seguridad bloquea el acceso</translation>
    </message>
    <message>
        <source>Check your antivirus and firewall settings</source>
        <translation>Revisa la configuración del antivirus y del firewall</translation>
    </message>
    <message>
        <source>Why is this feature unavailable?</source>
        <translation>¿Por qué no está disponible esta función?</translation>
    </message>
    <message>
        <source>Something on your system is preventing Velquor from running it.</source>
        <translation>Algo en tu sistema impide que Velquor la ejecute.</translation>
    </message>
    <message>
        <source>Possible causes:</source>
        <translation>Posibles causas:</translation>
    </message>
    <message>
        <source>What you can try:</source>
        <translation>Qué puedes probar:</translation>
    </message>
    <message>
        <source>Recent Windows update</source>
        <translation>Actualización reciente de Windows</translation>
    </message>
    <message>
        <source>Velquor&apos;s helper is not installed</source>
        <translation>El proceso auxiliar de Velquor no está instalado</translation>
    </message>
    <message>
        <source>Run Velquor as administrator</source>
        <translation>Ejecuta Velquor como administrador</translation>
    </message>
    <message>
        <source>Restart your PC</source>
        <translation>Reinicia el PC</translation>
    </message>
    <message>
        <source>Install Velquor&apos;s package, which installs its helper</source>
        <translation>Instala el paquete de Velquor, que instala su proceso auxiliar</translation>
    </message>
    <message>
        <source>No cgroup v2 file system is mounted where Velquor runs (a container or a namespace&apos;s own mounts may hide the system&apos;s), and Velquor&apos;s helper needs one</source>
        <translation>No hay ningún sistema de archivos cgroup v2 montado donde se ejecuta Velquor (un contenedor o los montajes propios de un espacio de nombres pueden ocultar el del sistema), y el proceso auxiliar de Velquor necesita uno</translation>
    </message>
    <message>
        <source>Mount one (mount -t cgroup2 none /sys/fs/cgroup), or start Velquor where the system&apos;s is visible</source>
        <translation>Monta uno (mount -t cgroup2 none /sys/fs/cgroup) o inicia Velquor donde el del sistema sea visible</translation>
    </message>
</context>
<context>
    <name>RamCleanerTab</name>
    <message>
        <source>Automatic cleanup turned on!</source>
        <translation>¡Limpieza automática activada!</translation>
    </message>
    <message>
        <source>Your device will now be cleaned automatically.</source>
        <translation>Tu dispositivo se limpiará automáticamente a partir de ahora.</translation>
    </message>
    <message>
        <source>Automatic cleanup turned off!</source>
        <translation>¡Limpieza automática desactivada!</translation>
    </message>
    <message>
        <source>Automatic cleanups will no longer run.</source>
        <translation>Ya no se realizarán limpiezas automáticas.</translation>
    </message>
    <message>
        <source>Routine updated!</source>
        <translation>¡Rutina actualizada!</translation>
    </message>
    <message>
        <source>The automatic cleanup settings have been updated.</source>
        <translation>Se han actualizado los ajustes de limpieza automática.</translation>
    </message>
    <message>
        <source>Allow list updated!</source>
        <translation>¡Lista de apps permitidas actualizada!</translation>
    </message>
    <message>
        <source>%1 was removed.</source>
        <translation>Se ha quitado %1.</translation>
    </message>
    <message>
        <source>This feature is blocked on your system</source>
        <translation>Esta función está bloqueada en tu sistema</translation>
    </message>
    <message>
        <source>Velquor couldn&apos;t access the system resources needed to run it.</source>
        <translation>Velquor no ha podido acceder a los recursos del sistema necesarios para ejecutarla.</translation>
    </message>
    <message>
        <source>Want to know what might be causing this? &lt;a href=&apos;#&apos;&gt;See possible solutions&lt;/a&gt;</source>
        <translation>¿Quieres saber qué puede estar causándolo? &lt;a href=&apos;#&apos;&gt;Ver posibles soluciones&lt;/a&gt;</translation>
    </message>
    <message>
        <source>Routine</source>
        <translation>Rutina</translation>
    </message>
    <message>
        <source>Automate cleanups</source>
        <translation>Automatizar limpiezas</translation>
    </message>
    <message>
        <source>Automatically runs RAM cleanup based on the selected trigger and frequency.</source>
        <translation>Ejecuta la limpieza de RAM automáticamente según el activador y la frecuencia seleccionados.</translation>
    </message>
    <message>
        <source>Run when:</source>
        <translation>Ejecutar cuando:</translation>
    </message>
    <message>
        <source>a game connection starts</source>
        <translation>se inicie una conexión de juego</translation>
    </message>
    <message>
        <source>status changes to &quot;Needs cleaning&quot;</source>
        <translation>el estado cambie a &quot;Necesita limpieza&quot;</translation>
    </message>
    <message>
        <source>Once per hour</source>
        <translation>Una vez por hora</translation>
    </message>
    <message>
        <source>Once every 6 hours</source>
        <translation>Cada 6 horas</translation>
    </message>
    <message>
        <source>Once every 12 hours</source>
        <translation>Cada 12 horas</translation>
    </message>
    <message>
        <source>Once every 24 hours</source>
        <translation>Cada 24 horas</translation>
    </message>
    <message>
        <source>The cleanup process is quick, but &lt;b&gt;your system may briefly slow down&lt;/b&gt; while it runs.</source>
        <translation>La limpieza es rápida, pero &lt;b&gt;tu sistema puede ralentizarse brevemente&lt;/b&gt; mientras se ejecuta.</translation>
    </message>
    <message>
        <source>Allow list</source>
        <translation>Lista de apps permitidas</translation>
    </message>
    <message>
        <source>Don&apos;t clean these apps</source>
        <translation>No limpiar estas apps</translation>
    </message>
    <message>
        <source>Add App</source>
        <translation>Añadir app</translation>
    </message>
    <message>
        <source>No exceptions added</source>
        <translation>No hay excepciones añadidas</translation>
    </message>
    <message>
        <source>Keep your essential apps untouched</source>
        <translation>Deja intactas tus apps esenciales</translation>
    </message>
    <message>
        <source>Prefer not to clean a specific app? &lt;a href=&apos;#&apos;&gt;Add app&lt;/a&gt;</source>
        <translation>¿Prefieres no limpiar una app concreta? &lt;a href=&apos;#&apos;&gt;Añadir app&lt;/a&gt;</translation>
    </message>
    <message>
        <source>Application</source>
        <translation>Aplicación</translation>
    </message>
    <message>
        <source>Local</source>
        <translation>Ubicación</translation>
    </message>
    <message>
        <source>Routine not saved</source>
        <translation>Rutina no guardada</translation>
    </message>
    <message>
        <source>Allow list not updated</source>
        <translation>Lista de permitidos no actualizada</translation>
    </message>
</context>
<context>
    <name>RamCleanup</name>
    <message>
        <source>Emptying the memory of processes is not available on this system.</source>
        <translation>Vaciar la memoria de los procesos no está disponible en este sistema.</translation>
    </message>
    <message>
        <source>The list of processes could not be read.</source>
        <translation>No se pudo leer la lista de procesos.</translation>
    </message>
    <message>
        <source>No process&apos;s memory could be given back.</source>
        <translation>No se pudo liberar la memoria de ningún proceso.</translation>
    </message>
</context>
<context>
    <name>RamOptimizer</name>
    <message>
        <source>Velquor&apos;s settings could not be written, so they stay as they were (the log says why).</source>
        <translation>No se han podido escribir los ajustes de Velquor, así que siguen como estaban (el registro indica el motivo).</translation>
    </message>
</context>
<context>
    <name>RamStatusCard</name>
    <message>
        <source>RAM cleaner</source>
        <translation>Limpiador de RAM</translation>
    </message>
    <message>
        <source>Boost system performance by clearing unnecessary memory.&lt;br&gt;Useful after extended use or when multiple apps are running.</source>
        <translation>Mejora el rendimiento del sistema liberando memoria innecesaria.&lt;br&gt;Útil tras un uso prolongado o con varias apps abiertas.</translation>
    </message>
    <message>
        <source>Needs cleaning</source>
        <translation>Necesita limpieza</translation>
    </message>
    <message>
        <source>Last cleanup on %1</source>
        <translation>Última limpieza: %1</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Clean</source>
        <translation>Limpiar</translation>
    </message>
    <message>
        <source>Used</source>
        <translation>En uso</translation>
    </message>
    <message>
        <source>%1 GB</source>
        <translation>%1 GB</translation>
    </message>
    <message>
        <source>Free</source>
        <translation>Libre</translation>
    </message>
    <message>
        <source>%1 GB total</source>
        <translation>%1 GB en total</translation>
    </message>
    <message>
        <source>Password needed</source>
        <translation>Se necesita la contraseña</translation>
    </message>
    <message>
        <source>%1 Clean starts it first, and the system asks for an administrator&apos;s password.</source>
        <translation>%1 Limpiar lo inicia primero, y el sistema pide la contraseña de un administrador.</translation>
    </message>
    <message>
        <source>Its last start failed: %1</source>
        <translation>Su último inicio falló: %1</translation>
    </message>
    <message>
        <source>Start helper and clean</source>
        <translation>Iniciar el proceso auxiliar y limpiar</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Reintentar</translation>
    </message>
    <message>
        <source>Velquor&apos;s helper is not running</source>
        <translation>El proceso auxiliar de Velquor no se está ejecutando</translation>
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
        <translation>Puerta de enlace</translation>
    </message>
    <message>
        <source>Amazon AWS</source>
        <translation>Amazon AWS</translation>
    </message>
    <message>
        <source>Monitor your internet service</source>
        <translation>Supervisa tu servicio de internet</translation>
    </message>
    <message>
        <source>IP address </source>
        <translation>Dirección IP </translation>
    </message>
    <message>
        <source>View logs</source>
        <translation>Ver registros</translation>
    </message>
    <message>
        <source>1 min</source>
        <translation>1 min</translation>
    </message>
    <message>
        <source>5 min</source>
        <translation>5 min</translation>
    </message>
    <message>
        <source>15 min</source>
        <translation>15 min</translation>
    </message>
    <message>
        <source>30 min</source>
        <translation>30 min</translation>
    </message>
    <message>
        <source>Latency chart</source>
        <translation>Gráfico de latencia</translation>
    </message>
    <message>
        <source>%1 ms</source>
        <translation>%1 ms</translation>
    </message>
    <message>
        <source>Avg.</source>
        <translation>Media</translation>
    </message>
    <message>
        <source>Min.</source>
        <translation>Mín.</translation>
    </message>
    <message>
        <source>Max.</source>
        <translation>Máx.</translation>
    </message>
    <message>
        <source>Latency (ms)</source>
        <translation>Latencia (ms)</translation>
    </message>
    <message>
        <source>Uptime</source>
        <translation>Disponibilidad</translation>
    </message>
    <message>
        <source>Packet loss</source>
        <translation>Pérdida de paquetes</translation>
    </message>
    <message>
        <source>Click to turn on Real-time Monitoring</source>
        <translation>Haz clic para activar la Monitorización en tiempo real</translation>
    </message>
    <message>
        <source>See your connection quality live and detect issues instantly.</source>
        <translation>Consulta la calidad de tu conexión en directo y detecta problemas al instante.</translation>
    </message>
</context>
<context>
    <name>RecaptchaFlow</name>
    <message>
        <source>Unable to start local server</source>
        <translation>No se pudo iniciar el servidor local</translation>
    </message>
</context>
<context>
    <name>RecaptchaModalWebView</name>
    <message>
        <source>Loading...</source>
        <translation>Cargando...</translation>
    </message>
    <message>
        <source>Please wait a moment.</source>
        <translation>Espera un momento.</translation>
    </message>
    <message>
        <source>The page could not be loaded.</source>
        <translation>No se pudo cargar la página.</translation>
    </message>
    <message>
        <source>Please check your internet connection and try again.</source>
        <translation>Comprueba tu conexión a internet e inténtalo de nuevo.</translation>
    </message>
</context>
<context>
    <name>RedirectionRefusals</name>
    <message>
        <source>Packet capture is not available on this system.</source>
        <translation>La captura de paquetes no está disponible en este sistema.</translation>
    </message>
    <message>
        <source>Packet capture is not available: %1.</source>
        <translation>La captura de paquetes no está disponible: %1.</translation>
    </message>
    <message>
        <source>Process routing needs Velquor&apos;s helper (velquor-helper), which is not installed on this system: install Velquor&apos;s package, or run scripts/install-helper.</source>
        <translation>El enrutamiento por proceso necesita el proceso auxiliar de Velquor (velquor-helper), que no está instalado en este sistema: instala el paquete de Velquor o ejecuta scripts/install-helper.</translation>
    </message>
    <message>
        <source>Process routing needs a cgroup v2 file system, and none is mounted where Velquor runs (a container or a network namespace&apos;s own mounts may hide the system&apos;s): mount one (mount -t cgroup2 none /sys/fs/cgroup), or start Velquor where the system&apos;s is visible.</source>
        <translation>El enrutamiento por proceso necesita un sistema de archivos cgroup v2, y no hay ninguno montado donde se ejecuta Velquor (un contenedor o los montajes propios de un espacio de nombres de red pueden ocultar el del sistema): monta uno (mount -t cgroup2 none /sys/fs/cgroup) o inicia Velquor donde el del sistema sea visible.</translation>
    </message>
    <message>
        <source>Process routing is not available on this system.</source>
        <translation>El enrutamiento por proceso no está disponible en este sistema.</translation>
    </message>
</context>
<context>
    <name>RegionSelection</name>
    <message>
        <source>World</source>
        <translation>Mundo</translation>
    </message>
    <message>
        <source>Africa</source>
        <translation>África</translation>
    </message>
    <message>
        <source>Asia</source>
        <translation>Asia</translation>
    </message>
    <message>
        <source>North America</source>
        <translation>Norteamérica</translation>
    </message>
    <message>
        <source>South America</source>
        <translation>Sudamérica</translation>
    </message>
    <message>
        <source>Europe</source>
        <translation>Europa</translation>
    </message>
    <message>
        <source>Oceania</source>
        <translation>Oceanía</translation>
    </message>
    <message>
        <source>When to use it?</source>
        <translation>¿Cuándo usarlo?</translation>
    </message>
    <message>
        <source>Automatic server selection</source>
        <translation>Selección automática de servidor</translation>
    </message>
    <message>
        <source>Velquor dynamically selects the most efficient routes for your connection, optimizing it based on the game region, either globally or continentally.</source>
        <translation>Velquor selecciona dinámicamente las rutas más eficientes para tu conexión y la optimiza según la región del juego, a nivel global o por continente.</translation>
    </message>
    <message>
        <source>For reduced latency and improved stability without needing to know the game server location.</source>
        <translation>Para reducir la latencia y mejorar la estabilidad sin necesidad de saber dónde está el servidor del juego.</translation>
    </message>
    <message>
        <source>Manual server selection</source>
        <translation>Selección manual de servidor</translation>
    </message>
    <message>
        <source>You select the Velquor server closest to the game server to optimize your connection and potentially reduce latency.</source>
        <translation>Tú eliges el servidor de Velquor más cercano al servidor del juego para optimizar tu conexión y, posiblemente, reducir la latencia.</translation>
    </message>
    <message>
        <source>For reduced latency and improved stability, or to force a specific region by selecting a nearby server.</source>
        <translation>Para reducir la latencia y mejorar la estabilidad, o para forzar una región concreta eligiendo un servidor cercano.</translation>
    </message>
    <message>
        <source>Community server selection</source>
        <translation>Selección de servidor de la comunidad</translation>
    </message>
    <message>
        <source>Velquor dynamically selects the most efficient routes for your connection, optimizing it based on the Community server region.</source>
        <translation>Velquor selecciona dinámicamente las rutas más eficientes para tu conexión y la optimiza según la región del servidor de la comunidad.</translation>
    </message>
    <message>
        <source>For reduced latency and improved stability when connecting to a Community server.</source>
        <translation>Para reducir la latencia y mejorar la estabilidad al conectarte a un servidor de la comunidad.</translation>
    </message>
    <message>
        <source>Choose the region you&apos;re going to play, and we will find our closest server.</source>
        <translation>Elige la región en la que vas a jugar y encontraremos nuestro servidor más cercano.</translation>
    </message>
    <message>
        <source>Select one of our servers close to the server you&apos;re going to play.</source>
        <translation>Selecciona uno de nuestros servidores cercano al servidor en el que vas a jugar.</translation>
    </message>
    <message>
        <source>Select one of those listed community servers that you want to connect.</source>
        <translation>Selecciona el servidor de la comunidad de la lista al que quieres conectarte.</translation>
    </message>
    <message>
        <source>Select a route for %1</source>
        <translation>Selecciona una ruta para %1</translation>
    </message>
    <message>
        <source>&lt;b&gt;Attention.&lt;/b&gt; To guarantee stability and reduce latency when manually selecting, you must choose the Velquor server closest to the game server, otherwise the service may lose efficiency.</source>
        <translation>&lt;b&gt;Atención.&lt;/b&gt; Para garantizar la estabilidad y reducir la latencia en la selección manual, debes elegir el servidor de Velquor más cercano al servidor del juego; de lo contrario, el servicio puede perder eficacia.</translation>
    </message>
    <message>
        <source>What&apos;s the difference?</source>
        <translation>¿Cuál es la diferencia?</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automático</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Manual</translation>
    </message>
    <message>
        <source>Community</source>
        <translation>Comunidad</translation>
    </message>
    <message>
        <source>Find out more </source>
        <translation>Más información en las </translation>
    </message>
    <message>
        <source>FAQ</source>
        <translation>preguntas frecuentes</translation>
    </message>
    <message>
        <source>This Game does not have automatic choice.</source>
        <translation>Elección automática no disponible para este juego.</translation>
    </message>
    <message>
        <source>This browser does not have automatic choice.</source>
        <translation>Elección automática no disponible para este navegador.</translation>
    </message>
    <message>
        <source>This voice app does not have automatic choice.</source>
        <translation>Elección automática no disponible para esta app de voz.</translation>
    </message>
    <message>
        <source>This launcher does not have automatic choice.</source>
        <translation>Elección automática no disponible para este launcher.</translation>
    </message>
    <message>
        <source>This streaming app does not have automatic choice.</source>
        <translation>Elección automática no disponible para esta app de streaming.</translation>
    </message>
    <message>
        <source>This emulator does not have automatic choice.</source>
        <translation>Elección automática no disponible para este emulador.</translation>
    </message>
    <message>
        <source>This app does not have automatic choice.</source>
        <translation>Elección automática no disponible para esta app.</translation>
    </message>
</context>
<context>
    <name>RemoteSurveys</name>
    <message>
        <source>Nobody is signed in.</source>
        <translation>No hay ninguna sesión iniciada.</translation>
    </message>
    <message>
        <source>No event service is available.</source>
        <translation>No hay ningún servicio de eventos disponible.</translation>
    </message>
</context>
<context>
    <name>RequestGamePopup</name>
    <message>
        <source>Request a new game/app</source>
        <translation>Solicitar un nuevo juego/app</translation>
    </message>
    <message>
        <source>Official</source>
        <translation>Oficial</translation>
    </message>
    <message>
        <source>Private server</source>
        <translation>Servidor privado</translation>
    </message>
    <message>
        <source>Insert info</source>
        <translation>Introducir información</translation>
    </message>
    <message>
        <source>Official name *</source>
        <translation>Nombre oficial *</translation>
    </message>
    <message>
        <source>Please enter a valid official name</source>
        <translation>Introduce un nombre oficial válido</translation>
    </message>
    <message>
        <source>Private server name *</source>
        <translation>Nombre del servidor privado *</translation>
    </message>
    <message>
        <source>Please enter a valid server name</source>
        <translation>Introduce un nombre de servidor válido</translation>
    </message>
    <message>
        <source>Private server website *</source>
        <translation>Web del servidor privado *</translation>
    </message>
    <message>
        <source>Official website *</source>
        <translation>Web oficial *</translation>
    </message>
    <message>
        <source>Please enter the complete URL, including http:// or https://</source>
        <translation>Introduce la URL completa, incluido http:// o https://</translation>
    </message>
    <message>
        <source>Regional block</source>
        <translation>Bloqueo regional</translation>
    </message>
    <message>
        <source> Can’t access the game because of your location? That’s a regional block.&lt;br&gt;Check this if access is restricted by region.&lt;br&gt;You can add more info below (e.g. Japan only)</source>
        <translation> ¿No puedes acceder al juego por tu ubicación? Eso es un bloqueo regional.&lt;br&gt;Marca esta opción si el acceso está restringido por región.&lt;br&gt;Puedes añadir más información abajo (p. ej., solo Japón)</translation>
    </message>
    <message>
        <source>Enter additional info (Optional)</source>
        <translation>Introduce información adicional (opcional)</translation>
    </message>
    <message>
        <source>Pick a running process (.exe)</source>
        <translation>Elige un proceso en ejecución (.exe)</translation>
    </message>
    <message>
        <source>Help us identify the game/app</source>
        <translation>Ayúdanos a identificar el juego/app</translation>
    </message>
    <message>
        <source>Keep the game/app open so that it appears in the selection list.</source>
        <translation>Mantén abierto el juego/app para que aparezca en la lista.</translation>
    </message>
    <message>
        <source>I don&apos;t have it installed on my device</source>
        <translation>No lo tengo instalado en mi dispositivo</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Buscar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Processing request</source>
        <translation>Procesando solicitud</translation>
    </message>
    <message>
        <source>Request</source>
        <translation>Solicitar</translation>
    </message>
    <message>
        <source>Pick a running process to continue.</source>
        <translation>Elige un proceso en ejecución para continuar.</translation>
    </message>
    <message>
        <source>Fill in all required fields to continue</source>
        <translation>Rellena todos los campos obligatorios para continuar</translation>
    </message>
    <message>
        <source>Pick a running process</source>
        <translation>Elige un proceso en ejecución</translation>
    </message>
    <message>
        <source>The connections of the processes you pick cannot be watched here, so the request goes without them: %1</source>
        <translation>Las conexiones de los procesos que elijas no se pueden observar aquí, así que la solicitud se envía sin ellas: %1</translation>
    </message>
</context>
<context>
    <name>ResetNetworkConfig</name>
    <message>
        <source>The DNS cache was not cleared</source>
        <translation>No se ha vaciado la caché de DNS</translation>
    </message>
    <message>
        <source>The order Velquor gave your networks stays: %1</source>
        <translation>El orden que Velquor dio a tus redes se mantiene: %1</translation>
    </message>
    <message>
        <source>The DNS cache was cleared and your network connections were restarted.</source>
        <translation>Se ha vaciado la caché DNS y se han reiniciado tus conexiones de red.</translation>
    </message>
    <message>
        <source>Your network connections were restarted.</source>
        <translation>Se han reiniciado tus conexiones de red.</translation>
    </message>
    <message>
        <source>%1: %2 is not installed here.</source>
        <translation>%1: %2 no está instalado aquí.</translation>
    </message>
    <message>
        <source>%1: %2 failed: %3.</source>
        <translation>%1: %2 ha fallado: %3.</translation>
    </message>
</context>
<context>
    <name>ResultsPage</name>
    <message>
        <source>Data Used:</source>
        <translation>Datos usados:</translation>
    </message>
    <message>
        <source>Average Ping:</source>
        <translation>Ping medio:</translation>
    </message>
    <message>
        <source>Jitter:</source>
        <translation>Jitter:</translation>
    </message>
    <message>
        <source>Performance</source>
        <translation>Rendimiento</translation>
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
        <translation>Último resultado</translation>
    </message>
    <message>
        <source>Result from history</source>
        <translation>Resultado del historial</translation>
    </message>
    <message>
        <source>Internet Interface</source>
        <translation>Interfaz de internet</translation>
    </message>
    <message>
        <source>Internet Provider</source>
        <translation>Proveedor de internet</translation>
    </message>
    <message>
        <source>IP address</source>
        <translation>Dirección IP</translation>
    </message>
    <message>
        <source>User location</source>
        <translation>Ubicación del usuario</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Descarga</translation>
    </message>
    <message>
        <source>The speed at which you receive data from the internet, like when downloading files or streaming videos. The higher the speed, the faster you can access online content.</source>
        <translation>La velocidad a la que recibes datos de internet, por ejemplo al descargar archivos o ver vídeos en streaming. Cuanto mayor sea, más rápido accederás al contenido online.</translation>
    </message>
    <message>
        <source>Upload</source>
        <translation>Subida</translation>
    </message>
    <message>
        <source>The speed at which you send data to the internet, such as uploading files or streaming live videos. A higher upload speed means faster uploads.</source>
        <translation>La velocidad a la que envías datos a internet, por ejemplo al subir archivos o emitir vídeo en directo. Cuanto mayor sea la velocidad de subida, más rápidas serán las subidas.</translation>
    </message>
    <message>
        <source>Web browsing</source>
        <translation>Navegación web</translation>
    </message>
    <message>
        <source>Audio calls</source>
        <translation>Llamadas de audio</translation>
    </message>
    <message>
        <source>4k video streaming</source>
        <translation>Streaming de vídeo en 4K</translation>
    </message>
    <message>
        <source>Video conferencing</source>
        <translation>Videoconferencia</translation>
    </message>
    <message>
        <source>Low latency gaming</source>
        <translation>Juegos de baja latencia</translation>
    </message>
    <message>
        <source>Metrics:</source>
        <translation>Métricas:</translation>
    </message>
    <message>
        <source>Download: &gt; 2 Mb/s | Upload: &gt; 100 Kb/s | Latency: &amp;lt; 500 ms</source>
        <translation>Descarga: &gt; 2 Mb/s | Subida: &gt; 100 Kb/s | Latencia: &amp;lt; 500 ms</translation>
    </message>
    <message>
        <source>Download: &gt; 100 Kb/s | Upload: &gt; 100 Kb/s | Latency (95th percentile): &amp;lt; 400 ms</source>
        <translation>Descarga: &gt; 100 Kb/s | Subida: &gt; 100 Kb/s | Latencia (percentil 95): &amp;lt; 400 ms</translation>
    </message>
    <message>
        <source>4K video streaming</source>
        <translation>Streaming de vídeo en 4K</translation>
    </message>
    <message>
        <source>Download: &gt; 25 Mb/s | Latency (95th percentile): &amp;lt; 400 ms</source>
        <translation>Descarga: &gt; 25 Mb/s | Latencia (percentil 95): &amp;lt; 400 ms</translation>
    </message>
    <message>
        <source>Download: &gt; 10 Mb/s | Upload: &gt; 5 Mb/s | Latency (95th percentile): &amp;lt; 400 ms</source>
        <translation>Descarga: &gt; 10 Mb/s | Subida: &gt; 5 Mb/s | Latencia (percentil 95): &amp;lt; 400 ms</translation>
    </message>
    <message>
        <source>Download: &gt; 10 Mb/s | Upload: &gt; 3 Mb/s | Latency (95th percentile): &amp;lt; 40 ms</source>
        <translation>Descarga: &gt; 10 Mb/s | Subida: &gt; 3 Mb/s | Latencia (percentil 95): &amp;lt; 40 ms</translation>
    </message>
    <message>
        <source>Activity</source>
        <translation>Actividad</translation>
    </message>
    <message>
        <source>Shows how your connection performs across various activities even during heavy network usage.</source>
        <translation>Muestra cómo rinde tu conexión en distintas actividades, incluso con un uso intenso de la red.</translation>
    </message>
    <message>
        <source>Under ideal conditions</source>
        <translation>En condiciones ideales</translation>
    </message>
    <message>
        <source>Under load conditions</source>
        <translation>Con carga</translation>
    </message>
    <message>
        <source>Latency</source>
        <translation>Latencia</translation>
    </message>
    <message>
        <source>Shows how long it takes for data to travel between your device and the server. The lower the latency, the faster your connection responds.</source>
        <translation>Muestra cuánto tardan los datos en viajar entre tu dispositivo y el servidor. Cuanto menor sea la latencia, más rápido responde tu conexión.</translation>
    </message>
    <message>
        <source>No load</source>
        <translation>Sin carga</translation>
    </message>
    <message>
        <source>Under load (Download)</source>
        <translation>Con carga (descarga)</translation>
    </message>
    <message>
        <source>Under load (Upload)</source>
        <translation>Con carga (subida)</translation>
    </message>
    <message>
        <source>Bufferbloat</source>
        <translation>Bufferbloat</translation>
    </message>
    <message>
        <source>Shows how your connection handles heavy traffic. Lower latency increases indicate better stability.</source>
        <translation>Muestra cómo gestiona tu conexión el tráfico intenso. Cuanto menos aumente la latencia, mayor estabilidad.</translation>
    </message>
    <message>
        <source>A+</source>
        <translation>A+</translation>
    </message>
    <message>
        <source>Latency increase &amp;lt; 5 ms</source>
        <translation>Aumento de latencia &amp;lt; 5 ms</translation>
    </message>
    <message>
        <source>A</source>
        <translation>A</translation>
    </message>
    <message>
        <source>Latency increase &amp;lt; 30 ms</source>
        <translation>Aumento de latencia &amp;lt; 30 ms</translation>
    </message>
    <message>
        <source>B</source>
        <translation>B</translation>
    </message>
    <message>
        <source>Latency increase &amp;lt; 60 ms</source>
        <translation>Aumento de latencia &amp;lt; 60 ms</translation>
    </message>
    <message>
        <source>C</source>
        <translation>C</translation>
    </message>
    <message>
        <source>Latency increase &amp;lt; 200 ms</source>
        <translation>Aumento de latencia &amp;lt; 200 ms</translation>
    </message>
    <message>
        <source>D</source>
        <translation>D</translation>
    </message>
    <message>
        <source>Latency increase &amp;lt; 400 ms</source>
        <translation>Aumento de latencia &amp;lt; 400 ms</translation>
    </message>
    <message>
        <source>F</source>
        <translation>F</translation>
    </message>
    <message>
        <source>Latency increase &gt;= 400 ms</source>
        <translation>Aumento de latencia &gt;= 400 ms</translation>
    </message>
</context>
<context>
    <name>RouteDetails</name>
    <message>
        <source>Velquor server</source>
        <translation>Servidor de Velquor</translation>
    </message>
    <message>
        <source>Network Interface</source>
        <translation>Interfaz de red</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>Duración</translation>
    </message>
    <message>
        <source>Sent</source>
        <translation>Enviados</translation>
    </message>
    <message>
        <source>Received</source>
        <translation>Recibidos</translation>
    </message>
    <message>
        <source>Jitter</source>
        <translation>Jitter</translation>
    </message>
    <message>
        <source>Average ping</source>
        <translation>Ping medio</translation>
    </message>
    <message>
        <source>Lower ping</source>
        <translation>Ping más bajo</translation>
    </message>
    <message>
        <source>Higher ping</source>
        <translation>Ping más alto</translation>
    </message>
    <message>
        <source>Last ping</source>
        <translation>Último ping</translation>
    </message>
    <message>
        <source>Packet loss</source>
        <translation>Pérdida de paquetes</translation>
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
        <translation>Perdida</translation>
    </message>
    <message>
        <source>Established</source>
        <translation>Establecida</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Todas</translation>
    </message>
</context>
<context>
    <name>RtnetlinkNetworkTables</name>
    <message>
        <source>%1: the wait for the helper&apos;s start was called off.</source>
        <translation>%1: se canceló la espera del inicio del asistente.</translation>
    </message>
    <message>
        <source>Changing the order of the network interfaces needs administrator rights (CAP_NET_ADMIN)</source>
        <translation>Cambiar el orden de las interfaces de red requiere derechos de administrador (CAP_NET_ADMIN)</translation>
    </message>
    <message>
        <source>%1, which Velquor does not have.</source>
        <translation>%1, que Velquor no tiene.</translation>
    </message>
    <message>
        <source>%1: Velquor&apos;s helper sets only the order&apos;s metrics (%2 to %3).</source>
        <translation>%1: el asistente de Velquor solo establece las métricas del orden (de %2 a %3).</translation>
    </message>
    <message>
        <source>%1, and the helper that runs (velquor-helper) is of an older version that cannot change it: restart it, or install Velquor&apos;s helper again.</source>
        <translation>%1, y el asistente en ejecución (velquor-helper) es de una versión anterior que no puede cambiarlo: reinícialo o vuelve a instalar el asistente de Velquor.</translation>
    </message>
    <message>
        <source>Velquor&apos;s helper did not change the order: %1</source>
        <translation>El asistente de Velquor no cambió el orden: %1</translation>
    </message>
    <message>
        <source>its %1 default routes keep metric %2, which an earlier run of Velquor gave them; what they had before was known only to that run&apos;s helper, which has ended. They get the system&apos;s own metric again when the connection restarts.</source>
        <translation>sus rutas predeterminadas %1 conservan la métrica %2, que les dio una ejecución anterior de Velquor; la que tenían antes solo la conocía el asistente de esa ejecución, que ya ha terminado. Recuperan la métrica del sistema cuando se reinicia la conexión.</translation>
    </message>
    <message>
        <source>the interface&apos;s %1 default route is shared with other paths (a multipath route or a nexthop object); its metric is not changed</source>
        <translation>la ruta predeterminada %1 de la interfaz se comparte con otros caminos (una ruta multipath o un objeto nexthop); su métrica no se cambia</translation>
    </message>
</context>
<context>
    <name>RttChart</name>
    <message>
        <source>Loss</source>
        <translation>Pérdida</translation>
    </message>
</context>
<context>
    <name>ScannerController</name>
    <message>
        <source>No target is set for the %1 test</source>
        <translation>No hay ningún destino definido para el test %1</translation>
    </message>
    <message>
        <source>The %1 test could not start</source>
        <translation>No se pudo iniciar el test %1</translation>
    </message>
</context>
<context>
    <name>ScannerFinishModal</name>
    <message>
        <source>Share on social media.</source>
        <translation>Compártelo en redes sociales.</translation>
    </message>
    <message>
        <source>SHOW IT OFF!</source>
        <translation>¡PRESÚMELO!</translation>
    </message>
    <message>
        <source>Great stats?</source>
        <translation>¿Buenas estadísticas?</translation>
    </message>
    <message>
        <source>Flex it!</source>
        <translation>¡Presume de ellas!</translation>
    </message>
    <message>
        <source>Connection issues?</source>
        <translation>¿Problemas de conexión?</translation>
    </message>
    <message>
        <source>Let your friends know!</source>
        <translation>¡Avisa a tus amigos!</translation>
    </message>
    <message>
        <source>Unstable gameplay?</source>
        <translation>¿Partidas inestables?</translation>
    </message>
    <message>
        <source>Optimize with Velquor!</source>
        <translation>¡Optimiza con Velquor!</translation>
    </message>
    <message>
        <source>Export result</source>
        <translation>Exportar resultado</translation>
    </message>
</context>
<context>
    <name>ScannerHistoryPopup</name>
    <message>
        <source>History</source>
        <translation>Historial</translation>
    </message>
    <message>
        <source>Past scanner results</source>
        <translation>Resultados anteriores del escáner</translation>
    </message>
    <message>
        <source>Protocol</source>
        <translation>Protocolo</translation>
    </message>
</context>
<context>
    <name>ScannerRunningModal</name>
    <message>
        <source>Verifying DNS Resolution</source>
        <translation>Verificando la resolución DNS</translation>
    </message>
    <message>
        <source>Checking DNS server response time...</source>
        <translation>Comprobando el tiempo de respuesta del servidor DNS...</translation>
    </message>
    <message>
        <source>Measuring average DNS resolution speed...</source>
        <translation>Midiendo la velocidad media de resolución DNS...</translation>
    </message>
    <message>
        <source>Assessing server location...</source>
        <translation>Evaluando la ubicación del servidor...</translation>
    </message>
    <message>
        <source>Checking Protocol Latency</source>
        <translation>Comprobando la latencia de los protocolos</translation>
    </message>
    <message>
        <source>Measuring jitter to assess data transmission...</source>
        <translation>Midiendo el jitter para evaluar la transmisión de datos...</translation>
    </message>
    <message>
        <source>Checking average latency for each protocol...</source>
        <translation>Comprobando la latencia media de cada protocolo...</translation>
    </message>
    <message>
        <source>Tracking packet transmission rates...</source>
        <translation>Registrando las tasas de transmisión de paquetes...</translation>
    </message>
    <message>
        <source>Measuring packet loss to detect connection...</source>
        <translation>Midiendo la pérdida de paquetes para analizar la conexión...</translation>
    </message>
    <message>
        <source>Measuring Connection Performance</source>
        <translation>Midiendo el rendimiento de la conexión</translation>
    </message>
    <message>
        <source>Measuring bufferbloat ...</source>
        <translation>Midiendo el bufferbloat...</translation>
    </message>
    <message>
        <source>Checking latency under no load, download, and upload...</source>
        <translation>Comprobando la latencia sin carga, en descarga y en subida...</translation>
    </message>
    <message>
        <source>Analyzing performance for browsing, calls, and gaming...</source>
        <translation>Analizando el rendimiento para navegación, llamadas y juegos...</translation>
    </message>
    <message>
        <source>Measuring download speed for data transfer...</source>
        <translation>Midiendo la velocidad de descarga para la transferencia de datos...</translation>
    </message>
    <message>
        <source>Verifying upload speed...</source>
        <translation>Verificando la velocidad de subida...</translation>
    </message>
    <message>
        <source>Analyzing Data Routing</source>
        <translation>Analizando el enrutamiento de datos</translation>
    </message>
    <message>
        <source>Measuring each route&apos;s latency...</source>
        <translation>Midiendo la latencia de cada ruta...</translation>
    </message>
    <message>
        <source>Tracking packet loss at each hop...</source>
        <translation>Registrando la pérdida de paquetes en cada salto...</translation>
    </message>
    <message>
        <source>Monitoring sent and received data...</source>
        <translation>Supervisando los datos enviados y recibidos...</translation>
    </message>
    <message>
        <source>Evaluating response times...</source>
        <translation>Evaluando los tiempos de respuesta...</translation>
    </message>
    <message>
        <source>Identifying routes with high latency...</source>
        <translation>Identificando rutas con latencia alta...</translation>
    </message>
    <message>
        <source>Scanner completed</source>
        <translation>Escáner completado</translation>
    </message>
    <message>
        <source>Check out your results now</source>
        <translation>Consulta ya tus resultados</translation>
    </message>
    <message>
        <source>Fetching configuration...</source>
        <translation>Obteniendo la configuración...</translation>
    </message>
    <message>
        <source>Fetching servers list...</source>
        <translation>Obteniendo la lista de servidores...</translation>
    </message>
    <message>
        <source>Selecting best server based on ping...</source>
        <translation>Seleccionando el mejor servidor según el ping...</translation>
    </message>
    <message>
        <source>Starting bufferbloat test...</source>
        <translation>Iniciando el test de bufferbloat...</translation>
    </message>
    <message>
        <source>Starting download test...</source>
        <translation>Iniciando el test de descarga...</translation>
    </message>
    <message>
        <source>Testing download speed...</source>
        <translation>Probando la velocidad de descarga...</translation>
    </message>
    <message>
        <source>Starting upload test...</source>
        <translation>Iniciando el test de subida...</translation>
    </message>
    <message>
        <source>Testing upload speed...</source>
        <translation>Probando la velocidad de subida...</translation>
    </message>
    <message>
        <source>Scanner failed!</source>
        <translation>¡Error del escáner!</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>View results</source>
        <translation>Ver resultados</translation>
    </message>
</context>
<context>
    <name>ScannerTab</name>
    <message>
        <source>Export failed</source>
        <translation>Error al exportar</translation>
    </message>
    <message>
        <source>The scanner result could not be saved.</source>
        <translation>No se pudo guardar el resultado del escáner.</translation>
    </message>
    <message>
        <source>Export completed!</source>
        <translation>¡Exportación completada!</translation>
    </message>
    <message>
        <source>Scanner result saved as PNG.</source>
        <translation>Resultado del escáner guardado como PNG.</translation>
    </message>
    <message>
        <source>Connection diagnostic</source>
        <translation>Diagnóstico de la conexión</translation>
    </message>
    <message>
        <source>Scan your network to identify potential issues and analyze performance.</source>
        <translation>Escanea tu red para detectar posibles problemas y analizar el rendimiento.</translation>
    </message>
    <message>
        <source>Export Result</source>
        <translation>Exportar resultado</translation>
    </message>
    <message>
        <source>View history</source>
        <translation>Ver historial</translation>
    </message>
    <message>
        <source>Run scanner</source>
        <translation>Ejecutar escáner</translation>
    </message>
    <message>
        <source>No scanner run yet</source>
        <translation>Aún no se ha ejecutado el escáner</translation>
    </message>
    <message>
        <source>Run scanner to analyze your connection without Velquor. Data will appear.</source>
        <translation>Ejecuta el escáner para analizar tu conexión sin Velquor. Los datos aparecerán aquí.</translation>
    </message>
    <message>
        <source>Ready to start? &lt;a href=&quot;#&quot;&gt;Run scanner&lt;/a&gt;</source>
        <translation>¿Listo para empezar? &lt;a href=&quot;#&quot;&gt;Ejecutar escáner&lt;/a&gt;</translation>
    </message>
    <message>
        <source>Connection scan</source>
        <translation>Escaneo de la conexión</translation>
    </message>
    <message>
        <source>A speed test is required to diagnose your network.</source>
        <translation>Se necesita un test de velocidad para diagnosticar tu red.</translation>
    </message>
    <message>
        <source>Network analyzer</source>
        <translation>Analizador de red</translation>
    </message>
    <message>
        <source>Last result</source>
        <translation>Último resultado</translation>
    </message>
    <message>
        <source>Result from history</source>
        <translation>Resultado del historial</translation>
    </message>
    <message>
        <source>Internet Interface</source>
        <translation>Interfaz de internet</translation>
    </message>
    <message>
        <source>Internet Provider</source>
        <translation>Proveedor de internet</translation>
    </message>
    <message>
        <source>IP address</source>
        <translation>Dirección IP</translation>
    </message>
    <message>
        <source>User location</source>
        <translation>Ubicación del usuario</translation>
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
        <translation>Juego</translation>
    </message>
    <message>
        <source>Browser</source>
        <translation>Navegador</translation>
    </message>
    <message>
        <source>Voice</source>
        <translation>Voz</translation>
    </message>
    <message>
        <source>Launcher</source>
        <translation>Lanzador</translation>
    </message>
    <message>
        <source>Streaming</source>
        <translation>Transmisión</translation>
    </message>
    <message>
        <source>Emulator</source>
        <translation>Emulador</translation>
    </message>
    <message>
        <source>interface_order_%1</source>
        <translation>%1.º</translation>
    </message>
</context>
<context>
    <name>ServersDropdown</name>
    <message>
        <source>CUSTOM REGIONS</source>
        <translation>REGIONES PERSONALIZADAS</translation>
    </message>
    <message>
        <source>REGIONS</source>
        <translation>REGIONES</translation>
    </message>
    <message>
        <source>SERVERS</source>
        <translation>SERVIDORES</translation>
    </message>
    <message>
        <source>Update ping</source>
        <translation>Actualizar ping</translation>
    </message>
    <message>
        <source>%1 ms</source>
        <translation>%1 ms</translation>
    </message>
    <message>
        <source>Search for a server</source>
        <translation>Busca un servidor</translation>
    </message>
    <message>
        <source>Search for a custom region</source>
        <translation>Busca una región personalizada</translation>
    </message>
    <message>
        <source>Search for a region</source>
        <translation>Busca una región</translation>
    </message>
    <message>
        <source>RESULTS</source>
        <translation>RESULTADOS</translation>
    </message>
    <message>
        <source>No results</source>
        <translation>Sin resultados</translation>
    </message>
    <message>
        <source>We could not find &quot;%1&quot;.</source>
        <translation>No hemos encontrado &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Not what you hoped for? &lt;a href=&quot;#&quot;&gt; Help Center &lt;/a&gt;</source>
        <translation>¿No es lo que esperabas? &lt;a href=&quot;#&quot;&gt; Centro de ayuda &lt;/a&gt;</translation>
    </message>
    <message>
        <source>(Recommended)</source>
        <translation>(Recomendado)</translation>
    </message>
</context>
<context>
    <name>SettingsPopup</name>
    <message>
        <source>Auto detect</source>
        <translation>Detección automática</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Personalizado</translation>
    </message>
    <message>
        <source>Clear all</source>
        <translation>Borrar todo</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Listo</translation>
    </message>
    <message>
        <source>Please enter a valid interval in milliseconds.</source>
        <translation>Introduce un intervalo válido en milisegundos.</translation>
    </message>
    <message>
        <source>Interval should be at least %1ms</source>
        <translation>El intervalo debe ser de al menos %1ms</translation>
    </message>
    <message>
        <source>Interval should be lower than %1ms</source>
        <translation>El intervalo debe ser inferior a %1ms</translation>
    </message>
    <message>
        <source>Please enter a valid ping size in bytes.</source>
        <translation>Introduce un tamaño de ping válido en bytes.</translation>
    </message>
    <message>
        <source>Ping size should be at least %1 B</source>
        <translation>El tamaño del ping debe ser de al menos %1 B</translation>
    </message>
    <message>
        <source>Ping size should be lower than %1 B</source>
        <translation>El tamaño del ping debe ser inferior a %1 B</translation>
    </message>
    <message>
        <source>Please enter a port number.</source>
        <translation>Introduce un número de puerto.</translation>
    </message>
    <message>
        <source>Port must be a number between %1 and %2.</source>
        <translation>El puerto debe ser un número entre %1 y %2.</translation>
    </message>
    <message>
        <source>%1
and %2</source>
        <translation>%1
y %2</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Ajustes</translation>
    </message>
    <message>
        <source>Interval</source>
        <translation>Intervalo</translation>
    </message>
    <message>
        <source>Ping size</source>
        <translation>Tamaño del ping</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Puerto</translation>
    </message>
    <message>
        <source>Custom port</source>
        <translation>Puerto personalizado</translation>
    </message>
    <message>
        <source>Port number</source>
        <translation>Número de puerto</translation>
    </message>
</context>
<context>
    <name>SettingsRealTimePopup</name>
    <message>
        <source>Settings updated!</source>
        <translation>¡Ajustes actualizados!</translation>
    </message>
    <message>
        <source>Changes to protocol or hosts have been applied.</source>
        <translation>Se han aplicado los cambios de protocolo o de hosts.</translation>
    </message>
    <message>
        <source>Something went wrong!</source>
        <translation>¡Algo ha salido mal!</translation>
    </message>
    <message>
        <source>We couldn&apos;t apply your changes. Try again or contact support.</source>
        <translation>No hemos podido aplicar tus cambios. Inténtalo de nuevo o contacta con soporte.</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Ajustes</translation>
    </message>
    <message>
        <source>Configure protocol and hosts for measurements</source>
        <translation>Configura el protocolo y los hosts de las mediciones</translation>
    </message>
    <message>
        <source>Protocol</source>
        <translation>Protocolo</translation>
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
        <translation>Optimizada</translation>
    </message>
    <message>
        <source>Inactive</source>
        <translation>Inactiva</translation>
    </message>
    <message>
        <source>Not applied</source>
        <translation>No aplicada</translation>
    </message>
</context>
<context>
    <name>ShaperSortButton</name>
    <message>
        <source>Priority (Default)</source>
        <translation>Prioridad (predeterminado)</translation>
    </message>
    <message>
        <source>Application (A-Z)</source>
        <translation>Aplicación (A-Z)</translation>
    </message>
    <message>
        <source>Application (Z-A)</source>
        <translation>Aplicación (Z-A)</translation>
    </message>
    <message>
        <source>Download (High - Low)</source>
        <translation>Descarga (mayor - menor)</translation>
    </message>
    <message>
        <source>Download (Low - High)</source>
        <translation>Descarga (menor - mayor)</translation>
    </message>
    <message>
        <source>Upload (High - Low)</source>
        <translation>Subida (mayor - menor)</translation>
    </message>
    <message>
        <source>Upload (Low - High)</source>
        <translation>Subida (menor - mayor)</translation>
    </message>
</context>
<context>
    <name>SideMenu</name>
    <message>
        <source>Programs</source>
        <translation>Programas</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Todos</translation>
    </message>
    <message>
        <source>Games</source>
        <translation>Juegos</translation>
    </message>
    <message>
        <source>Browser</source>
        <translation>Navegador</translation>
    </message>
    <message>
        <source>Voice</source>
        <translation>Voz</translation>
    </message>
    <message>
        <source>Launcher</source>
        <translation>Lanzador</translation>
    </message>
    <message>
        <source>Streaming</source>
        <translation>Transmisión</translation>
    </message>
    <message>
        <source>Emulator</source>
        <translation>Emulador</translation>
    </message>
</context>
<context>
    <name>Sidebar</name>
    <message>
        <source>Home</source>
        <translation>Inicio</translation>
    </message>
    <message>
        <source>Connections</source>
        <translation>Conexiones</translation>
    </message>
    <message>
        <source>Library</source>
        <translation>Biblioteca</translation>
    </message>
    <message>
        <source>Community servers</source>
        <translation>Servidores de la comunidad</translation>
    </message>
    <message>
        <source>Network Analyzer</source>
        <translation>Analizador de red</translation>
    </message>
    <message>
        <source>PC Boost</source>
        <translation>Mejora del PC</translation>
    </message>
    <message>
        <source>Multi internet</source>
        <translation>Multi-internet</translation>
    </message>
    <message>
        <source>Traffic Shaper</source>
        <translation>Control de tráfico</translation>
    </message>
    <message>
        <source>General Settings</source>
        <translation>Configuración general</translation>
    </message>
    <message>
        <source>Help Center</source>
        <translation>Centro de ayuda</translation>
    </message>
    <message>
        <source>Profile</source>
        <translation>Perfil</translation>
    </message>
</context>
<context>
    <name>SidebarModelDelegate</name>
    <message>
        <source>Multi internet</source>
        <translation>Multi-internet</translation>
    </message>
    <message>
        <source>Community servers</source>
        <translation>Servidores de la comunidad</translation>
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
        <translation>Configuración del test de velocidad no válida</translation>
    </message>
    <message>
        <source>Could not retrieve the speedtest configuration</source>
        <translation>No se pudo obtener la configuración del test de velocidad</translation>
    </message>
    <message>
        <source>No test servers could be retrieved</source>
        <translation>No se pudo obtener ningún servidor de prueba</translation>
    </message>
    <message>
        <source>Test servers did not respond</source>
        <translation>Los servidores de prueba no han respondido</translation>
    </message>
    <message>
        <source>Could not resolve the test server address</source>
        <translation>No se pudo resolver la dirección del servidor de prueba</translation>
    </message>
    <message>
        <source>No data transferred during the upload test</source>
        <translation>No se transfirieron datos durante el test de subida</translation>
    </message>
    <message>
        <source>No data transferred during the download test</source>
        <translation>No se transfirieron datos durante el test de descarga</translation>
    </message>
    <message>
        <source>The download pre-test failed</source>
        <translation>La prueba previa de descarga ha fallado</translation>
    </message>
    <message>
        <source>The upload pre-test failed</source>
        <translation>La prueba previa de subida ha fallado</translation>
    </message>
</context>
<context>
    <name>SsoFlow</name>
    <message>
        <source>The sign-on cannot receive its answer: port %1 is in use</source>
        <translation>El inicio de sesión único no puede recibir su respuesta: el puerto %1 está en uso</translation>
    </message>
    <message>
        <source>Authentication successful. You may close this page and go back to the Velquor app</source>
        <translation>Autenticación correcta. Puedes cerrar esta página y volver a la app de Velquor</translation>
    </message>
    <message>
        <source>The sign-in was not completed in the browser within %1 minutes.</source>
        <translation>El inicio de sesión no se completó en el navegador en %1 minutos.</translation>
    </message>
    <message>
        <source>The sign-in was not completed in the browser within %1 seconds.</source>
        <translation>El inicio de sesión no se completó en el navegador en %1 segundos.</translation>
    </message>
    <message>
        <source>The answer that reached Velquor did not belong to this sign-in, so it was not taken.</source>
        <translation>La respuesta que llegó a Velquor no pertenecía a este inicio de sesión, así que no se aceptó.</translation>
    </message>
    <message>
        <source>%1 did not give Velquor the sign-in&apos;s token: %2</source>
        <translation>%1 no entregó a Velquor el token del inicio de sesión: %2</translation>
    </message>
    <message>
        <source>%1 refused the sign-in: %2</source>
        <translation>%1 rechazó el inicio de sesión: %2</translation>
    </message>
</context>
<context>
    <name>StatusTag</name>
    <message>
        <source>Optimized</source>
        <translation>Optimizado</translation>
    </message>
    <message>
        <source>Available</source>
        <translation>Disponible</translation>
    </message>
    <message>
        <source>Unavailable</source>
        <translation>No disponible</translation>
    </message>
</context>
<context>
    <name>SysMonController</name>
    <message>
        <source>Memory name unknown: udev keeps no record of this computer&apos;s DMI tables</source>
        <translation>Nombre de la memoria desconocido: udev no guarda registro de las tablas DMI de este ordenador</translation>
    </message>
    <message>
        <source>Memory name unknown: the firmware lists no memory modules</source>
        <translation>Nombre de la memoria desconocido: el firmware no indica ningún módulo de memoria</translation>
    </message>
    <message>
        <source>Memory name unknown: the memory modules give no maker or part number</source>
        <translation>Nombre de la memoria desconocido: los módulos de memoria no indican fabricante ni número de pieza</translation>
    </message>
</context>
<context>
    <name>SysfsAmdgpuCard</name>
    <message>
        <source>power cap</source>
        <translation>límite de potencia</translation>
    </message>
    <message>
        <source>performance level</source>
        <translation>nivel de rendimiento</translation>
    </message>
    <message>
        <source>clock table</source>
        <translation>tabla de frecuencias</translation>
    </message>
    <message>
        <source>The driver of %1 did not take the %2 &quot;%3&quot;: %4</source>
        <translation>El controlador de %1 no aceptó el valor &quot;%3&quot; para %2: %4</translation>
    </message>
    <message>
        <source>Changing the %1 of %2 needs administrator rights</source>
        <translation>Cambiar el %1 de %2 requiere derechos de administrador</translation>
    </message>
</context>
<context>
    <name>SystemTweakCard</name>
    <message>
        <source>You will need to restart your computer</source>
        <translation>Tendrás que reiniciar el ordenador</translation>
    </message>
    <message>
        <source>Feature unavailable</source>
        <translation>Función no disponible</translation>
    </message>
    <message>
        <source>Beta</source>
        <translation>Beta</translation>
    </message>
    <message>
        <source>Not recommended if...</source>
        <translation>No recomendado si...</translation>
    </message>
    <message>
        <source>Not available on this system</source>
        <translation>No disponible en este sistema</translation>
    </message>
</context>
<context>
    <name>SystemTweaksTab</name>
    <message>
        <source>This stops the system&apos;s prefetch service (preload) for every user of this computer, not only for you, and keeps it from starting; switching it off again gives back what was there before. The program&apos;s helper makes the change.</source>
        <translation>Esto detiene el servicio de precarga del sistema (preload) para todos los usuarios de este equipo, no solo para ti, y evita que se inicie; al desactivarlo de nuevo se devuelve lo que había antes. El asistente del programa hace el cambio.</translation>
    </message>
    <message>
        <source>Unreal Engine Booster</source>
        <translation>Unreal Engine Booster</translation>
    </message>
    <message>
        <source>Boosts frame rates in most Unreal Engine 4 and 5 games. Open each game at least once before turning this on.</source>
        <translation>Aumenta los FPS en la mayoría de juegos con Unreal Engine 4 y 5. Abre cada juego al menos una vez antes de activarlo.</translation>
    </message>
    <message>
        <source>If you&apos;ve fine-tuned your game&apos;s graphics or care more about visuals than FPS, keep this off. It applies a lighter preset that lowers shadows, effects and resolution.</source>
        <translation>Si has ajustado a tu gusto los gráficos del juego o te importa más el aspecto visual que los FPS, déjalo desactivado. Aplica un preajuste más ligero que reduce sombras, efectos y resolución.</translation>
    </message>
    <message>
        <source>After enabling, if you install a new Unreal Engine game, please disable and re-enable the toggle for the new game to be optimized.</source>
        <translation>Tras activarlo, si instalas un juego nuevo con Unreal Engine, desactiva y vuelve a activar el interruptor para que el juego nuevo se optimice.</translation>
    </message>
    <message>
        <source>In order to enable the optimization, ensure that all your installed Unreal Engine games have been opened at least once.</source>
        <translation>Para activar la optimización, asegúrate de haber abierto al menos una vez todos tus juegos instalados con Unreal Engine.</translation>
    </message>
    <message>
        <source>GPU high performance</source>
        <translation>GPU en alto rendimiento</translation>
    </message>
    <message>
        <source>Configures your GPU driver to prioritize maximum performance over power saving, ensuring consistent frame delivery.</source>
        <translation>Configura el controlador de la GPU para priorizar el máximo rendimiento frente al ahorro de energía y garantizar fotogramas constantes.</translation>
    </message>
    <message>
        <source>If you&apos;re on a laptop running on battery or your PC already runs hot, keep this off. It keeps your GPU at full power, which means more heat, fan noise and energy use.</source>
        <translation>Si usas un portátil con batería o tu PC ya se calienta mucho, déjalo desactivado. Mantiene la GPU a plena potencia, lo que supone más calor, ruido de ventiladores y consumo de energía.</translation>
    </message>
    <message>
        <source>Not supported by your GPU</source>
        <translation>No compatible con tu GPU</translation>
    </message>
    <message>
        <source>Reduce input lag</source>
        <translation>Reducir el input lag</translation>
    </message>
    <message>
        <source>Reduces the steps that delay the image from appearing on screen, improving the overall sense of smoothness and control.</source>
        <translation>Reduce los pasos que retrasan la aparición de la imagen en pantalla y mejora la sensación general de fluidez y control.</translation>
    </message>
    <message>
        <source>If you notice any negative impact, we recommend turning it off. This feature is in Beta and may behave differently depending on your setup.</source>
        <translation>Si notas algún efecto negativo, te recomendamos desactivarla. Esta función está en beta y puede comportarse de forma distinta según tu equipo.</translation>
    </message>
    <message>
        <source>Reduce keyboard input time</source>
        <translation>Reducir el tiempo de respuesta del teclado</translation>
    </message>
    <message>
        <source>Decreases the key repeat interval through operating system settings.</source>
        <translation>Reduce el intervalo de repetición de teclas mediante los ajustes del sistema operativo.</translation>
    </message>
    <message>
        <source>If you notice any negative impact, like the game acting as if you were pressing the same key twice, we recommend turning it off.</source>
        <translation>Si notas algún efecto negativo, como que el juego actúe como si pulsaras la misma tecla dos veces, te recomendamos desactivarla.</translation>
    </message>
    <message>
        <source>Turn off Windows performance counters</source>
        <translation>Desactivar contadores de rendimiento de Windows</translation>
    </message>
    <message>
        <source>Disable Windows monitoring to free up CPU resources and improve game performance.</source>
        <translation>Desactiva la monitorización de Windows para liberar recursos de CPU y mejorar el rendimiento en los juegos.</translation>
    </message>
    <message>
        <source>If you like seeing detailed system performance statistics while gaming or frequently adjusting your PC&apos;s performance, you might prefer to keep monitoring enabled.</source>
        <translation>Si te gusta ver estadísticas detalladas del rendimiento del sistema mientras juegas o ajustas a menudo el rendimiento de tu PC, quizá prefieras mantener la monitorización activada.</translation>
    </message>
    <message>
        <source>Maximum performance for games</source>
        <translation>Máximo rendimiento para juegos</translation>
    </message>
    <message>
        <source>Prioritizes processing for the game, minimizing the impact of other programs.</source>
        <translation>Prioriza el procesamiento del juego y minimiza el impacto de otros programas.</translation>
    </message>
    <message>
        <source>If you already have a beast of a machine that runs everything on ultra, you might not even notice a difference. But who said you want to save energy, right?</source>
        <translation>Si ya tienes una bestia de máquina que lo mueve todo en ultra, puede que ni notes la diferencia. Pero ¿quién ha dicho que quieras ahorrar energía?</translation>
    </message>
    <message>
        <source>Minimum priority for background processes</source>
        <translation>Prioridad mínima para procesos en segundo plano</translation>
    </message>
    <message>
        <source>Lowers the priority of background services and frees up more resources for the game.</source>
        <translation>Reduce la prioridad de los servicios en segundo plano y libera más recursos para el juego.</translation>
    </message>
    <message>
        <source>If you often use heavy programs alongside the game (such as recording or streaming), enabling minimum priority may impact the performance of those other tasks.</source>
        <translation>Si sueles usar programas pesados junto al juego (como grabación o streaming), activar la prioridad mínima puede afectar al rendimiento de esas otras tareas.</translation>
    </message>
    <message>
        <source>Turn off Network power-saving</source>
        <translation>Desactivar el ahorro de energía de red</translation>
    </message>
    <message>
        <source>Disables Network power-saving features to improve connection stability.</source>
        <translation>Desactiva las funciones de ahorro de energía de red para mejorar la estabilidad de la conexión.</translation>
    </message>
    <message>
        <source>If you&apos;re just browsing the web or watching streams, saving a bit of energy might be a good idea. But if your mission is to win, energy-saving mode could get in the way.</source>
        <translation>Si solo navegas por la web o ves streams, ahorrar algo de energía puede ser buena idea. Pero si tu misión es ganar, el modo de ahorro podría estorbarte.</translation>
    </message>
    <message>
        <source>Turn off Game Bar background recordings</source>
        <translation>Desactivar grabaciones de fondo de Game Bar</translation>
    </message>
    <message>
        <source>Disables automatic recordings and captures to free up resources and improve FPS.</source>
        <translation>Desactiva las grabaciones y capturas automáticas para liberar recursos y mejorar los FPS.</translation>
    </message>
    <message>
        <source>If you enjoy automatically capturing your best plays and don&apos;t want to miss any epic clips, you might prefer to keep this feature enabled.</source>
        <translation>Si te gusta capturar automáticamente tus mejores jugadas y no quieres perderte ningún clip épico, quizá prefieras mantener esta función activada.</translation>
    </message>
    <message>
        <source>Keep all cores active</source>
        <translation>Mantener todos los núcleos activos</translation>
    </message>
    <message>
        <source>Keeps all CPU cores active to ensure maximum performance.</source>
        <translation>Mantiene activos todos los núcleos de la CPU para garantizar el máximo rendimiento.</translation>
    </message>
    <message>
        <source>If your goal is to save energy and you&apos;re playing something less demanding, you might not need all cores active all the time.</source>
        <translation>Si tu objetivo es ahorrar energía y juegas a algo menos exigente, puede que no necesites todos los núcleos activos todo el tiempo.</translation>
    </message>
    <message>
        <source>Turn off NTFS Last Access Time stamp</source>
        <translation>Desactivar la marca de último acceso de NTFS</translation>
    </message>
    <message>
        <source>Disables recent files logging to improve disk performance.</source>
        <translation>Desactiva el registro de archivos recientes para mejorar el rendimiento del disco.</translation>
    </message>
    <message>
        <source>If you use your PC for work with many files and need the access history for organization or backup, it&apos;s better to keep this enabled.</source>
        <translation>Si usas el PC para trabajar con muchos archivos y necesitas el historial de acceso para organizarte o hacer copias de seguridad, es mejor mantenerlo activado.</translation>
    </message>
    <message>
        <source>Turn off SuperFetch</source>
        <translation>Desactivar SuperFetch</translation>
    </message>
    <message>
        <source>Disable SuperFetch to free up more RAM for the game.</source>
        <translation>Desactiva SuperFetch para liberar más RAM para el juego.</translation>
    </message>
    <message>
        <source>If you frequently switch quickly between multiple programs and games, disabling this feature may cause them to load more slowly when not in use.</source>
        <translation>Si cambias a menudo y rápidamente entre varios programas y juegos, desactivar esta función puede hacer que tarden más en cargar cuando no estén en uso.</translation>
    </message>
    <message>
        <source>Turn off Windows file indexing</source>
        <translation>Desactivar la indexación de archivos de Windows</translation>
    </message>
    <message>
        <source>Disable Windows file indexing, freeing up the disk for other activities.</source>
        <translation>Desactiva la indexación de archivos de Windows y deja el disco libre para otras tareas.</translation>
    </message>
    <message>
        <source>If you frequently use quick search to find files on your PC and rely on it for work or productivity, you might prefer to keep indexing enabled.</source>
        <translation>Si sueles usar la búsqueda rápida para encontrar archivos en tu PC y dependes de ella para trabajar, quizá prefieras mantener la indexación activada.</translation>
    </message>
    <message>
        <source>Ultimate performance mode</source>
        <translation>Modo de máximo rendimiento</translation>
    </message>
    <message>
        <source>Enable Ultimate performance power plan.</source>
        <translation>Activa el plan de energía Máximo rendimiento.</translation>
    </message>
    <message>
        <source>If you&apos;re using a laptop unplugged or need to reduce energy consumption, this feature may significantly increase power usage, affecting battery life.</source>
        <translation>Si usas un portátil desenchufado o necesitas reducir el consumo de energía, esta función puede aumentar mucho el consumo y afectar a la duración de la batería.</translation>
    </message>
    <message>
        <source>Disable &quot;Turn off Network power-saving&quot;?</source>
        <translation>¿Desactivar &quot;Desactivar el ahorro de energía de red&quot;?</translation>
    </message>
    <message>
        <source>Enable &quot;Turn off Network power-saving&quot;?</source>
        <translation>¿Activar &quot;Desactivar el ahorro de energía de red&quot;?</translation>
    </message>
    <message>
        <source>Changing this setting will restart all network connections.</source>
        <translation>Cambiar este ajuste reiniciará todas las conexiones de red.</translation>
    </message>
    <message>
        <source>This may cause instability or even disconnect you from active matches. Do you want to continue?</source>
        <translation>Esto puede provocar inestabilidad o incluso desconectarte de las partidas en curso. ¿Quieres continuar?</translation>
    </message>
    <message>
        <source>Yes, disable</source>
        <translation>Sí, desactivar</translation>
    </message>
    <message>
        <source>Yes, enable</source>
        <translation>Sí, activar</translation>
    </message>
    <message>
        <source>Overlay conflict</source>
        <translation>Conflicto con el overlay</translation>
    </message>
    <message>
        <source>The &quot;in-game overlay&quot; is currently active. Enabling this feature will turn it off.</source>
        <translation>El &quot;overlay en el juego&quot; está activo. Si activas esta función, se desactivará.</translation>
    </message>
    <message>
        <source>Do you want to continue?</source>
        <translation>¿Quieres continuar?</translation>
    </message>
    <message>
        <source>Continue anyway</source>
        <translation>Continuar de todos modos</translation>
    </message>
    <message>
        <source>Attention — Before you enable High Performance</source>
        <translation>Atención: antes de activar Alto rendimiento</translation>
    </message>
    <message>
        <source>This mode applies multiple system tweaks. It will restart your network, disable the in-game overlay, and require a PC restart to finish applying all changes.</source>
        <translation>Este modo aplica varios ajustes del sistema. Reiniciará tu red, desactivará el overlay en el juego y necesitará reiniciar el PC para terminar de aplicar todos los cambios.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Yes, enable High Performance</source>
        <translation>Sí, activar Alto rendimiento</translation>
    </message>
    <message>
        <source>Turn off performance counters</source>
        <translation>Desactivar contadores de rendimiento</translation>
    </message>
    <message>
        <source>Disable the system&apos;s performance monitoring to free up CPU resources and improve game performance.</source>
        <translation>Desactiva la monitorización del rendimiento del sistema para liberar recursos de CPU y mejorar el rendimiento en los juegos.</translation>
    </message>
    <message>
        <source>Turn off file indexing</source>
        <translation>Desactivar la indexación de archivos</translation>
    </message>
    <message>
        <source>Disable file indexing, freeing up the disk for other activities.</source>
        <translation>Desactiva la indexación de archivos y deja el disco libre para otras tareas.</translation>
    </message>
    <message>
        <source>Keep the system&apos;s performance power profile while Velquor runs.</source>
        <translation>Mantén el perfil de energía de rendimiento del sistema mientras Velquor se ejecuta.</translation>
    </message>
    <message>
        <source>Switching tweaks…</source>
        <translation>Cambiando ajustes…</translation>
    </message>
    <message>
        <source>Switching %1 (%2 of %3)…</source>
        <translation>Cambiando %1 (%2 de %3)…</translation>
    </message>
</context>
<context>
    <name>ToggleSwitch</name>
    <message>
        <source>Keep me logged in.</source>
        <translation>Mantener la sesión iniciada.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>ToolsTab</name>
    <message>
        <source>Primary network</source>
        <translation>Red principal</translation>
    </message>
    <message>
        <source>Secondary network</source>
        <translation>Red secundaria</translation>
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
        <translation>¡Test completado!</translation>
    </message>
    <message>
        <source>Something went wrong!</source>
        <translation>¡Algo ha salido mal!</translation>
    </message>
    <message>
        <source>The host is incorrect. Please check and try again.</source>
        <translation>El host no es correcto. Revísalo e inténtalo de nuevo.</translation>
    </message>
    <message>
        <source>Please try again.</source>
        <translation>Inténtalo de nuevo.</translation>
    </message>
    <message>
        <source>%1 ms</source>
        <translation>%1 ms</translation>
    </message>
    <message>
        <source>Packets sent / received</source>
        <translation>Paquetes enviados / recibidos</translation>
    </message>
    <message>
        <source>Packets lost</source>
        <translation>Paquetes perdidos</translation>
    </message>
    <message>
        <source>Failure</source>
        <translation>Fallo</translation>
    </message>
    <message>
        <source>%1%</source>
        <translation>%1%</translation>
    </message>
    <message>
        <source>Average ping</source>
        <translation>Ping medio</translation>
    </message>
    <message>
        <source>Lowest ping</source>
        <translation>Ping más bajo</translation>
    </message>
    <message>
        <source>Highest ping</source>
        <translation>Ping más alto</translation>
    </message>
    <message>
        <source>Probing port %1 on %2…</source>
        <translation>Sondeando el puerto %1 en %2…</translation>
    </message>
    <message>
        <source>Pinging %1…</source>
        <translation>Haciendo ping a %1…</translation>
    </message>
    <message>
        <source> (continuous)</source>
        <translation> (continuo)</translation>
    </message>
    <message>
        <source>Press Stop to end the test.</source>
        <translation>Pulsa Detener para finalizar el test.</translation>
    </message>
    <message>
        <source>TCPing stopped</source>
        <translation>TCPing detenido</translation>
    </message>
    <message>
        <source>Ping stopped</source>
        <translation>Ping detenido</translation>
    </message>
    <message>
        <source>Test was stopped before receiving any reply.</source>
        <translation>El test se detuvo antes de recibir ninguna respuesta.</translation>
    </message>
    <message>
        <source>Port %1 is unreachable!</source>
        <translation>¡El puerto %1 no es accesible!</translation>
    </message>
    <message>
        <source>Host %1 is unreachable!</source>
        <translation>¡El host %1 no es accesible!</translation>
    </message>
    <message>
        <source>All sent packets were lost!</source>
        <translation>¡Se han perdido todos los paquetes enviados!</translation>
    </message>
    <message>
        <source>Port %1 is open!</source>
        <translation>¡El puerto %1 está abierto!</translation>
    </message>
    <message>
        <source>Host %1 is reachable</source>
        <translation>El host %1 es accesible</translation>
    </message>
    <message>
        <source>All sent packets were received and there was no loss.</source>
        <translation>Se han recibido todos los paquetes enviados, sin pérdidas.</translation>
    </message>
    <message>
        <source>The port is open, but there was some packet loss during the test.</source>
        <translation>El puerto está abierto, pero ha habido algo de pérdida de paquetes durante el test.</translation>
    </message>
    <message>
        <source>The host is reachable, but there was some packet loss during the test.</source>
        <translation>El host es accesible, pero ha habido algo de pérdida de paquetes durante el test.</translation>
    </message>
    <message>
        <source>Pinging %1:
</source>
        <translation>Haciendo ping a %1:
</translation>
    </message>
    <message>
        <source>Request timed out.
</source>
        <translation>Tiempo de espera agotado para esta solicitud.
</translation>
    </message>
    <message>
        <source>Reply from %1:%2 time=%3ms
</source>
        <translation>Respuesta desde %1:%2 tiempo=%3ms
</translation>
    </message>
    <message>
        <source>
Ping statistics for %1:
</source>
        <translation>
Estadísticas de ping para %1:
</translation>
    </message>
    <message>
        <source>    Packets: Sent = %1, Received = %2, Lost = %3 (%4% loss),
</source>
        <translation>    Paquetes: enviados = %1, recibidos = %2, perdidos = %3 (%4% perdidos),
</translation>
    </message>
    <message>
        <source>Approximate round trip times in milliseconds:
</source>
        <translation>Tiempos aproximados de ida y vuelta en milisegundos:
</translation>
    </message>
    <message>
        <source>    Minimum = %1ms, Maximum = %2ms, Average = %3ms</source>
        <translation>    Mínimo = %1ms, Máximo = %2ms, Media = %3ms</translation>
    </message>
    <message>
        <source>Choose your test</source>
        <translation>Elige tu test</translation>
    </message>
    <message>
        <source>Server IP or domain</source>
        <translation>IP o dominio del servidor</translation>
    </message>
    <message>
        <source>Please enter a valid host.</source>
        <translation>Introduce un host válido.</translation>
    </message>
    <message>
        <source>Host</source>
        <translation>Host</translation>
    </message>
    <message>
        <source>Ping count</source>
        <translation>Número de pings</translation>
    </message>
    <message>
        <source>Use 0 (continuous) or at least 4</source>
        <translation>Usa 0 (continuo) o al menos 4</translation>
    </message>
    <message>
        <source>Provider:</source>
        <translation>Proveedor:</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Detener</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Iniciar</translation>
    </message>
    <message>
        <source>Ping status</source>
        <translation>Estado del ping</translation>
    </message>
    <message>
        <source>Results</source>
        <translation>Resultados</translation>
    </message>
    <message>
        <source>No Ping test run yet</source>
        <translation>Aún no se ha hecho ningún test de ping</translation>
    </message>
    <message>
        <source>This tool verifies host reachability by sending packets and measures latency, packet loss, and jitter.</source>
        <translation>Esta herramienta comprueba si el host es accesible enviando paquetes y mide la latencia, la pérdida de paquetes y el jitter.</translation>
    </message>
    <message>
        <source>Ready to start? &lt;a href=&apos;start&apos;&gt;Start test&lt;/a&gt;</source>
        <translation>¿Listo para empezar? &lt;a href=&apos;start&apos;&gt;Iniciar test&lt;/a&gt;</translation>
    </message>
    <message>
        <source>TCPing status</source>
        <translation>Estado del TCPing</translation>
    </message>
    <message>
        <source>No TCPing test run yet</source>
        <translation>Aún no se ha hecho ningún test de TCPing</translation>
    </message>
    <message>
        <source>This tool checks the availability of an address by verifying if a specific TCP port is open and accessible.</source>
        <translation>Esta herramienta comprueba la disponibilidad de una dirección verificando si un puerto TCP concreto está abierto y accesible.</translation>
    </message>
    <message>
        <source>PING %1 (%1) %2(%3) bytes of data.
</source>
        <translation>PING %1 (%1) %2(%3) bytes de datos.
</translation>
    </message>
    <message>
        <source>no answer yet for icmp_seq=%1
</source>
        <translation>aún sin respuesta para icmp_seq=%1
</translation>
    </message>
    <message>
        <source>%1 bytes from %2: icmp_seq=%3 ttl=%4 time=%5 ms
</source>
        <translation>%1 bytes desde %2: icmp_seq=%3 ttl=%4 tiempo=%5 ms
</translation>
    </message>
    <message>
        <source>
--- %1 ping statistics ---
</source>
        <translation>
--- estadísticas de ping para %1 ---
</translation>
    </message>
    <message>
        <source>%1 packets transmitted, %2 received, %3% packet loss
</source>
        <translation>%1 paquetes transmitidos, %2 recibidos, %3% de pérdida de paquetes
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
        <translation>Principal</translation>
    </message>
    <message>
        <source>Secondary</source>
        <translation>Secundaria</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Personalizada</translation>
    </message>
    <message>
        <source>Blocked</source>
        <translation>Bloqueada</translation>
    </message>
    <message>
        <source>Priority not changed</source>
        <translation>Prioridad no cambiada</translation>
    </message>
    <message>
        <source>The limits of this priority do not fit the overall limits of your connection.</source>
        <translation>Los límites de esta prioridad no encajan en los límites generales de tu conexión.</translation>
    </message>
    <message>
        <source>Priority changed!</source>
        <translation>¡Prioridad cambiada!</translation>
    </message>
    <message>
        <source>Your preferences have been saved.</source>
        <translation>Se han guardado tus preferencias.</translation>
    </message>
    <message>
        <source>Traffic Shaper could not be turned on</source>
        <translation>No se pudo activar el Control de tráfico</translation>
    </message>
    <message>
        <source>Traffic Shaper is not available with the current packet redirection method or software on this computer.</source>
        <translation>El Control de tráfico no está disponible con el método de redirección de paquetes actual o con el software de este ordenador.</translation>
    </message>
    <message>
        <source>Traffic shaper</source>
        <translation>Control de tráfico</translation>
    </message>
    <message>
        <source>Limits speed for connections outside Velquor</source>
        <translation>Limita la velocidad de las conexiones fuera de Velquor</translation>
    </message>
    <message>
        <source>Smart Mode</source>
        <translation>Modo inteligente</translation>
    </message>
    <message>
        <source>Smart mode enabled!</source>
        <translation>¡Modo inteligente activado!</translation>
    </message>
    <message>
        <source>Traffic will now dynamically adjust based on your bandwidth conditions.</source>
        <translation>El tráfico se ajustará ahora dinámicamente según el estado de tu ancho de banda.</translation>
    </message>
    <message>
        <source>Smart mode disabled!</source>
        <translation>¡Modo inteligente desactivado!</translation>
    </message>
    <message>
        <source>Traffic will no longer dynamically adjust based on your bandwidth conditions.</source>
        <translation>El tráfico ya no se ajustará dinámicamente según el estado de tu ancho de banda.</translation>
    </message>
    <message>
        <source>Dynamically limits traffic based on your bandwidth usage, activating only when the proxy is slow.</source>
        <translation>Limita el tráfico dinámicamente según el uso de tu ancho de banda y solo se activa cuando el proxy va lento.</translation>
    </message>
    <message>
        <source>Reset priorities</source>
        <translation>Restablecer prioridades</translation>
    </message>
    <message>
        <source>Traffic Shaper is not compatible with the “Dr.Web” software.</source>
        <translation>El Control de tráfico no es compatible con el software «Dr.Web».</translation>
    </message>
    <message>
        <source>To use this feature, you need to uninstall Dr.Web from your computer.</source>
        <translation>Para usar esta función, tienes que desinstalar Dr.Web de tu ordenador.</translation>
    </message>
    <message>
        <source>After removing it, restart your PC to use the Traffic Shaper.</source>
        <translation>Después de quitarlo, reinicia el PC para usar el Control de tráfico.</translation>
    </message>
    <message>
        <source>Traffic Shaper is not supported in NDIS mode</source>
        <translation>El Control de tráfico no es compatible con el modo NDIS</translation>
    </message>
    <message>
        <source>Switch to WFP mode in &lt;a href=&quot;settings&quot;&gt;Packets redirection method&lt;/a&gt; in General Settings to use Traffic Shaper.</source>
        <translation>Cambia al modo WFP en &lt;a href=&quot;settings&quot;&gt;Método de redirección de paquetes&lt;/a&gt; en Configuración general para usar el Control de tráfico.</translation>
    </message>
    <message>
        <source>Click to turn on Traffic Shaper</source>
        <translation>Haz clic para activar el Control de tráfico</translation>
    </message>
    <message>
        <source>Reduce congestion and improve stability.</source>
        <translation>Reduce la congestión y mejora la estabilidad.</translation>
    </message>
    <message>
        <source>Running processes</source>
        <translation>Procesos en ejecución</translation>
    </message>
    <message>
        <source>My priorities</source>
        <translation>Mis prioridades</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Buscar</translation>
    </message>
    <message>
        <source>No apps with changed priorities yet</source>
        <translation>Aún no hay apps con prioridades cambiadas</translation>
    </message>
    <message>
        <source>When you change an app’s priority, the setting remains until the app is removed or set back to default.</source>
        <translation>Cuando cambias la prioridad de una app, el ajuste se mantiene hasta que la app se quite o vuelva a su valor predeterminado.</translation>
    </message>
    <message>
        <source>No results found</source>
        <translation>No se han encontrado resultados</translation>
    </message>
    <message>
        <source>We couldn’t find any process matching your search.</source>
        <translation>No hemos encontrado ningún proceso que coincida con tu búsqueda.</translation>
    </message>
    <message>
        <source>Try adjusting your search or check if the process is currently running.</source>
        <translation>Prueba a ajustar tu búsqueda o comprueba si el proceso se está ejecutando.</translation>
    </message>
    <message>
        <source>Apps optimized by Velquor will appear here</source>
        <translation>Las apps optimizadas por Velquor aparecerán aquí</translation>
    </message>
    <message>
        <source>Other apps</source>
        <translation>Otras apps</translation>
    </message>
    <message>
        <source>Reset priorities to default</source>
        <translation>Restablecer prioridades predeterminadas</translation>
    </message>
    <message>
        <source>This will reset the priorities of all applications to the default (secondary priority). Your settings in &apos;my priorities&apos; will be removed.</source>
        <translation>Se restablecerán las prioridades de todas las aplicaciones a la predeterminada (prioridad secundaria). Se eliminarán tus ajustes de &quot;Mis prioridades&quot;.</translation>
    </message>
    <message>
        <source>Do you want to continue?</source>
        <translation>¿Quieres continuar?</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Yes, reset</source>
        <translation>Sí, restablecer</translation>
    </message>
    <message>
        <source>Priorities reset to default!</source>
        <translation>¡Prioridades restablecidas a las predeterminadas!</translation>
    </message>
    <message>
        <source>Your preferences have been removed.</source>
        <translation>Se han eliminado tus preferencias.</translation>
    </message>
    <message>
        <source>Bandwidth measurement</source>
        <translation>Medición del ancho de banda</translation>
    </message>
    <message>
        <source>A speed test is required to apply traffic prioritization to your network.</source>
        <translation>Se necesita un test de velocidad para aplicar la priorización de tráfico en tu red.</translation>
    </message>
    <message>
        <source>Ok, start test</source>
        <translation>Vale, iniciar test</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Aplicar</translation>
    </message>
    <message numerus="yes">
        <source>My priorities (%n blocked app(s))</source>
        <translation>
            <numerusform>Mis prioridades (%n app bloqueada)</numerusform>
            <numerusform>Mis prioridades (%n apps bloqueadas)</numerusform>
        </translation>
    </message>
    <message>
        <source>Traffic Shaper is not supported with packet capture</source>
        <translation>El Control de tráfico no es compatible con la captura de paquetes</translation>
    </message>
    <message>
        <source>Switch to Process routing in &lt;a href=&quot;settings&quot;&gt;Redirection method&lt;/a&gt; in General Settings to use Traffic Shaper.</source>
        <translation>Cambia a Enrutamiento por proceso en &lt;a href=&quot;settings&quot;&gt;Método de redirección&lt;/a&gt; en Configuración general para usar el Control de tráfico.</translation>
    </message>
    <message>
        <source>Priorities and blocks are not applied</source>
        <translation>Las prioridades y los bloqueos no se están aplicando</translation>
    </message>
    <message>
        <source>No program&apos;s traffic is shaped now: Velquor sets up its traffic classes, through its helper, when it starts routing games by program, and that routing is not running.</source>
        <translation>Ahora no se regula el tráfico de ningún programa: Velquor configura sus clases de tráfico, a través de su asistente, cuando empieza a enrutar juegos por programa, y ese enrutamiento no está en marcha.</translation>
    </message>
    <message>
        <source>Priority changed, but not saved</source>
        <translation>Prioridad cambiada, pero no guardada</translation>
    </message>
    <message>
        <source>Rule removed, but not saved</source>
        <translation>Regla eliminada, pero no guardada</translation>
    </message>
    <message>
        <source>Rule not removed</source>
        <translation>Regla no eliminada</translation>
    </message>
    <message>
        <source>Priorities not reset</source>
        <translation>Prioridades sin restablecer</translation>
    </message>
    <message>
        <source>The system did not take this priority for the application&apos;s traffic.</source>
        <translation>El sistema no aceptó esta prioridad para el tráfico de la aplicación.</translation>
    </message>
    <message>
        <source>Velquor could not save its settings: the priority holds until it ends.</source>
        <translation>Velquor no pudo guardar su configuración: la prioridad se mantiene hasta que se cierre.</translation>
    </message>
    <message>
        <source>Not measured: ping spikes are looked for only in smart mode.</source>
        <translation>Sin medir: los picos de ping solo se buscan en el modo inteligente.</translation>
    </message>
    <message>
        <source>Not measured: no game is routed now.</source>
        <translation>Sin medir: ahora no se enruta ningún juego.</translation>
    </message>
    <message>
        <source>Smart mode changed, but not saved</source>
        <translation>Modo inteligente cambiado, pero no guardado</translation>
    </message>
    <message>
        <source>Velquor could not save its settings: smart mode holds until it ends.</source>
        <translation>Velquor no pudo guardar su configuración: el modo inteligente se mantiene hasta que se cierre.</translation>
    </message>
    <message>
        <source>Velquor could not save its settings: these limits hold until it ends.</source>
        <translation>Velquor no pudo guardar su configuración: estos límites se mantienen hasta que se cierre.</translation>
    </message>
</context>
<context>
    <name>TrafficShaperModel</name>
    <message>
        <source>Windows Process</source>
        <translation>Proceso de Windows</translation>
    </message>
    <message>
        <source>System processes</source>
        <translation>Procesos del sistema</translation>
    </message>
    <message>
        <source>Traffic Shaper is not running: the priority cannot be changed now.</source>
        <translation>Traffic Shaper no está en ejecución: la prioridad no se puede cambiar ahora.</translation>
    </message>
    <message>
        <source>Velquor could not save its settings: the priorities come back at its next start.</source>
        <translation>Velquor no pudo guardar su configuración: las prioridades vuelven en el próximo inicio.</translation>
    </message>
</context>
<context>
    <name>TurnOffButton</name>
    <message>
        <source>Turn off</source>
        <translation>Desactivar</translation>
    </message>
</context>
<context>
    <name>TwoFactorAuthRect</name>
    <message>
        <source>A code has been sent.</source>
        <translation>Se ha enviado un código.</translation>
    </message>
    <message>
        <source>The verification code entered is incorrect. Please try again.</source>
        <translation>El código de verificación introducido no es correcto. Inténtalo de nuevo.</translation>
    </message>
    <message>
        <source>The verification code is invalid or has expired. Please try again.</source>
        <translation>El código de verificación no es válido o ha caducado. Inténtalo de nuevo.</translation>
    </message>
    <message>
        <source>Something went wrong. Please try again.</source>
        <translation>Algo ha salido mal. Inténtalo de nuevo.</translation>
    </message>
    <message>
        <source>A new code has been sent.</source>
        <translation>Se ha enviado un código nuevo.</translation>
    </message>
    <message>
        <source>Please wait before requesting another code.</source>
        <translation>Espera antes de solicitar otro código.</translation>
    </message>
    <message>
        <source>Failed to resend the code. Please try again.</source>
        <translation>No se pudo reenviar el código. Inténtalo de nuevo.</translation>
    </message>
    <message>
        <source>Something went wrong. Please try again. (Error: 2FA-RESEND-CHL-EXP)</source>
        <translation>Algo ha salido mal. Inténtalo de nuevo. (Error: 2FA-RESEND-CHL-EXP)</translation>
    </message>
    <message>
        <source>Something went wrong. Please try again. (Error: 2FA-RESEND-UNK)</source>
        <translation>Algo ha salido mal. Inténtalo de nuevo. (Error: 2FA-RESEND-UNK)</translation>
    </message>
    <message>
        <source>Verify it&apos;s you</source>
        <translation>Verifica que eres tú</translation>
    </message>
    <message>
        <source>Please enter the 6-digit code sent to your email (%1)</source>
        <translation>Introduce el código de 6 dígitos enviado a tu correo electrónico (%1)</translation>
    </message>
    <message>
        <source>Resend code (%1s)</source>
        <translation>Reenviar código (%1 s)</translation>
    </message>
    <message>
        <source>Resend code</source>
        <translation>Reenviar código</translation>
    </message>
    <message>
        <source>Verifying code...</source>
        <translation>Verificando código...</translation>
    </message>
    <message>
        <source>Submit</source>
        <translation>Enviar</translation>
    </message>
    <message>
        <source>Please fill out all fields.</source>
        <translation>Rellena todos los campos.</translation>
    </message>
    <message>
        <source>Don&apos;t have access to this email? &lt;font color=&apos;#EBECED&apos;&gt;&lt;a href=&apos;support&apos; style=&apos;text-decoration: underline; color: #EBECED;&apos;&gt; Talk with our Support&lt;/a&gt;&lt;/font&gt;</source>
        <translation>¿No tienes acceso a este correo? &lt;font color=&apos;#EBECED&apos;&gt;&lt;a href=&apos;support&apos; style=&apos;text-decoration: underline; color: #EBECED;&apos;&gt; Habla con nuestro soporte&lt;/a&gt;&lt;/font&gt;</translation>
    </message>
</context>
<context>
    <name>VQHealthStatus</name>
    <message>
        <source>Unknown</source>
        <translation>Desconocido</translation>
    </message>
    <message>
        <source>Excellent</source>
        <translation>Excelente</translation>
    </message>
    <message>
        <source>Stable</source>
        <translation>Estable</translation>
    </message>
    <message>
        <source>Unstable</source>
        <translation>Inestable</translation>
    </message>
    <message>
        <source>Critical</source>
        <translation>Crítico</translation>
    </message>
</context>
<context>
    <name>VQPrimaryButton</name>
    <message>
        <source>Processing</source>
        <translation>Procesando</translation>
    </message>
</context>
<context>
    <name>VQRamCleanerListener</name>
    <message>
        <source>Something went wrong!</source>
        <translation>¡Algo ha salido mal!</translation>
    </message>
    <message>
        <source>Automatic cleanup couldn’t be completed.</source>
        <translation>No se pudo completar la limpieza automática.</translation>
    </message>
    <message>
        <source>Run now</source>
        <translation>Ejecutar ahora</translation>
    </message>
    <message>
        <source>%1 MB of RAM is now free.</source>
        <translation>%1 MB de RAM liberados.</translation>
    </message>
    <message>
        <source>Automatic cleanup just ran!</source>
        <translation>¡La limpieza automática se acaba de ejecutar!</translation>
    </message>
    <message>
        <source>Automatic cleanup completed!</source>
        <translation>¡Limpieza automática completada!</translation>
    </message>
    <message>
        <source>Automatic cleanup couldn’t be completed: %1</source>
        <translation>No se pudo completar la limpieza automática: %1</translation>
    </message>
</context>
<context>
    <name>VQTextArea</name>
    <message>
        <source>characters</source>
        <translation>caracteres</translation>
    </message>
</context>
<context>
    <name>VelquorToolTip</name>
    <message>
        <source>New</source>
        <translation>Nuevo</translation>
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
        <translation>Recomendado</translation>
    </message>
</context>
<context>
    <name>Velquor_Page</name>
    <message>
        <source>New</source>
        <translation>Nuevo</translation>
    </message>
</context>
<context>
    <name>VezuveRoru</name>
    <message>
        <source>no letter or digit key is chosen for it</source>
        <translation>no se ha elegido ninguna tecla de letra o número para él</translation>
    </message>
</context>
<context>
    <name>WarningRoute</name>
    <message>
        <source>We don&apos;t recommend using only one route unless you have limited bandwidth. &lt;b&gt; Your game experience may suffer &lt;/b&gt;</source>
        <translation>No recomendamos usar una sola ruta salvo que tu ancho de banda sea limitado. &lt;b&gt; Tu experiencia de juego puede verse afectada &lt;/b&gt;</translation>
    </message>
</context>
<context>
    <name>WinpkFilterThread</name>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
</context>
<context>
    <name>ZodAvevaController</name>
    <message>
        <source>GNOME&apos;s keyboard settings (org.gnome.desktop.peripherals.keyboard, of gsettings-desktop-schemas), where this desktop keeps its key repeat, are not installed here.</source>
        <translation>La configuración de teclado de GNOME (org.gnome.desktop.peripherals.keyboard, de gsettings-desktop-schemas), donde este escritorio guarda la repetición de teclas, no está instalada aquí.</translation>
    </message>
    <message>
        <source>This Wayland desktop keeps its key repeat neither in GNOME&apos;s settings nor in KDE&apos;s, where a program could change it: set the keyboard&apos;s repeat delay and rate in the desktop&apos;s own settings.</source>
        <translation>Este escritorio Wayland no guarda la repetición de teclas ni en la configuración de GNOME ni en la de KDE, donde un programa podría cambiarla: ajusta el retardo y la velocidad de repetición del teclado en la configuración del propio escritorio.</translation>
    </message>
    <message>
        <source>Looking for the system&apos;s prefetch service…</source>
        <translation>Buscando el servicio de precarga del sistema…</translation>
    </message>
    <message>
        <source>No prefetch service runs here: Debian&apos;s preload daemon (preload.service), which this switch would stop, is not installed.</source>
        <translation>Aquí no se ejecuta ningún servicio de precarga: el demonio preload de Debian (preload.service), que este interruptor detendría, no está instalado.</translation>
    </message>
    <message>
        <source>The desktop&apos;s file indexer was not switched off by this program, so it is left as it is: switch it on in the desktop&apos;s own settings.</source>
        <translation>Este programa no desactivó el indexador de archivos del escritorio, así que se deja como está: actívalo en la configuración del propio escritorio.</translation>
    </message>
    <message>
        <source>Looking for the desktop&apos;s file indexer…</source>
        <translation>Buscando el indexador de archivos del escritorio…</translation>
    </message>
    <message>
        <source>No file indexer runs here: the desktop&apos;s indexer is switched off or not started, and this program leaves it as it is.</source>
        <translation>Aquí no se ejecuta ningún indexador de archivos: el indexador del escritorio está desactivado o no se ha iniciado, y este programa lo deja como está.</translation>
    </message>
    <message>
        <source>No file indexer runs here: neither GNOME&apos;s (the Tracker miner, tracker-miner-fs) nor KDE&apos;s (Baloo) is installed.</source>
        <translation>Aquí no se ejecuta ningún indexador de archivos: no está instalado ni el de GNOME (el minero de Tracker, tracker-miner-fs) ni el de KDE (Baloo).</translation>
    </message>
    <message>
        <source>This system has no file indexing service that this program can switch.</source>
        <translation>Este sistema no tiene ningún servicio de indexación de archivos que este programa pueda cambiar.</translation>
    </message>
    <message>
        <source>Energy Efficient Ethernet (EEE) reduces power consumption during periods of low data activity, but leads to performance impact. But to disable EEE now, network adapters must be restarted and Internet-connections must be interrupted.</source>
        <translation>Energy Efficient Ethernet (EEE) reduce el consumo de energía en periodos de poca actividad de datos, pero afecta al rendimiento. Para desactivar EEE ahora, hay que reiniciar los adaptadores de red y se interrumpirán las conexiones a internet.</translation>
    </message>
    <message>
        <source>Disable EEE and restart network adapters now?</source>
        <translation>¿Desactivar EEE y reiniciar ahora los adaptadores de red?</translation>
    </message>
    <message>
        <source>The settings of %1 were not found. Start the game once, then switch the booster on again.</source>
        <translation>No se encontraron los ajustes de %1. Inicia el juego una vez y vuelve a activar el booster.</translation>
    </message>
    <message>
        <source>The settings file of %1 could not be read and was left as it is.</source>
        <translation>No se pudo leer el archivo de ajustes de %1 y se dejó como estaba.</translation>
    </message>
    <message>
        <source>The settings file of %1 could not be read, so its values were not put back: the file and its backup were left as they are.</source>
        <translation>No se pudo leer el archivo de ajustes de %1, así que no se restauraron sus valores: el archivo y su copia de seguridad se dejaron como estaban.</translation>
    </message>
    <message>
        <source>Unreal Engine Booster</source>
        <translation>Unreal Engine Booster</translation>
    </message>
    <message>
        <source>Password needed</source>
        <translation>Se necesita la contraseña</translation>
    </message>
    <message>
        <source>None of this computer&apos;s network adapters has Energy-Efficient Ethernet.</source>
        <translation>Ningún adaptador de red de este equipo tiene Energy-Efficient Ethernet.</translation>
    </message>
    <message>
        <source>Looking for a graphics card that can be tuned…</source>
        <translation>Buscando una tarjeta gráfica que se pueda ajustar…</translation>
    </message>
    <message>
        <source>No graphics card here can be tuned: neither an NVIDIA card with its driver&apos;s management library (libnvidia-ml.so.1) nor a card of AMD&apos;s amdgpu driver was found.</source>
        <translation>Aquí no se puede ajustar ninguna tarjeta gráfica: no se encontró ni una tarjeta NVIDIA con la biblioteca de gestión de su controlador (libnvidia-ml.so.1) ni una tarjeta del controlador amdgpu de AMD.</translation>
    </message>
    <message>
        <source>The graphics card&apos;s gaming profile was not applied.</source>
        <translation>No se aplicó el perfil de juego de la tarjeta gráfica.</translation>
    </message>
    <message>
        <source>The graphics card&apos;s driver defaults were not restored.</source>
        <translation>No se restauraron los valores predeterminados del controlador de la tarjeta gráfica.</translation>
    </message>
    <message>
        <source>Asking the system&apos;s power profiles daemon for its profiles…</source>
        <translation>Preguntando al daemon de perfiles de energía del sistema por sus perfiles…</translation>
    </message>
    <message>
        <source>There is no system message bus here to reach the power profiles daemon (power-profiles-daemon) through.</source>
        <translation>Aquí no hay bus de mensajes del sistema para llegar al daemon de perfiles de energía (power-profiles-daemon).</translation>
    </message>
    <message>
        <source>The power profiles daemon (power-profiles-daemon), which switches this system&apos;s power profiles, is not running: install it, or start it with &quot;systemctl start power-profiles-daemon&quot;.</source>
        <translation>El daemon de perfiles de energía (power-profiles-daemon), que cambia los perfiles de energía de este sistema, no se está ejecutando: instálalo o inícialo con &quot;systemctl start power-profiles-daemon&quot;.</translation>
    </message>
    <message>
        <source>This computer offers no performance power profile: the power profiles daemon lists only %1.</source>
        <translation>Este ordenador no ofrece un perfil de energía de rendimiento: el daemon de perfiles de energía solo muestra %1.</translation>
    </message>
    <message>
        <source>This system records no games in the background: there is no game capture to switch off.</source>
        <translation>Este sistema no graba juegos en segundo plano: no hay captura de juegos que desactivar.</translation>
    </message>
    <message>
        <source>This system&apos;s kernel parks no processor cores: every core that is online takes work.</source>
        <translation>El kernel de este sistema no aparca núcleos del procesador: todo núcleo en línea recibe trabajo.</translation>
    </message>
    <message>
        <source>This system keeps no performance counters running in the background: its kernel counts only for a program that asks.</source>
        <translation>Este sistema no mantiene contadores de rendimiento en segundo plano: su kernel solo cuenta para un programa que lo pide.</translation>
    </message>
    <message>
        <source>This system&apos;s file systems write a file&apos;s last access time at most once a day already (relatime); leaving it out altogether (noatime) is a mount option in the administrator&apos;s /etc/fstab.</source>
        <translation>Los sistemas de archivos de este sistema ya escriben la hora del último acceso de un archivo como mucho una vez al día (relatime); omitirla del todo (noatime) es una opción de montaje en el /etc/fstab del administrador.</translation>
    </message>
    <message>
        <source>This system has no prefetch service: its kernel keeps recently used files in memory by itself and gives that memory to the programs that need it.</source>
        <translation>Este sistema no tiene servicio de precarga: su kernel mantiene por sí mismo en memoria los archivos usados recientemente y cede esa memoria a los programas que la necesitan.</translation>
    </message>
    <message>
        <source>There is no X display here whose keyboard repeat could be changed.</source>
        <translation>Aquí no hay ninguna pantalla X cuya repetición de teclado se pueda cambiar.</translation>
    </message>
    <message>
        <source>This X display has no keyboard extension (XKB) to change the keyboard repeat with.</source>
        <translation>Esta pantalla X no tiene la extensión de teclado (XKB) con la que cambiar la repetición del teclado.</translation>
    </message>
    <message>
        <source>Ultimate performance mode was on when Velquor last ran, and the system did not hold the performance power profile again at this start.</source>
        <translation>El modo de máximo rendimiento estaba activado la última vez que se ejecutó Velquor, y el sistema no volvió a mantener el perfil de energía de rendimiento en este inicio.</translation>
    </message>
    <message>
        <source>The reason: %1.</source>
        <translation>El motivo: %1.</translation>
    </message>
</context>
</TS>
