<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR" sourcelanguage="en_US">
<context>
    <name>AboutVelquor</name>
    <message>
        <source>Apps added in the Last Month</source>
        <translation>Apps adicionados no último mês</translation>
    </message>
    <message>
        <source>Total apps Supported</source>
        <translation>Total de apps suportados</translation>
    </message>
    <message>
        <source>Total Connections This Week</source>
        <translation>Total de conexões nesta semana</translation>
    </message>
    <message>
        <source>Number of Servers</source>
        <translation>Número de servidores</translation>
    </message>
    <message>
        <source>About Velquor</source>
        <translation>Sobre o Velquor</translation>
    </message>
</context>
<context>
    <name>AddAppDrawer</name>
    <message>
        <source>Allow list updated!</source>
        <translation>Lista de permissões atualizada!</translation>
    </message>
    <message>
        <source>%1 %2 added in allow list.</source>
        <translation>Você adicionou %1 %2 à lista de permissões.</translation>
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
        <translation>Já está na lista de permissões</translation>
    </message>
    <message>
        <source>This app is already in the allow list.</source>
        <translation>Este app já está na lista de permissões.</translation>
    </message>
    <message>
        <source>These apps are already in the allow list.</source>
        <translation>Esses apps já estão na lista de permissões.</translation>
    </message>
    <message>
        <source>Add app</source>
        <translation>Adicionar app</translation>
    </message>
    <message>
        <source>Keep your essential apps untouched</source>
        <translation>Mantenha seus apps essenciais intocados</translation>
    </message>
    <message>
        <source>Running process</source>
        <translation>Processo em execução</translation>
    </message>
    <message>
        <source>Browse file</source>
        <translation>Procurar arquivo</translation>
    </message>
    <message>
        <source>Choose from active processes</source>
        <translation>Escolha entre os processos ativos</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Pesquisar</translation>
    </message>
    <message>
        <source>Select an .exe file or drag &amp; drop it here</source>
        <translation>Selecione um arquivo .exe ou arraste e solte aqui</translation>
    </message>
    <message>
        <source>Select a program file or drag &amp; drop it here</source>
        <translation>Selecione um arquivo de programa ou arraste e solte aqui</translation>
    </message>
    <message>
        <source>Select a program file</source>
        <translation>Selecione um arquivo de programa</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Add to allow list</source>
        <translation>Adicionar à lista de permissões</translation>
    </message>
    <message>
        <source>Not a program</source>
        <translation>Não é um programa</translation>
    </message>
    <message>
        <source>Only .exe files can be added to the allow list.</source>
        <translation>Apenas arquivos .exe podem ser adicionados à lista de permissões.</translation>
    </message>
    <message>
        <source>Only program files can be added to the allow list.</source>
        <translation>Apenas arquivos de programa podem ser adicionados à lista de permissões.</translation>
    </message>
    <message>
        <source>Allow list not updated</source>
        <translation>Lista de permissões não atualizada</translation>
    </message>
</context>
<context>
    <name>AdvancedConfigurationPopUp</name>
    <message>
        <source>Use local routes first</source>
        <translation>Usar rotas locais primeiro</translation>
    </message>
    <message>
        <source>Velquor will give preference to routes from your location</source>
        <translation>O Velquor dará preferência a rotas da sua localização</translation>
    </message>
    <message>
        <source>Prefer IPv6 routes</source>
        <translation>Preferir rotas IPv6</translation>
    </message>
    <message>
        <source>Velquor will give preference to IPv6 routes</source>
        <translation>O Velquor dará preferência a rotas IPv6</translation>
    </message>
    <message>
        <source>Download from Velquor CDN</source>
        <translation>Baixar da CDN do Velquor</translation>
    </message>
    <message>
        <source>Use specific game server</source>
        <translation>Usar servidor de jogo específico</translation>
    </message>
    <message>
        <source>Routes through bridges</source>
        <translation>Rotas pelas pontes</translation>
    </message>
    <message>
        <source>TCP Routes</source>
        <translation>Rotas TCP</translation>
    </message>
    <message>
        <source>UDP Routes</source>
        <translation>Rotas UDP</translation>
    </message>
</context>
<context>
    <name>AmazonServersListModel</name>
    <message>
        <source>US East 1</source>
        <translation>EUA Leste 1</translation>
    </message>
    <message>
        <source>NA</source>
        <translation>NA</translation>
    </message>
    <message>
        <source>N. Virginia / us-east-1</source>
        <translation>Virgínia do Norte / us-east-1</translation>
    </message>
    <message>
        <source>US East 2</source>
        <translation>EUA Leste 2</translation>
    </message>
    <message>
        <source>Ohio / us-east-2</source>
        <translation>Ohio / us-east-2</translation>
    </message>
    <message>
        <source>US West 1</source>
        <translation>EUA Oeste 1</translation>
    </message>
    <message>
        <source>N. California / us-west-1</source>
        <translation>Norte da Califórnia / us-west-1</translation>
    </message>
    <message>
        <source>US West 2</source>
        <translation>EUA Oeste 2</translation>
    </message>
    <message>
        <source>Oregon / us-west-2</source>
        <translation>Oregon / us-west-2</translation>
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
        <translation>GovCloud Leste</translation>
    </message>
    <message>
        <source>US-East / us-gov-east-1</source>
        <translation>EUA-Leste / us-gov-east-1</translation>
    </message>
    <message>
        <source>GovCloud West</source>
        <translation>GovCloud Oeste</translation>
    </message>
    <message>
        <source>US-West / us-gov-west-1</source>
        <translation>EUA-Oeste / us-gov-west-1</translation>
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
        <translation>Frankfurt / eu-central-1</translation>
    </message>
    <message>
        <source>Europe Central 2</source>
        <translation>Europa Central 2</translation>
    </message>
    <message>
        <source>Zurich / eu-central-2</source>
        <translation>Zurique / eu-central-2</translation>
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
        <translation>Europa Sul 1</translation>
    </message>
    <message>
        <source>Milan / eu-south-1</source>
        <translation>Milão / eu-south-1</translation>
    </message>
    <message>
        <source>Europe South 2</source>
        <translation>Europa Sul 2</translation>
    </message>
    <message>
        <source>Spain / eu-south-2</source>
        <translation>Espanha / eu-south-2</translation>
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
        <translation>Paris / eu-west-3</translation>
    </message>
    <message>
        <source>South America</source>
        <translation>América do Sul</translation>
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
        <translation>Cidade do Cabo / af-south-1</translation>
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
        <translation>Oriente Médio Central</translation>
    </message>
    <message>
        <source>UAE / me-central-1</source>
        <translation>EAU / me-central-1</translation>
    </message>
    <message>
        <source>Middle East South</source>
        <translation>Oriente Médio Sul</translation>
    </message>
    <message>
        <source>Bahrain / me-south-1</source>
        <translation>Bahrein / me-south-1</translation>
    </message>
    <message>
        <source>Asia Pacific E 1</source>
        <translation>Ásia-Pacífico L 1</translation>
    </message>
    <message>
        <source>Hong Kong / ap-east-1</source>
        <translation>Hong Kong / ap-east-1</translation>
    </message>
    <message>
        <source>Asia Pacific E 2</source>
        <translation>Ásia-Pacífico L 2</translation>
    </message>
    <message>
        <source>Taipei / ap-east-2</source>
        <translation>Taipé / ap-east-2</translation>
    </message>
    <message>
        <source>Asia Pacific NE 1</source>
        <translation>Ásia-Pacífico NE 1</translation>
    </message>
    <message>
        <source>Tokyo / ap-northeast-1</source>
        <translation>Tóquio / ap-northeast-1</translation>
    </message>
    <message>
        <source>Asia Pacific NE 2</source>
        <translation>Ásia-Pacífico NE 2</translation>
    </message>
    <message>
        <source>Seoul / ap-northeast-2</source>
        <translation>Seul / ap-northeast-2</translation>
    </message>
    <message>
        <source>Asia Pacific NE 3</source>
        <translation>Ásia-Pacífico NE 3</translation>
    </message>
    <message>
        <source>Osaka / ap-northeast-3</source>
        <translation>Osaka / ap-northeast-3</translation>
    </message>
    <message>
        <source>Asia Pacific S 1</source>
        <translation>Ásia-Pacífico S 1</translation>
    </message>
    <message>
        <source>Mumbai / ap-south-1</source>
        <translation>Mumbai / ap-south-1</translation>
    </message>
    <message>
        <source>Asia Pacific S 2</source>
        <translation>Ásia-Pacífico S 2</translation>
    </message>
    <message>
        <source>Hyderabad / ap-south-2</source>
        <translation>Hyderabad / ap-south-2</translation>
    </message>
    <message>
        <source>Asia Pacific SE 1</source>
        <translation>Ásia-Pacífico SE 1</translation>
    </message>
    <message>
        <source>Singapore / ap-southeast-1</source>
        <translation>Singapura / ap-southeast-1</translation>
    </message>
    <message>
        <source>Asia Pacific SE 2</source>
        <translation>Ásia-Pacífico SE 2</translation>
    </message>
    <message>
        <source>Sydney / ap-southeast-2</source>
        <translation>Sydney / ap-southeast-2</translation>
    </message>
    <message>
        <source>Asia Pacific SE 3</source>
        <translation>Ásia-Pacífico SE 3</translation>
    </message>
    <message>
        <source>Jakarta / ap-southeast-3</source>
        <translation>Jacarta / ap-southeast-3</translation>
    </message>
    <message>
        <source>Asia Pacific SE 4</source>
        <translation>Ásia-Pacífico SE 4</translation>
    </message>
    <message>
        <source>Melbourne / ap-southeast-4</source>
        <translation>Melbourne / ap-southeast-4</translation>
    </message>
    <message>
        <source>Asia Pacific SE 5</source>
        <translation>Ásia-Pacífico SE 5</translation>
    </message>
    <message>
        <source>Malaysia / ap-southeast-5</source>
        <translation>Malásia / ap-southeast-5</translation>
    </message>
    <message>
        <source>Asia Pacific SE 6</source>
        <translation>Ásia-Pacífico SE 6</translation>
    </message>
    <message>
        <source>New Zealand / ap-southeast-6</source>
        <translation>Nova Zelândia / ap-southeast-6</translation>
    </message>
    <message>
        <source>Asia Pacific SE 7</source>
        <translation>Ásia-Pacífico SE 7</translation>
    </message>
    <message>
        <source>Thailand / ap-southeast-7</source>
        <translation>Tailândia / ap-southeast-7</translation>
    </message>
</context>
<context>
    <name>AnimationFallingIcons</name>
    <message>
        <source>Launch any application and enjoy</source>
        <translation>Abra qualquer aplicativo e aproveite</translation>
    </message>
    <message>
        <source>When you start any of your optimized apps, you’ll see their data here</source>
        <translation>Quando você abrir qualquer app otimizado, os dados dele aparecerão aqui</translation>
    </message>
</context>
<context>
    <name>AppController</name>
    <message>
        <source>no file was chosen</source>
        <translation>nenhum arquivo foi escolhido</translation>
    </message>
    <message>
        <source>No web browser was found to open the page with. Open this address in a browser by hand:

%1</source>
        <translation>Nenhum navegador da web foi encontrado para abrir a página. Abra este endereço em um navegador manualmente:

%1</translation>
    </message>
    <message>
        <source>Velquor could not save its settings, so the language stays as it was.</source>
        <translation>O Velquor não conseguiu salvar as configurações, então o idioma continua como estava.</translation>
    </message>
    <message>
        <source>No survey service is available in this session.</source>
        <translation>Nenhum serviço de pesquisas está disponível nesta sessão.</translation>
    </message>
</context>
<context>
    <name>AppUpdater</name>
    <message>
        <source>The update folder &quot;%1&quot; cannot be made</source>
        <translation>Não foi possível criar a pasta de atualização &quot;%1&quot;</translation>
    </message>
    <message>
        <source>Update failed</source>
        <translation>Falha na atualização</translation>
    </message>
</context>
<context>
    <name>AppsRegistry</name>
    <message>
        <source>Apps registry error</source>
        <translation>Erro no registro de apps</translation>
    </message>
</context>
<context>
    <name>BandwidthDrawer</name>
    <message>
        <source>Bandwidth not saved</source>
        <translation>Largura de banda não salva</translation>
    </message>
    <message>
        <source>The bandwidth could not be stored. Check the values and try again.</source>
        <translation>Não foi possível salvar a largura de banda. Verifique os valores e tente novamente.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Ok, start test</source>
        <translation>Ok, iniciar teste</translation>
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
        <translation>Prepare-se para testar sua conexão</translation>
    </message>
    <message>
        <source>During the test, your internet may experience temporary instability.</source>
        <translation>Durante o teste, sua internet pode ficar instável temporariamente.</translation>
    </message>
    <message>
        <source>For more accurate results, pause downloads and avoid using other devices on the network.</source>
        <translation>Para resultados mais precisos, pause os downloads e evite usar outros dispositivos na rede.</translation>
    </message>
    <message>
        <source>This test helps us define the best bandwidth to optimize your connection.</source>
        <translation>Este teste nos ajuda a definir a melhor largura de banda para otimizar sua conexão.</translation>
    </message>
    <message>
        <source>Test completed</source>
        <translation>Teste concluído</translation>
    </message>
    <message>
        <source>Testing your connection...</source>
        <translation>Testando sua conexão...</translation>
    </message>
    <message>
        <source>This is the detected bandwidth for your connection.</source>
        <translation>Esta é a largura de banda detectada para sua conexão.</translation>
    </message>
    <message>
        <source>Please wait while we measure the maximum bandwidth of your connection.</source>
        <translation>Aguarde enquanto medimos a largura de banda máxima da sua conexão.</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Download</translation>
    </message>
    <message>
        <source>Upload</source>
        <translation>Upload</translation>
    </message>
    <message>
        <source>Test failed</source>
        <translation>Falha no teste</translation>
    </message>
    <message>
        <source>It could be a network issue or a temporary error.</source>
        <translation>Pode ser um problema de rede ou um erro temporário.</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Tentar novamente</translation>
    </message>
    <message>
        <source>Primary network</source>
        <translation>Rede principal</translation>
    </message>
    <message>
        <source>Do you want to set it manually?</source>
        <translation>Quer definir manualmente?</translation>
    </message>
    <message>
        <source>Inaccurate data?</source>
        <translation>Dados imprecisos?</translation>
    </message>
    <message>
        <source>The test failed. You can manually set your download and upload to continue.</source>
        <translation>O teste falhou. Você pode definir o download e o upload manualmente para continuar.</translation>
    </message>
    <message>
        <source>You can manually set the download and upload bandwidth for your connection.</source>
        <translation>Você pode definir manualmente a largura de banda de download e upload da sua conexão.</translation>
    </message>
    <message>
        <source>Download (Mbps)</source>
        <translation>Download (Mbps)</translation>
    </message>
    <message>
        <source>Upload (Mbps)</source>
        <translation>Upload (Mbps)</translation>
    </message>
    <message>
        <source>Do not enter values higher than your real bandwidth. This may negatively affect prioritization.</source>
        <translation>Não insira valores maiores que sua largura de banda real. Isso pode prejudicar a priorização.</translation>
    </message>
</context>
<context>
    <name>BandwidthMonitorCard</name>
    <message>
        <source>Based on speed test on %1</source>
        <translation>Com base no teste de velocidade de %1</translation>
    </message>
    <message>
        <source>Manually set on %1</source>
        <translation>Definido manualmente em %1</translation>
    </message>
    <message>
        <source>Bandwidth monitor</source>
        <translation>Monitor de largura de banda</translation>
    </message>
    <message>
        <source>Run speed test</source>
        <translation>Testar velocidade</translation>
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
        <translation>Fazer o tour</translation>
    </message>
    <message>
        <source>Analyze my network</source>
        <translation>Analisar minha rede</translation>
    </message>
    <message>
        <source>For you</source>
        <translation>Para você</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 de %2</translation>
    </message>
    <message>
        <source>Your first optimized match starts here</source>
        <translation>Sua primeira partida otimizada começa aqui</translation>
    </message>
    <message>
        <source>Find what slows your connection down</source>
        <translation>Descubra o que deixa sua conexão lenta</translation>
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
        <translation>Indisponível</translation>
    </message>
    <message>
        <source>This Game does not have automatic server selection.</source>
        <translation>Seleção automática de servidor indisponível para este jogo.</translation>
    </message>
    <message>
        <source>This Game does not have manual server selection.</source>
        <translation>Seleção manual de servidor indisponível para este jogo.</translation>
    </message>
    <message>
        <source>This Game does not have community server selection.</source>
        <translation>Seleção de servidor da comunidade indisponível para este jogo.</translation>
    </message>
    <message>
        <source>This Game does not have this server selection.</source>
        <translation>Este tipo de seleção de servidor está indisponível para este jogo.</translation>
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
        <translation>Servidor da comunidade</translation>
    </message>
    <message>
        <source>Choose another server</source>
        <translation>Escolher outro servidor</translation>
    </message>
    <message>
        <source>Not routed now</source>
        <translation>Não roteado agora</translation>
    </message>
</context>
<context>
    <name>ClientCore</name>
    <message>
        <source>Velquor %1 is available</source>
        <translation>Velquor %1 disponível</translation>
    </message>
    <message>
        <source>Install it through your system&apos;s software updates.</source>
        <translation>Instale pelas atualizações de software do seu sistema.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erro</translation>
    </message>
    <message>
        <source>Restart needed</source>
        <translation>Reinicialização necessária</translation>
    </message>
    <message>
        <source>Please restart the system to use the NDIS driver</source>
        <translation>Reinicie o sistema para usar o driver NDIS</translation>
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
        <translation>Erro de proxy</translation>
    </message>
    <message>
        <source>No packet redirection methods available</source>
        <translation>Nenhum método de redirecionamento de pacotes disponível</translation>
    </message>
    <message>
        <source>Starting Proxy</source>
        <translation>Iniciando o proxy</translation>
    </message>
    <message>
        <source>Stopping Proxy</source>
        <translation>Parando o proxy</translation>
    </message>
    <message>
        <source>Closing Velquor</source>
        <translation>Fechando o Velquor</translation>
    </message>
    <message>
        <source>Your password has expired. Please log in again and change it.</source>
        <translation>Sua senha expirou. Entre novamente e altere-a.</translation>
    </message>
    <message>
        <source>Changing Packet Redirection</source>
        <translation>Alterando o redirecionamento de pacotes</translation>
    </message>
    <message>
        <source>to %1</source>
        <translation>para %1</translation>
    </message>
    <message>
        <source>Velquor driver is not installed or failed to load. Please reboot your machine and reinstall Velquor, if the error persists, contact our support.</source>
        <translation>O driver do Velquor não está instalado ou não carregou. Reinicie a máquina e reinstale o Velquor; se o erro persistir, fale com nosso suporte.</translation>
    </message>
    <message>
        <source>Games cannot be routed: %1</source>
        <translation>Não é possível rotear os jogos: %1</translation>
    </message>
    <message>
        <source>Proxy is inactive</source>
        <translation>Proxy inativo</translation>
    </message>
    <message>
        <source>Seems that a Firewall is blocking Velquor driver. The packet redirection method will be changed in an attempt to solve the problem.</source>
        <translation>Parece que um firewall está bloqueando o driver do Velquor. O método de redirecionamento de pacotes será alterado para tentar resolver o problema.</translation>
    </message>
    <message>
        <source>Firewall blocked Velquor.</source>
        <translation>O firewall bloqueou o Velquor.</translation>
    </message>
    <message>
        <source>Please disable Firewall or add Velquor to exceptions. If error persist contact our support.</source>
        <translation>Desative o firewall ou adicione o Velquor às exceções. Se o erro persistir, fale com nosso suporte.</translation>
    </message>
    <message>
        <source>Proxy</source>
        <translation>Proxy</translation>
    </message>
    <message>
        <source>A bad driver version was detected. Please reinstall Velquor, and if the problem persists, contact our support.</source>
        <translation>Detectamos uma versão incorreta do driver. Reinstale o Velquor e, se o problema persistir, fale com nosso suporte.</translation>
    </message>
    <message>
        <source>Turn off Velquor optimization</source>
        <translation>Desativar a otimização do Velquor</translation>
    </message>
    <message>
        <source>All active connections will be stopped. You won’t be able to optimize any applications until the toggle is turned back on.</source>
        <translation>Todas as conexões ativas serão interrompidas. Você não poderá otimizar nenhum aplicativo até reativar o botão.</translation>
    </message>
    <message>
        <source>Yes, turn off</source>
        <translation>Sim, desativar</translation>
    </message>
    <message>
        <source>Do you want to continue?</source>
        <translation>Deseja continuar?</translation>
    </message>
    <message>
        <source>Running: %1 (%2)</source>
        <translation>Em execução: %1 (%2)</translation>
    </message>
    <message>
        <source>Password needed</source>
        <translation>Senha necessária</translation>
    </message>
    <message>
        <source>Games are not routed</source>
        <translation>Os jogos não estão sendo roteados</translation>
    </message>
    <message>
        <source>Games are routed again</source>
        <translation>Os jogos voltaram a ser roteados</translation>
    </message>
    <message>
        <source>Velquor will then close.</source>
        <translation>Em seguida, o Velquor será fechado.</translation>
    </message>
    <message>
        <source>Velquor is signing out.</source>
        <translation>O Velquor está saindo da conta.</translation>
    </message>
    <message>
        <source>Velquor has not finished starting yet.</source>
        <translation>O Velquor ainda não terminou de iniciar.</translation>
    </message>
    <message>
        <source>No event service is available.</source>
        <translation>Nenhum serviço de eventos está disponível.</translation>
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
        <translation>O protocolo orientado à conexão oferece comunicação confiável e muitos recursos.</translation>
    </message>
    <message>
        <source>Connectionless real-time transport protocol offers faster communication process but poor reliability.</source>
        <translation>O protocolo de transporte em tempo real sem conexão oferece comunicação mais rápida, mas pouca confiabilidade.</translation>
    </message>
</context>
<context>
    <name>CommunityServerCard</name>
    <message>
        <source>Official website</source>
        <translation>Site oficial</translation>
    </message>
    <message>
        <source>Optimize server</source>
        <translation>Otimizar servidor</translation>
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
        <translation>Luta</translation>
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
        <translation>Corrida</translation>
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
        <translation>Tiro</translation>
    </message>
    <message>
        <source>Simulation</source>
        <translation>Simulação</translation>
    </message>
    <message>
        <source>Soulslike</source>
        <translation>Soulslike</translation>
    </message>
    <message>
        <source>Sport</source>
        <translation>Esporte</translation>
    </message>
    <message>
        <source>Strategy</source>
        <translation>Estratégia</translation>
    </message>
    <message>
        <source>Survivor</source>
        <translation>Sobrevivência</translation>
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
        <translation>Servidores da comunidade</translation>
    </message>
    <message>
        <source>Want your server here?</source>
        <translation>Quer seu servidor aqui?</translation>
    </message>
    <message>
        <source>Explore and play</source>
        <translation>Explore e jogue</translation>
    </message>
    <message>
        <source>Play on the best community servers with free Velquor optimization, ensuring better network performance for private games.</source>
        <translation>Jogue nos melhores servidores da comunidade com otimização gratuita do Velquor e garanta melhor desempenho de rede em partidas privadas.</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Pesquisar</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Filtrar</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Limpar</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Concluído</translation>
    </message>
    <message>
        <source>Newest</source>
        <translation>Mais novos</translation>
    </message>
    <message>
        <source>Recent</source>
        <translation>Recentes</translation>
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
        <translation>Nenhum resultado</translation>
    </message>
    <message>
        <source>Nothing matched your search or filters.</source>
        <translation>Nada corresponde à sua pesquisa ou aos filtros.</translation>
    </message>
    <message>
        <source>Explore other options. &lt;a href=&quot;#&quot;&gt;View all games&lt;/a&gt;</source>
        <translation>Explore outras opções. &lt;a href=&quot;#&quot;&gt;Ver todos os jogos&lt;/a&gt;</translation>
    </message>
</context>
<context>
    <name>ComputerRestart</name>
    <message>
        <source>This system offers no way to restart it from here.</source>
        <translation>Este sistema não oferece uma forma de reiniciá-lo daqui.</translation>
    </message>
    <message>
        <source>There is no system message bus here to reach the login manager (systemd-logind), which restarts the computer.</source>
        <translation>Não há barramento de mensagens do sistema aqui para alcançar o gerenciador de sessões (systemd-logind), que reinicia o computador.</translation>
    </message>
    <message>
        <source>The login manager (systemd-logind), which restarts the computer, is not running.</source>
        <translation>O gerenciador de sessões (systemd-logind), que reinicia o computador, não está em execução.</translation>
    </message>
    <message>
        <source>The system did not authorise the restart.</source>
        <translation>O sistema não autorizou a reinicialização.</translation>
    </message>
    <message>
        <source>The system wants an administrator&apos;s password for the restart, and no authentication agent runs to ask for it: restart the computer from the desktop&apos;s menu.</source>
        <translation>O sistema quer a senha de um administrador para reiniciar, e nenhum agente de autenticação está em execução para pedi-la: reinicie o computador pelo menu da área de trabalho.</translation>
    </message>
    <message>
        <source>The system did not answer in time; the computer was not restarted.</source>
        <translation>O sistema não respondeu a tempo; o computador não foi reiniciado.</translation>
    </message>
    <message>
        <source>The system answered: %1</source>
        <translation>O sistema respondeu: %1</translation>
    </message>
    <message>
        <source>Could not restart computer</source>
        <translation>Não foi possível reiniciar o computador</translation>
    </message>
    <message>
        <source>Restarting the computer</source>
        <translation>Reiniciando o computador</translation>
    </message>
    <message>
        <source>The system may ask for an administrator&apos;s password first.</source>
        <translation>O sistema pode pedir antes a senha de um administrador.</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Falhou</translation>
    </message>
</context>
<context>
    <name>ConnectionBar</name>
    <message>
        <source>Connections</source>
        <translation>Conexões</translation>
    </message>
    <message>
        <source>Go to Connections</source>
        <translation>Ir para Conexões</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Adicionar</translation>
    </message>
    <message>
        <source>Games are not routed now</source>
        <translation>Os jogos não estão sendo roteados agora</translation>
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
        <translation>Detalhes da conexão de %1</translation>
    </message>
    <message>
        <source>General status</source>
        <translation>Status geral</translation>
    </message>
    <message>
        <source>Velquor server</source>
        <translation>Servidor Velquor</translation>
    </message>
    <message>
        <source>Game server</source>
        <translation>Servidor do jogo</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>Duração</translation>
    </message>
    <message>
        <source>Protocol / Port</source>
        <translation>Protocolo / Porta</translation>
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
        <translation>Ping médio</translation>
    </message>
    <message>
        <source>Higher ping</source>
        <translation>Ping mais alto</translation>
    </message>
    <message>
        <source>Lower ping</source>
        <translation>Ping mais baixo</translation>
    </message>
    <message>
        <source>Data connection</source>
        <translation>Conexão de dados</translation>
    </message>
    <message>
        <source>Bytes sent</source>
        <translation>Bytes enviados</translation>
    </message>
    <message>
        <source>Bytes received</source>
        <translation>Bytes recebidos</translation>
    </message>
    <message>
        <source>Jitter</source>
        <translation>Jitter</translation>
    </message>
    <message>
        <source>Packet loss</source>
        <translation>Perda de pacotes</translation>
    </message>
    <message>
        <source>Ping chart</source>
        <translation>Gráfico de ping</translation>
    </message>
    <message>
        <source>Route details</source>
        <translation>Detalhes da rota</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Desconhecido</translation>
    </message>
</context>
<context>
    <name>ConnectionHealthCard</name>
    <message>
        <source>Connection health</source>
        <translation>Saúde da conexão</translation>
    </message>
    <message>
        <source>Connection health status</source>
        <translation>Status de saúde da conexão</translation>
    </message>
    <message>
        <source>1. Stable – Good connection with minor variations
2. Unstable – Noticeable fluctuations, may affect gameplay
</source>
        <translation>1. Estável – Boa conexão com pequenas variações
2. Instável – Oscilações perceptíveis, podem afetar a jogabilidade
</translation>
    </message>
</context>
<context>
    <name>ConnectionPage</name>
    <message>
        <source>Connections</source>
        <translation>Conexões</translation>
    </message>
    <message>
        <source>Tutorial</source>
        <translation>Tutorial</translation>
    </message>
    <message>
        <source>ALL SET,</source>
        <translation>PRONTO,</translation>
    </message>
    <message>
        <source>ENJOY!</source>
        <translation>BOM JOGO!</translation>
    </message>
    <message>
        <source>You configured your first application!</source>
        <translation>Você configurou seu primeiro aplicativo!</translation>
    </message>
    <message>
        <source>Now, all you need is to open the game and enjoy the full experience of Velquor.</source>
        <translation>Agora é só abrir o jogo e aproveitar a experiência completa do Velquor.</translation>
    </message>
    <message>
        <source>Add another game</source>
        <translation>Adicionar outro jogo</translation>
    </message>
    <message>
        <source>Enjoy now</source>
        <translation>Aproveitar agora</translation>
    </message>
    <message>
        <source>Routes applied successfully!</source>
        <translation>Rotas aplicadas com sucesso!</translation>
    </message>
    <message>
        <source>Start the game and enjoy a stable connection.</source>
        <translation>Abra o jogo e aproveite uma conexão estável.</translation>
    </message>
    <message>
        <source>Games are not routed</source>
        <translation>Os jogos não estão sendo roteados</translation>
    </message>
    <message>
        <source>Routes saved, but games are not routed now</source>
        <translation>Rotas salvas, mas os jogos não estão sendo roteados agora</translation>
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
        <translation>Multi-internet ativado</translation>
    </message>
    <message>
        <source>Multi internet inactive</source>
        <translation>Multi-internet inativo</translation>
    </message>
    <message>
        <source>We are using more than one connection simultaneously to optimize your applications, preventing interruptions in your sessions.</source>
        <translation>Estamos usando mais de uma conexão ao mesmo tempo para otimizar seus aplicativos e evitar interrupções nas suas sessões.</translation>
    </message>
    <message>
        <source>Needs attention. Only one interface with active service; Multi internet is currently inactive. You need 2+ interfaces.</source>
        <translation>Requer atenção. Apenas uma interface com serviço ativo; o Multi-internet está inativo no momento. Você precisa de 2 ou mais interfaces.</translation>
    </message>
    <message>
        <source>Connection details</source>
        <translation>Detalhes da conexão</translation>
    </message>
    <message>
        <source>Application</source>
        <translation>Aplicativo</translation>
    </message>
    <message>
        <source>Velquor Server</source>
        <translation>Servidor Velquor</translation>
    </message>
    <message>
        <source>Game Server</source>
        <translation>Servidor do jogo</translation>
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
        <translation>Recebidos</translation>
    </message>
    <message>
        <source>Ping</source>
        <translation>Ping</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Detalhes</translation>
    </message>
</context>
<context>
    <name>ConnectionsEmptyState</name>
    <message>
        <source>No apps configured</source>
        <translation>Nenhum app configurado</translation>
    </message>
    <message>
        <source>Add an app to configure an optimized route, improving stability and ping.</source>
        <translation>Adicione um app para configurar uma rota otimizada e melhorar a estabilidade e o ping.</translation>
    </message>
    <message>
        <source>Need help? Run &lt;a href=&quot;#&quot;&gt; Quick Setup &lt;/a&gt;</source>
        <translation>Precisa de ajuda? Use o &lt;a href=&quot;#&quot;&gt; Início rápido &lt;/a&gt;</translation>
    </message>
</context>
<context>
    <name>ConnectionsModel</name>
    <message>
        <source>Unknown</source>
        <translation>Desconhecido</translation>
    </message>
</context>
<context>
    <name>ContinentSelection</name>
    <message>
        <source>Where do you want to check the ping?</source>
        <translation>Onde você quer verificar o ping?</translation>
    </message>
    <message>
        <source>Select which game and server to analyze. Uncheck any you don&apos;t need, or keep all selected to check all available servers.</source>
        <translation>Selecione o jogo e o servidor para analisar. Desmarque o que não precisar ou mantenha tudo selecionado para verificar todos os servidores disponíveis.</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continuar</translation>
    </message>
    <message>
        <source>%1 available server regions</source>
        <translation>Regiões de servidor disponíveis: %1</translation>
    </message>
    <message>
        <source>Change game</source>
        <translation>Trocar jogo</translation>
    </message>
    <message>
        <source>Server region</source>
        <translation>Região do servidor</translation>
    </message>
    <message>
        <source>Server locations</source>
        <translation>Locais dos servidores</translation>
    </message>
    <message>
        <source>Ping measurement unavailable</source>
        <translation>Medição de ping indisponível</translation>
    </message>
    <message>
        <source>It could be a server issue or a temporary error. Please try again later.</source>
        <translation>Pode ser um problema no servidor ou um erro temporário. Tente novamente mais tarde.</translation>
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
        <translation>Ping atual</translation>
    </message>
</context>
<context>
    <name>DNSOptimizerTab</name>
    <message>
        <source>This DNS entry refers to the local/Windows DNS and may be cached, so its response time cannot be reliably measured.</source>
        <translation>Esta entrada de DNS se refere ao DNS local/do Windows e pode estar em cache, então o tempo de resposta não pode ser medido com precisão.</translation>
    </message>
    <message>
        <source>Good</source>
        <translation>Bom</translation>
    </message>
    <message>
        <source>Fair</source>
        <translation>Regular</translation>
    </message>
    <message>
        <source>Poor</source>
        <translation>Ruim</translation>
    </message>
    <message>
        <source>Unresponsive</source>
        <translation>Sem resposta</translation>
    </message>
    <message>
        <source>Not measured</source>
        <translation>Não medido</translation>
    </message>
    <message>
        <source>%1 ms</source>
        <translation>%1 ms</translation>
    </message>
    <message>
        <source>Default Windows DNS applied!</source>
        <translation>DNS padrão do Windows aplicado!</translation>
    </message>
    <message>
        <source>Your DNS settings have been reset to the Windows default.</source>
        <translation>Suas configurações de DNS foram redefinidas para o padrão do Windows.</translation>
    </message>
    <message>
        <source>Refreshing DNS list...</source>
        <translation>Atualizando a lista de DNS...</translation>
    </message>
    <message>
        <source>Testing all DNS servers and updating their ranks.</source>
        <translation>Testando todos os servidores DNS e atualizando suas classificações.</translation>
    </message>
    <message>
        <source>Fastest DNS applied!</source>
        <translation>DNS mais rápido aplicado!</translation>
    </message>
    <message>
        <source>Your connection is now using the fastest DNS server available.</source>
        <translation>Sua conexão agora usa o servidor DNS mais rápido disponível.</translation>
    </message>
    <message>
        <source>DNS applied!</source>
        <translation>DNS aplicado!</translation>
    </message>
    <message>
        <source>Your connection is now using the selected DNS server.</source>
        <translation>Sua conexão agora usa o servidor DNS selecionado.</translation>
    </message>
    <message>
        <source>Something went wrong!</source>
        <translation>Algo deu errado!</translation>
    </message>
    <message>
        <source>Unable to apply the DNS server. Please try again or contact support.</source>
        <translation>Não foi possível aplicar o servidor DNS. Tente novamente ou fale com o suporte.</translation>
    </message>
    <message>
        <source>DNS applied to some adapters only</source>
        <translation>DNS aplicado apenas em alguns adaptadores</translation>
    </message>
    <message>
        <source>%1 kept their DNS servers. You can reset them to the Windows default.</source>
        <translation>Mantiveram seus servidores DNS: %1. Você pode redefini-los para o padrão do Windows.</translation>
    </message>
    <message>
        <source>Rank DNS servers</source>
        <translation>Classificar servidores DNS</translation>
    </message>
    <message>
        <source>DNS response time</source>
        <translation>Tempo de resposta do DNS</translation>
    </message>
    <message>
        <source>An efficient DNS speeds up address resolution, leading to faster and more stable connections.</source>
        <translation>Um DNS eficiente acelera a resolução de endereços e deixa as conexões mais rápidas e estáveis.</translation>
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
        <translation>&gt; 200 ms ou sem resposta</translation>
    </message>
    <message>
        <source>Updated at %1</source>
        <translation>Atualizado em %1</translation>
    </message>
    <message>
        <source>Run test again</source>
        <translation>Testar novamente</translation>
    </message>
    <message>
        <source>Update DNS analyses</source>
        <translation>Atualizar análises de DNS</translation>
    </message>
    <message>
        <source>Reset Windows default</source>
        <translation>Redefinir padrão do Windows</translation>
    </message>
    <message>
        <source>Testing DNS servers</source>
        <translation>Testando servidores DNS</translation>
    </message>
    <message>
        <source>This will only take a few seconds...</source>
        <translation>Isso levará apenas alguns segundos...</translation>
    </message>
    <message>
        <source>Unable to complete the DNS test.</source>
        <translation>Não foi possível concluir o teste de DNS.</translation>
    </message>
    <message>
        <source>Something interrupted the automatic analysis.</source>
        <translation>Algo interrompeu a análise automática.</translation>
    </message>
    <message>
        <source>&lt;a href=&apos;#&apos;&gt;Try again&lt;/a&gt; or come back later.</source>
        <translation>&lt;a href=&apos;#&apos;&gt;Tente novamente&lt;/a&gt; ou volte mais tarde.</translation>
    </message>
    <message>
        <source>DNS Optimizer is not supported on IPv6-only networks</source>
        <translation>O Otimizador de DNS não é compatível com redes somente IPv6</translation>
    </message>
    <message>
        <source>Connect or configure your network to use IPv4 to enable it.</source>
        <translation>Conecte ou configure sua rede para usar IPv4 e ativá-lo.</translation>
    </message>
    <message>
        <source>Current</source>
        <translation>Atual</translation>
    </message>
    <message>
        <source>Fastest</source>
        <translation>Mais rápido</translation>
    </message>
    <message>
        <source>Avg. response</source>
        <translation>Resp. média</translation>
    </message>
    <message>
        <source>Choose fastest</source>
        <translation>Escolher o mais rápido</translation>
    </message>
    <message>
        <source>Choose</source>
        <translation>Escolher</translation>
    </message>
    <message>
        <source>This DNS entry refers to the system&apos;s own DNS and may be cached, so its response time cannot be reliably measured.</source>
        <translation>Esta entrada de DNS se refere ao DNS do próprio sistema e pode estar em cache, então o tempo de resposta não pode ser medido com precisão.</translation>
    </message>
    <message>
        <source>System</source>
        <translation>Sistema</translation>
    </message>
    <message>
        <source>Default system DNS applied!</source>
        <translation>DNS padrão do sistema aplicado!</translation>
    </message>
    <message>
        <source>Your DNS settings have been reset to the system default.</source>
        <translation>Suas configurações de DNS foram redefinidas para o padrão do sistema.</translation>
    </message>
    <message>
        <source>%1 kept their DNS servers. You can reset them to the system default.</source>
        <translation>Mantiveram seus servidores DNS: %1. Você pode redefini-los para o padrão do sistema.</translation>
    </message>
    <message>
        <source>Reset system default</source>
        <translation>Redefinir padrão do sistema</translation>
    </message>
    <message>
        <source>DNS Optimizer is not available on this system</source>
        <translation>O Otimizador de DNS não está disponível neste sistema</translation>
    </message>
    <message>
        <source>Changing the DNS servers here needs systemd-resolved, which is not running. Start it, or use your network settings.</source>
        <translation>Para alterar os servidores DNS aqui é preciso o systemd-resolved, que não está em execução. Inicie-o ou use as configurações de rede.</translation>
    </message>
    <message>
        <source>Changing the DNS servers… Your system may ask for an administrator&apos;s password.</source>
        <translation>Alterando os servidores DNS… O sistema pode pedir a senha de um administrador.</translation>
    </message>
    <message>
        <source>Reading the DNS settings of your network adapters…</source>
        <translation>Lendo as configurações de DNS dos seus adaptadores de rede…</translation>
    </message>
    <message>
        <source>This computer is offline</source>
        <translation>Este computador está offline</translation>
    </message>
    <message>
        <source>Connect it to a network to use the DNS Optimizer.</source>
        <translation>Conecte-o a uma rede para usar o Otimizador de DNS.</translation>
    </message>
</context>
<context>
    <name>DiagnosticInterface</name>
    <message>
        <source>Gateway: %1</source>
        <translation>Gateway: %1</translation>
    </message>
    <message>
        <source>Cannot find gateway: %1</source>
        <translation>Gateway não encontrado: %1</translation>
    </message>
</context>
<context>
    <name>DiagnosticServer</name>
    <message>
        <source>Monitoring started</source>
        <translation>Monitoramento iniciado</translation>
    </message>
    <message>
        <source>Monitoring stopped</source>
        <translation>Monitoramento parado</translation>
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
        <translation>Tempo esgotado na resolução de DNS</translation>
    </message>
    <message>
        <source>Host %1 lookup failed: %2</source>
        <translation>Falha ao consultar o host %1: %2</translation>
    </message>
</context>
<context>
    <name>Diagnostics</name>
    <message>
        <source>Real-time monitoring</source>
        <translation>Monitoramento em tempo real</translation>
    </message>
    <message>
        <source>Scanner</source>
        <translation>Scanner</translation>
    </message>
    <message>
        <source>Ping for games</source>
        <translation>Ping de jogos</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Ferramentas</translation>
    </message>
    <message>
        <source>Network Analyzer</source>
        <translation>Analisador de rede</translation>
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
        <translation>O Velquor não conseguiu salvar as configurações, então a alteração não foi aplicada.</translation>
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
        <translation>Diagrama atualizado com sucesso.</translation>
    </message>
    <message>
        <source>Diagram updated failed. Try again</source>
        <translation>Falha ao atualizar o diagrama. Tente novamente</translation>
    </message>
    <message>
        <source>Game route diagram</source>
        <translation>Diagrama da rota do jogo</translation>
    </message>
    <message>
        <source>Refresh diagram</source>
        <translation>Atualizar diagrama</translation>
    </message>
    <message>
        <source>Multi internet inactive</source>
        <translation>Multi-internet inativo</translation>
    </message>
    <message>
        <source>Multi internet enabled</source>
        <translation>Multi-internet ativado</translation>
    </message>
    <message>
        <source>Needs attention. Only one interface with active service; Multi internet is currently inactive. You need 2+ interfaces.</source>
        <translation>Requer atenção. Apenas uma interface com serviço ativo; o Multi-internet está inativo no momento. Você precisa de 2 ou mais interfaces.</translation>
    </message>
    <message>
        <source>We are using more than one connection simultaneously to optimize your applications, preventing interruptions in your sessions.</source>
        <translation>Estamos usando mais de uma conexão ao mesmo tempo para otimizar seus aplicativos e evitar interrupções nas suas sessões.</translation>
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
        <translation>Controle de tráfego desativado</translation>
    </message>
    <message>
        <source>We detected that the “Dr.Web” software is installed on your system.</source>
        <translation>Detectamos que o software “Dr.Web” está instalado no seu sistema.</translation>
    </message>
    <message>
        <source>It causes conflicts with Traffic Shaper, so this feature has been automatically disabled to avoid connection issues. Please uninstall “Dr.Web” to continue using Traffic Shaper.</source>
        <translation>Ele causa conflitos com o Controle de tráfego, por isso o recurso foi desativado automaticamente para evitar problemas de conexão. Desinstale o “Dr.Web” para continuar usando o Controle de tráfego.</translation>
    </message>
    <message>
        <source>Got it</source>
        <translation>Entendi</translation>
    </message>
    <message>
        <source>Conflict with WinDivert detected!</source>
        <translation>Conflito com o WinDivert detectado!</translation>
    </message>
    <message>
        <source>You are currently using a software that uses &quot;WinDivert&quot; driver. This can potentially disrupt all your connections.</source>
        <translation>Você está usando um software que usa o driver &quot;WinDivert&quot;. Isso pode interromper todas as suas conexões.</translation>
    </message>
    <message>
        <source>Please disable other software like &quot;GoodbyeDPI&quot; to continue using Velquor in WFP mode. You can also switch to the Legacy NDIS mode, but some Velquor features will not be available.</source>
        <translation>Desative outros softwares, como o &quot;GoodbyeDPI&quot;, para continuar usando o Velquor no modo WFP. Você também pode mudar para o modo legado NDIS, mas alguns recursos do Velquor não estarão disponíveis.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>Switch to NDIS</source>
        <translation>Mudar para NDIS</translation>
    </message>
    <message>
        <source>Connection rules have been updated</source>
        <translation>As regras de conexão foram atualizadas</translation>
    </message>
    <message>
        <source>We have updated our network regions for Asia and Oceania.</source>
        <translation>Atualizamos nossas regiões de rede da Ásia e da Oceania.</translation>
    </message>
    <message>
        <source>With the introduction of Oceania existing rules might need to be updated. You currently have connection rules using Asia, do you wish to change it?</source>
        <translation>Com a chegada da Oceania, pode ser preciso atualizar as regras existentes. Você tem regras de conexão usando a Ásia; deseja alterá-las?</translation>
    </message>
    <message>
        <source>Change to Oceania</source>
        <translation>Mudar para Oceania</translation>
    </message>
    <message>
        <source>Keep Asia</source>
        <translation>Manter Ásia</translation>
    </message>
</context>
<context>
    <name>DnsOptimizer</name>
    <message>
        <source>The system refused to change the DNS servers: the change needs an administrator&apos;s authorisation, which was not given.</source>
        <translation>O sistema recusou a alteração dos servidores DNS: ela exige a autorização de um administrador, que não foi dada.</translation>
    </message>
    <message>
        <source>Changing the DNS servers needs an administrator&apos;s password, and nothing on this system could ask for it: no authentication agent of the desktop runs.</source>
        <translation>Alterar os servidores DNS exige a senha de um administrador, e nada neste sistema pôde pedi-la: nenhum agente de autenticação da área de trabalho está em execução.</translation>
    </message>
    <message>
        <source>The system did not answer in time: the administrator&apos;s password was not given.</source>
        <translation>O sistema não respondeu a tempo: a senha do administrador não foi informada.</translation>
    </message>
    <message>
        <source>Nothing on this system changes the DNS servers: systemd-resolved does not run.</source>
        <translation>Nada neste sistema altera os servidores DNS: o systemd-resolved não está em execução.</translation>
    </message>
    <message>
        <source>The network adapters in use could not be determined, so the DNS servers they use are not known.</source>
        <translation>Não foi possível determinar os adaptadores de rede em uso, por isso os servidores DNS que eles usam não são conhecidos.</translation>
    </message>
    <message>
        <source>The system did not tell the DNS servers of the network adapters in time: systemd-resolved did not answer.</source>
        <translation>O sistema não informou a tempo os servidores DNS dos adaptadores de rede: o systemd-resolved não respondeu.</translation>
    </message>
    <message>
        <source>The system could not tell the DNS servers of some network adapters.</source>
        <translation>O sistema não conseguiu informar os servidores DNS de alguns adaptadores de rede.</translation>
    </message>
    <message>
        <source>Another change of the DNS servers is under way: wait for it to end.</source>
        <translation>Outra alteração dos servidores DNS está em andamento: aguarde até que termine.</translation>
    </message>
    <message>
        <source>The adapters&apos; settings are still being read: try again in a moment.</source>
        <translation>As configurações dos adaptadores ainda estão sendo lidas: tente novamente em instantes.</translation>
    </message>
    <message>
        <source>No network adapter is connected to an IPv4 network.</source>
        <translation>Nenhum adaptador de rede está conectado a uma rede IPv4.</translation>
    </message>
    <message>
        <source>This DNS server is not in the list any more: run the test again.</source>
        <translation>Este servidor DNS não está mais na lista: execute o teste novamente.</translation>
    </message>
</context>
<context>
    <name>DnsTest</name>
    <message>
        <source>Cannot determine the system DNS servers</source>
        <translation>Não foi possível identificar os servidores DNS do sistema</translation>
    </message>
    <message>
        <source>Local Network</source>
        <translation>Rede local</translation>
    </message>
    <message>
        <source>Local DNS server</source>
        <translation>Servidor DNS local</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Desconhecido</translation>
    </message>
    <message>
        <source>DNS resolution is not working, check your DNS configuration</source>
        <translation>A resolução de DNS não está funcionando; verifique sua configuração de DNS</translation>
    </message>
</context>
<context>
    <name>DynamicCarousel</name>
    <message>
        <source>Play</source>
        <translation>Jogar</translation>
    </message>
</context>
<context>
    <name>Error</name>
    <message>
        <source>An error occurred while loading</source>
        <translation>Ocorreu um erro ao carregar</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Tentar novamente</translation>
    </message>
</context>
<context>
    <name>EthtoolAdapterEee</name>
    <message>
        <source>The driver of %1 did not switch Energy-Efficient Ethernet: %2</source>
        <translation>O driver de %1 não alterou o Energy-Efficient Ethernet: %2</translation>
    </message>
    <message>
        <source>Switching Energy-Efficient Ethernet of %1 needs administrator rights (CAP_NET_ADMIN)</source>
        <translation>Alterar o Energy-Efficient Ethernet de %1 exige direitos de administrador (CAP_NET_ADMIN)</translation>
    </message>
    <message>
        <source>Energy-Efficient Ethernet of %1 was not switched</source>
        <translation>O Energy-Efficient Ethernet de %1 não foi alterado</translation>
    </message>
</context>
<context>
    <name>Exceptions</name>
    <message>
        <source>Add exception</source>
        <translation>Adicionar exceção</translation>
    </message>
    <message>
        <source>Choose apps to bypass speed limits</source>
        <translation>Escolha apps que ignoram os limites de velocidade</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Limpar</translation>
    </message>
    <message>
        <source>Add App.exe</source>
        <translation>Adicionar App.exe</translation>
    </message>
    <message>
        <source>No exceptions added</source>
        <translation>Nenhuma exceção adicionada</translation>
    </message>
    <message>
        <source>Add apps to bypass speed restrictions. Data will appear.</source>
        <translation>Adicione apps para ignorar as restrições de velocidade. Os dados aparecerão aqui.</translation>
    </message>
    <message>
        <source>Unrestricted downloads?</source>
        <translation>Downloads sem restrição?</translation>
    </message>
    <message>
        <source>Add App</source>
        <translation>Adicionar app</translation>
    </message>
    <message>
        <source>Application</source>
        <translation>Aplicativo</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Local</source>
        <translation>Local</translation>
    </message>
    <message>
        <source>Clear Exceptions</source>
        <translation>Limpar exceções</translation>
    </message>
    <message>
        <source>Are you sure you want to clear all exceptions?</source>
        <translation>Tem certeza de que deseja limpar todas as exceções?</translation>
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
        <translation>o app</translation>
    </message>
    <message>
        <source>Restart tutorial</source>
        <translation>Reiniciar tutorial</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Voltar</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Avançar</translation>
    </message>
    <message>
        <source>Exit tutorial</source>
        <translation>Sair do tutorial</translation>
    </message>
    <message>
        <source>If you exit now, your progress won’t be saved.</source>
        <translation>Se você sair agora, seu progresso não será salvo.</translation>
    </message>
    <message>
        <source>Do you want to continue?</source>
        <translation>Deseja continuar?</translation>
    </message>
    <message>
        <source>Continue tutorial</source>
        <translation>Continuar tutorial</translation>
    </message>
    <message>
        <source>Yes, Exit tutorial</source>
        <translation>Sim, sair do tutorial</translation>
    </message>
</context>
<context>
    <name>FTUEStartModal</name>
    <message>
        <source>Learn how to set up a game.</source>
        <translation>Aprenda a configurar um jogo.</translation>
    </message>
    <message>
        <source>This is a route configuration simulation. After completing the tutorial, follow the instructions to set up your game.</source>
        <translation>Esta é uma simulação de configuração de rotas. Depois de concluir o tutorial, siga as instruções para configurar seu jogo.</translation>
    </message>
    <message>
        <source>Skip tutorial</source>
        <translation>Pular tutorial</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Começar</translation>
    </message>
</context>
<context>
    <name>FTUESteps</name>
    <message>
        <source>Choose the game or app to optimize</source>
        <translation>Escolha o jogo ou app para otimizar</translation>
    </message>
    <message>
        <source>Use the search to quickly find the application you want to optimize.</source>
        <translation>Use a pesquisa para encontrar rapidamente o aplicativo que deseja otimizar.</translation>
    </message>
    <message>
        <source>Select a region or server for %1</source>
        <translation>Selecione uma região ou servidor para %1</translation>
    </message>
    <message>
        <source>Click here to open the selection of servers.</source>
        <translation>Clique aqui para abrir a seleção de servidores.</translation>
    </message>
    <message>
        <source>You will have the opportunity to choose between Automatic, Manual or Community if available.</source>
        <translation>Você poderá escolher entre Automático, Manual ou Comunidade, se disponível.</translation>
    </message>
    <message>
        <source>Route type selection</source>
        <translation>Seleção do tipo de rota</translation>
    </message>
    <message>
        <source>Automatic:</source>
        <translation>Automático:</translation>
    </message>
    <message>
        <source> dynamically selects the best route for your connection.</source>
        <translation> seleciona dinamicamente a melhor rota para sua conexão.</translation>
    </message>
    <message>
        <source>Manual:</source>
        <translation>Manual:</translation>
    </message>
    <message>
        <source> lets you choose the server yourself.</source>
        <translation> permite que você mesmo escolha o servidor.</translation>
    </message>
    <message>
        <source>Community:</source>
        <translation>Comunidade:</translation>
    </message>
    <message>
        <source> lets you connect through a community server.</source>
        <translation> permite conectar por meio de um servidor da comunidade.</translation>
    </message>
    <message>
        <source>Available route types depend on the selected app.</source>
        <translation>Os tipos de rota disponíveis dependem do app selecionado.</translation>
    </message>
    <message>
        <source>If an option is unavailable or not displayed, it means that route type isn&apos;t supported for this app.</source>
        <translation>Se uma opção estiver indisponível ou não aparecer, esse tipo de rota não é compatível com este app.</translation>
    </message>
    <message>
        <source>Choose how to connect</source>
        <translation>Escolha como conectar</translation>
    </message>
    <message>
        <source> Choose &quot;All regions&quot; when available for the best results, or select your preferred region.</source>
        <translation> Escolha &quot;Todas as regiões&quot; quando disponível para melhores resultados ou selecione sua região preferida.</translation>
    </message>
    <message>
        <source> First choose your region, then select the Velquor server you prefer.</source>
        <translation> Primeiro escolha sua região e depois selecione o servidor Velquor de sua preferência.</translation>
    </message>
    <message>
        <source> Choose a community server from one of our partners to optimize and play.</source>
        <translation> Escolha um servidor da comunidade de um dos nossos parceiros para otimizar e jogar.</translation>
    </message>
    <message>
        <source>For best results, choose the destination server for your game (and not necessarily the one closest to your home) with the lowest latency available.</source>
        <translation>Para melhores resultados, escolha o servidor de destino do seu jogo (não necessariamente o mais próximo da sua casa) com a menor latência disponível.</translation>
    </message>
    <message>
        <source>Advanced options</source>
        <translation>Opções avançadas</translation>
    </message>
    <message>
        <source>Redirect login:</source>
        <translation>Redirecionar login:</translation>
    </message>
    <message>
        <source> When you turn this on, Velquor sends your login through our servers. Note: Not every game has this option available.</source>
        <translation> Quando ativado, o Velquor envia seu login pelos nossos servidores. Observação: nem todo jogo tem essa opção disponível.</translation>
    </message>
    <message>
        <source>Re-optimize:</source>
        <translation>Reotimizar:</translation>
    </message>
    <message>
        <source> This refreshes your game routes, but you might lose connection for a moment.</source>
        <translation> Atualiza as rotas do jogo, mas você pode perder a conexão por um instante.</translation>
    </message>
    <message>
        <source>Advanced settings:</source>
        <translation>Configurações avançadas:</translation>
    </message>
    <message>
        <source> Here you can tweak more options for your connection, like prioritizing local routes.</source>
        <translation> Aqui você pode ajustar mais opções da sua conexão, como priorizar rotas locais.</translation>
    </message>
    <message>
        <source>Use these features only if you’re familiar with network settings or if you’re having trouble connecting to the game lobby.</source>
        <translation>Use esses recursos apenas se você entende de configurações de rede ou se estiver com problemas para conectar ao lobby do jogo.</translation>
    </message>
    <message>
        <source>Ready to optimize</source>
        <translation>Pronto para otimizar</translation>
    </message>
    <message>
        <source>Now click &quot;Apply routes&quot; to optimize your connection.</source>
        <translation>Agora clique em &quot;Aplicar rotas&quot; para otimizar sua conexão.</translation>
    </message>
</context>
<context>
    <name>FileDownloader</name>
    <message>
        <source>File &quot;%1&quot; cannot be written: %2</source>
        <translation>Não foi possível gravar o arquivo &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>Network error %1: %2</source>
        <translation>Erro de rede %1: %2</translation>
    </message>
</context>
<context>
    <name>FlowFilterPath</name>
    <message>
        <source>%1 Velquor is taking a new helper up.</source>
        <translation>%1 O Velquor está iniciando um novo processo auxiliar.</translation>
    </message>
    <message>
        <source>A new helper has taken over: the routed games&apos; flows go through the bridges again, except a TCP connection a game opened while no helper ran, which stays direct until the game connects again.</source>
        <translation>Um novo processo auxiliar assumiu: os fluxos dos jogos roteados voltam a passar pelas pontes, exceto uma conexão TCP que um jogo abriu enquanto nenhum processo auxiliar estava em execução, que continua direta até o jogo se conectar novamente.</translation>
    </message>
</context>
<context>
    <name>FullscreenMessageModal</name>
    <message>
        <source>This message its no longer available.</source>
        <translation>Esta mensagem não está mais disponível.</translation>
    </message>
    <message>
        <source>We couldn&apos;t load this message right now.</source>
        <translation>Não foi possível carregar esta mensagem agora.</translation>
    </message>
    <message>
        <source>Oops, something went wrong...</source>
        <translation>Ops, algo deu errado...</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 de %2</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
</context>
<context>
    <name>GamePage</name>
    <message>
        <source>Choose a region or server</source>
        <translation>Escolha uma região ou servidor</translation>
    </message>
    <message>
        <source>Routes could not be applied</source>
        <translation>Não foi possível aplicar as rotas</translation>
    </message>
    <message>
        <source>Routes applied successfully!</source>
        <translation>Rotas aplicadas com sucesso!</translation>
    </message>
    <message>
        <source>Start the game and enjoy a stable connection.</source>
        <translation>Abra o jogo e aproveite uma conexão estável.</translation>
    </message>
    <message>
        <source>Settings reset successfully.</source>
        <translation>Configurações redefinidas com sucesso.</translation>
    </message>
    <message>
        <source>Routes disabled successfully.</source>
        <translation>Rotas desativadas com sucesso.</translation>
    </message>
    <message>
        <source>Reset settings</source>
        <translation>Redefinir configurações</translation>
    </message>
    <message>
        <source>Apply routes</source>
        <translation>Aplicar rotas</translation>
    </message>
    <message>
        <source>Choose a region or server first.</source>
        <translation>Escolha uma região ou servidor primeiro.</translation>
    </message>
    <message>
        <source>Server</source>
        <translation>Servidor</translation>
    </message>
    <message>
        <source>Choose the continent or region closest to the game server for best performance.</source>
        <translation>Escolha o continente ou a região mais próxima do servidor do jogo para ter o melhor desempenho.</translation>
    </message>
    <message>
        <source>Show connection and hardware performance data</source>
        <translation>Mostrar dados de conexão e desempenho do hardware</translation>
    </message>
    <message>
        <source>Activate the Game overlay to display real-time ping and hardware performance stats directly on your screen while gaming. Keep track of your connection speed and system usage without leaving the game.</source>
        <translation>Ative o overlay do jogo para exibir o ping e o desempenho do hardware em tempo real direto na tela enquanto joga. Acompanhe a velocidade da conexão e o uso do sistema sem sair do jogo.</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>Pausado</translation>
    </message>
    <message>
        <source>Disables the optimization setting. May cause disconnection.</source>
        <translation>Desativa a otimização. Pode causar desconexão.</translation>
    </message>
    <message>
        <source>Server unavailable</source>
        <translation>Servidor indisponível</translation>
    </message>
    <message>
        <source>Community</source>
        <translation>Comunidade</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automático</translation>
    </message>
    <message>
        <source>Choose another server</source>
        <translation>Escolher outro servidor</translation>
    </message>
    <message>
        <source>Feel free to check out these options later. Click next to proceed.</source>
        <translation>Você pode conferir essas opções depois. Clique em Avançar para continuar.</translation>
    </message>
    <message>
        <source>Redirect login</source>
        <translation>Redirecionar login</translation>
    </message>
    <message>
        <source>Re-optimize</source>
        <translation>Reotimizar</translation>
    </message>
    <message>
        <source>Advanced settings</source>
        <translation>Configurações avançadas</translation>
    </message>
    <message>
        <source>Re-optimize all routes</source>
        <translation>Reotimizar todas as rotas</translation>
    </message>
    <message>
        <source>Do you really want to optimize all routes again? This action may take a few seconds.</source>
        <translation>Quer mesmo otimizar todas as rotas de novo? Isso pode levar alguns segundos.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Yes, re-optimize</source>
        <translation>Sim, reotimizar</translation>
    </message>
    <message>
        <source>Looks like this selected server is taking a break.</source>
        <translation>Parece que o servidor selecionado está fazendo uma pausa.</translation>
    </message>
    <message>
        <source>Pick another one to keep gaming smooth.? &lt;a href=&quot;#&quot;&gt; Change server &lt;/a&gt;</source>
        <translation>Escolha outro para continuar jogando sem travar. &lt;a href=&quot;#&quot;&gt; Trocar servidor &lt;/a&gt;</translation>
    </message>
    <message>
        <source>No game route yet</source>
        <translation>Nenhuma rota de jogo ainda</translation>
    </message>
    <message>
        <source>Select route to improve gameplay. Diagram will appear.</source>
        <translation>Selecione uma rota para melhorar a jogabilidade. O diagrama aparecerá aqui.</translation>
    </message>
    <message>
        <source>Need guidance? &lt;a href=&quot;#&quot;&gt; Tutorial &lt;/a&gt;</source>
        <translation>Precisa de orientação? &lt;a href=&quot;#&quot;&gt; Tutorial &lt;/a&gt;</translation>
    </message>
    <message>
        <source>Activate in-game overlay</source>
        <translation>Ativar overlay no jogo</translation>
    </message>
    <message>
        <source>To enable this feature, we will need to change some settings for you.</source>
        <translation>Para ativar este recurso, precisaremos alterar algumas configurações para você.</translation>
    </message>
    <message>
        <source>This can include:&lt;br&gt; • Turning on &quot;Hardware data monitoring&quot; in &lt;i&gt;General Settings&lt;/i&gt;; and/or&lt;br&gt; • Turn off the &quot;Turn off Windows Performance Counters&quot; setting in &lt;i&gt;System Tweaks&lt;/i&gt;.&lt;br&gt;&lt;br&gt; Otherwise the overlay won&apos;t work.</source>
        <translation>Isso pode incluir:&lt;br&gt; • Ativar &quot;Monitoramento de dados do hardware&quot; em &lt;i&gt;Configurações gerais&lt;/i&gt;; e/ou&lt;br&gt; • Desativar a opção &quot;Desativar contadores de desempenho do Windows&quot; em &lt;i&gt;Ajustes do sistema&lt;/i&gt;.&lt;br&gt;&lt;br&gt; Caso contrário, o overlay não funcionará.</translation>
    </message>
    <message>
        <source>Restart PC to apply changes</source>
        <translation>Reinicie o PC para aplicar as alterações</translation>
    </message>
    <message>
        <source>Apply changes</source>
        <translation>Aplicar alterações</translation>
    </message>
    <message>
        <source>Overlay enabled!</source>
        <translation>Overlay ativado!</translation>
    </message>
    <message>
        <source>Open the game and view the data.</source>
        <translation>Abra o jogo e veja os dados.</translation>
    </message>
    <message>
        <source>Reset app settings</source>
        <translation>Redefinir configurações do app</translation>
    </message>
    <message>
        <source>This will reset the route settings for this application, clearing any applied routes and advanced configurations.</source>
        <translation>Isso redefinirá as configurações de rota deste aplicativo, limpando as rotas aplicadas e as configurações avançadas.</translation>
    </message>
    <message>
        <source>Do you want to continue? </source>
        <translation>Deseja continuar? </translation>
    </message>
    <message>
        <source>Yes, reset</source>
        <translation>Sim, redefinir</translation>
    </message>
    <message>
        <source>Successfully optimized routes.</source>
        <translation>Rotas otimizadas com sucesso.</translation>
    </message>
    <message>
        <source>Routes cannot be measured</source>
        <translation>Não é possível medir as rotas</translation>
    </message>
    <message>
        <source>No route found</source>
        <translation>Nenhuma rota encontrada</translation>
    </message>
    <message>
        <source>No relay reaches this game&apos;s server right now. Try again later or choose another region.</source>
        <translation>Nenhum servidor de retransmissão alcança o servidor deste jogo no momento. Tente novamente mais tarde ou escolha outra região.</translation>
    </message>
    <message>
        <source>This can include:&lt;br&gt; • Turning on &quot;Hardware data monitoring&quot; in &lt;i&gt;General Settings&lt;/i&gt;; and/or&lt;br&gt; • Turn off the &quot;Turn off performance counters&quot; setting in &lt;i&gt;System Tweaks&lt;/i&gt;.&lt;br&gt;&lt;br&gt; Otherwise the overlay won&apos;t work.</source>
        <translation>Isso pode incluir:&lt;br&gt; • Ativar &quot;Monitoramento de dados do hardware&quot; em &lt;i&gt;Configurações gerais&lt;/i&gt;; e/ou&lt;br&gt; • Desativar a opção &quot;Desativar contadores de desempenho&quot; em &lt;i&gt;Ajustes do sistema&lt;/i&gt;.&lt;br&gt;&lt;br&gt; Caso contrário, o overlay não funcionará.</translation>
    </message>
    <message>
        <source>This turns on &quot;Hardware data monitoring&quot; in &lt;i&gt;General Settings&lt;/i&gt;.&lt;br&gt;&lt;br&gt; Otherwise the overlay won&apos;t work.</source>
        <translation>Isso ativa &quot;Monitoramento de dados do hardware&quot; em &lt;i&gt;Configurações gerais&lt;/i&gt;.&lt;br&gt;&lt;br&gt; Caso contrário, o overlay não funcionará.</translation>
    </message>
    <message>
        <source>Measuring routes…</source>
        <translation>Medindo rotas…</translation>
    </message>
    <message>
        <source>The routes of your choice are being measured: the game is routed once one is found.</source>
        <translation>As rotas da sua escolha estão sendo medidas: o jogo é roteado assim que uma for encontrada.</translation>
    </message>
    <message>
        <source>Re-optimizing…</source>
        <translation>Reotimizando…</translation>
    </message>
    <message>
        <source>Routes saved, but games are not routed now</source>
        <translation>Rotas salvas, mas os jogos não estão sendo roteados agora</translation>
    </message>
    <message>
        <source>Overlay not enabled</source>
        <translation>Sobreposição não ativada</translation>
    </message>
    <message>
        <source>Velquor&apos;s settings could not be written: the hardware data monitoring stays off.</source>
        <translation>Não foi possível gravar as configurações do Velquor: o monitoramento de dados de hardware continua desativado.</translation>
    </message>
    <message>
        <source>Routes not re-optimized</source>
        <translation>Rotas não reotimizadas</translation>
    </message>
    <message>
        <source>Settings reset until Velquor ends</source>
        <translation>Configurações redefinidas até o Velquor ser fechado</translation>
    </message>
    <message>
        <source>Routes disabled until Velquor ends</source>
        <translation>Rotas desativadas até o Velquor ser fechado</translation>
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
        <translation>Rota IPv6</translation>
    </message>
    <message>
        <source>IPv4 route</source>
        <translation>Rota IPv4</translation>
    </message>
    <message>
        <source>This system does not let Velquor send pings (ICMP echo requests), and the service&apos;s ping rule allows no other kind, so no route to the server can be measured. Allow your user to send pings (net.ipv4.ping_group_range), or choose TCP or UDP pings in the settings.</source>
        <translation>Este sistema não permite que o Velquor envie pings (solicitações de eco ICMP), e a regra de ping do serviço não permite outro tipo, então nenhuma rota até o servidor pode ser medida. Permita que seu usuário envie pings (net.ipv4.ping_group_range) ou escolha pings TCP ou UDP nas configurações.</translation>
    </message>
    <message>
        <source>The game&apos;s page was closed before its routes were measured.</source>
        <translation>A página do jogo foi fechada antes de as rotas serem medidas.</translation>
    </message>
    <message>
        <source>Another game was opened before this one&apos;s routes were measured.</source>
        <translation>Outro jogo foi aberto antes de as rotas deste serem medidas.</translation>
    </message>
    <message>
        <source>The game&apos;s routing was switched on meanwhile.</source>
        <translation>O roteamento do jogo foi ligado nesse meio-tempo.</translation>
    </message>
    <message>
        <source>The game&apos;s routing was switched off meanwhile.</source>
        <translation>O roteamento do jogo foi desligado nesse meio-tempo.</translation>
    </message>
    <message>
        <source>The game&apos;s route choice was changed meanwhile.</source>
        <translation>A escolha de rota do jogo foi alterada nesse meio-tempo.</translation>
    </message>
    <message>
        <source>No relay reaches the game&apos;s server right now.</source>
        <translation>Nenhum relé alcança o servidor do jogo no momento.</translation>
    </message>
    <message>
        <source>The Apply was called off.</source>
        <translation>A aplicação foi cancelada.</translation>
    </message>
    <message>
        <source>No game is open on this page.</source>
        <translation>Nenhum jogo está aberto nesta página.</translation>
    </message>
    <message>
        <source>The community server you chose is no longer offered for this game.</source>
        <translation>O servidor da comunidade que você escolheu não é mais oferecido para este jogo.</translation>
    </message>
    <message>
        <source>The region you chose is not offered for this game.</source>
        <translation>A região que você escolheu não é oferecida para este jogo.</translation>
    </message>
    <message>
        <source>Automatic routes by continent are not offered for this game.</source>
        <translation>Rotas automáticas por continente não são oferecidas para este jogo.</translation>
    </message>
    <message>
        <source>Automatic routes over the whole world are not offered for this game.</source>
        <translation>Rotas automáticas pelo mundo inteiro não são oferecidas para este jogo.</translation>
    </message>
    <message>
        <source>The server you chose is not offered for this game: choose a server again.</source>
        <translation>O servidor que você escolheu não é oferecido para este jogo: escolha um servidor novamente.</translation>
    </message>
    <message>
        <source>The routes could not be measured.</source>
        <translation>Não foi possível medir as rotas.</translation>
    </message>
    <message>
        <source>No measurement of the routes could start: the game&apos;s servers are not known yet.</source>
        <translation>Nenhuma medição das rotas pôde começar: os servidores do jogo ainda não são conhecidos.</translation>
    </message>
    <message>
        <source>The game could not be switched on with this choice: no relay reaches its server now. The game keeps its previous choice.</source>
        <translation>Não foi possível ativar o jogo com esta escolha: nenhum servidor de retransmissão alcança o servidor dele agora. O jogo mantém a escolha anterior.</translation>
    </message>
    <message>
        <source>The game could not be switched on with this choice. The game keeps its previous choice.</source>
        <translation>Não foi possível ativar o jogo com esta escolha. O jogo mantém a escolha anterior.</translation>
    </message>
    <message>
        <source>Velquor could not save its settings, so this game&apos;s stored route settings come back at its next start.</source>
        <translation>O Velquor não conseguiu salvar as configurações, então as configurações de rota salvas deste jogo voltam na próxima inicialização.</translation>
    </message>
    <message>
        <source>Velquor could not save its settings, so the game is not routed at its next start.</source>
        <translation>O Velquor não conseguiu salvar as configurações, então o jogo não é roteado na próxima inicialização.</translation>
    </message>
    <message>
        <source>Velquor could not save its settings, so the game is routed again at its next start.</source>
        <translation>O Velquor não conseguiu salvar as configurações, então o jogo volta a ser roteado na próxima inicialização.</translation>
    </message>
    <message>
        <source>No relay of the routes shown answered their pings.</source>
        <translation>Nenhum relay das rotas exibidas respondeu aos pings.</translation>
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
        <translation>O Velquor só vê os jogos e apps em execução enquanto está ligado. Ligue-o e abra este formulário novamente.</translation>
    </message>
    <message>
        <source>The running games and apps could not be listed.</source>
        <translation>Não foi possível listar os jogos e apps em execução.</translation>
    </message>
</context>
<context>
    <name>GameTile</name>
    <message>
        <source>Disable %1</source>
        <translation>Desativar %1</translation>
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
        <translation>Solicitar jogo</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Pesquisar</translation>
    </message>
    <message>
        <source>No results</source>
        <translation>Nenhum resultado</translation>
    </message>
    <message>
        <source>We could not find &quot;%1&quot;.</source>
        <translation>Não encontramos &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Did not find what you wanted? &lt;a href=&quot;#&quot;&gt; Request Game &lt;/a&gt;</source>
        <translation>Não encontrou o que queria? &lt;a href=&quot;#&quot;&gt; Solicitar jogo &lt;/a&gt;</translation>
    </message>
</context>
<context>
    <name>GamesPingController</name>
    <message>
        <source>A ping test is already running: wait for its end.</source>
        <translation>Um teste de ping já está em andamento: aguarde o fim dele.</translation>
    </message>
    <message>
        <source>This game has no servers to ping.</source>
        <translation>Este jogo não tem servidores para testar o ping.</translation>
    </message>
    <message>
        <source>None of this game&apos;s servers on the chosen continents can be pinged.</source>
        <translation>Nenhum servidor deste jogo nos continentes escolhidos pode receber ping.</translation>
    </message>
    <message>
        <source>None of this game&apos;s servers in the chosen regions can be pinged.</source>
        <translation>Nenhum servidor deste jogo nas regiões escolhidas pode receber ping.</translation>
    </message>
    <message>
        <source>No network interface is up with an address to ping from.</source>
        <translation>Nenhuma interface de rede está ativa com um endereço a partir do qual testar o ping.</translation>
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
        <translation>Pesquise um jogo</translation>
    </message>
    <message>
        <source>No results</source>
        <translation>Nenhum resultado</translation>
    </message>
    <message>
        <source>We could not find &quot;%1&quot;. The game may not be available for ping measurement right now.</source>
        <translation>Não encontramos &quot;%1&quot;. O jogo pode não estar disponível para medição de ping no momento.</translation>
    </message>
    <message>
        <source>Ping measurement unavailable</source>
        <translation>Medição de ping indisponível</translation>
    </message>
    <message>
        <source>It could be a server issue or a temporary error. Please try again later.</source>
        <translation>Pode ser um problema no servidor ou um erro temporário. Tente novamente mais tarde.</translation>
    </message>
    <message>
        <source>All programs</source>
        <translation>Todos os programas</translation>
    </message>
    <message>
        <source>Games</source>
        <translation>Jogos</translation>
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
        <translation>Launcher</translation>
    </message>
    <message>
        <source>Streaming</source>
        <translation>Streaming</translation>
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
        <translation>Só uma letra (A-Z) ou um dígito (0-9), sozinho ou com Shift, Ctrl, Alt ou Win, pode ser o atalho.</translation>
    </message>
    <message>
        <source>Restart required</source>
        <translation>Reinicialização necessária</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>Reiniciar</translation>
    </message>
    <message>
        <source>After restarting, the NDIS driver will be activated.</source>
        <translation>Após reiniciar, o driver NDIS será ativado.</translation>
    </message>
    <message>
        <source>Settings reset!</source>
        <translation>Configurações redefinidas!</translation>
    </message>
    <message>
        <source>All settings have been reset to default.</source>
        <translation>Todas as configurações foram redefinidas para o padrão.</translation>
    </message>
    <message>
        <source>General Settings</source>
        <translation>Configurações gerais</translation>
    </message>
    <message>
        <source>Restarting Proxy</source>
        <translation>Reiniciando o proxy</translation>
    </message>
    <message>
        <source>Reset to default</source>
        <translation>Restaurar padrão</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Preferências</translation>
    </message>
    <message>
        <source>Language changed</source>
        <translation>Idioma alterado</translation>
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
        <translation>Tamanho da janela alterado</translation>
    </message>
    <message>
        <source>Application behavior</source>
        <translation>Comportamento do aplicativo</translation>
    </message>
    <message>
        <source>Launch on Windows startup</source>
        <translation>Iniciar com o Windows</translation>
    </message>
    <message>
        <source>Velquor starts automatically when you boot up
your PC.</source>
        <translation>O Velquor inicia automaticamente quando você
liga o PC.</translation>
    </message>
    <message>
        <source>Minimize to tray on close</source>
        <translation>Minimizar para a bandeja ao fechar</translation>
    </message>
    <message>
        <source>Closing the window keeps Velquor running
in the background.</source>
        <translation>Fechar a janela mantém o Velquor em execução
em segundo plano.</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Baixo</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Médio</translation>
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
        <translation>Opções de otimização</translation>
    </message>
    <message>
        <source>Real-time optimization</source>
        <translation>Otimização em tempo real</translation>
    </message>
    <message>
        <source>Monitors your network in real time and automatically
switches routes when a better path is detected.</source>
        <translation>Monitora sua rede em tempo real e troca de rota
automaticamente quando detecta um caminho melhor.</translation>
    </message>
    <message>
        <source>Smart optimization</source>
        <translation>Otimização inteligente</translation>
    </message>
    <message>
        <source>Ignores routes with low performance potential, focusing
only on those that can truly improve your connection.
This makes optimization faster and more efficient.</source>
        <translation>Ignora rotas com baixo potencial de desempenho e foca
apenas nas que podem realmente melhorar sua conexão.
Isso deixa a otimização mais rápida e eficiente.</translation>
    </message>
    <message>
        <source>Use dual routes</source>
        <translation>Usar rotas duplas</translation>
    </message>
    <message>
        <source>Your connection gains an extra bridge along the way,
allowing you to reach your destination faster and reduce
ping, but this additional hop may increase the chance
of packet loss.</source>
        <translation>Sua conexão ganha uma ponte extra no caminho,
permitindo chegar ao destino mais rápido e reduzir
o ping, mas esse salto adicional pode aumentar a chance
de perda de pacotes.</translation>
    </message>
    <message>
        <source>Use dual routes enabled!</source>
        <translation>Rotas duplas ativadas!</translation>
    </message>
    <message>
        <source>Configuration successfully enabled.</source>
        <translation>Configuração ativada com sucesso.</translation>
    </message>
    <message>
        <source>Use dual routes disabled!</source>
        <translation>Rotas duplas desativadas!</translation>
    </message>
    <message>
        <source>Configuration successfully disabled.</source>
        <translation>Configuração desativada com sucesso.</translation>
    </message>
    <message>
        <source>Optimization accuracy level</source>
        <translation>Nível de precisão da otimização</translation>
    </message>
    <message>
        <source>Higher precision optimization checks more paths
to lock in the best route but can take a bit longer.</source>
        <translation>A otimização de maior precisão verifica mais caminhos
para garantir a melhor rota, mas pode demorar um pouco mais.</translation>
    </message>
    <message>
        <source>Optimization accuracy level set as %1</source>
        <translation>Nível de precisão da otimização definido como %1</translation>
    </message>
    <message>
        <source>Configuration successfully changed.</source>
        <translation>Configuração alterada com sucesso.</translation>
    </message>
    <message>
        <source>Route analysis protocol</source>
        <translation>Protocolo de análise de rotas</translation>
    </message>
    <message>
        <source>Network protocol</source>
        <translation>Protocolo de rede</translation>
    </message>
    <message>
        <source>IP version for route analysis</source>
        <translation>Versão de IP para análise de rotas</translation>
    </message>
    <message>
        <source>IP version</source>
        <translation>Versão de IP</translation>
    </message>
    <message>
        <source>Notifications</source>
        <translation>Notificações</translation>
    </message>
    <message>
        <source>Receive an alert when a connection starts</source>
        <translation>Receber um alerta quando uma conexão iniciar</translation>
    </message>
    <message>
        <source>Get notified when an Velquor connection starts.</source>
        <translation>Seja notificado quando uma conexão do Velquor iniciar.</translation>
    </message>
    <message>
        <source>Receive server unavailable alerts</source>
        <translation>Receber alertas de servidor indisponível</translation>
    </message>
    <message>
        <source>Get notified if your server goes down.</source>
        <translation>Seja notificado se o seu servidor cair.</translation>
    </message>
    <message>
        <source>Advanced options</source>
        <translation>Opções avançadas</translation>
    </message>
    <message>
        <source>Hardware data monitoring</source>
        <translation>Monitoramento de dados do hardware</translation>
    </message>
    <message>
        <source>Show the PC performance on the home page
(CPU, GPU, RAM).</source>
        <translation>Mostra o desempenho do PC na página inicial
(CPU, GPU, RAM).</translation>
    </message>
    <message>
        <source>Shortcut to restart all connections</source>
        <translation>Atalho para reiniciar todas as conexões</translation>
    </message>
    <message>
        <source>When you press the shortcut, the connection
will quickly restart.</source>
        <translation>Ao pressionar o atalho, a conexão
reinicia rapidamente.</translation>
    </message>
    <message>
        <source>Select a key</source>
        <translation>Selecione uma tecla</translation>
    </message>
    <message>
        <source>Redirection method</source>
        <translation>Método de redirecionamento</translation>
    </message>
    <message>
        <source>Defines how Velquor redirects and optimizes your
network data.

Automatic: Velquor chooses the most suitable method.

WFP: Current method compatible with all features.

NDIS: Legacy method compatible with systems that do not
support WFP. However, it does not support Multi internet
and Traffic Priority features.</source>
        <translation>Define como o Velquor redireciona e otimiza seus
dados de rede.

Automático: o Velquor escolhe o método mais adequado.

WFP: método atual, compatível com todos os recursos.

NDIS: método legado, compatível com sistemas que não
suportam WFP. Porém, não suporta os recursos Multi-internet
e Prioridade de tráfego.</translation>
    </message>
    <message>
        <source>NDIS (legacy)</source>
        <translation>NDIS (legado)</translation>
    </message>
    <message>
        <source>WFP</source>
        <translation>WFP</translation>
    </message>
    <message>
        <source>Windows network settings</source>
        <translation>Configurações de rede do Windows</translation>
    </message>
    <message>
        <source>Resets your system&apos;s network settings
to default.</source>
        <translation>Redefine as configurações de rede do sistema
para o padrão.</translation>
    </message>
    <message>
        <source>Reset network settings</source>
        <translation>Redefinir configurações de rede</translation>
    </message>
    <message>
        <source>Reset all settings to default</source>
        <translation>Restaurar todas as configurações para o padrão</translation>
    </message>
    <message>
        <source>Are you sure you want to reset all settings to default?</source>
        <translation>Tem certeza de que deseja restaurar todas as configurações para o padrão?</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Yes, reset</source>
        <translation>Sim, redefinir</translation>
    </message>
    <message>
        <source>Apply shortcut to restart all connections</source>
        <translation>Aplicar atalho para reiniciar todas as conexões</translation>
    </message>
    <message>
        <source>Are you sure you want to create a shortcut to quickly restart all Velquor connections?</source>
        <translation>Tem certeza de que deseja criar um atalho para reiniciar rapidamente todas as conexões do Velquor?</translation>
    </message>
    <message>
        <source>Yes, apply</source>
        <translation>Sim, aplicar</translation>
    </message>
    <message>
        <source>Shortcut applied!</source>
        <translation>Atalho aplicado!</translation>
    </message>
    <message>
        <source>A shortcut has been created to restart all Velquor connections.</source>
        <translation>Foi criado um atalho para reiniciar todas as conexões do Velquor.</translation>
    </message>
    <message>
        <source>Reset Windows network settings</source>
        <translation>Redefinir configurações de rede do Windows</translation>
    </message>
    <message>
        <source>Your internet connection will be temporarily restarted to apply these changes. </source>
        <translation>Sua conexão com a internet será reiniciada temporariamente para aplicar essas alterações. </translation>
    </message>
    <message>
        <source>Do you want to continue?</source>
        <translation>Deseja continuar?</translation>
    </message>
    <message>
        <source>Reset in progress...</source>
        <translation>Redefinição em andamento...</translation>
    </message>
    <message>
        <source>We&apos;ll notify you once the reset of your Windows network settings is completed.</source>
        <translation>Avisaremos quando a redefinição das configurações de rede do Windows for concluída.</translation>
    </message>
    <message>
        <source>The NDIS is currently not installed</source>
        <translation>O NDIS não está instalado no momento</translation>
    </message>
    <message>
        <source>The NDIS is a legacy driver and doesn’t support some features.
We recommend the use of WFP, our modern driver.
Only install the NDIS if you’re having issues with WFP.</source>
        <translation>O NDIS é um driver legado e não suporta alguns recursos.
Recomendamos o uso do WFP, nosso driver moderno.
Instale o NDIS apenas se estiver com problemas com o WFP.</translation>
    </message>
    <message>
        <source>Do you want to continue with the NDIS installation?</source>
        <translation>Deseja continuar com a instalação do NDIS?</translation>
    </message>
    <message>
        <source>Installing NDIS</source>
        <translation>Instalando o NDIS</translation>
    </message>
    <message>
        <source>Install NDIS</source>
        <translation>Instalar NDIS</translation>
    </message>
    <message>
        <source>Something went wrong!</source>
        <translation>Algo deu errado!</translation>
    </message>
    <message>
        <source>Unable to install the NDIS driver. Please try again or contact support.</source>
        <translation>Não foi possível instalar o driver NDIS. Tente novamente ou fale com o suporte.</translation>
    </message>
    <message>
        <source>Restart your PC to apply the changes</source>
        <translation>Reinicie o PC para aplicar as alterações</translation>
    </message>
    <message>
        <source>After restarting, the reset of your Windows network settings will be fully applied.</source>
        <translation>Após reiniciar, a redefinição das configurações de rede do Windows será totalmente aplicada.</translation>
    </message>
    <message>
        <source>Unable to reset Windows network settings. Please try again or contact support.</source>
        <translation>Não foi possível redefinir as configurações de rede do Windows. Tente novamente ou fale com o suporte.</translation>
    </message>
    <message>
        <source>Installation successful!</source>
        <translation>Instalação concluída!</translation>
    </message>
    <message>
        <source>You need to restart your PC to use the NDIS driver.</source>
        <translation>Você precisa reiniciar o PC para usar o driver NDIS.</translation>
    </message>
    <message>
        <source>We&apos;ll notify you once your network settings reset is completed.</source>
        <translation>Avisaremos quando a redefinição das configurações de rede for concluída.</translation>
    </message>
    <message>
        <source>Launch when you log in</source>
        <translation>Iniciar ao fazer login</translation>
    </message>
    <message>
        <source>Velquor starts automatically when you log in
to your desktop.</source>
        <translation>O Velquor inicia automaticamente quando você faz
login na sua área de trabalho.</translation>
    </message>
    <message>
        <source>Defines how Velquor redirects and optimizes your
network data.

Automatic: Velquor chooses the most suitable method.

Process routing: Current method compatible with all features.

Packet capture: Legacy method for systems where process
routing is not available. However, it does not support Multi internet
and Traffic Priority features.</source>
        <translation>Define como o Velquor redireciona e otimiza seus
dados de rede.

Automático: o Velquor escolhe o método mais adequado.

Roteamento por processo: método atual, compatível com todos os recursos.

Captura de pacotes: método legado para sistemas em que o roteamento
por processo não está disponível. Porém, não suporta os recursos Multi-internet
e Prioridade de tráfego.</translation>
    </message>
    <message>
        <source>Packet capture (legacy)</source>
        <translation>Captura de pacotes (legado)</translation>
    </message>
    <message>
        <source>Process routing</source>
        <translation>Roteamento por processo</translation>
    </message>
    <message>
        <source>Network settings</source>
        <translation>Configurações de rede</translation>
    </message>
    <message>
        <source>Clears the DNS cache and restarts your
network connections.</source>
        <translation>Limpa o cache de DNS e reinicia suas
conexões de rede.</translation>
    </message>
    <message>
        <source>Network settings reset</source>
        <translation>Configurações de rede redefinidas</translation>
    </message>
    <message>
        <source>Packet capture is not available here</source>
        <translation>A captura de pacotes não está disponível aqui</translation>
    </message>
    <message>
        <source>Packet capture works below the network stack, through TAP devices and raw packet sockets. Opening them takes the CAP_NET_ADMIN and CAP_NET_RAW capabilities, which Velquor, running as your user, does not have.</source>
        <translation>A captura de pacotes funciona abaixo da pilha de rede, por meio de dispositivos TAP e sockets de pacotes brutos. Abri-los exige as capacidades CAP_NET_ADMIN e CAP_NET_RAW, que o Velquor, executado com o seu usuário, não tem.</translation>
    </message>
    <message>
        <source>Got it</source>
        <translation>Entendi</translation>
    </message>
    <message>
        <source>To use it, make the TAP device first (ip tuntap add dev TAP mode tap), then start Velquor with --packet-divert TAP:WIRE as a user who has both capabilities; WIRE is an interface without addresses, such as one end of a veth pair. Process routing works without them.</source>
        <translation>Para usá-la, crie primeiro o dispositivo TAP (ip tuntap add dev TAP mode tap) e depois inicie o Velquor com --packet-divert TAP:WIRE como um usuário que tenha as duas capacidades; WIRE é uma interface sem endereços, como uma ponta de um par veth. O roteamento por processo funciona sem elas.</translation>
    </message>
    <message>
        <source>The network settings were not reset</source>
        <translation>As configurações de rede não foram redefinidas</translation>
    </message>
    <message>
        <source>Not every setting was reset</source>
        <translation>Nem todas as configurações foram redefinidas</translation>
    </message>
    <message>
        <source>These settings keep their values: %1.</source>
        <translation>Estas configurações mantêm seus valores: %1.</translation>
    </message>
    <message>
        <source>In this Wayland session the shortcut works only while an X11 window, such as most games, has the keyboard. While a native Wayland window has it, the shortcut does nothing.</source>
        <translation>Nesta sessão Wayland, o atalho funciona apenas enquanto uma janela X11, como a da maioria dos jogos, tem o teclado. Enquanto uma janela Wayland nativa o tem, o atalho não faz nada.</translation>
    </message>
    <message>
        <source>No X server runs in this session to catch the shortcut: it does not work here.</source>
        <translation>Nenhum servidor X está em execução nesta sessão para captar o atalho: ele não funciona aqui.</translation>
    </message>
    <message>
        <source>Shortcut not available</source>
        <translation>Atalho indisponível</translation>
    </message>
    <message>
        <source>No X server runs in this session to catch the shortcut.</source>
        <translation>Nenhum servidor X está em execução nesta sessão para captar o atalho.</translation>
    </message>
    <message>
        <source>It works in X11 windows, such as most games, not in Wayland windows.</source>
        <translation>Funciona em janelas X11, como a maioria dos jogos, não em janelas Wayland.</translation>
    </message>
    <message>
        <source>This setting cannot apply here: this desktop shows no system tray (no tray or status notifier host runs), so closing the window quits Velquor, after asking while games are routed.</source>
        <translation>Esta configuração não pode ser aplicada aqui: este desktop não exibe uma bandeja do sistema (nenhum host de bandeja ou de notificações de status está em execução), então fechar a janela encerra o Velquor, após perguntar enquanto houver jogos roteados.</translation>
    </message>
    <message>
        <source>Window size not saved</source>
        <translation>Tamanho da janela não salvo</translation>
    </message>
    <message>
        <source>Velquor&apos;s settings could not be written: the next start keeps the size stored before.</source>
        <translation>Não foi possível gravar as configurações do Velquor: a próxima inicialização mantém o tamanho salvo antes.</translation>
    </message>
    <message>
        <source>Optimization accuracy level not changed</source>
        <translation>Nível de precisão da otimização não alterado</translation>
    </message>
    <message>
        <source>Velquor&apos;s settings could not be written: the level stays as it was.</source>
        <translation>Não foi possível gravar as configurações do Velquor: o nível continua como estava.</translation>
    </message>
    <message>
        <source>Shortcut not applied</source>
        <translation>Atalho não aplicado</translation>
    </message>
    <message>
        <source>The shortcut could not be set: %1.</source>
        <translation>Não foi possível definir o atalho: %1.</translation>
    </message>
    <message>
        <source>The network settings were partly reset</source>
        <translation>As configurações de rede foram redefinidas em parte</translation>
    </message>
    <message>
        <source>Velquor could not save its settings</source>
        <translation>O Velquor não conseguiu salvar as configurações</translation>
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
        <translation>Beta - o driver WFP não está disponível</translation>
    </message>
    <message>
        <source>Legacy - NDIS driver is not available</source>
        <translation>Legado - o driver NDIS não está disponível</translation>
    </message>
    <message>
        <source>Cannot change packet redirection method</source>
        <translation>Não é possível alterar o método de redirecionamento de pacotes</translation>
    </message>
    <message>
        <source>Restart needed</source>
        <translation>Reinicialização necessária</translation>
    </message>
    <message>
        <source>Please restart the system to use the NDIS driver</source>
        <translation>Reinicie o sistema para usar o driver NDIS</translation>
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
        <translation>Latência</translation>
    </message>
    <message>
        <source>%1 ms</source>
        <translation>%1 ms</translation>
    </message>
    <message>
        <source>Packet loss</source>
        <translation>Perda de pacotes</translation>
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
        <translation>Saúde da conexão</translation>
    </message>
    <message>
        <source>Connection health status</source>
        <translation>Status de saúde da conexão</translation>
    </message>
    <message>
        <source>1. Stable – metrics are steady and within expected ranges.
2. Unstable – occasional spikes/variations; may affect gameplay.
3. Critical – very high latency/packet loss or frequent drops; severe impact.
4. Unknown – not enough data or internet service is down.
</source>
        <translation>1. Estável – métricas constantes e dentro dos intervalos esperados.
2. Instável – picos/variações ocasionais; pode afetar a jogabilidade.
3. Crítico – latência/perda de pacotes muito altas ou quedas frequentes; impacto severo.
4. Desconhecido – dados insuficientes ou serviço de internet fora do ar.
</translation>
    </message>
</context>
<context>
    <name>Help</name>
    <message>
        <source>Help Center</source>
        <translation>Central de ajuda</translation>
    </message>
    <message>
        <source>Need help? Get support through the channels below.</source>
        <translation>Precisa de ajuda? Receba suporte pelos canais abaixo.</translation>
    </message>
    <message>
        <source>FAQ</source>
        <translation>FAQ</translation>
    </message>
    <message>
        <source>Common questions</source>
        <translation>Dúvidas comuns</translation>
    </message>
    <message>
        <source>Chat</source>
        <translation>Chat</translation>
    </message>
    <message>
        <source>Talk to support</source>
        <translation>Fale com o suporte</translation>
    </message>
    <message>
        <source>Discord</source>
        <translation>Discord</translation>
    </message>
    <message>
        <source>Join the community</source>
        <translation>Entre na comunidade</translation>
    </message>
    <message>
        <source>Disconnected?</source>
        <translation>Desconectado?</translation>
    </message>
    <message>
        <source>Scan with another device to get help.</source>
        <translation>Escaneie com outro dispositivo para obter ajuda.</translation>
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
        <translation>Encontre respostas para perguntas comuns e aprenda a aproveitar o Velquor ao máximo.</translation>
    </message>
    <message>
        <source>Chat</source>
        <translation>Chat</translation>
    </message>
    <message>
        <source>Get the assistance you need from our dedicated support team.</source>
        <translation>Receba a ajuda de que precisa da nossa equipe de suporte dedicada.</translation>
    </message>
    <message>
        <source>Discord</source>
        <translation>Discord</translation>
    </message>
    <message>
        <source>Join our Discord server for real-time support and assistance from our gaming community.</source>
        <translation>Entre no nosso servidor do Discord para ter suporte em tempo real e ajuda da nossa comunidade gamer.</translation>
    </message>
    <message>
        <source>Help Center</source>
        <translation>Central de ajuda</translation>
    </message>
    <message>
        <source>Go to</source>
        <translation>Acessar</translation>
    </message>
</context>
<context>
    <name>HelperFlowControls</name>
    <message>
        <source>Velquor&apos;s helper is not running: the traffic classes are set again once it runs.</source>
        <translation>O processo auxiliar do Velquor não está em execução: as classes de tráfego serão definidas de novo assim que ele voltar a funcionar.</translation>
    </message>
    <message>
        <source>The helper could not set up traffic shaping: %1</source>
        <translation>O processo auxiliar não conseguiu configurar a modelagem de tráfego: %1</translation>
    </message>
    <message>
        <source>The helper could not put a flow into its traffic class: %1</source>
        <translation>O processo auxiliar não conseguiu colocar um fluxo na sua classe de tráfego: %1</translation>
    </message>
    <message>
        <source>The helper could not set a traffic class: %1</source>
        <translation>O processo auxiliar não conseguiu definir uma classe de tráfego: %1</translation>
    </message>
</context>
<context>
    <name>HelperIpWatch</name>
    <message>
        <source>Velquor&apos;s helper (velquor-helper) has ended: they are watched again once a helper runs</source>
        <translation>o auxiliar do Velquor (velquor-helper) foi encerrado: elas voltam a ser observadas assim que um auxiliar estiver em execução</translation>
    </message>
    <message>
        <source>the packets the helper relays cannot be read here</source>
        <translation>os pacotes que o auxiliar repassa não podem ser lidos aqui</translation>
    </message>
    <message>
        <source>only a program with CAP_NET_RAW may read the packets of its connections here, and Velquor&apos;s helper (velquor-helper), which reads those of your own programs for it, is not installed</source>
        <translation>aqui só um programa com CAP_NET_RAW pode ler os pacotes das suas conexões, e o auxiliar do Velquor (velquor-helper), que lê por ele os dos seus próprios programas, não está instalado</translation>
    </message>
    <message>
        <source>only a program with CAP_NET_RAW may read the packets of its connections here, and Velquor&apos;s helper (velquor-helper), which reads those of your own programs for it, cannot be reached: %1</source>
        <translation>aqui só um programa com CAP_NET_RAW pode ler os pacotes das suas conexões, e não é possível contatar o auxiliar do Velquor (velquor-helper), que lê por ele os dos seus próprios programas: %1</translation>
    </message>
    <message>
        <source>the helper that runs (velquor-helper) is of an older version that cannot watch them: restart it, or install Velquor&apos;s helper again</source>
        <translation>o auxiliar em execução (velquor-helper) é de uma versão mais antiga que não consegue observá-las: reinicie-o ou instale o auxiliar do Velquor novamente</translation>
    </message>
    <message>
        <source>its answer carried no relay</source>
        <translation>a resposta dele não trouxe nenhum repasse</translation>
    </message>
    <message>
        <source>Velquor&apos;s helper (velquor-helper) could not watch them: %1</source>
        <translation>o auxiliar do Velquor (velquor-helper) não conseguiu observá-las: %1</translation>
    </message>
</context>
<context>
    <name>HelperLink</name>
    <message>
        <source>the helper&apos;s socket path %1 is too long</source>
        <translation>o caminho do socket do processo auxiliar %1 é longo demais</translation>
    </message>
    <message>
        <source>what listens at %1 is not the helper</source>
        <translation>o que escuta em %1 não é o processo auxiliar</translation>
    </message>
    <message>
        <source>enable the helper as a service (%1)</source>
        <translation>ative o processo auxiliar como serviço (%1)</translation>
    </message>
    <message>
        <source>start the helper for your user as root, in a terminal of its own (%1)</source>
        <translation>inicie o processo auxiliar para o seu usuário como root, em um terminal próprio (%1)</translation>
    </message>
    <message>
        <source>Routing games on Linux needs velquor-helper, which is not installed next to the program: reinstall Velquor.</source>
        <translation>Rotear jogos no Linux requer o velquor-helper, que não está instalado junto ao programa: reinstale o Velquor.</translation>
    </message>
    <message>
        <source>Starting the helper needs polkit&apos;s pkexec (Debian package &quot;pkexec&quot;), or %1.</source>
        <translation>Iniciar o processo auxiliar requer o pkexec do polkit (pacote Debian &quot;pkexec&quot;), ou %1.</translation>
    </message>
    <message>
        <source>The runtime folder %1 is too long a path for the helper&apos;s socket: start Velquor with a shorter XDG_RUNTIME_DIR.</source>
        <translation>A pasta de execução %1 é um caminho longo demais para o socket do processo auxiliar: inicie o Velquor com um XDG_RUNTIME_DIR mais curto.</translation>
    </message>
    <message>
        <source>pkexec could not be started: %1</source>
        <translation>Não foi possível iniciar o pkexec: %1</translation>
    </message>
    <message>
        <source>Starting the helper needs polkit&apos;s daemon, which is not installed: install the Debian package &quot;polkitd&quot;, or %1.</source>
        <translation>Iniciar o processo auxiliar requer o daemon do polkit, que não está instalado: instale o pacote Debian &quot;polkitd&quot;, ou %1.</translation>
    </message>
    <message>
        <source>The helper ended at once: %1.</source>
        <translation>O processo auxiliar terminou imediatamente: %1.</translation>
    </message>
    <message>
        <source>The authorisation for the helper was refused (the password question was dismissed).</source>
        <translation>A autorização para o processo auxiliar foi recusada (o pedido de senha foi dispensado).</translation>
    </message>
    <message>
        <source>Starting the helper needs polkit&apos;s daemon (polkitd), which is not running: start it (systemctl start polkit), or %1.</source>
        <translation>Iniciar o processo auxiliar requer o daemon do polkit (polkitd), que não está em execução: inicie-o (systemctl start polkit), ou %1.</translation>
    </message>
    <message>
        <source>Starting the helper needs polkit&apos;s daemon (polkitd), which is not running: start it with the system&apos;s message bus (dbus), or %1.</source>
        <translation>Iniciar o processo auxiliar requer o daemon do polkit (polkitd), que não está em execução: inicie-o com o barramento de mensagens do sistema (dbus), ou %1.</translation>
    </message>
    <message>
        <source>No polkit authentication agent could ask for the administrator&apos;s password: start your desktop&apos;s agent, start Velquor from a terminal (polkit asks there), or %1.</source>
        <translation>Nenhum agente de autenticação do polkit pôde pedir a senha do administrador: inicie o agente da sua área de trabalho, inicie o Velquor a partir de um terminal (o polkit pergunta lá), ou %1.</translation>
    </message>
    <message>
        <source>polkit did not authorise this user to start the helper (wrong password, or no administrator&apos;s rights): ask an administrator to %1.</source>
        <translation>O polkit não autorizou este usuário a iniciar o processo auxiliar (senha errada ou sem direitos de administrador): peça a um administrador o seguinte: %1.</translation>
    </message>
    <message>
        <source>The helper ended at once (status %1): see the system log or the output of the terminal that started Velquor.</source>
        <translation>O processo auxiliar terminou imediatamente (status %1): veja o log do sistema ou a saída do terminal que iniciou o Velquor.</translation>
    </message>
    <message>
        <source>in your desktop&apos;s password window</source>
        <translation>na janela de senha da sua área de trabalho</translation>
    </message>
    <message>
        <source>in your desktop&apos;s password window or, where none opens, in the terminal that started Velquor (%1)</source>
        <translation>na janela de senha da sua área de trabalho ou, se nenhuma abrir, no terminal que iniciou o Velquor (%1)</translation>
    </message>
    <message>
        <source>The helper&apos;s start was given up: the program ends.</source>
        <translation>A inicialização do processo auxiliar foi abandonada: o programa está encerrando.</translation>
    </message>
    <message>
        <source>The system asks for an administrator&apos;s password to start Velquor&apos;s helper (velquor-helper), %1.</source>
        <translation>O sistema pede a senha de um administrador para iniciar o processo auxiliar do Velquor (velquor-helper), %1.</translation>
    </message>
    <message>
        <source>The helper did not start in time: the system still waits for the administrator&apos;s password, %1. Answer it, then turn Velquor on again.</source>
        <translation>O processo auxiliar não iniciou a tempo: o sistema ainda aguarda a senha do administrador, %1. Responda e ligue o Velquor novamente.</translation>
    </message>
    <message>
        <source>The helper did not start in time.</source>
        <translation>O processo auxiliar não iniciou a tempo.</translation>
    </message>
    <message>
        <source>The helper is not running at %1 (%2).</source>
        <translation>O processo auxiliar não está em execução em %1 (%2).</translation>
    </message>
    <message>
        <source>The helper running here serves another user.</source>
        <translation>O processo auxiliar em execução aqui atende outro usuário.</translation>
    </message>
    <message>
        <source>Another Velquor of this user is already using the helper.</source>
        <translation>Outro Velquor deste usuário já está usando o processo auxiliar.</translation>
    </message>
    <message>
        <source>The helper did not answer: %1</source>
        <translation>O processo auxiliar não respondeu: %1</translation>
    </message>
    <message>
        <source>This system has no usable cgroup v2 tree (mounted under /sys/fs/cgroup), which routing games needs.</source>
        <translation>Este sistema não tem uma árvore cgroup v2 utilizável (montada em /sys/fs/cgroup), necessária para rotear jogos.</translation>
    </message>
    <message>
        <source>The kernel&apos;s nftables could not be used (Debian package &quot;libnftables1&quot; and a kernel with nf_tables).</source>
        <translation>Não foi possível usar o nftables do kernel (pacote Debian &quot;libnftables1&quot; e um kernel com nf_tables).</translation>
    </message>
    <message>
        <source>The kernel lacks TPROXY support for nftables (nft_tproxy), which routing games needs.</source>
        <translation>O kernel não tem suporte a TPROXY para nftables (nft_tproxy), necessário para rotear jogos.</translation>
    </message>
    <message>
        <source>The policy route for diverted traffic could not be added.</source>
        <translation>Não foi possível adicionar a rota de política para o tráfego desviado.</translation>
    </message>
    <message>
        <source>The kernel refused transparent sockets (IP_TRANSPARENT).</source>
        <translation>O kernel recusou sockets transparentes (IP_TRANSPARENT).</translation>
    </message>
    <message>
        <source>The kernel&apos;s traffic control (HTB) could not be set up.</source>
        <translation>Não foi possível configurar o controle de tráfego do kernel (HTB).</translation>
    </message>
    <message>
        <source>The kernel lacks IFB devices (module ifb), which limiting downloads needs.</source>
        <translation>O kernel não tem dispositivos IFB (módulo ifb), necessários para limitar downloads.</translation>
    </message>
    <message>
        <source>No uplink interface (default route) was found to shape.</source>
        <translation>Nenhuma interface de uplink (rota padrão) foi encontrada para controlar.</translation>
    </message>
    <message>
        <source>The kernel runs no socket programs for the helper: a game&apos;s sockets are steered once the game is found.</source>
        <translation>O kernel não executa programas de socket para o processo auxiliar: os sockets de um jogo são direcionados assim que o jogo é encontrado.</translation>
    </message>
    <message>
        <source>The kernel lacks process_madvise, which trimming other processes needs.</source>
        <translation>O kernel não tem process_madvise, necessário para reduzir a memória de outros processos.</translation>
    </message>
    <message>
        <source>A facility of the system is missing.</source>
        <translation>Falta um recurso do sistema.</translation>
    </message>
    <message>
        <source>The helper refused the request.</source>
        <translation>O processo auxiliar recusou a solicitação.</translation>
    </message>
    <message>
        <source>The helper is busy with another request of the same kind.</source>
        <translation>O processo auxiliar está ocupado com outra solicitação do mesmo tipo.</translation>
    </message>
    <message>
        <source>The helper was asked out of order.</source>
        <translation>O processo auxiliar recebeu a solicitação fora de ordem.</translation>
    </message>
    <message>
        <source>The helper did not make what the request names.</source>
        <translation>O processo auxiliar não criou o que a solicitação indica.</translation>
    </message>
    <message>
        <source>The kernel refused: %1</source>
        <translation>O kernel recusou: %1</translation>
    </message>
    <message>
        <source>The helper does not understand this program&apos;s request: reinstall Velquor.</source>
        <translation>O processo auxiliar não entende a solicitação deste programa: reinstale o Velquor.</translation>
    </message>
    <message>
        <source>The helper answered with an unknown status.</source>
        <translation>O processo auxiliar respondeu com um status desconhecido.</translation>
    </message>
    <message>
        <source>The helper did not answer in time: it may hang.</source>
        <translation>O auxiliar não respondeu a tempo: ele pode estar travado.</translation>
    </message>
    <message>
        <source>The wait for the helper was called off: the program ends.</source>
        <translation>A espera pelo auxiliar foi cancelada: o programa está terminando.</translation>
    </message>
    <message>
        <source>The helper is not connected: it has ended, or was not started.</source>
        <translation>O auxiliar não está conectado: ele terminou ou não foi iniciado.</translation>
    </message>
    <message>
        <source>The helper running here serves only the programs of its own network namespace, and this Velquor runs in another one: start Velquor in the helper&apos;s namespace, or a helper in Velquor&apos;s.</source>
        <translation>O processo auxiliar em execução aqui atende apenas os programas do seu próprio namespace de rede, e este Velquor roda em outro: inicie o Velquor no namespace do processo auxiliar, ou um processo auxiliar no do Velquor.</translation>
    </message>
    <message>
        <source>The helper of this make run did not start: %1. %2</source>
        <translation>O processo auxiliar deste make run não foi iniciado: %1. %2</translation>
    </message>
    <message>
        <source>The helper&apos;s start was called off.</source>
        <translation>A inicialização do processo auxiliar foi cancelada.</translation>
    </message>
    <message>
        <source>The kernel&apos;s packet log for programs (nfnetlink_log) could not be used.</source>
        <translation>Não foi possível usar o registro de pacotes do kernel para programas (nfnetlink_log).</translation>
    </message>
    <message>
        <source>The process %1 is not one of yours: the helper acts only on the processes of the user it serves.</source>
        <translation>O processo %1 não é seu: o processo auxiliar age apenas sobre os processos do usuário que atende.</translation>
    </message>
    <message>
        <source>The process %1 has ended.</source>
        <translation>O processo %1 terminou.</translation>
    </message>
    <message>
        <source>The process %1 is no game that Velquor routes: only a routed game is raised above normal priority.</source>
        <translation>O processo %1 não é um jogo que o Velquor roteia: só um jogo roteado recebe prioridade acima da normal.</translation>
    </message>
    <message>
        <source>No connection of yours has these ends: the helper acts only on your own connections.</source>
        <translation>Nenhuma conexão sua tem essas extremidades: o processo auxiliar age apenas sobre as suas próprias conexões.</translation>
    </message>
    <message>
        <source>No socket of yours has this address: the helper acts only on your own sockets.</source>
        <translation>Nenhum socket seu tem esse endereço: o processo auxiliar age apenas sobre os seus próprios sockets.</translation>
    </message>
    <message>
        <source>No network interface with the index %1 is here: it may have gone.</source>
        <translation>Não há aqui nenhuma interface de rede com o índice %1: talvez tenha sido removida.</translation>
    </message>
    <message>
        <source>The interface is no physical network adapter but a device that software made (a virtual Ethernet pair, a bridge, a tunnel): the helper changes only the machine&apos;s own adapters.</source>
        <translation>A interface não é um adaptador de rede físico, mas um dispositivo criado por software (um par Ethernet virtual, uma ponte, um túnel): o processo auxiliar altera apenas os adaptadores da própria máquina.</translation>
    </message>
    <message>
        <source>The adapter has no Energy-Efficient Ethernet.</source>
        <translation>O adaptador não tem Energy-Efficient Ethernet.</translation>
    </message>
    <message>
        <source>The adapter&apos;s Energy-Efficient Ethernet was switched as often as the helper allows (%1 changes within %2 seconds), since each switch may renegotiate the link for every user of this computer: try again later.</source>
        <translation>O Energy-Efficient Ethernet do adaptador já foi alterado tantas vezes quanto o processo auxiliar permite (%1 alterações em %2 segundos), pois cada alteração pode renegociar o link para todos os usuários deste computador: tente novamente mais tarde.</translation>
    </message>
    <message>
        <source>card%1 is no graphics card of the amdgpu driver.</source>
        <translation>card%1 não é uma placa de vídeo do driver amdgpu.</translation>
    </message>
    <message>
        <source>The graphics card does not take this value: the helper writes only values within the card&apos;s own limits.</source>
        <translation>A placa de vídeo não aceita este valor: o processo auxiliar grava apenas valores dentro dos limites da própria placa.</translation>
    </message>
    <message>
        <source>The system&apos;s prefetch service (Debian&apos;s preload daemon, preload.service) is not installed.</source>
        <translation>O serviço de pré-carregamento do sistema (o daemon preload do Debian, preload.service) não está instalado.</translation>
    </message>
    <message>
        <source>The prefetch service was not switched off through Velquor&apos;s helper, so there is nothing to give back: it stays as it is.</source>
        <translation>O serviço de pré-carregamento não foi desligado pelo auxiliar do Velquor, então não há nada a devolver: ele fica como está.</translation>
    </message>
    <message>
        <source>The helper does this at most %1 times within %2 seconds, since it changes the computer for every user: try again later.</source>
        <translation>O processo auxiliar faz isto no máximo %1 vezes em %2 segundos, pois altera o computador para todos os usuários: tente novamente mais tarde.</translation>
    </message>
    <message>
        <source>The helper keeps at most %1 of these at once.</source>
        <translation>O processo auxiliar mantém no máximo %1 destes ao mesmo tempo.</translation>
    </message>
    <message>
        <source>The system&apos;s tool did not finish within %1 seconds, and the helper ended it.</source>
        <translation>A ferramenta do sistema não terminou em %1 segundos, e o processo auxiliar a encerrou.</translation>
    </message>
    <message>
        <source>The helper says: %1</source>
        <translation>O processo auxiliar diz: %1</translation>
    </message>
</context>
<context>
    <name>HelperRequests</name>
    <message>
        <source>%1, which Velquor does not have: its helper (velquor-helper) is not installed.</source>
        <translation>%1, que o Velquor não tem: o auxiliar dele (velquor-helper) não está instalado.</translation>
    </message>
    <message>
        <source>%1, and Velquor&apos;s helper (velquor-helper) does not run: use this setting&apos;s own switch, which starts the helper (the system asks for an administrator&apos;s password).</source>
        <translation>%1, e o auxiliar do Velquor (velquor-helper) não está em execução: use o próprio botão desta configuração, que inicia o auxiliar (o sistema pede a senha de um administrador).</translation>
    </message>
    <message>
        <source>%1, and the helper that runs (velquor-helper) is of an older version that cannot do it: restart it, or install Velquor&apos;s helper again.</source>
        <translation>%1, e o auxiliar em execução (velquor-helper) é de uma versão mais antiga que não pode fazer isso: reinicie-o ou instale o auxiliar do Velquor novamente.</translation>
    </message>
    <message>
        <source>%1: Velquor&apos;s helper did not make the change: %2</source>
        <translation>%1: o auxiliar do Velquor não fez a alteração: %2</translation>
    </message>
    <message>
        <source>Velquor&apos;s helper did not make the change</source>
        <translation>O auxiliar do Velquor não fez a alteração</translation>
    </message>
</context>
<context>
    <name>HomePage</name>
    <message>
        <source>Hardware Information</source>
        <translation>Informações do hardware</translation>
    </message>
    <message>
        <source>Go to General Settings</source>
        <translation>Ir para Configurações gerais</translation>
    </message>
    <message>
        <source>Latest added apps</source>
        <translation>Apps adicionados recentemente</translation>
    </message>
</context>
<context>
    <name>ISPModal</name>
    <message>
        <source>You have received a </source>
        <translation>Você recebeu um </translation>
    </message>
    <message>
        <source>Rare item!</source>
        <translation>Item raro!</translation>
    </message>
    <message>
        <source>is with you on the game!</source>
        <translation>está com você no jogo!</translation>
    </message>
    <message>
        <source>Claim</source>
        <translation>Resgatar</translation>
    </message>
    <message>
        <source>Open and find out</source>
        <translation>Abra e descubra</translation>
    </message>
</context>
<context>
    <name>InboxItem</name>
    <message>
        <source>Read</source>
        <translation>Lida</translation>
    </message>
    <message>
        <source>Unread</source>
        <translation>Não lida</translation>
    </message>
</context>
<context>
    <name>InboxPopup</name>
    <message>
        <source>Inbox</source>
        <translation>Caixa de entrada</translation>
    </message>
    <message>
        <source>Mark all as read</source>
        <translation>Marcar tudo como lido</translation>
    </message>
    <message>
        <source>Updating your messages...</source>
        <translation>Atualizando suas mensagens...</translation>
    </message>
    <message>
        <source>You have no messages yet...</source>
        <translation>Você ainda não tem mensagens...</translation>
    </message>
    <message>
        <source>All of our communications will be displayed here</source>
        <translation>Todas as nossas comunicações aparecerão aqui</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
</context>
<context>
    <name>InterfacesPopup</name>
    <message>
        <source>Network priority set!</source>
        <translation>Prioridade de rede definida!</translation>
    </message>
    <message>
        <source>Your connections have been prioritized as selected. Multi internet is active.</source>
        <translation>Suas conexões foram priorizadas conforme selecionado. O Multi-internet está ativo.</translation>
    </message>
    <message>
        <source>Failed to set network priority!</source>
        <translation>Falha ao definir a prioridade de rede!</translation>
    </message>
    <message>
        <source>Set network priority order</source>
        <translation>Definir a ordem de prioridade das redes</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Save changes</source>
        <translation>Salvar alterações</translation>
    </message>
    <message>
        <source>Select a priority for each network.</source>
        <translation>Selecione uma prioridade para cada rede.</translation>
    </message>
    <message>
        <source>Password needed</source>
        <translation>Senha necessária</translation>
    </message>
    <message>
        <source>Network priority not set</source>
        <translation>Prioridade de rede não definida</translation>
    </message>
    <message>
        <source>Your networks keep their order.</source>
        <translation>Suas redes mantêm a ordem atual.</translation>
    </message>
    <message>
        <source>Not undone: %1</source>
        <translation>Não desfeito: %1</translation>
    </message>
    <message>
        <source>Part of the new order could not be undone.</source>
        <translation>Parte da nova ordem não pôde ser desfeita.</translation>
    </message>
</context>
<context>
    <name>LastSessionData</name>
    <message>
        <source>Lower ping</source>
        <translation>Ping mais baixo</translation>
    </message>
    <message>
        <source>Average ping</source>
        <translation>Ping médio</translation>
    </message>
    <message>
        <source>Average jitter</source>
        <translation>Jitter médio</translation>
    </message>
    <message>
        <source>Packet loss</source>
        <translation>Perda de pacotes</translation>
    </message>
    <message>
        <source>Last session data</source>
        <translation>Dados da última sessão</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>Duração</translation>
    </message>
    <message>
        <source>%1 ms</source>
        <translation>%1 ms</translation>
    </message>
    <message>
        <source>No connections yet</source>
        <translation>Nenhuma conexão ainda</translation>
    </message>
    <message>
        <source>View data from your last session here and rate its quality.</source>
        <translation>Veja aqui os dados da sua última sessão e avalie a qualidade.</translation>
    </message>
    <message>
        <source>Ready to optimize? &lt;a href=&quot;#&quot;&gt; Add connection &lt;/a&gt;</source>
        <translation>Pronto para otimizar? &lt;a href=&quot;#&quot;&gt; Adicionar conexão &lt;/a&gt;</translation>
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
        <translation>O processo auxiliar privilegiado velquor-helper terminou e, com ele, o roteamento dos jogos.</translation>
    </message>
    <message>
        <source>A new helper could not be started: %1 Velquor tries again in %2 s.</source>
        <translation>Não foi possível iniciar um novo processo auxiliar: %1 O Velquor tentará de novo em %2 s.</translation>
    </message>
    <message>
        <source>A new helper started but refused the routing rules: %1 Velquor tries again.</source>
        <translation>Um novo processo auxiliar foi iniciado, mas recusou as regras de roteamento: %1 O Velquor tentará de novo.</translation>
    </message>
    <message>
        <source>A new helper has taken over, but it refused to route %1: %2</source>
        <translation>Um novo processo auxiliar assumiu, mas recusou rotear %1: %2</translation>
    </message>
</context>
<context>
    <name>LoadingSSOModal</name>
    <message>
        <source>Connecting your %1 account...</source>
        <translation>Conectando sua conta %1...</translation>
    </message>
    <message>
        <source>Please continue on your browser to login.</source>
        <translation>Continue no navegador para entrar.</translation>
    </message>
    <message>
        <source>No web browser was found to open the page with. Open this address in a browser by hand:</source>
        <translation>Nenhum navegador da web foi encontrado para abrir a página. Abra este endereço em um navegador manualmente:</translation>
    </message>
    <message>
        <source>Copy address</source>
        <translation>Copiar endereço</translation>
    </message>
    <message>
        <source>Didn’t open?</source>
        <translation>Não abriu?</translation>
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
        <translation>América do Norte</translation>
    </message>
    <message>
        <source>South America</source>
        <translation>América do Sul</translation>
    </message>
    <message>
        <source>Europe</source>
        <translation>Europa</translation>
    </message>
    <message>
        <source>Asia</source>
        <translation>Ásia</translation>
    </message>
    <message>
        <source>Africa</source>
        <translation>África</translation>
    </message>
    <message>
        <source>Oceania</source>
        <translation>Oceania</translation>
    </message>
    <message>
        <source>Analyzing routes</source>
        <translation>Analisando rotas</translation>
    </message>
</context>
<context>
    <name>LocationHelper</name>
    <message>
        <source>All Regions</source>
        <translation>Todas as regiões</translation>
    </message>
    <message>
        <source>North America</source>
        <translation>América do Norte</translation>
    </message>
    <message>
        <source>South America</source>
        <translation>América do Sul</translation>
    </message>
    <message>
        <source>Europe</source>
        <translation>Europa</translation>
    </message>
    <message>
        <source>Asia</source>
        <translation>Ásia</translation>
    </message>
    <message>
        <source>Africa</source>
        <translation>África</translation>
    </message>
    <message>
        <source>Oceania</source>
        <translation>Oceania</translation>
    </message>
    <message>
        <source>Antarctica</source>
        <translation>Antártida</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Desconhecido</translation>
    </message>
</context>
<context>
    <name>Login</name>
    <message>
        <source>Language changed</source>
        <translation>Idioma alterado</translation>
    </message>
    <message>
        <source>AN AI-POWERED</source>
        <translation>PLATAFORMA DE</translation>
    </message>
    <message>
        <source>GAME OPTIMIZATION</source>
        <translation>OTIMIZAÇÃO GAMER</translation>
    </message>
    <message>
        <source>PLATFORM</source>
        <translation>COM IA</translation>
    </message>
</context>
<context>
    <name>LoginController</name>
    <message>
        <source>Error</source>
        <translation>Erro</translation>
    </message>
    <message>
        <source>Unable to get hardware information.</source>
        <translation>Não foi possível obter as informações do hardware.</translation>
    </message>
    <message>
        <source>Logging in</source>
        <translation>Entrando</translation>
    </message>
    <message>
        <source>Loading apps</source>
        <translation>Carregando apps</translation>
    </message>
    <message>
        <source>Loading configuration</source>
        <translation>Carregando configuração</translation>
    </message>
    <message>
        <source>Saved login</source>
        <translation>Login salvo</translation>
    </message>
    <message>
        <source>The saved login cannot be read on this computer. Please log in again.</source>
        <translation>Não é possível ler o login salvo neste computador. Entre novamente.</translation>
    </message>
    <message>
        <source>The login cannot be saved safely on this computer.</source>
        <translation>Não é possível salvar o login com segurança neste computador.</translation>
    </message>
    <message>
        <source>Recaptcha verification failed.</source>
        <translation>Falha na verificação do reCAPTCHA.</translation>
    </message>
    <message>
        <source>Login failed after Recaptcha.</source>
        <translation>Falha no login após o reCAPTCHA.</translation>
    </message>
    <message>
        <source>Could not restart login flow</source>
        <translation>Não foi possível reiniciar o processo de login</translation>
    </message>
    <message>
        <source>A new code has been sent to your email.</source>
        <translation>Um novo código foi enviado para seu e-mail.</translation>
    </message>
    <message>
        <source>Please wait before requesting another code.</source>
        <translation>Aguarde antes de solicitar outro código.</translation>
    </message>
    <message>
        <source>Failed to resend the code. Please try again.</source>
        <translation>Falha ao reenviar o código. Tente novamente.</translation>
    </message>
    <message>
        <source>Another login is already under way.</source>
        <translation>Outro login já está em andamento.</translation>
    </message>
    <message>
        <source>Velquor is not ready to log in yet: try again in a moment.</source>
        <translation>O Velquor ainda não está pronto para fazer login: tente novamente em instantes.</translation>
    </message>
    <message>
        <source>No web browser was found to open the page with. Open this address in a browser by hand:

%1</source>
        <translation>Nenhum navegador da web foi encontrado para abrir a página. Abra este endereço em um navegador manualmente:

%1</translation>
    </message>
</context>
<context>
    <name>LoginFormRect</name>
    <message>
        <source>Login failed.</source>
        <translation>Falha no login.</translation>
    </message>
    <message>
        <source>Invalid phone number or password.</source>
        <translation>Número de telefone ou senha inválidos.</translation>
    </message>
    <message>
        <source>Email or password does not match.</source>
        <translation>E-mail ou senha incorretos.</translation>
    </message>
    <message>
        <source>Email not approved.</source>
        <translation>E-mail não aprovado.</translation>
    </message>
    <message>
        <source>Please login at %1 to activate your account.</source>
        <translation>Acesse %1 para ativar sua conta.</translation>
    </message>
    <message>
        <source>Phone number confirmation required.</source>
        <translation>Confirmação do número de telefone necessária.</translation>
    </message>
    <message>
        <source>Email confirmation required.</source>
        <translation>Confirmação de e-mail necessária.</translation>
    </message>
    <message>
        <source>Please confirm your phone number.</source>
        <translation>Confirme seu número de telefone.</translation>
    </message>
    <message>
        <source>Please confirm your email.</source>
        <translation>Confirme seu e-mail.</translation>
    </message>
    <message>
        <source>This email is already linked with Discord.</source>
        <translation>Este e-mail já está vinculado ao Discord.</translation>
    </message>
    <message>
        <source>Please sign in with your Discord account to continue.</source>
        <translation>Entre com sua conta do Discord para continuar.</translation>
    </message>
    <message>
        <source>This email is already linked with Google.</source>
        <translation>Este e-mail já está vinculado ao Google.</translation>
    </message>
    <message>
        <source>Please sign in with your Google account to continue.</source>
        <translation>Entre com sua conta do Google para continuar.</translation>
    </message>
    <message>
        <source>This email is already linked with Apple.</source>
        <translation>Este e-mail já está vinculado à Apple.</translation>
    </message>
    <message>
        <source>Please sign in with your e-mail and password to continue.</source>
        <translation>Entre com seu e-mail e senha para continuar.</translation>
    </message>
    <message>
        <source>There was a problem with this login method.</source>
        <translation>Houve um problema com este método de login.</translation>
    </message>
    <message>
        <source>Please try again using your e-mail and password.</source>
        <translation>Tente novamente usando seu e-mail e senha.</translation>
    </message>
    <message>
        <source>Access Not Allowed.</source>
        <translation>Acesso não permitido.</translation>
    </message>
    <message>
        <source>You cannot participate in this closed beta test.</source>
        <translation>Você não pode participar deste beta fechado.</translation>
    </message>
    <message>
        <source>Authentication server changed.</source>
        <translation>O servidor de autenticação mudou.</translation>
    </message>
    <message>
        <source>Please re-enter email and password.</source>
        <translation>Digite o e-mail e a senha novamente.</translation>
    </message>
    <message>
        <source>Your password has expired.</source>
        <translation>Sua senha expirou.</translation>
    </message>
    <message>
        <source>For better account protection, we ask that you </source>
        <translation>Para proteger melhor sua conta, pedimos que você </translation>
    </message>
    <message>
        <source>reset it now</source>
        <translation>a redefina agora</translation>
    </message>
    <message>
        <source>Security check required.</source>
        <translation>Verificação de segurança necessária.</translation>
    </message>
    <message>
        <source>Please complete the security check to continue.</source>
        <translation>Conclua a verificação de segurança para continuar.</translation>
    </message>
    <message>
        <source>Your account requires a challenge to be solved,</source>
        <translation>Sua conta precisa resolver um desafio,</translation>
    </message>
    <message>
        <source>click here</source>
        <translation>clique aqui</translation>
    </message>
    <message>
        <source>Security check failed.</source>
        <translation>Falha na verificação de segurança.</translation>
    </message>
    <message>
        <source>Recaptcha token is invalid. Please</source>
        <translation>O token do reCAPTCHA é inválido. Por favor,</translation>
    </message>
    <message>
        <source>try again</source>
        <translation>tente novamente</translation>
    </message>
    <message>
        <source>Please try again.</source>
        <translation>Tente novamente.</translation>
    </message>
    <message>
        <source>Invalid email.</source>
        <translation>E-mail inválido.</translation>
    </message>
    <message>
        <source>Please enter a valid email address.</source>
        <translation>Digite um endereço de e-mail válido.</translation>
    </message>
    <message>
        <source>Warning.</source>
        <translation>Aviso.</translation>
    </message>
    <message>
        <source>An unexpected error occurred.</source>
        <translation>Ocorreu um erro inesperado.</translation>
    </message>
    <message>
        <source>Too many login attempts.</source>
        <translation>Muitas tentativas de login.</translation>
    </message>
    <message>
        <source>Please try again in 3 minutes.</source>
        <translation>Tente novamente em 3 minutos.</translation>
    </message>
    <message>
        <source>Something went wrong!</source>
        <translation>Algo deu errado!</translation>
    </message>
    <message>
        <source>Please try again later. If the issue persists, contact our Support Center </source>
        <translation>Tente novamente mais tarde. Se o problema persistir, fale com nossa Central de suporte </translation>
    </message>
    <message>
        <source>here</source>
        <translation>aqui</translation>
    </message>
    <message>
        <source>&lt;font color=&apos;#4083FF&apos;&gt;&lt;style&gt;&lt;b&gt;Your %1 login requires confirmation!&lt;/b&gt;</source>
        <translation>&lt;font color=&apos;#4083FF&apos;&gt;&lt;style&gt;&lt;b&gt;Seu login %1 precisa de confirmação!&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Go to Velquor portal</source>
        <translation>Ir para o portal Velquor</translation>
    </message>
    <message>
        <source>Email cannot be empty</source>
        <translation>O e-mail não pode ficar vazio</translation>
    </message>
    <message>
        <source>Please enter a valid Email</source>
        <translation>Digite um e-mail válido</translation>
    </message>
    <message>
        <source>Enter email</source>
        <translation>Digite o e-mail</translation>
    </message>
    <message>
        <source>Password cannot be empty</source>
        <translation>A senha não pode ficar vazia</translation>
    </message>
    <message>
        <source>Enter password</source>
        <translation>Digite a senha</translation>
    </message>
    <message>
        <source>Keep me logged in</source>
        <translation>Manter conectado</translation>
    </message>
    <message>
        <source>Forgot password?</source>
        <translation>Esqueceu a senha?</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Entrar</translation>
    </message>
    <message>
        <source>Or continue with</source>
        <translation>Ou continue com</translation>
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
        <translation>Não tem uma conta?</translation>
    </message>
    <message>
        <source>Register</source>
        <translation>Cadastre-se</translation>
    </message>
    <message>
        <source>Signing in with %1 did not complete.</source>
        <translation>O login com %1 não foi concluído.</translation>
    </message>
</context>
<context>
    <name>LoginProgress</name>
    <message>
        <source>Looking for updates... </source>
        <translation>Procurando atualizações... </translation>
    </message>
</context>
<context>
    <name>LogsPopup</name>
    <message>
        <source>Network interface</source>
        <translation>Interface de rede</translation>
    </message>
    <message>
        <source>Protocol</source>
        <translation>Protocolo</translation>
    </message>
    <message>
        <source>IP address</source>
        <translation>Endereço IP</translation>
    </message>
    <message>
        <source>Highest ping</source>
        <translation>Ping mais alto</translation>
    </message>
    <message>
        <source>Lowest ping</source>
        <translation>Ping mais baixo</translation>
    </message>
    <message>
        <source>Average ping</source>
        <translation>Ping médio</translation>
    </message>
    <message>
        <source>Registered Logs</source>
        <translation>Logs registrados</translation>
    </message>
    <message>
        <source>Session data</source>
        <translation>Dados da sessão</translation>
    </message>
    <message>
        <source>Started</source>
        <translation>Início</translation>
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
        <translation>E/ou</translation>
    </message>
    <message>
        <source>Packet loss</source>
        <translation>Perda de pacotes</translation>
    </message>
    <message>
        <source>Ping successful</source>
        <translation>Ping bem-sucedido</translation>
    </message>
    <message>
        <source>Date/time</source>
        <translation>Data/hora</translation>
    </message>
    <message>
        <source>From</source>
        <translation>De</translation>
    </message>
    <message>
        <source>To</source>
        <translation>Até</translation>
    </message>
    <message>
        <source>&quot;To&quot; must be after &quot;from&quot;.</source>
        <translation>&quot;Até&quot; deve ser posterior a &quot;De&quot;.</translation>
    </message>
    <message>
        <source>Clear all</source>
        <translation>Limpar tudo</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Concluído</translation>
    </message>
</context>
<context>
    <name>MTRTool</name>
    <message>
        <source>Ready? &lt;a href=&apos;start&apos;&gt;Start test&lt;/a&gt;</source>
        <translation>Pronto? &lt;a href=&apos;start&apos;&gt;Iniciar teste&lt;/a&gt;</translation>
    </message>
    <message>
        <source>Ready? Start test</source>
        <translation>Pronto? Iniciar teste</translation>
    </message>
    <message>
        <source>No response from host</source>
        <translation>Sem resposta do host</translation>
    </message>
    <message>
        <source>Unresponsive</source>
        <translation>Sem resposta</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Alta</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Média</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Baixa</translation>
    </message>
    <message>
        <source>File saved successfully.</source>
        <translation>Arquivo salvo com sucesso.</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>Save MTR results</source>
        <translation>Salvar resultados do MTR</translation>
    </message>
    <message>
        <source>Text file (*.txt)</source>
        <translation>Arquivo de texto (*.txt)</translation>
    </message>
    <message>
        <source>No MTR test run yet</source>
        <translation>Nenhum teste MTR executado ainda</translation>
    </message>
    <message>
        <source>This feature shows the path your packets are sent through the network.</source>
        <translation>Este recurso mostra o caminho que seus pacotes percorrem pela rede.</translation>
    </message>
    <message>
        <source>Running MTR test</source>
        <translation>Executando teste MTR</translation>
    </message>
    <message>
        <source>Analyzing network hops...</source>
        <translation>Analisando saltos da rede...</translation>
    </message>
    <message>
        <source>MTR statistics</source>
        <translation>Estatísticas do MTR</translation>
    </message>
    <message>
        <source>Breaks down your connection path step by step, helping you see where ping spikes, packet loss, or instability may be affecting your game.</source>
        <translation>Detalha o caminho da sua conexão passo a passo, ajudando você a ver onde picos de ping, perda de pacotes ou instabilidade podem estar afetando seu jogo.</translation>
    </message>
    <message>
        <source>Provider:</source>
        <translation>Provedor:</translation>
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
        <translation>Latência</translation>
    </message>
    <message>
        <source>Loss (%)</source>
        <translation>Perda (%)</translation>
    </message>
    <message>
        <source>Sent</source>
        <translation>Enviados</translation>
    </message>
    <message>
        <source>Received</source>
        <translation>Recebidos</translation>
    </message>
    <message>
        <source>Best (ms)</source>
        <translation>Melhor (ms)</translation>
    </message>
    <message>
        <source>Average (ms)</source>
        <translation>Média (ms)</translation>
    </message>
    <message>
        <source>Worst (ms)</source>
        <translation>Pior (ms)</translation>
    </message>
    <message>
        <source>Last (ms)</source>
        <translation>Último (ms)</translation>
    </message>
    <message>
        <source>File not saved</source>
        <translation>Arquivo não salvo</translation>
    </message>
    <message>
        <source>The MTR results could not be saved: %1</source>
        <translation>Não foi possível salvar os resultados do MTR: %1</translation>
    </message>
</context>
<context>
    <name>Main</name>
    <message>
        <source>Restart your computer to apply the changes</source>
        <translation>Reinicie o computador para aplicar as alterações</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>Reiniciar</translation>
    </message>
    <message>
        <source>After restarting, the changes will be applied.</source>
        <translation>Após reiniciar, as alterações serão aplicadas.</translation>
    </message>
    <message>
        <source>Language changed to </source>
        <translation>Idioma alterado para </translation>
    </message>
    <message>
        <source>Restart your game to apply the changes</source>
        <translation>Reinicie o jogo para aplicar as alterações</translation>
    </message>
    <message>
        <source>After restarting, your Unreal Engine-based games will be boosted.</source>
        <translation>Após reiniciar, seus jogos baseados na Unreal Engine receberão o boost.</translation>
    </message>
    <message>
        <source>Authenticating your access</source>
        <translation>Autenticando seu acesso</translation>
    </message>
    <message>
        <source>Please wait or proceed without auto-login.</source>
        <translation>Aguarde ou continue sem login automático.</translation>
    </message>
    <message>
        <source>Multi internet needs attention — inactive status.</source>
        <translation>O Multi-internet precisa de atenção — status inativo.</translation>
    </message>
    <message>
        <source>The %1 interface disconnected; only %2 active interface remains. 

Open Multi internet to check.</source>
        <translation>A interface %1 se desconectou; interfaces ativas restantes: %2.

Abra o Multi-internet para verificar.</translation>
    </message>
    <message>
        <source>The %1 interface disconnected; only %2 active interface remains. Open Multi internet to check.</source>
        <translation>A interface %1 se desconectou; interfaces ativas restantes: %2. Abra o Multi-internet para verificar.</translation>
    </message>
    <message>
        <source>Connect to the internet to start the guided tour.</source>
        <translation>Conecte-se à internet para iniciar o tour guiado.</translation>
    </message>
    <message>
        <source>Your connection to %1 has been paused — select another server</source>
        <translation>Sua conexão com %1 foi pausada — selecione outro servidor</translation>
    </message>
    <message>
        <source>The server &apos;%1&apos; is currently unavailable. Change the server to keep your connection optimized.</source>
        <translation>O servidor &apos;%1&apos; está indisponível no momento. Troque de servidor para manter sua conexão otimizada.</translation>
    </message>
    <message>
        <source>Open Multi internet</source>
        <translation>Abrir Multi-internet</translation>
    </message>
    <message>
        <source>No internet connection detected.</source>
        <translation>Nenhuma conexão com a internet detectada.</translation>
    </message>
    <message>
        <source>Help center</source>
        <translation>Central de ajuda</translation>
    </message>
    <message>
        <source>Check your connection or contact your internet provider. If your internet is working, please reach out to our support team.</source>
        <translation>Verifique sua conexão ou entre em contato com seu provedor de internet. Se sua internet estiver funcionando, fale com nossa equipe de suporte.</translation>
    </message>
    <message>
        <source>Could not discover network by using all available methods</source>
        <translation>Não foi possível descobrir a rede com nenhum dos métodos disponíveis</translation>
    </message>
    <message>
        <source>Get in touch</source>
        <translation>Fale conosco</translation>
    </message>
    <message>
        <source>Velquor may work improperly. Please contact the support.</source>
        <translation>O Velquor pode não funcionar corretamente. Fale com o suporte.</translation>
    </message>
    <message>
        <source>Game requested!</source>
        <translation>Jogo solicitado!</translation>
    </message>
    <message>
        <source>We&apos;ll take a look at your request soon.</source>
        <translation>Vamos analisar sua solicitação em breve.</translation>
    </message>
    <message>
        <source>Request limit reached</source>
        <translation>Limite de solicitações atingido</translation>
    </message>
    <message>
        <source>You&apos;ve hit the limit. Try again in 24 hours.</source>
        <translation>Você atingiu o limite. Tente novamente em 24 horas.</translation>
    </message>
    <message>
        <source>Something went wrong!</source>
        <translation>Algo deu errado!</translation>
    </message>
    <message>
        <source>Unable to send the request. Please try again or contact support.</source>
        <translation>Não foi possível enviar a solicitação. Tente novamente ou fale com o suporte.</translation>
    </message>
    <message>
        <source>Restore Window</source>
        <translation>Restaurar janela</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Sair</translation>
    </message>
    <message>
        <source>Velquor sets your network priority order again: %1</source>
        <translation>O Velquor define de novo a ordem de prioridade das suas redes: %1</translation>
    </message>
    <message>
        <source>Language not changed</source>
        <translation>Idioma não alterado</translation>
    </message>
    <message>
        <source>Unable to send the request: %1. Please try again or contact support.</source>
        <translation>Não foi possível enviar a solicitação: %1. Tente novamente ou fale com o suporte.</translation>
    </message>
</context>
<context>
    <name>MainCsatPopOver</name>
    <message>
        <source>Feedback sent!</source>
        <translation>Feedback enviado!</translation>
    </message>
    <message>
        <source>Thank you for your feedback.</source>
        <translation>Obrigado pelo seu feedback.</translation>
    </message>
</context>
<context>
    <name>MainDisconnectionWarning</name>
    <message>
        <source>Turn off optimization for %1</source>
        <translation>Desativar a otimização de %1</translation>
    </message>
    <message>
        <source>This connection will be stopped. To optimize it again, you’ll need to turn the toggle back on.</source>
        <translation>Esta conexão será interrompida. Para otimizá-la novamente, você precisará reativar o botão.</translation>
    </message>
    <message>
        <source>Do you want to continue?</source>
        <translation>Deseja continuar?</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Yes, turn off</source>
        <translation>Sim, desativar</translation>
    </message>
</context>
<context>
    <name>MainGuidedTourModal</name>
    <message>
        <source>Welcome to Velquor</source>
        <translation>Boas-vindas ao Velquor</translation>
    </message>
    <message>
        <source>Get the lowest ping and zero packet loss in under 60 seconds.
Pick your game and we handle the rest.</source>
        <translation>Tenha o menor ping e zero perda de pacotes em menos de 60 segundos.
Escolha seu jogo e nós cuidamos do resto.</translation>
    </message>
    <message>
        <source>Explore on my own</source>
        <translation>Explorar por conta própria</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Começar</translation>
    </message>
</context>
<context>
    <name>MainProxyStartNotice</name>
    <message>
        <source>Password needed</source>
        <translation>Senha necessária</translation>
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
        <translation>Sua sessão expirou</translation>
    </message>
    <message>
        <source>Please log in again</source>
        <translation>Entre novamente</translation>
    </message>
    <message>
        <source>Ok, close</source>
        <translation>Ok, fechar</translation>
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
        <translation>Alto desempenho: nem todos os ajustes foram ativados</translation>
    </message>
    <message>
        <source>Default: not every tweak was switched off</source>
        <translation>Padrão: nem todos os ajustes foram desativados</translation>
    </message>
    <message>
        <source>Network priority not changed</source>
        <translation>Prioridade de rede não alterada</translation>
    </message>
    <message>
        <source>You called off the change. Not undone: %1</source>
        <translation>Você cancelou a alteração. Não desfeito: %1</translation>
    </message>
    <message>
        <source>You called off the change. Your networks keep their order.</source>
        <translation>Você cancelou a alteração. Suas redes mantêm a ordem.</translation>
    </message>
</context>
<context>
    <name>MessageDialog</name>
    <message>
        <source>Yes</source>
        <translation>Sim</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Não</translation>
    </message>
</context>
<context>
    <name>ModalComponentSetRoutesConfirmation</name>
    <message>
        <source>Unsaved Changes</source>
        <translation>Alterações não salvas</translation>
    </message>
    <message>
        <source>Settings were not saved. Do you really want to leave?</source>
        <translation>As configurações não foram salvas. Quer mesmo sair?</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Yes, I want to leave</source>
        <translation>Sim, quero sair</translation>
    </message>
</context>
<context>
    <name>ModalGeneralOnboarding</name>
    <message>
        <source>Language changed</source>
        <translation>Idioma alterado</translation>
    </message>
    <message>
        <source>YOUR </source>
        <translation>SUA </translation>
    </message>
    <message>
        <source>GAMEPLAY</source>
        <translation>EXPERIÊNCIA</translation>
    </message>
    <message>
        <source> EXPERIENCE</source>
        <translation> DE JOGO</translation>
    </message>
    <message>
        <source>OPTIMIZED</source>
        <translation>OTIMIZADA</translation>
    </message>
    <message>
        <source>Our &lt;b&gt;AI-optimized technology&lt;/b&gt; ensures a stable connection.</source>
        <translation>Nossa &lt;b&gt;tecnologia otimizada por IA&lt;/b&gt; garante uma conexão estável.</translation>
    </message>
    <message>
        <source>IT&apos;S TIME TO TAKE YOUR
CONNECTION TO THE</source>
        <translation>É HORA DE LEVAR SUA
CONEXÃO PARA O</translation>
    </message>
    <message>
        <source>NEXT LEVEL!</source>
        <translation>PRÓXIMO NÍVEL!</translation>
    </message>
    <message>
        <source>WHY DID YOU PICK US TO LEVEL UP&lt;br&gt; YOUR GAMING &lt;b&gt;EXPERIENCE?&lt;/b&gt;</source>
        <translation>POR QUE VOCÊ NOS ESCOLHEU PARA TURBINAR&lt;br&gt; SUA &lt;b&gt;EXPERIÊNCIA DE JOGO?&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Low FPS, laggy gameplay</source>
        <translation>FPS baixo, jogo travando</translation>
    </message>
    <message>
        <source>Can&apos;t optimize server routes</source>
        <translation>Não consigo otimizar as rotas do servidor</translation>
    </message>
    <message>
        <source>System slowing down performance</source>
        <translation>Sistema deixando o desempenho lento</translation>
    </message>
    <message>
        <source>High ping, slow response</source>
        <translation>Ping alto, resposta lenta</translation>
    </message>
    <message>
        <source>Hard to pick lowest latency server</source>
        <translation>Difícil escolher o servidor com menor latência</translation>
    </message>
    <message>
        <source>Unstable connection or fluctuations</source>
        <translation>Conexão instável ou oscilando</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Avançar</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Entrar</translation>
    </message>
    <message>
        <source>Create account</source>
        <translation>Criar conta</translation>
    </message>
    <message>
        <source>There are &lt;b&gt;more than %1 titles&lt;/b&gt; for you &lt;br&gt;to play online with &lt;b&gt;quality&lt;/b&gt; and&lt;br&gt;connection &lt;b&gt;speed&lt;/b&gt;.</source>
        <translation>São &lt;b&gt;mais de %1 títulos&lt;/b&gt; para você &lt;br&gt;jogar online com &lt;b&gt;qualidade&lt;/b&gt; e&lt;br&gt;&lt;b&gt;velocidade&lt;/b&gt; de conexão.</translation>
    </message>
</context>
<context>
    <name>ModalGuidedTour</name>
    <message>
        <source>Welcome to Velquor</source>
        <translation>Boas-vindas ao Velquor</translation>
    </message>
    <message>
        <source>Get the lowest ping and zero packet loss in under 60 seconds.
Pick your game and we handle the rest.</source>
        <translation>Tenha o menor ping e zero perda de pacotes em menos de 60 segundos.
Escolha seu jogo e nós cuidamos do resto.</translation>
    </message>
    <message>
        <source>QUICK</source>
        <translation>INÍCIO</translation>
    </message>
    <message>
        <source>SETUP</source>
        <translation>RÁPIDO</translation>
    </message>
    <message>
        <source>Explore on my own</source>
        <translation>Explorar por conta própria</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Começar</translation>
    </message>
</context>
<context>
    <name>ModalProxyDisabled</name>
    <message>
        <source>Routes could not be applied</source>
        <translation>Não foi possível aplicar as rotas</translation>
    </message>
    <message>
        <source>Routes applied successfully!</source>
        <translation>Rotas aplicadas com sucesso!</translation>
    </message>
    <message>
        <source>Start the game and enjoy a stable connection.</source>
        <translation>Abra o jogo e aproveite uma conexão estável.</translation>
    </message>
    <message>
        <source>Apply Routes</source>
        <translation>Aplicar rotas</translation>
    </message>
    <message>
        <source>The Velquor proxy is currently disabled</source>
        <translation>O proxy do Velquor está desativado no momento</translation>
    </message>
    <message>
        <source>To optimize this connection, the Velquor proxy must be enabled.</source>
        <translation>Para otimizar esta conexão, o proxy do Velquor precisa estar ativado.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Enable and Apply Routes</source>
        <translation>Ativar e aplicar rotas</translation>
    </message>
    <message>
        <source>Measuring routes…</source>
        <translation>Medindo rotas…</translation>
    </message>
    <message>
        <source>Routes saved, but games are not routed now</source>
        <translation>Rotas salvas, mas os jogos não estão sendo roteados agora</translation>
    </message>
    <message>
        <source>Routing did not start.</source>
        <translation>O roteamento não foi iniciado.</translation>
    </message>
    <message>
        <source>Waiting for the password…</source>
        <translation>Aguardando a senha…</translation>
    </message>
    <message>
        <source>Starting routing…</source>
        <translation>Iniciando o roteamento…</translation>
    </message>
</context>
<context>
    <name>ModalRegionRemovedComponent</name>
    <message>
        <source>Server unavailable at the moment</source>
        <translation>Servidor indisponível no momento</translation>
    </message>
    <message>
        <source>Select a different one to keep your connection running.</source>
        <translation>Selecione outro para manter sua conexão funcionando.</translation>
    </message>
    <message>
        <source>Do it later</source>
        <translation>Fazer depois</translation>
    </message>
    <message>
        <source>Change server</source>
        <translation>Trocar servidor</translation>
    </message>
</context>
<context>
    <name>ModalSupportCenter</name>
    <message>
        <source>You can copy error message below and contact our support team</source>
        <translation>Você pode copiar a mensagem de erro abaixo e falar com nossa equipe de suporte</translation>
    </message>
    <message>
        <source>Error message:</source>
        <translation>Mensagem de erro:</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>Our support channels</source>
        <translation>Nossos canais de suporte</translation>
    </message>
    <message>
        <source>Discord : &lt;a style=&quot;color:#878D97;&quot; href=&quot;https://discord.gg/velquor&quot;&gt;https://discord.gg/velquor&lt;/a&gt;</source>
        <translation>Discord: &lt;a style=&quot;color:#878D97;&quot; href=&quot;https://discord.gg/velquor&quot;&gt;https://discord.gg/velquor&lt;/a&gt;</translation>
    </message>
    <message>
        <source>Site : &lt;a style=&quot;color:#878D97;&quot; href=&quot;https://www.velquor.com&quot;&gt;https://www.velquor.com&lt;/a&gt;</source>
        <translation>Site: &lt;a style=&quot;color:#878D97;&quot; href=&quot;https://www.velquor.com&quot;&gt;https://www.velquor.com&lt;/a&gt;</translation>
    </message>
    <message>
        <source>Email : support@velquor.com</source>
        <translation>E-mail: support@velquor.com</translation>
    </message>
    <message>
        <source>Ok, close</source>
        <translation>Ok, fechar</translation>
    </message>
</context>
<context>
    <name>ModalWhatsTheDifference</name>
    <message>
        <source>What&apos;s the difference?</source>
        <translation>Qual é a diferença?</translation>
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
        <translation>Comunidade</translation>
    </message>
    <message>
        <source>Find out more </source>
        <translation>Saiba mais no </translation>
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
        <translation>Sem rota até o servidor de teste</translation>
    </message>
</context>
<context>
    <name>MultiInternet</name>
    <message>
        <source>Network priority set!</source>
        <translation>Prioridade de rede definida!</translation>
    </message>
    <message>
        <source>Your connections have been prioritized as selected. Multi internet is active.</source>
        <translation>Suas conexões foram priorizadas conforme selecionado. O Multi-internet está ativo.</translation>
    </message>
    <message>
        <source>Multi internet</source>
        <translation>Multi-internet</translation>
    </message>
    <message>
        <source>Use more than one connection simultaneously to optimize your applications, preventing interruptions in your sessions.</source>
        <translation>Use mais de uma conexão ao mesmo tempo para otimizar seus aplicativos e evitar interrupções nas suas sessões.</translation>
    </message>
    <message>
        <source>Refresh networks</source>
        <translation>Atualizar redes</translation>
    </message>
    <message>
        <source>See if any new networks are available.</source>
        <translation>Veja se há novas redes disponíveis.</translation>
    </message>
    <message>
        <source>Advanced settings</source>
        <translation>Configurações avançadas</translation>
    </message>
    <message>
        <source>Multi internet is not supported in NDIS mode</source>
        <translation>O Multi-internet não é compatível com o modo NDIS</translation>
    </message>
    <message>
        <source>Identifying connections</source>
        <translation>Identificando conexões</translation>
    </message>
    <message>
        <source>Click to turn on Multi internet</source>
        <translation>Clique para ativar o Multi-internet</translation>
    </message>
    <message>
        <source>This will only take a few seconds... </source>
        <translation>Isso levará apenas alguns segundos... </translation>
    </message>
    <message>
        <source>Use simultaneous connections. Ideal for users with more than one provider.</source>
        <translation>Use conexões simultâneas. Ideal para quem tem mais de um provedor.</translation>
    </message>
    <message>
        <source>Switch to WFP mode in &lt;a href=&quot;settings&quot;&gt;Packets redirection method&lt;/a&gt; in General Settings to use Multi internet.</source>
        <translation>Mude para o modo WFP em &lt;a href=&quot;settings&quot;&gt;Método de redirecionamento de pacotes&lt;/a&gt; nas Configurações gerais para usar o Multi-internet.</translation>
    </message>
    <message>
        <source>Warning:</source>
        <translation>Aviso:</translation>
    </message>
    <message>
        <source>Multi internet is currently inactive, </source>
        <translation>O Multi-internet está inativo no momento, </translation>
    </message>
    <message>
        <source>you need to have at least two network interfaces selected and with an active service.</source>
        <translation>você precisa ter pelo menos duas interfaces de rede selecionadas e com serviço ativo.</translation>
    </message>
    <message>
        <source>This feature is blocked on your system</source>
        <translation>Este recurso está bloqueado no seu sistema</translation>
    </message>
    <message>
        <source>Velquor couldn&apos;t access the system resources needed to run it.</source>
        <translation>O Velquor não conseguiu acessar os recursos do sistema necessários para executá-lo.</translation>
    </message>
    <message>
        <source>Want to know what might be causing this? &lt;a href=&apos;#&apos;&gt;See possible solutions&lt;/a&gt;</source>
        <translation>Quer saber o que pode estar causando isso? &lt;a href=&apos;#&apos;&gt;Veja possíveis soluções&lt;/a&gt;</translation>
    </message>
    <message>
        <source>Networks refreshed</source>
        <translation>Redes atualizadas</translation>
    </message>
    <message>
        <source>All available networks for Multi internet have been listed.</source>
        <translation>Todas as redes disponíveis para o Multi-internet foram listadas.</translation>
    </message>
    <message>
        <source>Connections not restarted</source>
        <translation>Conexões não reiniciadas</translation>
    </message>
    <message>
        <source>Your network addresses could not be renewed. Reconnect your networks to apply the new priority.</source>
        <translation>Não foi possível renovar seus endereços de rede. Reconecte suas redes para aplicar a nova prioridade.</translation>
    </message>
    <message>
        <source>Network priorities changed</source>
        <translation>Prioridades de rede alteradas</translation>
    </message>
    <message>
        <source>Your internet will briefly disconnect for the changes to take effect.
If you choose not to apply now, the settings will take effect the next time you restart your PC.</source>
        <translation>Sua internet vai desconectar rapidamente para as alterações entrarem em vigor.
Se preferir não aplicar agora, as configurações entrarão em vigor na próxima vez que você reiniciar o PC.</translation>
    </message>
    <message>
        <source>Do you want to continue?</source>
        <translation>Deseja continuar?</translation>
    </message>
    <message>
        <source>I’ll do it later</source>
        <translation>Faço isso depois</translation>
    </message>
    <message>
        <source>Yes, restart connections</source>
        <translation>Sim, reiniciar conexões</translation>
    </message>
    <message>
        <source>Multi internet is not supported with packet capture</source>
        <translation>O Multi-internet não é compatível com a captura de pacotes</translation>
    </message>
    <message>
        <source>Switch to Process routing in &lt;a href=&quot;settings&quot;&gt;Redirection method&lt;/a&gt; in General Settings to use Multi internet.</source>
        <translation>Mude para Roteamento por processo em &lt;a href=&quot;settings&quot;&gt;Método de redirecionamento&lt;/a&gt; nas Configurações gerais para usar o Multi-internet.</translation>
    </message>
    <message>
        <source>Do you want to restart your connections now?</source>
        <translation>Deseja reiniciar suas conexões agora?</translation>
    </message>
    <message>
        <source>Not now</source>
        <translation>Agora não</translation>
    </message>
    <message>
        <source>Priorities need at least two networks: only one is listed.</source>
        <translation>As prioridades precisam de pelo menos duas redes: só uma está listada.</translation>
    </message>
    <message>
        <source>Networking is off</source>
        <translation>A rede está desligada</translation>
    </message>
    <message>
        <source>The new order applies now, and NetworkManager keeps it in your connections&apos; settings, also when your computer restarts.</source>
        <translation>A nova ordem já vale, e o NetworkManager a guarda nas configurações das suas conexões, também quando o computador reinicia.</translation>
    </message>
    <message>
        <source>The new order applies now. It is not kept when your computer or your connections restart, and your connections cannot be restarted here: %1.</source>
        <translation>A nova ordem se aplica agora. Ela não é mantida quando o computador ou suas conexões reiniciam, e suas conexões não podem ser reiniciadas aqui: %1.</translation>
    </message>
    <message>
        <source>The new order applies now, and is not kept when your computer or your connections restart: %1.</source>
        <translation>A nova ordem já vale, mas não é mantida quando o computador ou as suas conexões reiniciam: %1.</translation>
    </message>
    <message>
        <source>Restarting your connections also renews their addresses: your internet briefly disconnects.</source>
        <translation>Reiniciar as suas conexões também renova os endereços: a sua internet cai por um instante.</translation>
    </message>
    <message>
        <source>Your connections cannot be restarted here: %1.</source>
        <translation>Não é possível reiniciar as suas conexões aqui: %1.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Networks not refreshed</source>
        <translation>Redes não atualizadas</translation>
    </message>
    <message>
        <source>The system&apos;s routes could not be read: %1</source>
        <translation>Não foi possível ler as rotas do sistema: %1</translation>
    </message>
</context>
<context>
    <name>MultiInternetController</name>
    <message>
        <source>nothing on this system keeps it for Velquor</source>
        <translation>nada neste sistema a mantém para o Velquor</translation>
    </message>
    <message>
        <source>Switch it on in your network settings, or with “nmcli networking on”.</source>
        <translation>Ligue-a nas configurações de rede ou com “nmcli networking on”.</translation>
    </message>
    <message>
        <source>%1 keeps metric %2 (it had %3): %4</source>
        <translation>%1 mantém a métrica %2 (tinha %3): %4</translation>
    </message>
    <message>
        <source>The priority given to the interface %1 is not a number above 0.</source>
        <translation>A prioridade dada à interface %1 não é um número maior que 0.</translation>
    </message>
    <message>
        <source>The interface %1 is no longer connected. Open the list again.</source>
        <translation>A interface %1 não está mais conectada. Abra a lista novamente.</translation>
    </message>
    <message>
        <source>An interface was connected meanwhile and has no priority. Open the list again.</source>
        <translation>Uma interface foi conectada nesse meio-tempo e não tem prioridade. Abra a lista novamente.</translation>
    </message>
    <message>
        <source>An earlier change of the priorities is still being applied.</source>
        <translation>Uma alteração anterior das prioridades ainda está sendo aplicada.</translation>
    </message>
</context>
<context>
    <name>MultiInternetErrorModal</name>
    <message>
        <source>Why is this feature unavailable?</source>
        <translation>Por que este recurso está indisponível?</translation>
    </message>
    <message>
        <source>Something on your system is preventing Velquor from running it.</source>
        <translation>Algo no seu sistema está impedindo o Velquor de executá-lo.</translation>
    </message>
    <message>
        <source>Possible causes:</source>
        <translation>Possíveis causas:</translation>
    </message>
    <message>
        <source>Missing administrator privilege during installation</source>
        <translation>Falta de privilégio de administrador durante a instalação</translation>
    </message>
    <message>
        <source>Bad driver installation, needs reinstall</source>
        <translation>Driver instalado incorretamente, precisa ser reinstalado</translation>
    </message>
    <message>
        <source>Recent Windows update</source>
        <translation>Atualização recente do Windows</translation>
    </message>
    <message>
        <source>Driver not supported</source>
        <translation>Driver não suportado</translation>
    </message>
    <message>
        <source>What you can try:</source>
        <translation>O que você pode tentar:</translation>
    </message>
    <message>
        <source>Run Velquor as administrator and try again</source>
        <translation>Execute o Velquor como administrador e tente novamente</translation>
    </message>
    <message>
        <source>Restart your PC and try again</source>
        <translation>Reinicie o PC e tente novamente</translation>
    </message>
    <message>
        <source>Uninstall and do a clean Velquor installation</source>
        <translation>Desinstale e faça uma instalação limpa do Velquor</translation>
    </message>
    <message>
        <source>If the error persists, please</source>
        <translation>Se o erro persistir,</translation>
    </message>
    <message>
        <source>contact our support</source>
        <translation>fale com nosso suporte</translation>
    </message>
    <message>
        <source>Velquor&apos;s helper was not allowed to start</source>
        <translation>O processo auxiliar do Velquor não teve permissão para iniciar</translation>
    </message>
    <message>
        <source>Incomplete Velquor installation, needs reinstall</source>
        <translation>Instalação do Velquor incompleta, precisa ser reinstalado</translation>
    </message>
    <message>
        <source>A recent system update</source>
        <translation>Uma atualização recente do sistema</translation>
    </message>
    <message>
        <source>Policy routing not supported by this system&apos;s kernel</source>
        <translation>O kernel deste sistema não suporta roteamento por políticas</translation>
    </message>
    <message>
        <source>Allow Velquor&apos;s helper when the system asks for your password</source>
        <translation>Permita o processo auxiliar do Velquor quando o sistema pedir sua senha</translation>
    </message>
    <message>
        <source>Restart Velquor and try again</source>
        <translation>Reinicie o Velquor e tente novamente</translation>
    </message>
</context>
<context>
    <name>MultiInternetInterfaceCard</name>
    <message>
        <source>Unavailable</source>
        <translation>Indisponível</translation>
    </message>
    <message>
        <source>Provider:</source>
        <translation>Provedor:</translation>
    </message>
    <message>
        <source>Interface IPv4:</source>
        <translation>IPv4 da interface:</translation>
    </message>
    <message>
        <source>Public IPv4:</source>
        <translation>IPv4 público:</translation>
    </message>
    <message>
        <source>Public IPv6:</source>
        <translation>IPv6 público:</translation>
    </message>
</context>
<context>
    <name>Navbar</name>
    <message>
        <source>Velquor ON</source>
        <translation>Velquor LIGADO</translation>
    </message>
    <message>
        <source>Velquor OFF</source>
        <translation>Velquor DESLIGADO</translation>
    </message>
    <message>
        <source>No internet connection detected.</source>
        <translation>Nenhuma conexão com a internet detectada.</translation>
    </message>
    <message>
        <source>Check your connection or contact your internet provider. If your internet is working, please reach out to our support team.</source>
        <translation>Verifique sua conexão ou entre em contato com seu provedor de internet. Se sua internet estiver funcionando, fale com nossa equipe de suporte.</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Pesquisar</translation>
    </message>
    <message>
        <source>No results</source>
        <translation>Nenhum resultado</translation>
    </message>
    <message>
        <source>We could not find &quot;%1&quot;.</source>
        <translation>Não encontramos &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Didn&apos;t find what you were looking for?</source>
        <translation>Não encontrou o que procurava?</translation>
    </message>
    <message>
        <source>Request application</source>
        <translation>Solicitar aplicativo</translation>
    </message>
    <message>
        <source>Velquor starting…</source>
        <translation>Velquor iniciando…</translation>
    </message>
    <message>
        <source>Not routed</source>
        <translation>Não roteado</translation>
    </message>
    <message>
        <source>Games are not routed</source>
        <translation>Os jogos não estão sendo roteados</translation>
    </message>
    <message>
        <source>Games are routed again</source>
        <translation>Os jogos voltaram a ser roteados</translation>
    </message>
</context>
<context>
    <name>NetworkInterfaceCard</name>
    <message>
        <source>Unavailable</source>
        <translation>Indisponível</translation>
    </message>
    <message>
        <source>Provider:</source>
        <translation>Provedor:</translation>
    </message>
    <message>
        <source>Interface IPv4:</source>
        <translation>IPv4 da interface:</translation>
    </message>
    <message>
        <source>Public IPv4:</source>
        <translation>IPv4 público:</translation>
    </message>
    <message>
        <source>Public IPv6:</source>
        <translation>IPv6 público:</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Selecionar</translation>
    </message>
</context>
<context>
    <name>NetworkInterfacesPopup</name>
    <message>
        <source>Not available</source>
        <translation>Indisponível</translation>
    </message>
    <message>
        <source>Primary network</source>
        <translation>Rede principal</translation>
    </message>
    <message>
        <source>Secondary network</source>
        <translation>Rede secundária</translation>
    </message>
    <message>
        <source>Tertiary network</source>
        <translation>Rede terciária</translation>
    </message>
    <message>
        <source>Priority %1</source>
        <translation>Prioridade %1</translation>
    </message>
    <message>
        <source>Network interface</source>
        <translation>Interface de rede</translation>
    </message>
    <message>
        <source>Select a network interface</source>
        <translation>Selecione uma interface de rede</translation>
    </message>
    <message>
        <source>Unnamed interface</source>
        <translation>Interface sem nome</translation>
    </message>
    <message>
        <source>Provider:</source>
        <translation>Provedor:</translation>
    </message>
    <message>
        <source>Interface IP:</source>
        <translation>IP da interface:</translation>
    </message>
    <message>
        <source>Public IP:</source>
        <translation>IP público:</translation>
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
        <translation>(Rotas:</translation>
    </message>
    <message>
        <source>Could not discover network by using %1 because your ISP limits number of request.</source>
        <translation>Não foi possível descobrir a rede usando %1 porque seu provedor limita o número de solicitações.</translation>
    </message>
    <message>
        <source>Change the method to %1 and try again?</source>
        <translation>Mudar o método para %1 e tentar novamente?</translation>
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
        <translation>O NetworkManager não está instalado (o nmcli não foi encontrado)</translation>
    </message>
    <message>
        <source>NetworkManager did not answer in time</source>
        <translation>O NetworkManager não respondeu a tempo</translation>
    </message>
    <message>
        <source>NetworkManager is not running</source>
        <translation>O NetworkManager não está em execução</translation>
    </message>
    <message>
        <source>nmcli ended with exit code %1</source>
        <translation>o nmcli terminou com o código de saída %1</translation>
    </message>
    <message>
        <source>NetworkManager does not manage %1</source>
        <translation>O NetworkManager não gerencia %1</translation>
    </message>
    <message>
        <source>NetworkManager did not keep it: %1</source>
        <translation>O NetworkManager não a guardou: %1</translation>
    </message>
    <message>
        <source>The connection profile of %1 keeps its place in the order: %2</source>
        <translation>O perfil de conexão de %1 mantém seu lugar na ordem: %2</translation>
    </message>
    <message>
        <source>%1 keeps its place in the order: %2</source>
        <translation>%1 mantém seu lugar na ordem: %2</translation>
    </message>
    <message>
        <source>%1 keeps its place in the order (it had metric %2 before Velquor first changed it): %3</source>
        <translation>%1 mantém seu lugar na ordem (tinha a métrica %2 antes de o Velquor alterá-la pela primeira vez): %3</translation>
    </message>
</context>
<context>
    <name>News</name>
    <message>
        <source>Stay in</source>
        <translation>Fique por dentro</translation>
    </message>
    <message>
        <source>View all posts</source>
        <translation>Ver todos os posts</translation>
    </message>
    <message>
        <source>Check it out!</source>
        <translation>Confira!</translation>
    </message>
    <message>
        <source>No posts to show right now.</source>
        <translation>Nenhum post para mostrar no momento.</translation>
    </message>
</context>
<context>
    <name>NotificationErrorState</name>
    <message>
        <source>This message its no longer available.</source>
        <translation>Esta mensagem não está mais disponível.</translation>
    </message>
    <message>
        <source>We couldn&apos;t load this message right now.</source>
        <translation>Não foi possível carregar esta mensagem agora.</translation>
    </message>
    <message>
        <source>Oops, something went wrong...</source>
        <translation>Ops, algo deu errado...</translation>
    </message>
    <message>
        <source>This message have expired or doesn&apos;t exists anymore.</source>
        <translation>Esta mensagem expirou ou não existe mais.</translation>
    </message>
    <message>
        <source>Please click on &quot;Try again&quot; to retry or check our network status.</source>
        <translation>Clique em &quot;Tentar novamente&quot; ou verifique o status da nossa rede.</translation>
    </message>
    <message>
        <source>At this moment, we&apos;re not able to load this notification.</source>
        <translation>No momento, não conseguimos carregar esta notificação.</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Tentar novamente</translation>
    </message>
    <message>
        <source>or come back later.</source>
        <translation>ou volte mais tarde.</translation>
    </message>
</context>
<context>
    <name>NotificationsReceiver</name>
    <message>
        <source>You have %1 new messages</source>
        <translation>Novas mensagens: %1</translation>
    </message>
</context>
<context>
    <name>NpsCloseView</name>
    <message>
        <source>Close Velquor</source>
        <translation>Fechar o Velquor</translation>
    </message>
    <message>
        <source>%1/%2 characters</source>
        <translation>%1/%2 caracteres</translation>
    </message>
    <message>
        <source>Too long - Max %1 characters</source>
        <translation>Muito longo - máx. de %1 caracteres</translation>
    </message>
</context>
<context>
    <name>OfflineAnimation</name>
    <message>
        <source>Oops! You&apos;re offline</source>
        <translation>Ops! Você está offline</translation>
    </message>
    <message>
        <source>We’ll reconnect automatically as soon as your internet is back.</source>
        <translation>Vamos reconectar automaticamente assim que sua internet voltar.</translation>
    </message>
</context>
<context>
    <name>OptimizeButtonComponent</name>
    <message>
        <source>Ready to optimize?</source>
        <translation>Pronto para otimizar?</translation>
    </message>
    <message>
        <source>Add a game or app and ensure the best connection route.</source>
        <translation>Adicione um jogo ou app e garanta a melhor rota de conexão.</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Adicionar</translation>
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
        <translation>O Velquor está desligado: o jogo é roteado quando o Velquor for ligado novamente.</translation>
    </message>
    <message>
        <source>Routes for %1 could not be applied</source>
        <translation>Não foi possível aplicar as rotas para %1</translation>
    </message>
    <message>
        <source>Routes for %1 saved, but games are not routed now</source>
        <translation>Rotas para %1 salvas, mas os jogos não estão sendo roteados agora</translation>
    </message>
    <message>
        <source>Routes for %1 applied successfully!</source>
        <translation>Rotas para %1 aplicadas com sucesso!</translation>
    </message>
    <message>
        <source>Start the game and enjoy a stable connection.</source>
        <translation>Abra o jogo e aproveite uma conexão estável.</translation>
    </message>
</context>
<context>
    <name>PasswordExpiredDialog</name>
    <message>
        <source>Your password has expired</source>
        <translation>Sua senha expirou</translation>
    </message>
    <message>
        <source>For security reasons we need you to reset your password.</source>
        <translation>Por motivos de segurança, você precisa redefinir sua senha.</translation>
    </message>
    <message>
        <source>You will now be disconnected, your connections will be interrupted.</source>
        <translation>Você será desconectado agora e suas conexões serão interrompidas.</translation>
    </message>
    <message>
        <source>Login again with your new password to continue using.</source>
        <translation>Entre novamente com a nova senha para continuar.</translation>
    </message>
    <message>
        <source>Reset password</source>
        <translation>Redefinir senha</translation>
    </message>
</context>
<context>
    <name>PerformanceBoost</name>
    <message>
        <source>System tweaks</source>
        <translation>Ajustes do sistema</translation>
    </message>
    <message>
        <source>RAM cleaner</source>
        <translation>Limpador de RAM</translation>
    </message>
    <message>
        <source>DNS Optimizer</source>
        <translation>Otimizador de DNS</translation>
    </message>
    <message>
        <source>PC boost</source>
        <translation>Boost do PC</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Novo</translation>
    </message>
</context>
<context>
    <name>PerformanceBoostButtonsRow</name>
    <message>
        <source>System performance enhancements</source>
        <translation>Melhorias de desempenho do sistema</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Padrão</translation>
    </message>
    <message>
        <source>High performance</source>
        <translation>Alto desempenho</translation>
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
        <translation>O sistema não aceitou a alteração.</translation>
    </message>
</context>
<context>
    <name>PingChart</name>
    <message>
        <source>Actual ping</source>
        <translation>Ping atual</translation>
    </message>
    <message>
        <source>Average ping</source>
        <translation>Ping médio</translation>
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
        <translation>Ping atual</translation>
    </message>
    <message>
        <source>Latency (ms)</source>
        <translation>Latência (ms)</translation>
    </message>
    <message>
        <source>Packet loss</source>
        <translation>Perda de pacotes</translation>
    </message>
    <message>
        <source>Multi internet inactive</source>
        <translation>Multi-internet inativo</translation>
    </message>
    <message>
        <source>Multi internet enabled</source>
        <translation>Multi-internet ativado</translation>
    </message>
    <message>
        <source>Needs attention. Only one interface with active service; Multi internet is currently inactive. You need 2+ interfaces.</source>
        <translation>Requer atenção. Apenas uma interface com serviço ativo; o Multi-internet está inativo no momento. Você precisa de 2 ou mais interfaces.</translation>
    </message>
    <message>
        <source>We are using more than one connection simultaneously to optimize your applications, preventing interruptions in your sessions.</source>
        <translation>Estamos usando mais de uma conexão ao mesmo tempo para otimizar seus aplicativos e evitar interrupções nas suas sessões.</translation>
    </message>
</context>
<context>
    <name>PingGameModal</name>
    <message>
        <source>Region ping test failed</source>
        <translation>Falha no teste de ping da região</translation>
    </message>
    <message>
        <source>Region ping test completed</source>
        <translation>Teste de ping da região concluído</translation>
    </message>
    <message>
        <source>Searching ping for selected game regions</source>
        <translation>Buscando o ping das regiões do jogo selecionadas</translation>
    </message>
    <message>
        <source>It could be a network issue or a temporary error.</source>
        <translation>Pode ser um problema de rede ou um erro temporário.</translation>
    </message>
    <message>
        <source>View region ping results.</source>
        <translation>Veja os resultados de ping por região.</translation>
    </message>
    <message>
        <source>This will only take a few seconds...</source>
        <translation>Isso levará apenas alguns segundos...</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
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
        <translation>Repetir teste de ping</translation>
    </message>
</context>
<context>
    <name>PingMonitoring</name>
    <message>
        <source>Run ping test for a game</source>
        <translation>Testar o ping de um jogo</translation>
    </message>
    <message>
        <source>Choose a game to ping</source>
        <translation>Escolha um jogo para testar o ping</translation>
    </message>
    <message>
        <source>Last average ping result</source>
        <translation>Último resultado de ping médio</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Pesquisar</translation>
    </message>
    <message>
        <source>Best servers</source>
        <translation>Melhores servidores</translation>
    </message>
    <message>
        <source>Worst servers</source>
        <translation>Piores servidores</translation>
    </message>
    <message>
        <source>Server region (A-Z)</source>
        <translation>Região do servidor (A-Z)</translation>
    </message>
    <message>
        <source>Server region (Z-A)</source>
        <translation>Região do servidor (Z-A)</translation>
    </message>
    <message>
        <source>Servers</source>
        <translation>Servidores</translation>
    </message>
    <message>
        <source>Server unresponsive</source>
        <translation>Servidor sem resposta</translation>
    </message>
    <message>
        <source>Connection failed</source>
        <translation>Falha na conexão</translation>
    </message>
    <message>
        <source>%1 ms</source>
        <translation>%1 ms</translation>
    </message>
    <message>
        <source>No ping checked yet</source>
        <translation>Nenhum ping verificado ainda</translation>
    </message>
    <message>
        <source>Verify the game&apos;s latency without Velquor. Data will appear here.</source>
        <translation>Verifique a latência do jogo sem o Velquor. Os dados aparecerão aqui.</translation>
    </message>
    <message>
        <source>Want to test performance? &lt;a href=&quot;#&quot;&gt;Choose a game to ping&lt;/a&gt;</source>
        <translation>Quer testar o desempenho? &lt;a href=&quot;#&quot;&gt;Escolha um jogo para testar o ping&lt;/a&gt;</translation>
    </message>
</context>
<context>
    <name>PingTask</name>
    <message>
        <source>The routing library is not ready to measure routes.</source>
        <translation>A biblioteca de roteamento não está pronta para medir as rotas.</translation>
    </message>
    <message>
        <source>Your network limits the number of pings.</source>
        <translation>Sua rede limita o número de pings.</translation>
    </message>
</context>
<context>
    <name>PingTcpingTool</name>
    <message>
        <source>Loss</source>
        <translation>Perda</translation>
    </message>
    <message>
        <source>Result copied to clipboard.</source>
        <translation>Resultado copiado para a área de transferência.</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>Avg.</source>
        <translation>Méd.</translation>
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
        <translation>Latência (ms)</translation>
    </message>
    <message>
        <source>Uptime</source>
        <translation>Disponibilidade</translation>
    </message>
    <message>
        <source>Packet loss</source>
        <translation>Perda de pacotes</translation>
    </message>
</context>
<context>
    <name>PopOverCSAT</name>
    <message>
        <source>Feedback not sent</source>
        <translation>Feedback não enviado</translation>
    </message>
    <message>
        <source>Your answer could not be sent: %1</source>
        <translation>Não foi possível enviar sua resposta: %1</translation>
    </message>
    <message>
        <source>Leave your comment here...</source>
        <translation>Deixe seu comentário aqui...</translation>
    </message>
    <message>
        <source>Don&apos;t show again</source>
        <translation>Não mostrar novamente</translation>
    </message>
    <message>
        <source>Submit</source>
        <translation>Enviar</translation>
    </message>
    <message>
        <source>Please type your comment in the field.</source>
        <translation>Digite seu comentário no campo.</translation>
    </message>
</context>
<context>
    <name>PreloadService</name>
    <message>
        <source>Switching the system&apos;s prefetch service (preload), which every user of this computer shares, needs administrator rights</source>
        <translation>Alterar o serviço de pré-carregamento do sistema (preload), que todos os usuários deste computador compartilham, exige direitos de administrador</translation>
    </message>
</context>
<context>
    <name>ProcSystemMemory</name>
    <message>
        <source>Velquor&apos;s helper is not running any more: its connection has ended.</source>
        <translation>O processo auxiliar do Velquor não está mais em execução: a conexão com ele terminou.</translation>
    </message>
    <message>
        <source>No cgroup v2 file system is mounted where Velquor runs, and Velquor&apos;s helper needs one.</source>
        <translation>Nenhum sistema de arquivos cgroup v2 está montado onde o Velquor é executado, e o processo auxiliar do Velquor precisa de um.</translation>
    </message>
    <message>
        <source>Velquor&apos;s helper (velquor-helper) is not installed.</source>
        <translation>O processo auxiliar do Velquor (velquor-helper) não está instalado.</translation>
    </message>
    <message>
        <source>The cleanup was called off.</source>
        <translation>A limpeza foi cancelada.</translation>
    </message>
</context>
<context>
    <name>Profile</name>
    <message>
        <source>Link copied to clipboard</source>
        <translation>Link copiado para a área de transferência</translation>
    </message>
    <message>
        <source>Profile</source>
        <translation>Perfil</translation>
    </message>
    <message>
        <source>More Details</source>
        <translation>Mais detalhes</translation>
    </message>
    <message>
        <source>Log Out</source>
        <translation>Sair</translation>
    </message>
    <message>
        <source>My data</source>
        <translation>Meus dados</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>E-mail</translation>
    </message>
    <message>
        <source>Internet Provider</source>
        <translation>Provedor de internet</translation>
    </message>
    <message>
        <source>Country</source>
        <translation>País</translation>
    </message>
    <message>
        <source>My affiliate link</source>
        <translation>Meu link de afiliado</translation>
    </message>
    <message>
        <source>Activate</source>
        <translation>Ativar</translation>
    </message>
    <message>
        <source>Account details</source>
        <translation>Detalhes da conta</translation>
    </message>
    <message>
        <source>Log out</source>
        <translation>Sair</translation>
    </message>
    <message>
        <source> Are you sure you want to log out? </source>
        <translation> Tem certeza de que deseja sair? </translation>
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
        <translation>Plano</translation>
    </message>
    <message>
        <source>Billing cycle</source>
        <translation>Ciclo de cobrança</translation>
    </message>
</context>
<context>
    <name>ProgramSettingsEnvironment</name>
    <message>
        <source>the shortcut&apos;s service is not running</source>
        <translation>o serviço do atalho não está em execução</translation>
    </message>
</context>
<context>
    <name>PwdChangeRect</name>
    <message>
        <source>Reset your password</source>
        <translation>Redefina sua senha</translation>
    </message>
    <message>
        <source>The password you received is temporary. We ask that you reset it now.</source>
        <translation>A senha que você recebeu é temporária. Pedimos que você a redefina agora.</translation>
    </message>
    <message>
        <source>New password</source>
        <translation>Nova senha</translation>
    </message>
    <message>
        <source>Confirm new password</source>
        <translation>Confirmar nova senha</translation>
    </message>
    <message>
        <source>Your password must include:</source>
        <translation>Sua senha deve incluir:</translation>
    </message>
    <message>
        <source>At least 8 characters</source>
        <translation>Pelo menos 8 caracteres</translation>
    </message>
    <message>
        <source>At least a number</source>
        <translation>Pelo menos um número</translation>
    </message>
    <message>
        <source>At least a symbol</source>
        <translation>Pelo menos um símbolo</translation>
    </message>
    <message>
        <source>At least a lowercase letter</source>
        <translation>Pelo menos uma letra minúscula</translation>
    </message>
    <message>
        <source>At least an uppercase letter</source>
        <translation>Pelo menos uma letra maiúscula</translation>
    </message>
    <message>
        <source>&lt;b&gt;Oops, something went wrong!&lt;/b&gt; Please try again, and if the issue persists, contact support.</source>
        <translation>&lt;b&gt;Ops, algo deu errado!&lt;/b&gt; Tente novamente e, se o problema persistir, fale com o suporte.</translation>
    </message>
    <message>
        <source>Confirm and Login</source>
        <translation>Confirmar e entrar</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Verify proxy rule file</source>
        <translation>Verifique o arquivo de regras do proxy</translation>
    </message>
    <message>
        <source>Settings cannot be saved</source>
        <translation>Não é possível salvar as configurações</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>HotKey error</source>
        <translation>Erro na tecla de atalho</translation>
    </message>
    <message>
        <source>All regions</source>
        <translation>Todas as regiões</translation>
    </message>
    <message>
        <source>Africa</source>
        <translation>África</translation>
    </message>
    <message>
        <source>Asia</source>
        <translation>Ásia</translation>
    </message>
    <message>
        <source>North America</source>
        <translation>América do Norte</translation>
    </message>
    <message>
        <source>South America</source>
        <translation>América do Sul</translation>
    </message>
    <message>
        <source>Europe</source>
        <translation>Europa</translation>
    </message>
    <message>
        <source>Oceania</source>
        <translation>Oceania</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sim</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Não</translation>
    </message>
    <message>
        <source>Velquor could not start.</source>
        <translation>Não foi possível iniciar o Velquor.</translation>
    </message>
    <message>
        <source>another program holds this combination</source>
        <translation>outro programa usa esta combinação</translation>
    </message>
    <message>
        <source>this system has no keyboard service to bind it with</source>
        <translation>este sistema não tem serviço de teclado para associá-la</translation>
    </message>
    <message>
        <source>this system cannot name the key</source>
        <translation>este sistema não reconhece a tecla</translation>
    </message>
    <message>
        <source>error %1</source>
        <translation>erro %1</translation>
    </message>
    <message>
        <source>Failed to rebind to hot key {%1, %2}: %3</source>
        <translation>Falha ao reassociar a tecla de atalho {%1, %2}: %3</translation>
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
        <translation>Em uso</translation>
    </message>
    <message>
        <source>Available</source>
        <translation>Disponível</translation>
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
        <translation>Sem privilégios de administrador</translation>
    </message>
    <message>
        <source>Antivirus, firewall, or other security software blocking access</source>
        <translation>Antivírus, firewall ou outro software de segurança bloqueando o acesso</translation>
    </message>
    <message>
        <source>Check your antivirus and firewall settings</source>
        <translation>Verifique as configurações do antivírus e do firewall</translation>
    </message>
    <message>
        <source>Why is this feature unavailable?</source>
        <translation>Por que este recurso está indisponível?</translation>
    </message>
    <message>
        <source>Something on your system is preventing Velquor from running it.</source>
        <translation>Algo no seu sistema está impedindo o Velquor de executá-lo.</translation>
    </message>
    <message>
        <source>Possible causes:</source>
        <translation>Possíveis causas:</translation>
    </message>
    <message>
        <source>What you can try:</source>
        <translation>O que você pode tentar:</translation>
    </message>
    <message>
        <source>Recent Windows update</source>
        <translation>Atualização recente do Windows</translation>
    </message>
    <message>
        <source>Velquor&apos;s helper is not installed</source>
        <translation>O processo auxiliar do Velquor não está instalado</translation>
    </message>
    <message>
        <source>Run Velquor as administrator</source>
        <translation>Execute o Velquor como administrador</translation>
    </message>
    <message>
        <source>Restart your PC</source>
        <translation>Reinicie o PC</translation>
    </message>
    <message>
        <source>Install Velquor&apos;s package, which installs its helper</source>
        <translation>Instale o pacote do Velquor, que instala o processo auxiliar</translation>
    </message>
    <message>
        <source>No cgroup v2 file system is mounted where Velquor runs (a container or a namespace&apos;s own mounts may hide the system&apos;s), and Velquor&apos;s helper needs one</source>
        <translation>Nenhum sistema de arquivos cgroup v2 está montado onde o Velquor é executado (um contêiner ou as montagens próprias de um namespace podem ocultar o do sistema), e o processo auxiliar do Velquor precisa de um</translation>
    </message>
    <message>
        <source>Mount one (mount -t cgroup2 none /sys/fs/cgroup), or start Velquor where the system&apos;s is visible</source>
        <translation>Monte um (mount -t cgroup2 none /sys/fs/cgroup) ou inicie o Velquor onde o do sistema esteja visível</translation>
    </message>
</context>
<context>
    <name>RamCleanerTab</name>
    <message>
        <source>Automatic cleanup turned on!</source>
        <translation>Limpeza automática ativada!</translation>
    </message>
    <message>
        <source>Your device will now be cleaned automatically.</source>
        <translation>Seu dispositivo agora será limpo automaticamente.</translation>
    </message>
    <message>
        <source>Automatic cleanup turned off!</source>
        <translation>Limpeza automática desativada!</translation>
    </message>
    <message>
        <source>Automatic cleanups will no longer run.</source>
        <translation>As limpezas automáticas não serão mais executadas.</translation>
    </message>
    <message>
        <source>Routine updated!</source>
        <translation>Rotina atualizada!</translation>
    </message>
    <message>
        <source>The automatic cleanup settings have been updated.</source>
        <translation>As configurações de limpeza automática foram atualizadas.</translation>
    </message>
    <message>
        <source>Allow list updated!</source>
        <translation>Lista de permissões atualizada!</translation>
    </message>
    <message>
        <source>%1 was removed.</source>
        <translation>%1 foi removido.</translation>
    </message>
    <message>
        <source>This feature is blocked on your system</source>
        <translation>Este recurso está bloqueado no seu sistema</translation>
    </message>
    <message>
        <source>Velquor couldn&apos;t access the system resources needed to run it.</source>
        <translation>O Velquor não conseguiu acessar os recursos do sistema necessários para executá-lo.</translation>
    </message>
    <message>
        <source>Want to know what might be causing this? &lt;a href=&apos;#&apos;&gt;See possible solutions&lt;/a&gt;</source>
        <translation>Quer saber o que pode estar causando isso? &lt;a href=&apos;#&apos;&gt;Veja possíveis soluções&lt;/a&gt;</translation>
    </message>
    <message>
        <source>Routine</source>
        <translation>Rotina</translation>
    </message>
    <message>
        <source>Automate cleanups</source>
        <translation>Automatizar limpezas</translation>
    </message>
    <message>
        <source>Automatically runs RAM cleanup based on the selected trigger and frequency.</source>
        <translation>Executa a limpeza de RAM automaticamente com base no gatilho e na frequência selecionados.</translation>
    </message>
    <message>
        <source>Run when:</source>
        <translation>Executar quando:</translation>
    </message>
    <message>
        <source>a game connection starts</source>
        <translation>uma conexão de jogo iniciar</translation>
    </message>
    <message>
        <source>status changes to &quot;Needs cleaning&quot;</source>
        <translation>o status mudar para &quot;Precisa de limpeza&quot;</translation>
    </message>
    <message>
        <source>Once per hour</source>
        <translation>Uma vez por hora</translation>
    </message>
    <message>
        <source>Once every 6 hours</source>
        <translation>A cada 6 horas</translation>
    </message>
    <message>
        <source>Once every 12 hours</source>
        <translation>A cada 12 horas</translation>
    </message>
    <message>
        <source>Once every 24 hours</source>
        <translation>A cada 24 horas</translation>
    </message>
    <message>
        <source>The cleanup process is quick, but &lt;b&gt;your system may briefly slow down&lt;/b&gt; while it runs.</source>
        <translation>A limpeza é rápida, mas &lt;b&gt;seu sistema pode ficar lento por alguns instantes&lt;/b&gt; enquanto ela é executada.</translation>
    </message>
    <message>
        <source>Allow list</source>
        <translation>Lista de permissões</translation>
    </message>
    <message>
        <source>Don&apos;t clean these apps</source>
        <translation>Não limpar estes apps</translation>
    </message>
    <message>
        <source>Add App</source>
        <translation>Adicionar app</translation>
    </message>
    <message>
        <source>No exceptions added</source>
        <translation>Nenhuma exceção adicionada</translation>
    </message>
    <message>
        <source>Keep your essential apps untouched</source>
        <translation>Mantenha seus apps essenciais intocados</translation>
    </message>
    <message>
        <source>Prefer not to clean a specific app? &lt;a href=&apos;#&apos;&gt;Add app&lt;/a&gt;</source>
        <translation>Prefere não limpar um app específico? &lt;a href=&apos;#&apos;&gt;Adicionar app&lt;/a&gt;</translation>
    </message>
    <message>
        <source>Application</source>
        <translation>Aplicativo</translation>
    </message>
    <message>
        <source>Local</source>
        <translation>Local</translation>
    </message>
    <message>
        <source>Routine not saved</source>
        <translation>Rotina não salva</translation>
    </message>
    <message>
        <source>Allow list not updated</source>
        <translation>Lista de permissões não atualizada</translation>
    </message>
</context>
<context>
    <name>RamCleanup</name>
    <message>
        <source>Emptying the memory of processes is not available on this system.</source>
        <translation>Esvaziar a memória dos processos não está disponível neste sistema.</translation>
    </message>
    <message>
        <source>The list of processes could not be read.</source>
        <translation>Não foi possível ler a lista de processos.</translation>
    </message>
    <message>
        <source>No process&apos;s memory could be given back.</source>
        <translation>Não foi possível liberar a memória de nenhum processo.</translation>
    </message>
</context>
<context>
    <name>RamOptimizer</name>
    <message>
        <source>Velquor&apos;s settings could not be written, so they stay as they were (the log says why).</source>
        <translation>Não foi possível gravar as configurações do Velquor, então elas continuam como estavam (o log informa o motivo).</translation>
    </message>
</context>
<context>
    <name>RamStatusCard</name>
    <message>
        <source>RAM cleaner</source>
        <translation>Limpador de RAM</translation>
    </message>
    <message>
        <source>Boost system performance by clearing unnecessary memory.&lt;br&gt;Useful after extended use or when multiple apps are running.</source>
        <translation>Melhore o desempenho do sistema liberando memória desnecessária.&lt;br&gt;Útil após uso prolongado ou com vários apps abertos.</translation>
    </message>
    <message>
        <source>Needs cleaning</source>
        <translation>Precisa de limpeza</translation>
    </message>
    <message>
        <source>Last cleanup on %1</source>
        <translation>Última limpeza em %1</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Clean</source>
        <translation>Limpar</translation>
    </message>
    <message>
        <source>Used</source>
        <translation>Em uso</translation>
    </message>
    <message>
        <source>%1 GB</source>
        <translation>%1 GB</translation>
    </message>
    <message>
        <source>Free</source>
        <translation>Livre</translation>
    </message>
    <message>
        <source>%1 GB total</source>
        <translation>%1 GB no total</translation>
    </message>
    <message>
        <source>Password needed</source>
        <translation>Senha necessária</translation>
    </message>
    <message>
        <source>%1 Clean starts it first, and the system asks for an administrator&apos;s password.</source>
        <translation>%1 Limpar o inicia primeiro, e o sistema pede a senha de um administrador.</translation>
    </message>
    <message>
        <source>Its last start failed: %1</source>
        <translation>A última inicialização dele falhou: %1</translation>
    </message>
    <message>
        <source>Start helper and clean</source>
        <translation>Iniciar o processo auxiliar e limpar</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Tentar novamente</translation>
    </message>
    <message>
        <source>Velquor&apos;s helper is not running</source>
        <translation>O processo auxiliar do Velquor não está em execução</translation>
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
        <translation>Gateway</translation>
    </message>
    <message>
        <source>Amazon AWS</source>
        <translation>Amazon AWS</translation>
    </message>
    <message>
        <source>Monitor your internet service</source>
        <translation>Monitore seu serviço de internet</translation>
    </message>
    <message>
        <source>IP address </source>
        <translation>Endereço IP </translation>
    </message>
    <message>
        <source>View logs</source>
        <translation>Ver logs</translation>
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
        <translation>Gráfico de latência</translation>
    </message>
    <message>
        <source>%1 ms</source>
        <translation>%1 ms</translation>
    </message>
    <message>
        <source>Avg.</source>
        <translation>Méd.</translation>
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
        <translation>Latência (ms)</translation>
    </message>
    <message>
        <source>Uptime</source>
        <translation>Disponibilidade</translation>
    </message>
    <message>
        <source>Packet loss</source>
        <translation>Perda de pacotes</translation>
    </message>
    <message>
        <source>Click to turn on Real-time Monitoring</source>
        <translation>Clique para ativar o Monitoramento em tempo real</translation>
    </message>
    <message>
        <source>See your connection quality live and detect issues instantly.</source>
        <translation>Veja a qualidade da sua conexão ao vivo e detecte problemas na hora.</translation>
    </message>
</context>
<context>
    <name>RecaptchaFlow</name>
    <message>
        <source>Unable to start local server</source>
        <translation>Não foi possível iniciar o servidor local</translation>
    </message>
</context>
<context>
    <name>RecaptchaModalWebView</name>
    <message>
        <source>Loading...</source>
        <translation>Carregando...</translation>
    </message>
    <message>
        <source>Please wait a moment.</source>
        <translation>Aguarde um momento.</translation>
    </message>
    <message>
        <source>The page could not be loaded.</source>
        <translation>Não foi possível carregar a página.</translation>
    </message>
    <message>
        <source>Please check your internet connection and try again.</source>
        <translation>Verifique sua conexão com a internet e tente novamente.</translation>
    </message>
</context>
<context>
    <name>RedirectionRefusals</name>
    <message>
        <source>Packet capture is not available on this system.</source>
        <translation>A captura de pacotes não está disponível neste sistema.</translation>
    </message>
    <message>
        <source>Packet capture is not available: %1.</source>
        <translation>A captura de pacotes não está disponível: %1.</translation>
    </message>
    <message>
        <source>Process routing needs Velquor&apos;s helper (velquor-helper), which is not installed on this system: install Velquor&apos;s package, or run scripts/install-helper.</source>
        <translation>O roteamento por processo precisa do processo auxiliar do Velquor (velquor-helper), que não está instalado neste sistema: instale o pacote do Velquor ou execute scripts/install-helper.</translation>
    </message>
    <message>
        <source>Process routing needs a cgroup v2 file system, and none is mounted where Velquor runs (a container or a network namespace&apos;s own mounts may hide the system&apos;s): mount one (mount -t cgroup2 none /sys/fs/cgroup), or start Velquor where the system&apos;s is visible.</source>
        <translation>O roteamento por processo precisa de um sistema de arquivos cgroup v2, e nenhum está montado onde o Velquor é executado (um contêiner ou as montagens próprias de um namespace de rede podem ocultar o do sistema): monte um (mount -t cgroup2 none /sys/fs/cgroup) ou inicie o Velquor onde o do sistema esteja visível.</translation>
    </message>
    <message>
        <source>Process routing is not available on this system.</source>
        <translation>O roteamento por processo não está disponível neste sistema.</translation>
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
        <translation>Ásia</translation>
    </message>
    <message>
        <source>North America</source>
        <translation>América do Norte</translation>
    </message>
    <message>
        <source>South America</source>
        <translation>América do Sul</translation>
    </message>
    <message>
        <source>Europe</source>
        <translation>Europa</translation>
    </message>
    <message>
        <source>Oceania</source>
        <translation>Oceania</translation>
    </message>
    <message>
        <source>When to use it?</source>
        <translation>Quando usar?</translation>
    </message>
    <message>
        <source>Automatic server selection</source>
        <translation>Seleção automática de servidor</translation>
    </message>
    <message>
        <source>Velquor dynamically selects the most efficient routes for your connection, optimizing it based on the game region, either globally or continentally.</source>
        <translation>O Velquor seleciona dinamicamente as rotas mais eficientes para sua conexão, otimizando-a com base na região do jogo, de forma global ou por continente.</translation>
    </message>
    <message>
        <source>For reduced latency and improved stability without needing to know the game server location.</source>
        <translation>Para reduzir a latência e melhorar a estabilidade sem precisar saber onde fica o servidor do jogo.</translation>
    </message>
    <message>
        <source>Manual server selection</source>
        <translation>Seleção manual de servidor</translation>
    </message>
    <message>
        <source>You select the Velquor server closest to the game server to optimize your connection and potentially reduce latency.</source>
        <translation>Você seleciona o servidor Velquor mais próximo do servidor do jogo para otimizar sua conexão e possivelmente reduzir a latência.</translation>
    </message>
    <message>
        <source>For reduced latency and improved stability, or to force a specific region by selecting a nearby server.</source>
        <translation>Para reduzir a latência e melhorar a estabilidade, ou para forçar uma região específica selecionando um servidor próximo.</translation>
    </message>
    <message>
        <source>Community server selection</source>
        <translation>Seleção de servidor da comunidade</translation>
    </message>
    <message>
        <source>Velquor dynamically selects the most efficient routes for your connection, optimizing it based on the Community server region.</source>
        <translation>O Velquor seleciona dinamicamente as rotas mais eficientes para sua conexão, otimizando-a com base na região do servidor da comunidade.</translation>
    </message>
    <message>
        <source>For reduced latency and improved stability when connecting to a Community server.</source>
        <translation>Para reduzir a latência e melhorar a estabilidade ao se conectar a um servidor da comunidade.</translation>
    </message>
    <message>
        <source>Choose the region you&apos;re going to play, and we will find our closest server.</source>
        <translation>Escolha a região onde você vai jogar e encontraremos nosso servidor mais próximo.</translation>
    </message>
    <message>
        <source>Select one of our servers close to the server you&apos;re going to play.</source>
        <translation>Selecione um dos nossos servidores próximo ao servidor em que você vai jogar.</translation>
    </message>
    <message>
        <source>Select one of those listed community servers that you want to connect.</source>
        <translation>Selecione um dos servidores da comunidade listados ao qual deseja se conectar.</translation>
    </message>
    <message>
        <source>Select a route for %1</source>
        <translation>Selecione uma rota para %1</translation>
    </message>
    <message>
        <source>&lt;b&gt;Attention.&lt;/b&gt; To guarantee stability and reduce latency when manually selecting, you must choose the Velquor server closest to the game server, otherwise the service may lose efficiency.</source>
        <translation>&lt;b&gt;Atenção.&lt;/b&gt; Para garantir estabilidade e reduzir a latência na seleção manual, escolha o servidor Velquor mais próximo do servidor do jogo; caso contrário, o serviço pode perder eficiência.</translation>
    </message>
    <message>
        <source>What&apos;s the difference?</source>
        <translation>Qual é a diferença?</translation>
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
        <translation>Comunidade</translation>
    </message>
    <message>
        <source>Find out more </source>
        <translation>Saiba mais no </translation>
    </message>
    <message>
        <source>FAQ</source>
        <translation>FAQ</translation>
    </message>
    <message>
        <source>This Game does not have automatic choice.</source>
        <translation>Escolha automática indisponível para este jogo.</translation>
    </message>
    <message>
        <source>This browser does not have automatic choice.</source>
        <translation>Escolha automática indisponível para este navegador.</translation>
    </message>
    <message>
        <source>This voice app does not have automatic choice.</source>
        <translation>Escolha automática indisponível para este app de voz.</translation>
    </message>
    <message>
        <source>This launcher does not have automatic choice.</source>
        <translation>Escolha automática indisponível para este launcher.</translation>
    </message>
    <message>
        <source>This streaming app does not have automatic choice.</source>
        <translation>Escolha automática indisponível para este app de streaming.</translation>
    </message>
    <message>
        <source>This emulator does not have automatic choice.</source>
        <translation>Escolha automática indisponível para este emulador.</translation>
    </message>
    <message>
        <source>This app does not have automatic choice.</source>
        <translation>Escolha automática indisponível para este app.</translation>
    </message>
</context>
<context>
    <name>RemoteSurveys</name>
    <message>
        <source>Nobody is signed in.</source>
        <translation>Ninguém está conectado.</translation>
    </message>
    <message>
        <source>No event service is available.</source>
        <translation>Nenhum serviço de eventos está disponível.</translation>
    </message>
</context>
<context>
    <name>RequestGamePopup</name>
    <message>
        <source>Request a new game/app</source>
        <translation>Solicitar um novo jogo/app</translation>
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
        <translation>Inserir informações</translation>
    </message>
    <message>
        <source>Official name *</source>
        <translation>Nome oficial *</translation>
    </message>
    <message>
        <source>Please enter a valid official name</source>
        <translation>Digite um nome oficial válido</translation>
    </message>
    <message>
        <source>Private server name *</source>
        <translation>Nome do servidor privado *</translation>
    </message>
    <message>
        <source>Please enter a valid server name</source>
        <translation>Digite um nome de servidor válido</translation>
    </message>
    <message>
        <source>Private server website *</source>
        <translation>Site do servidor privado *</translation>
    </message>
    <message>
        <source>Official website *</source>
        <translation>Site oficial *</translation>
    </message>
    <message>
        <source>Please enter the complete URL, including http:// or https://</source>
        <translation>Digite a URL completa, incluindo http:// ou https://</translation>
    </message>
    <message>
        <source>Regional block</source>
        <translation>Bloqueio regional</translation>
    </message>
    <message>
        <source> Can’t access the game because of your location? That’s a regional block.&lt;br&gt;Check this if access is restricted by region.&lt;br&gt;You can add more info below (e.g. Japan only)</source>
        <translation> Não consegue acessar o jogo por causa da sua localização? Isso é um bloqueio regional.&lt;br&gt;Marque esta opção se o acesso for restrito por região.&lt;br&gt;Você pode adicionar mais informações abaixo (ex.: apenas Japão)</translation>
    </message>
    <message>
        <source>Enter additional info (Optional)</source>
        <translation>Digite informações adicionais (opcional)</translation>
    </message>
    <message>
        <source>Pick a running process (.exe)</source>
        <translation>Escolha um processo em execução (.exe)</translation>
    </message>
    <message>
        <source>Help us identify the game/app</source>
        <translation>Ajude-nos a identificar o jogo/app</translation>
    </message>
    <message>
        <source>Keep the game/app open so that it appears in the selection list.</source>
        <translation>Mantenha o jogo/app aberto para que ele apareça na lista de seleção.</translation>
    </message>
    <message>
        <source>I don&apos;t have it installed on my device</source>
        <translation>Não tenho instalado no meu dispositivo</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Pesquisar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Processing request</source>
        <translation>Processando solicitação</translation>
    </message>
    <message>
        <source>Request</source>
        <translation>Solicitar</translation>
    </message>
    <message>
        <source>Pick a running process to continue.</source>
        <translation>Escolha um processo em execução para continuar.</translation>
    </message>
    <message>
        <source>Fill in all required fields to continue</source>
        <translation>Preencha todos os campos obrigatórios para continuar</translation>
    </message>
    <message>
        <source>Pick a running process</source>
        <translation>Escolha um processo em execução</translation>
    </message>
    <message>
        <source>The connections of the processes you pick cannot be watched here, so the request goes without them: %1</source>
        <translation>As conexões dos processos que você escolher não podem ser observadas aqui, então a solicitação é enviada sem elas: %1</translation>
    </message>
</context>
<context>
    <name>ResetNetworkConfig</name>
    <message>
        <source>The DNS cache was not cleared</source>
        <translation>O cache de DNS não foi limpo</translation>
    </message>
    <message>
        <source>The order Velquor gave your networks stays: %1</source>
        <translation>A ordem que o Velquor deu às suas redes continua: %1</translation>
    </message>
    <message>
        <source>The DNS cache was cleared and your network connections were restarted.</source>
        <translation>O cache de DNS foi limpo e suas conexões de rede foram reiniciadas.</translation>
    </message>
    <message>
        <source>Your network connections were restarted.</source>
        <translation>Suas conexões de rede foram reiniciadas.</translation>
    </message>
    <message>
        <source>%1: %2 is not installed here.</source>
        <translation>%1: %2 não está instalado aqui.</translation>
    </message>
    <message>
        <source>%1: %2 failed: %3.</source>
        <translation>%1: %2 falhou: %3.</translation>
    </message>
</context>
<context>
    <name>ResultsPage</name>
    <message>
        <source>Data Used:</source>
        <translation>Dados usados:</translation>
    </message>
    <message>
        <source>Average Ping:</source>
        <translation>Ping médio:</translation>
    </message>
    <message>
        <source>Jitter:</source>
        <translation>Jitter:</translation>
    </message>
    <message>
        <source>Performance</source>
        <translation>Desempenho</translation>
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
        <translation>Resultado do histórico</translation>
    </message>
    <message>
        <source>Internet Interface</source>
        <translation>Interface de internet</translation>
    </message>
    <message>
        <source>Internet Provider</source>
        <translation>Provedor de internet</translation>
    </message>
    <message>
        <source>IP address</source>
        <translation>Endereço IP</translation>
    </message>
    <message>
        <source>User location</source>
        <translation>Localização do usuário</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Download</translation>
    </message>
    <message>
        <source>The speed at which you receive data from the internet, like when downloading files or streaming videos. The higher the speed, the faster you can access online content.</source>
        <translation>A velocidade com que você recebe dados da internet, como ao baixar arquivos ou assistir a vídeos. Quanto maior a velocidade, mais rápido você acessa o conteúdo online.</translation>
    </message>
    <message>
        <source>Upload</source>
        <translation>Upload</translation>
    </message>
    <message>
        <source>The speed at which you send data to the internet, such as uploading files or streaming live videos. A higher upload speed means faster uploads.</source>
        <translation>A velocidade com que você envia dados para a internet, como ao enviar arquivos ou fazer lives. Uma velocidade de upload maior significa envios mais rápidos.</translation>
    </message>
    <message>
        <source>Web browsing</source>
        <translation>Navegação na web</translation>
    </message>
    <message>
        <source>Audio calls</source>
        <translation>Chamadas de áudio</translation>
    </message>
    <message>
        <source>4k video streaming</source>
        <translation>Streaming de vídeo em 4K</translation>
    </message>
    <message>
        <source>Video conferencing</source>
        <translation>Videoconferência</translation>
    </message>
    <message>
        <source>Low latency gaming</source>
        <translation>Jogos de baixa latência</translation>
    </message>
    <message>
        <source>Metrics:</source>
        <translation>Métricas:</translation>
    </message>
    <message>
        <source>Download: &gt; 2 Mb/s | Upload: &gt; 100 Kb/s | Latency: &amp;lt; 500 ms</source>
        <translation>Download: &gt; 2 Mb/s | Upload: &gt; 100 Kb/s | Latência: &amp;lt; 500 ms</translation>
    </message>
    <message>
        <source>Download: &gt; 100 Kb/s | Upload: &gt; 100 Kb/s | Latency (95th percentile): &amp;lt; 400 ms</source>
        <translation>Download: &gt; 100 Kb/s | Upload: &gt; 100 Kb/s | Latência (percentil 95): &amp;lt; 400 ms</translation>
    </message>
    <message>
        <source>4K video streaming</source>
        <translation>Streaming de vídeo em 4K</translation>
    </message>
    <message>
        <source>Download: &gt; 25 Mb/s | Latency (95th percentile): &amp;lt; 400 ms</source>
        <translation>Download: &gt; 25 Mb/s | Latência (percentil 95): &amp;lt; 400 ms</translation>
    </message>
    <message>
        <source>Download: &gt; 10 Mb/s | Upload: &gt; 5 Mb/s | Latency (95th percentile): &amp;lt; 400 ms</source>
        <translation>Download: &gt; 10 Mb/s | Upload: &gt; 5 Mb/s | Latência (percentil 95): &amp;lt; 400 ms</translation>
    </message>
    <message>
        <source>Download: &gt; 10 Mb/s | Upload: &gt; 3 Mb/s | Latency (95th percentile): &amp;lt; 40 ms</source>
        <translation>Download: &gt; 10 Mb/s | Upload: &gt; 3 Mb/s | Latência (percentil 95): &amp;lt; 40 ms</translation>
    </message>
    <message>
        <source>Activity</source>
        <translation>Atividade</translation>
    </message>
    <message>
        <source>Shows how your connection performs across various activities even during heavy network usage.</source>
        <translation>Mostra como sua conexão se comporta em várias atividades, mesmo com uso intenso da rede.</translation>
    </message>
    <message>
        <source>Under ideal conditions</source>
        <translation>Em condições ideais</translation>
    </message>
    <message>
        <source>Under load conditions</source>
        <translation>Sob carga</translation>
    </message>
    <message>
        <source>Latency</source>
        <translation>Latência</translation>
    </message>
    <message>
        <source>Shows how long it takes for data to travel between your device and the server. The lower the latency, the faster your connection responds.</source>
        <translation>Mostra quanto tempo os dados levam para ir do seu dispositivo ao servidor. Quanto menor a latência, mais rápido sua conexão responde.</translation>
    </message>
    <message>
        <source>No load</source>
        <translation>Sem carga</translation>
    </message>
    <message>
        <source>Under load (Download)</source>
        <translation>Sob carga (download)</translation>
    </message>
    <message>
        <source>Under load (Upload)</source>
        <translation>Sob carga (upload)</translation>
    </message>
    <message>
        <source>Bufferbloat</source>
        <translation>Bufferbloat</translation>
    </message>
    <message>
        <source>Shows how your connection handles heavy traffic. Lower latency increases indicate better stability.</source>
        <translation>Mostra como sua conexão lida com tráfego intenso. Aumentos menores de latência indicam mais estabilidade.</translation>
    </message>
    <message>
        <source>A+</source>
        <translation>A+</translation>
    </message>
    <message>
        <source>Latency increase &amp;lt; 5 ms</source>
        <translation>Aumento de latência &amp;lt; 5 ms</translation>
    </message>
    <message>
        <source>A</source>
        <translation>A</translation>
    </message>
    <message>
        <source>Latency increase &amp;lt; 30 ms</source>
        <translation>Aumento de latência &amp;lt; 30 ms</translation>
    </message>
    <message>
        <source>B</source>
        <translation>B</translation>
    </message>
    <message>
        <source>Latency increase &amp;lt; 60 ms</source>
        <translation>Aumento de latência &amp;lt; 60 ms</translation>
    </message>
    <message>
        <source>C</source>
        <translation>C</translation>
    </message>
    <message>
        <source>Latency increase &amp;lt; 200 ms</source>
        <translation>Aumento de latência &amp;lt; 200 ms</translation>
    </message>
    <message>
        <source>D</source>
        <translation>D</translation>
    </message>
    <message>
        <source>Latency increase &amp;lt; 400 ms</source>
        <translation>Aumento de latência &amp;lt; 400 ms</translation>
    </message>
    <message>
        <source>F</source>
        <translation>F</translation>
    </message>
    <message>
        <source>Latency increase &gt;= 400 ms</source>
        <translation>Aumento de latência &gt;= 400 ms</translation>
    </message>
</context>
<context>
    <name>RouteDetails</name>
    <message>
        <source>Velquor server</source>
        <translation>Servidor Velquor</translation>
    </message>
    <message>
        <source>Network Interface</source>
        <translation>Interface de rede</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>Duração</translation>
    </message>
    <message>
        <source>Sent</source>
        <translation>Enviados</translation>
    </message>
    <message>
        <source>Received</source>
        <translation>Recebidos</translation>
    </message>
    <message>
        <source>Jitter</source>
        <translation>Jitter</translation>
    </message>
    <message>
        <source>Average ping</source>
        <translation>Ping médio</translation>
    </message>
    <message>
        <source>Lower ping</source>
        <translation>Ping mais baixo</translation>
    </message>
    <message>
        <source>Higher ping</source>
        <translation>Ping mais alto</translation>
    </message>
    <message>
        <source>Last ping</source>
        <translation>Último ping</translation>
    </message>
    <message>
        <source>Packet loss</source>
        <translation>Perda de pacotes</translation>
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
        <translation>Estabelecida</translation>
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
        <translation>%1: a espera pelo início do auxiliar foi cancelada.</translation>
    </message>
    <message>
        <source>Changing the order of the network interfaces needs administrator rights (CAP_NET_ADMIN)</source>
        <translation>Alterar a ordem das interfaces de rede exige direitos de administrador (CAP_NET_ADMIN)</translation>
    </message>
    <message>
        <source>%1, which Velquor does not have.</source>
        <translation>%1, que o Velquor não tem.</translation>
    </message>
    <message>
        <source>%1: Velquor&apos;s helper sets only the order&apos;s metrics (%2 to %3).</source>
        <translation>%1: o auxiliar do Velquor define apenas as métricas da ordem (de %2 a %3).</translation>
    </message>
    <message>
        <source>%1, and the helper that runs (velquor-helper) is of an older version that cannot change it: restart it, or install Velquor&apos;s helper again.</source>
        <translation>%1, e o auxiliar em execução (velquor-helper) é de uma versão mais antiga que não pode alterá-la: reinicie-o ou instale o auxiliar do Velquor novamente.</translation>
    </message>
    <message>
        <source>Velquor&apos;s helper did not change the order: %1</source>
        <translation>O auxiliar do Velquor não alterou a ordem: %1</translation>
    </message>
    <message>
        <source>its %1 default routes keep metric %2, which an earlier run of Velquor gave them; what they had before was known only to that run&apos;s helper, which has ended. They get the system&apos;s own metric again when the connection restarts.</source>
        <translation>suas rotas padrão %1 mantêm a métrica %2, que uma execução anterior do Velquor lhes deu; o valor anterior era conhecido apenas pelo auxiliar daquela execução, que já terminou. Elas voltam à métrica do sistema quando a conexão for reiniciada.</translation>
    </message>
    <message>
        <source>the interface&apos;s %1 default route is shared with other paths (a multipath route or a nexthop object); its metric is not changed</source>
        <translation>a rota padrão %1 da interface é compartilhada com outros caminhos (uma rota multipath ou um objeto nexthop); sua métrica não é alterada</translation>
    </message>
</context>
<context>
    <name>RttChart</name>
    <message>
        <source>Loss</source>
        <translation>Perda</translation>
    </message>
</context>
<context>
    <name>ScannerController</name>
    <message>
        <source>No target is set for the %1 test</source>
        <translation>Nenhum alvo definido para o teste %1</translation>
    </message>
    <message>
        <source>The %1 test could not start</source>
        <translation>Não foi possível iniciar o teste %1</translation>
    </message>
</context>
<context>
    <name>ScannerFinishModal</name>
    <message>
        <source>Share on social media.</source>
        <translation>Compartilhe nas redes sociais.</translation>
    </message>
    <message>
        <source>SHOW IT OFF!</source>
        <translation>MANDA VER!</translation>
    </message>
    <message>
        <source>Great stats?</source>
        <translation>Ótimos resultados?</translation>
    </message>
    <message>
        <source>Flex it!</source>
        <translation>Mostre para todo mundo!</translation>
    </message>
    <message>
        <source>Connection issues?</source>
        <translation>Problemas de conexão?</translation>
    </message>
    <message>
        <source>Let your friends know!</source>
        <translation>Avise seus amigos!</translation>
    </message>
    <message>
        <source>Unstable gameplay?</source>
        <translation>Jogo instável?</translation>
    </message>
    <message>
        <source>Optimize with Velquor!</source>
        <translation>Otimize com o Velquor!</translation>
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
        <translation>Histórico</translation>
    </message>
    <message>
        <source>Past scanner results</source>
        <translation>Resultados anteriores do scanner</translation>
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
        <translation>Verificando a resolução de DNS</translation>
    </message>
    <message>
        <source>Checking DNS server response time...</source>
        <translation>Verificando o tempo de resposta do servidor DNS...</translation>
    </message>
    <message>
        <source>Measuring average DNS resolution speed...</source>
        <translation>Medindo a velocidade média de resolução de DNS...</translation>
    </message>
    <message>
        <source>Assessing server location...</source>
        <translation>Avaliando a localização do servidor...</translation>
    </message>
    <message>
        <source>Checking Protocol Latency</source>
        <translation>Verificando a latência dos protocolos</translation>
    </message>
    <message>
        <source>Measuring jitter to assess data transmission...</source>
        <translation>Medindo o jitter para avaliar a transmissão de dados...</translation>
    </message>
    <message>
        <source>Checking average latency for each protocol...</source>
        <translation>Verificando a latência média de cada protocolo...</translation>
    </message>
    <message>
        <source>Tracking packet transmission rates...</source>
        <translation>Acompanhando as taxas de transmissão de pacotes...</translation>
    </message>
    <message>
        <source>Measuring packet loss to detect connection...</source>
        <translation>Medindo a perda de pacotes para analisar a conexão...</translation>
    </message>
    <message>
        <source>Measuring Connection Performance</source>
        <translation>Medindo o desempenho da conexão</translation>
    </message>
    <message>
        <source>Measuring bufferbloat ...</source>
        <translation>Medindo o bufferbloat...</translation>
    </message>
    <message>
        <source>Checking latency under no load, download, and upload...</source>
        <translation>Verificando a latência sem carga, no download e no upload...</translation>
    </message>
    <message>
        <source>Analyzing performance for browsing, calls, and gaming...</source>
        <translation>Analisando o desempenho para navegação, chamadas e jogos...</translation>
    </message>
    <message>
        <source>Measuring download speed for data transfer...</source>
        <translation>Medindo a velocidade de download para transferência de dados...</translation>
    </message>
    <message>
        <source>Verifying upload speed...</source>
        <translation>Verificando a velocidade de upload...</translation>
    </message>
    <message>
        <source>Analyzing Data Routing</source>
        <translation>Analisando o roteamento de dados</translation>
    </message>
    <message>
        <source>Measuring each route&apos;s latency...</source>
        <translation>Medindo a latência de cada rota...</translation>
    </message>
    <message>
        <source>Tracking packet loss at each hop...</source>
        <translation>Acompanhando a perda de pacotes em cada salto...</translation>
    </message>
    <message>
        <source>Monitoring sent and received data...</source>
        <translation>Monitorando os dados enviados e recebidos...</translation>
    </message>
    <message>
        <source>Evaluating response times...</source>
        <translation>Avaliando os tempos de resposta...</translation>
    </message>
    <message>
        <source>Identifying routes with high latency...</source>
        <translation>Identificando rotas com alta latência...</translation>
    </message>
    <message>
        <source>Scanner completed</source>
        <translation>Scanner concluído</translation>
    </message>
    <message>
        <source>Check out your results now</source>
        <translation>Confira seus resultados agora</translation>
    </message>
    <message>
        <source>Fetching configuration...</source>
        <translation>Buscando a configuração...</translation>
    </message>
    <message>
        <source>Fetching servers list...</source>
        <translation>Buscando a lista de servidores...</translation>
    </message>
    <message>
        <source>Selecting best server based on ping...</source>
        <translation>Selecionando o melhor servidor com base no ping...</translation>
    </message>
    <message>
        <source>Starting bufferbloat test...</source>
        <translation>Iniciando o teste de bufferbloat...</translation>
    </message>
    <message>
        <source>Starting download test...</source>
        <translation>Iniciando o teste de download...</translation>
    </message>
    <message>
        <source>Testing download speed...</source>
        <translation>Testando a velocidade de download...</translation>
    </message>
    <message>
        <source>Starting upload test...</source>
        <translation>Iniciando o teste de upload...</translation>
    </message>
    <message>
        <source>Testing upload speed...</source>
        <translation>Testando a velocidade de upload...</translation>
    </message>
    <message>
        <source>Scanner failed!</source>
        <translation>Falha no scanner!</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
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
        <translation>Falha na exportação</translation>
    </message>
    <message>
        <source>The scanner result could not be saved.</source>
        <translation>Não foi possível salvar o resultado do scanner.</translation>
    </message>
    <message>
        <source>Export completed!</source>
        <translation>Exportação concluída!</translation>
    </message>
    <message>
        <source>Scanner result saved as PNG.</source>
        <translation>Resultado do scanner salvo como PNG.</translation>
    </message>
    <message>
        <source>Connection diagnostic</source>
        <translation>Diagnóstico da conexão</translation>
    </message>
    <message>
        <source>Scan your network to identify potential issues and analyze performance.</source>
        <translation>Escaneie sua rede para identificar possíveis problemas e analisar o desempenho.</translation>
    </message>
    <message>
        <source>Export Result</source>
        <translation>Exportar resultado</translation>
    </message>
    <message>
        <source>View history</source>
        <translation>Ver histórico</translation>
    </message>
    <message>
        <source>Run scanner</source>
        <translation>Executar scanner</translation>
    </message>
    <message>
        <source>No scanner run yet</source>
        <translation>Nenhum scanner executado ainda</translation>
    </message>
    <message>
        <source>Run scanner to analyze your connection without Velquor. Data will appear.</source>
        <translation>Execute o scanner para analisar sua conexão sem o Velquor. Os dados aparecerão aqui.</translation>
    </message>
    <message>
        <source>Ready to start? &lt;a href=&quot;#&quot;&gt;Run scanner&lt;/a&gt;</source>
        <translation>Pronto para começar? &lt;a href=&quot;#&quot;&gt;Executar scanner&lt;/a&gt;</translation>
    </message>
    <message>
        <source>Connection scan</source>
        <translation>Escaneamento da conexão</translation>
    </message>
    <message>
        <source>A speed test is required to diagnose your network.</source>
        <translation>É necessário um teste de velocidade para diagnosticar sua rede.</translation>
    </message>
    <message>
        <source>Network analyzer</source>
        <translation>Analisador de rede</translation>
    </message>
    <message>
        <source>Last result</source>
        <translation>Último resultado</translation>
    </message>
    <message>
        <source>Result from history</source>
        <translation>Resultado do histórico</translation>
    </message>
    <message>
        <source>Internet Interface</source>
        <translation>Interface de internet</translation>
    </message>
    <message>
        <source>Internet Provider</source>
        <translation>Provedor de internet</translation>
    </message>
    <message>
        <source>IP address</source>
        <translation>Endereço IP</translation>
    </message>
    <message>
        <source>User location</source>
        <translation>Localização do usuário</translation>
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
        <translation>Jogo</translation>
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
        <translation>Launcher</translation>
    </message>
    <message>
        <source>Streaming</source>
        <translation>Streaming</translation>
    </message>
    <message>
        <source>Emulator</source>
        <translation>Emulador</translation>
    </message>
    <message>
        <source>interface_order_%1</source>
        <translation>%1º</translation>
    </message>
</context>
<context>
    <name>ServersDropdown</name>
    <message>
        <source>CUSTOM REGIONS</source>
        <translation>REGIÕES PERSONALIZADAS</translation>
    </message>
    <message>
        <source>REGIONS</source>
        <translation>REGIÕES</translation>
    </message>
    <message>
        <source>SERVERS</source>
        <translation>SERVIDORES</translation>
    </message>
    <message>
        <source>Update ping</source>
        <translation>Atualizar ping</translation>
    </message>
    <message>
        <source>%1 ms</source>
        <translation>%1 ms</translation>
    </message>
    <message>
        <source>Search for a server</source>
        <translation>Pesquise um servidor</translation>
    </message>
    <message>
        <source>Search for a custom region</source>
        <translation>Pesquise uma região personalizada</translation>
    </message>
    <message>
        <source>Search for a region</source>
        <translation>Pesquise uma região</translation>
    </message>
    <message>
        <source>RESULTS</source>
        <translation>RESULTADOS</translation>
    </message>
    <message>
        <source>No results</source>
        <translation>Nenhum resultado</translation>
    </message>
    <message>
        <source>We could not find &quot;%1&quot;.</source>
        <translation>Não encontramos &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Not what you hoped for? &lt;a href=&quot;#&quot;&gt; Help Center &lt;/a&gt;</source>
        <translation>Não era o que esperava? &lt;a href=&quot;#&quot;&gt; Central de ajuda &lt;/a&gt;</translation>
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
        <translation>Detecção automática</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Personalizado</translation>
    </message>
    <message>
        <source>Clear all</source>
        <translation>Limpar tudo</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Concluído</translation>
    </message>
    <message>
        <source>Please enter a valid interval in milliseconds.</source>
        <translation>Digite um intervalo válido em milissegundos.</translation>
    </message>
    <message>
        <source>Interval should be at least %1ms</source>
        <translation>O intervalo deve ser de pelo menos %1ms</translation>
    </message>
    <message>
        <source>Interval should be lower than %1ms</source>
        <translation>O intervalo deve ser menor que %1ms</translation>
    </message>
    <message>
        <source>Please enter a valid ping size in bytes.</source>
        <translation>Digite um tamanho de ping válido em bytes.</translation>
    </message>
    <message>
        <source>Ping size should be at least %1 B</source>
        <translation>O tamanho do ping deve ser de pelo menos %1 B</translation>
    </message>
    <message>
        <source>Ping size should be lower than %1 B</source>
        <translation>O tamanho do ping deve ser menor que %1 B</translation>
    </message>
    <message>
        <source>Please enter a port number.</source>
        <translation>Digite um número de porta.</translation>
    </message>
    <message>
        <source>Port must be a number between %1 and %2.</source>
        <translation>A porta deve ser um número entre %1 e %2.</translation>
    </message>
    <message>
        <source>%1
and %2</source>
        <translation>%1
e %2</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Configurações</translation>
    </message>
    <message>
        <source>Interval</source>
        <translation>Intervalo</translation>
    </message>
    <message>
        <source>Ping size</source>
        <translation>Tamanho do ping</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Porta</translation>
    </message>
    <message>
        <source>Custom port</source>
        <translation>Porta personalizada</translation>
    </message>
    <message>
        <source>Port number</source>
        <translation>Número da porta</translation>
    </message>
</context>
<context>
    <name>SettingsRealTimePopup</name>
    <message>
        <source>Settings updated!</source>
        <translation>Configurações atualizadas!</translation>
    </message>
    <message>
        <source>Changes to protocol or hosts have been applied.</source>
        <translation>As alterações de protocolo ou hosts foram aplicadas.</translation>
    </message>
    <message>
        <source>Something went wrong!</source>
        <translation>Algo deu errado!</translation>
    </message>
    <message>
        <source>We couldn&apos;t apply your changes. Try again or contact support.</source>
        <translation>Não conseguimos aplicar suas alterações. Tente novamente ou fale com o suporte.</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Configurações</translation>
    </message>
    <message>
        <source>Configure protocol and hosts for measurements</source>
        <translation>Configure o protocolo e os hosts das medições</translation>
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
        <translation>Otimizado</translation>
    </message>
    <message>
        <source>Inactive</source>
        <translation>Inativo</translation>
    </message>
    <message>
        <source>Not applied</source>
        <translation>Não aplicada</translation>
    </message>
</context>
<context>
    <name>ShaperSortButton</name>
    <message>
        <source>Priority (Default)</source>
        <translation>Prioridade (padrão)</translation>
    </message>
    <message>
        <source>Application (A-Z)</source>
        <translation>Aplicativo (A-Z)</translation>
    </message>
    <message>
        <source>Application (Z-A)</source>
        <translation>Aplicativo (Z-A)</translation>
    </message>
    <message>
        <source>Download (High - Low)</source>
        <translation>Download (maior - menor)</translation>
    </message>
    <message>
        <source>Download (Low - High)</source>
        <translation>Download (menor - maior)</translation>
    </message>
    <message>
        <source>Upload (High - Low)</source>
        <translation>Upload (maior - menor)</translation>
    </message>
    <message>
        <source>Upload (Low - High)</source>
        <translation>Upload (menor - maior)</translation>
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
        <translation>Jogos</translation>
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
        <translation>Launcher</translation>
    </message>
    <message>
        <source>Streaming</source>
        <translation>Streaming</translation>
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
        <translation>Início</translation>
    </message>
    <message>
        <source>Connections</source>
        <translation>Conexões</translation>
    </message>
    <message>
        <source>Library</source>
        <translation>Biblioteca</translation>
    </message>
    <message>
        <source>Community servers</source>
        <translation>Servidores da comunidade</translation>
    </message>
    <message>
        <source>Network Analyzer</source>
        <translation>Analisador de rede</translation>
    </message>
    <message>
        <source>PC Boost</source>
        <translation>Boost do PC</translation>
    </message>
    <message>
        <source>Multi internet</source>
        <translation>Multi-internet</translation>
    </message>
    <message>
        <source>Traffic Shaper</source>
        <translation>Controle de tráfego</translation>
    </message>
    <message>
        <source>General Settings</source>
        <translation>Configurações gerais</translation>
    </message>
    <message>
        <source>Help Center</source>
        <translation>Central de ajuda</translation>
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
        <translation>Servidores da comunidade</translation>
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
        <translation>Configuração do teste de velocidade inválida</translation>
    </message>
    <message>
        <source>Could not retrieve the speedtest configuration</source>
        <translation>Não foi possível obter a configuração do teste de velocidade</translation>
    </message>
    <message>
        <source>No test servers could be retrieved</source>
        <translation>Não foi possível obter nenhum servidor de teste</translation>
    </message>
    <message>
        <source>Test servers did not respond</source>
        <translation>Os servidores de teste não responderam</translation>
    </message>
    <message>
        <source>Could not resolve the test server address</source>
        <translation>Não foi possível resolver o endereço do servidor de teste</translation>
    </message>
    <message>
        <source>No data transferred during the upload test</source>
        <translation>Nenhum dado transferido durante o teste de upload</translation>
    </message>
    <message>
        <source>No data transferred during the download test</source>
        <translation>Nenhum dado transferido durante o teste de download</translation>
    </message>
    <message>
        <source>The download pre-test failed</source>
        <translation>O pré-teste de download falhou</translation>
    </message>
    <message>
        <source>The upload pre-test failed</source>
        <translation>O pré-teste de upload falhou</translation>
    </message>
</context>
<context>
    <name>SsoFlow</name>
    <message>
        <source>The sign-on cannot receive its answer: port %1 is in use</source>
        <translation>O login único não consegue receber a resposta: a porta %1 está em uso</translation>
    </message>
    <message>
        <source>Authentication successful. You may close this page and go back to the Velquor app</source>
        <translation>Autenticação concluída. Você pode fechar esta página e voltar ao app Velquor</translation>
    </message>
    <message>
        <source>The sign-in was not completed in the browser within %1 minutes.</source>
        <translation>O login não foi concluído no navegador em %1 minutos.</translation>
    </message>
    <message>
        <source>The sign-in was not completed in the browser within %1 seconds.</source>
        <translation>O login não foi concluído no navegador em %1 segundos.</translation>
    </message>
    <message>
        <source>The answer that reached Velquor did not belong to this sign-in, so it was not taken.</source>
        <translation>A resposta que chegou ao Velquor não pertencia a este login, por isso não foi aceita.</translation>
    </message>
    <message>
        <source>%1 did not give Velquor the sign-in&apos;s token: %2</source>
        <translation>%1 não forneceu ao Velquor o token do login: %2</translation>
    </message>
    <message>
        <source>%1 refused the sign-in: %2</source>
        <translation>%1 recusou o login: %2</translation>
    </message>
</context>
<context>
    <name>StatusTag</name>
    <message>
        <source>Optimized</source>
        <translation>Otimizado</translation>
    </message>
    <message>
        <source>Available</source>
        <translation>Disponível</translation>
    </message>
    <message>
        <source>Unavailable</source>
        <translation>Indisponível</translation>
    </message>
</context>
<context>
    <name>SysMonController</name>
    <message>
        <source>Memory name unknown: udev keeps no record of this computer&apos;s DMI tables</source>
        <translation>Nome da memória desconhecido: o udev não guarda registro das tabelas DMI deste computador</translation>
    </message>
    <message>
        <source>Memory name unknown: the firmware lists no memory modules</source>
        <translation>Nome da memória desconhecido: o firmware não lista nenhum módulo de memória</translation>
    </message>
    <message>
        <source>Memory name unknown: the memory modules give no maker or part number</source>
        <translation>Nome da memória desconhecido: os módulos de memória não informam fabricante nem número de peça</translation>
    </message>
</context>
<context>
    <name>SysfsAmdgpuCard</name>
    <message>
        <source>power cap</source>
        <translation>limite de potência</translation>
    </message>
    <message>
        <source>performance level</source>
        <translation>nível de desempenho</translation>
    </message>
    <message>
        <source>clock table</source>
        <translation>tabela de clocks</translation>
    </message>
    <message>
        <source>The driver of %1 did not take the %2 &quot;%3&quot;: %4</source>
        <translation>O driver de %1 não aceitou o valor &quot;%3&quot; para %2: %4</translation>
    </message>
    <message>
        <source>Changing the %1 of %2 needs administrator rights</source>
        <translation>Alterar o %1 de %2 exige direitos de administrador</translation>
    </message>
</context>
<context>
    <name>SystemTweakCard</name>
    <message>
        <source>You will need to restart your computer</source>
        <translation>Você precisará reiniciar o computador</translation>
    </message>
    <message>
        <source>Feature unavailable</source>
        <translation>Recurso indisponível</translation>
    </message>
    <message>
        <source>Beta</source>
        <translation>Beta</translation>
    </message>
    <message>
        <source>Not recommended if...</source>
        <translation>Não recomendado se...</translation>
    </message>
    <message>
        <source>Not available on this system</source>
        <translation>Indisponível neste sistema</translation>
    </message>
</context>
<context>
    <name>SystemTweaksTab</name>
    <message>
        <source>This stops the system&apos;s prefetch service (preload) for every user of this computer, not only for you, and keeps it from starting; switching it off again gives back what was there before. The program&apos;s helper makes the change.</source>
        <translation>Isso interrompe o serviço de pré-carregamento do sistema (preload) para todos os usuários deste computador, não só para você, e impede que ele inicie; desativar de novo devolve o que havia antes. O auxiliar do programa faz a alteração.</translation>
    </message>
    <message>
        <source>Unreal Engine Booster</source>
        <translation>Unreal Engine Booster</translation>
    </message>
    <message>
        <source>Boosts frame rates in most Unreal Engine 4 and 5 games. Open each game at least once before turning this on.</source>
        <translation>Aumenta o FPS na maioria dos jogos com Unreal Engine 4 e 5. Abra cada jogo pelo menos uma vez antes de ativar.</translation>
    </message>
    <message>
        <source>If you&apos;ve fine-tuned your game&apos;s graphics or care more about visuals than FPS, keep this off. It applies a lighter preset that lowers shadows, effects and resolution.</source>
        <translation>Se você ajustou os gráficos do jogo ou se importa mais com o visual do que com o FPS, deixe desativado. Ele aplica uma predefinição mais leve que reduz sombras, efeitos e resolução.</translation>
    </message>
    <message>
        <source>After enabling, if you install a new Unreal Engine game, please disable and re-enable the toggle for the new game to be optimized.</source>
        <translation>Após ativar, se você instalar um novo jogo com Unreal Engine, desative e reative o botão para que o novo jogo seja otimizado.</translation>
    </message>
    <message>
        <source>In order to enable the optimization, ensure that all your installed Unreal Engine games have been opened at least once.</source>
        <translation>Para ativar a otimização, verifique se todos os seus jogos com Unreal Engine instalados foram abertos pelo menos uma vez.</translation>
    </message>
    <message>
        <source>GPU high performance</source>
        <translation>GPU em alto desempenho</translation>
    </message>
    <message>
        <source>Configures your GPU driver to prioritize maximum performance over power saving, ensuring consistent frame delivery.</source>
        <translation>Configura o driver da GPU para priorizar o desempenho máximo em vez da economia de energia, garantindo quadros constantes.</translation>
    </message>
    <message>
        <source>If you&apos;re on a laptop running on battery or your PC already runs hot, keep this off. It keeps your GPU at full power, which means more heat, fan noise and energy use.</source>
        <translation>Se você usa um notebook na bateria ou seu PC já esquenta muito, deixe desativado. Ele mantém a GPU em potência máxima, o que significa mais calor, ruído das ventoinhas e consumo de energia.</translation>
    </message>
    <message>
        <source>Not supported by your GPU</source>
        <translation>Não compatível com sua GPU</translation>
    </message>
    <message>
        <source>Reduce input lag</source>
        <translation>Reduzir o input lag</translation>
    </message>
    <message>
        <source>Reduces the steps that delay the image from appearing on screen, improving the overall sense of smoothness and control.</source>
        <translation>Reduz as etapas que atrasam a exibição da imagem na tela, melhorando a sensação geral de fluidez e controle.</translation>
    </message>
    <message>
        <source>If you notice any negative impact, we recommend turning it off. This feature is in Beta and may behave differently depending on your setup.</source>
        <translation>Se notar qualquer impacto negativo, recomendamos desativar. Este recurso está em beta e pode se comportar de forma diferente dependendo da sua configuração.</translation>
    </message>
    <message>
        <source>Reduce keyboard input time</source>
        <translation>Reduzir o tempo de resposta do teclado</translation>
    </message>
    <message>
        <source>Decreases the key repeat interval through operating system settings.</source>
        <translation>Diminui o intervalo de repetição das teclas pelas configurações do sistema operacional.</translation>
    </message>
    <message>
        <source>If you notice any negative impact, like the game acting as if you were pressing the same key twice, we recommend turning it off.</source>
        <translation>Se notar qualquer impacto negativo, como o jogo agindo como se você tivesse pressionado a mesma tecla duas vezes, recomendamos desativar.</translation>
    </message>
    <message>
        <source>Turn off Windows performance counters</source>
        <translation>Desativar contadores de desempenho do Windows</translation>
    </message>
    <message>
        <source>Disable Windows monitoring to free up CPU resources and improve game performance.</source>
        <translation>Desativa o monitoramento do Windows para liberar recursos da CPU e melhorar o desempenho nos jogos.</translation>
    </message>
    <message>
        <source>If you like seeing detailed system performance statistics while gaming or frequently adjusting your PC&apos;s performance, you might prefer to keep monitoring enabled.</source>
        <translation>Se você gosta de ver estatísticas detalhadas de desempenho do sistema enquanto joga ou ajusta com frequência o desempenho do PC, talvez prefira manter o monitoramento ativado.</translation>
    </message>
    <message>
        <source>Maximum performance for games</source>
        <translation>Desempenho máximo para jogos</translation>
    </message>
    <message>
        <source>Prioritizes processing for the game, minimizing the impact of other programs.</source>
        <translation>Prioriza o processamento do jogo, minimizando o impacto de outros programas.</translation>
    </message>
    <message>
        <source>If you already have a beast of a machine that runs everything on ultra, you might not even notice a difference. But who said you want to save energy, right?</source>
        <translation>Se você já tem uma máquina monstra que roda tudo no ultra, talvez nem perceba diferença. Mas quem disse que você quer economizar energia, né?</translation>
    </message>
    <message>
        <source>Minimum priority for background processes</source>
        <translation>Prioridade mínima a processos de fundo</translation>
    </message>
    <message>
        <source>Lowers the priority of background services and frees up more resources for the game.</source>
        <translation>Reduz a prioridade dos serviços em segundo plano e libera mais recursos para o jogo.</translation>
    </message>
    <message>
        <source>If you often use heavy programs alongside the game (such as recording or streaming), enabling minimum priority may impact the performance of those other tasks.</source>
        <translation>Se você costuma usar programas pesados junto com o jogo (como gravação ou streaming), ativar a prioridade mínima pode afetar o desempenho dessas outras tarefas.</translation>
    </message>
    <message>
        <source>Turn off Network power-saving</source>
        <translation>Desativar a economia de energia da rede</translation>
    </message>
    <message>
        <source>Disables Network power-saving features to improve connection stability.</source>
        <translation>Desativa os recursos de economia de energia da rede para melhorar a estabilidade da conexão.</translation>
    </message>
    <message>
        <source>If you&apos;re just browsing the web or watching streams, saving a bit of energy might be a good idea. But if your mission is to win, energy-saving mode could get in the way.</source>
        <translation>Se você só está navegando ou assistindo a streams, economizar um pouco de energia pode ser uma boa ideia. Mas se sua missão é vencer, o modo de economia pode atrapalhar.</translation>
    </message>
    <message>
        <source>Turn off Game Bar background recordings</source>
        <translation>Desativar gravações de fundo da Game Bar</translation>
    </message>
    <message>
        <source>Disables automatic recordings and captures to free up resources and improve FPS.</source>
        <translation>Desativa gravações e capturas automáticas para liberar recursos e melhorar o FPS.</translation>
    </message>
    <message>
        <source>If you enjoy automatically capturing your best plays and don&apos;t want to miss any epic clips, you might prefer to keep this feature enabled.</source>
        <translation>Se você gosta de capturar automaticamente suas melhores jogadas e não quer perder nenhum clipe épico, talvez prefira manter este recurso ativado.</translation>
    </message>
    <message>
        <source>Keep all cores active</source>
        <translation>Manter todos os núcleos ativos</translation>
    </message>
    <message>
        <source>Keeps all CPU cores active to ensure maximum performance.</source>
        <translation>Mantém todos os núcleos da CPU ativos para garantir o desempenho máximo.</translation>
    </message>
    <message>
        <source>If your goal is to save energy and you&apos;re playing something less demanding, you might not need all cores active all the time.</source>
        <translation>Se seu objetivo é economizar energia e você está jogando algo menos exigente, talvez não precise de todos os núcleos ativos o tempo todo.</translation>
    </message>
    <message>
        <source>Turn off NTFS Last Access Time stamp</source>
        <translation>Desativar o registro de último acesso do NTFS</translation>
    </message>
    <message>
        <source>Disables recent files logging to improve disk performance.</source>
        <translation>Desativa o registro de arquivos recentes para melhorar o desempenho do disco.</translation>
    </message>
    <message>
        <source>If you use your PC for work with many files and need the access history for organization or backup, it&apos;s better to keep this enabled.</source>
        <translation>Se você usa o PC para trabalhar com muitos arquivos e precisa do histórico de acesso para organização ou backup, é melhor manter ativado.</translation>
    </message>
    <message>
        <source>Turn off SuperFetch</source>
        <translation>Desativar o SuperFetch</translation>
    </message>
    <message>
        <source>Disable SuperFetch to free up more RAM for the game.</source>
        <translation>Desative o SuperFetch para liberar mais RAM para o jogo.</translation>
    </message>
    <message>
        <source>If you frequently switch quickly between multiple programs and games, disabling this feature may cause them to load more slowly when not in use.</source>
        <translation>Se você alterna rapidamente entre vários programas e jogos com frequência, desativar este recurso pode fazer com que eles carreguem mais devagar quando não estiverem em uso.</translation>
    </message>
    <message>
        <source>Turn off Windows file indexing</source>
        <translation>Desativar a indexação de arquivos do Windows</translation>
    </message>
    <message>
        <source>Disable Windows file indexing, freeing up the disk for other activities.</source>
        <translation>Desative a indexação de arquivos do Windows e libere o disco para outras atividades.</translation>
    </message>
    <message>
        <source>If you frequently use quick search to find files on your PC and rely on it for work or productivity, you might prefer to keep indexing enabled.</source>
        <translation>Se você costuma usar a pesquisa rápida para encontrar arquivos no PC e depende dela para trabalhar ou ser produtivo, talvez prefira manter a indexação ativada.</translation>
    </message>
    <message>
        <source>Ultimate performance mode</source>
        <translation>Modo de desempenho máximo</translation>
    </message>
    <message>
        <source>Enable Ultimate performance power plan.</source>
        <translation>Ative o plano de energia Desempenho máximo.</translation>
    </message>
    <message>
        <source>If you&apos;re using a laptop unplugged or need to reduce energy consumption, this feature may significantly increase power usage, affecting battery life.</source>
        <translation>Se você usa um notebook fora da tomada ou precisa reduzir o consumo de energia, este recurso pode aumentar bastante o gasto de energia, afetando a duração da bateria.</translation>
    </message>
    <message>
        <source>Disable &quot;Turn off Network power-saving&quot;?</source>
        <translation>Desativar &quot;Desativar a economia de energia da rede&quot;?</translation>
    </message>
    <message>
        <source>Enable &quot;Turn off Network power-saving&quot;?</source>
        <translation>Ativar &quot;Desativar a economia de energia da rede&quot;?</translation>
    </message>
    <message>
        <source>Changing this setting will restart all network connections.</source>
        <translation>Alterar esta configuração reiniciará todas as conexões de rede.</translation>
    </message>
    <message>
        <source>This may cause instability or even disconnect you from active matches. Do you want to continue?</source>
        <translation>Isso pode causar instabilidade ou até desconectar você de partidas em andamento. Deseja continuar?</translation>
    </message>
    <message>
        <source>Yes, disable</source>
        <translation>Sim, desativar</translation>
    </message>
    <message>
        <source>Yes, enable</source>
        <translation>Sim, ativar</translation>
    </message>
    <message>
        <source>Overlay conflict</source>
        <translation>Conflito com o overlay</translation>
    </message>
    <message>
        <source>The &quot;in-game overlay&quot; is currently active. Enabling this feature will turn it off.</source>
        <translation>O &quot;overlay no jogo&quot; está ativo no momento. Ativar este recurso vai desativá-lo.</translation>
    </message>
    <message>
        <source>Do you want to continue?</source>
        <translation>Deseja continuar?</translation>
    </message>
    <message>
        <source>Continue anyway</source>
        <translation>Continuar mesmo assim</translation>
    </message>
    <message>
        <source>Attention — Before you enable High Performance</source>
        <translation>Atenção — antes de ativar o Alto desempenho</translation>
    </message>
    <message>
        <source>This mode applies multiple system tweaks. It will restart your network, disable the in-game overlay, and require a PC restart to finish applying all changes.</source>
        <translation>Este modo aplica vários ajustes do sistema. Ele vai reiniciar sua rede, desativar o overlay no jogo e exigir a reinicialização do PC para concluir a aplicação de todas as alterações.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Yes, enable High Performance</source>
        <translation>Sim, ativar Alto desempenho</translation>
    </message>
    <message>
        <source>Turn off performance counters</source>
        <translation>Desativar contadores de desempenho</translation>
    </message>
    <message>
        <source>Disable the system&apos;s performance monitoring to free up CPU resources and improve game performance.</source>
        <translation>Desativa o monitoramento de desempenho do sistema para liberar recursos da CPU e melhorar o desempenho nos jogos.</translation>
    </message>
    <message>
        <source>Turn off file indexing</source>
        <translation>Desativar a indexação de arquivos</translation>
    </message>
    <message>
        <source>Disable file indexing, freeing up the disk for other activities.</source>
        <translation>Desative a indexação de arquivos e libere o disco para outras atividades.</translation>
    </message>
    <message>
        <source>Keep the system&apos;s performance power profile while Velquor runs.</source>
        <translation>Mantém o perfil de energia de desempenho do sistema enquanto o Velquor estiver em execução.</translation>
    </message>
    <message>
        <source>Switching tweaks…</source>
        <translation>Alternando ajustes…</translation>
    </message>
    <message>
        <source>Switching %1 (%2 of %3)…</source>
        <translation>Alternando %1 (%2 de %3)…</translation>
    </message>
</context>
<context>
    <name>ToggleSwitch</name>
    <message>
        <source>Keep me logged in.</source>
        <translation>Manter conectado.</translation>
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
        <translation>Rede principal</translation>
    </message>
    <message>
        <source>Secondary network</source>
        <translation>Rede secundária</translation>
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
        <translation>Teste concluído!</translation>
    </message>
    <message>
        <source>Something went wrong!</source>
        <translation>Algo deu errado!</translation>
    </message>
    <message>
        <source>The host is incorrect. Please check and try again.</source>
        <translation>O host está incorreto. Verifique e tente novamente.</translation>
    </message>
    <message>
        <source>Please try again.</source>
        <translation>Tente novamente.</translation>
    </message>
    <message>
        <source>%1 ms</source>
        <translation>%1 ms</translation>
    </message>
    <message>
        <source>Packets sent / received</source>
        <translation>Pacotes enviados / recebidos</translation>
    </message>
    <message>
        <source>Packets lost</source>
        <translation>Pacotes perdidos</translation>
    </message>
    <message>
        <source>Failure</source>
        <translation>Falha</translation>
    </message>
    <message>
        <source>%1%</source>
        <translation>%1%</translation>
    </message>
    <message>
        <source>Average ping</source>
        <translation>Ping médio</translation>
    </message>
    <message>
        <source>Lowest ping</source>
        <translation>Ping mais baixo</translation>
    </message>
    <message>
        <source>Highest ping</source>
        <translation>Ping mais alto</translation>
    </message>
    <message>
        <source>Probing port %1 on %2…</source>
        <translation>Sondando a porta %1 em %2…</translation>
    </message>
    <message>
        <source>Pinging %1…</source>
        <translation>Enviando ping para %1…</translation>
    </message>
    <message>
        <source> (continuous)</source>
        <translation> (contínuo)</translation>
    </message>
    <message>
        <source>Press Stop to end the test.</source>
        <translation>Pressione Parar para encerrar o teste.</translation>
    </message>
    <message>
        <source>TCPing stopped</source>
        <translation>TCPing parado</translation>
    </message>
    <message>
        <source>Ping stopped</source>
        <translation>Ping parado</translation>
    </message>
    <message>
        <source>Test was stopped before receiving any reply.</source>
        <translation>O teste foi parado antes de receber qualquer resposta.</translation>
    </message>
    <message>
        <source>Port %1 is unreachable!</source>
        <translation>A porta %1 está inacessível!</translation>
    </message>
    <message>
        <source>Host %1 is unreachable!</source>
        <translation>O host %1 está inacessível!</translation>
    </message>
    <message>
        <source>All sent packets were lost!</source>
        <translation>Todos os pacotes enviados foram perdidos!</translation>
    </message>
    <message>
        <source>Port %1 is open!</source>
        <translation>A porta %1 está aberta!</translation>
    </message>
    <message>
        <source>Host %1 is reachable</source>
        <translation>O host %1 está acessível</translation>
    </message>
    <message>
        <source>All sent packets were received and there was no loss.</source>
        <translation>Todos os pacotes enviados foram recebidos, sem perdas.</translation>
    </message>
    <message>
        <source>The port is open, but there was some packet loss during the test.</source>
        <translation>A porta está aberta, mas houve alguma perda de pacotes durante o teste.</translation>
    </message>
    <message>
        <source>The host is reachable, but there was some packet loss during the test.</source>
        <translation>O host está acessível, mas houve alguma perda de pacotes durante o teste.</translation>
    </message>
    <message>
        <source>Pinging %1:
</source>
        <translation>Enviando ping para %1:
</translation>
    </message>
    <message>
        <source>Request timed out.
</source>
        <translation>Tempo limite da solicitação esgotado.
</translation>
    </message>
    <message>
        <source>Reply from %1:%2 time=%3ms
</source>
        <translation>Resposta de %1:%2 tempo=%3ms
</translation>
    </message>
    <message>
        <source>
Ping statistics for %1:
</source>
        <translation>
Estatísticas de ping para %1:
</translation>
    </message>
    <message>
        <source>    Packets: Sent = %1, Received = %2, Lost = %3 (%4% loss),
</source>
        <translation>    Pacotes: Enviados = %1, Recebidos = %2, Perdidos = %3 (%4% de perda),
</translation>
    </message>
    <message>
        <source>Approximate round trip times in milliseconds:
</source>
        <translation>Tempos aproximados de ida e volta em milissegundos:
</translation>
    </message>
    <message>
        <source>    Minimum = %1ms, Maximum = %2ms, Average = %3ms</source>
        <translation>    Mínimo = %1ms, Máximo = %2ms, Média = %3ms</translation>
    </message>
    <message>
        <source>Choose your test</source>
        <translation>Escolha seu teste</translation>
    </message>
    <message>
        <source>Server IP or domain</source>
        <translation>IP ou domínio do servidor</translation>
    </message>
    <message>
        <source>Please enter a valid host.</source>
        <translation>Digite um host válido.</translation>
    </message>
    <message>
        <source>Host</source>
        <translation>Host</translation>
    </message>
    <message>
        <source>Ping count</source>
        <translation>Quantidade de pings</translation>
    </message>
    <message>
        <source>Use 0 (continuous) or at least 4</source>
        <translation>Use 0 (contínuo) ou pelo menos 4</translation>
    </message>
    <message>
        <source>Provider:</source>
        <translation>Provedor:</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Parar</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Iniciar</translation>
    </message>
    <message>
        <source>Ping status</source>
        <translation>Status do ping</translation>
    </message>
    <message>
        <source>Results</source>
        <translation>Resultados</translation>
    </message>
    <message>
        <source>No Ping test run yet</source>
        <translation>Nenhum teste de ping executado ainda</translation>
    </message>
    <message>
        <source>This tool verifies host reachability by sending packets and measures latency, packet loss, and jitter.</source>
        <translation>Esta ferramenta verifica se o host está acessível enviando pacotes e mede a latência, a perda de pacotes e o jitter.</translation>
    </message>
    <message>
        <source>Ready to start? &lt;a href=&apos;start&apos;&gt;Start test&lt;/a&gt;</source>
        <translation>Pronto para começar? &lt;a href=&apos;start&apos;&gt;Iniciar teste&lt;/a&gt;</translation>
    </message>
    <message>
        <source>TCPing status</source>
        <translation>Status do TCPing</translation>
    </message>
    <message>
        <source>No TCPing test run yet</source>
        <translation>Nenhum teste de TCPing executado ainda</translation>
    </message>
    <message>
        <source>This tool checks the availability of an address by verifying if a specific TCP port is open and accessible.</source>
        <translation>Esta ferramenta verifica a disponibilidade de um endereço conferindo se uma porta TCP específica está aberta e acessível.</translation>
    </message>
    <message>
        <source>PING %1 (%1) %2(%3) bytes of data.
</source>
        <translation>PING %1 (%1) %2(%3) bytes de dados.
</translation>
    </message>
    <message>
        <source>no answer yet for icmp_seq=%1
</source>
        <translation>ainda sem resposta para icmp_seq=%1
</translation>
    </message>
    <message>
        <source>%1 bytes from %2: icmp_seq=%3 ttl=%4 time=%5 ms
</source>
        <translation>%1 bytes de %2: icmp_seq=%3 ttl=%4 tempo=%5 ms
</translation>
    </message>
    <message>
        <source>
--- %1 ping statistics ---
</source>
        <translation>
--- estatísticas de ping para %1 ---
</translation>
    </message>
    <message>
        <source>%1 packets transmitted, %2 received, %3% packet loss
</source>
        <translation>%1 pacotes transmitidos, %2 recebidos, %3% de perda de pacotes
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
        <translation>Secundária</translation>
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
        <translation>Prioridade não alterada</translation>
    </message>
    <message>
        <source>The limits of this priority do not fit the overall limits of your connection.</source>
        <translation>Os limites desta prioridade não cabem nos limites gerais da sua conexão.</translation>
    </message>
    <message>
        <source>Priority changed!</source>
        <translation>Prioridade alterada!</translation>
    </message>
    <message>
        <source>Your preferences have been saved.</source>
        <translation>Suas preferências foram salvas.</translation>
    </message>
    <message>
        <source>Traffic Shaper could not be turned on</source>
        <translation>Não foi possível ativar o Controle de tráfego</translation>
    </message>
    <message>
        <source>Traffic Shaper is not available with the current packet redirection method or software on this computer.</source>
        <translation>O Controle de tráfego não está disponível com o método de redirecionamento de pacotes atual ou com os softwares deste computador.</translation>
    </message>
    <message>
        <source>Traffic shaper</source>
        <translation>Controle de tráfego</translation>
    </message>
    <message>
        <source>Limits speed for connections outside Velquor</source>
        <translation>Limita a velocidade das conexões fora do Velquor</translation>
    </message>
    <message>
        <source>Smart Mode</source>
        <translation>Modo inteligente</translation>
    </message>
    <message>
        <source>Smart mode enabled!</source>
        <translation>Modo inteligente ativado!</translation>
    </message>
    <message>
        <source>Traffic will now dynamically adjust based on your bandwidth conditions.</source>
        <translation>O tráfego agora se ajusta dinamicamente às condições da sua largura de banda.</translation>
    </message>
    <message>
        <source>Smart mode disabled!</source>
        <translation>Modo inteligente desativado!</translation>
    </message>
    <message>
        <source>Traffic will no longer dynamically adjust based on your bandwidth conditions.</source>
        <translation>O tráfego não vai mais se ajustar dinamicamente às condições da sua largura de banda.</translation>
    </message>
    <message>
        <source>Dynamically limits traffic based on your bandwidth usage, activating only when the proxy is slow.</source>
        <translation>Limita o tráfego dinamicamente conforme o uso da largura de banda, ativando-se apenas quando o proxy está lento.</translation>
    </message>
    <message>
        <source>Reset priorities</source>
        <translation>Redefinir prioridades</translation>
    </message>
    <message>
        <source>Traffic Shaper is not compatible with the “Dr.Web” software.</source>
        <translation>O Controle de tráfego não é compatível com o software “Dr.Web”.</translation>
    </message>
    <message>
        <source>To use this feature, you need to uninstall Dr.Web from your computer.</source>
        <translation>Para usar este recurso, você precisa desinstalar o Dr.Web do seu computador.</translation>
    </message>
    <message>
        <source>After removing it, restart your PC to use the Traffic Shaper.</source>
        <translation>Depois de removê-lo, reinicie o PC para usar o Controle de tráfego.</translation>
    </message>
    <message>
        <source>Traffic Shaper is not supported in NDIS mode</source>
        <translation>O Controle de tráfego não é compatível com o modo NDIS</translation>
    </message>
    <message>
        <source>Switch to WFP mode in &lt;a href=&quot;settings&quot;&gt;Packets redirection method&lt;/a&gt; in General Settings to use Traffic Shaper.</source>
        <translation>Mude para o modo WFP em &lt;a href=&quot;settings&quot;&gt;Método de redirecionamento de pacotes&lt;/a&gt; nas Configurações gerais para usar o Controle de tráfego.</translation>
    </message>
    <message>
        <source>Click to turn on Traffic Shaper</source>
        <translation>Clique para ativar o Controle de tráfego</translation>
    </message>
    <message>
        <source>Reduce congestion and improve stability.</source>
        <translation>Reduza o congestionamento e melhore a estabilidade.</translation>
    </message>
    <message>
        <source>Running processes</source>
        <translation>Processos em execução</translation>
    </message>
    <message>
        <source>My priorities</source>
        <translation>Minhas prioridades</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Pesquisar</translation>
    </message>
    <message>
        <source>No apps with changed priorities yet</source>
        <translation>Nenhum app com prioridade alterada ainda</translation>
    </message>
    <message>
        <source>When you change an app’s priority, the setting remains until the app is removed or set back to default.</source>
        <translation>Quando você altera a prioridade de um app, a configuração permanece até que o app seja removido ou volte ao padrão.</translation>
    </message>
    <message>
        <source>No results found</source>
        <translation>Nenhum resultado encontrado</translation>
    </message>
    <message>
        <source>We couldn’t find any process matching your search.</source>
        <translation>Não encontramos nenhum processo que corresponda à sua pesquisa.</translation>
    </message>
    <message>
        <source>Try adjusting your search or check if the process is currently running.</source>
        <translation>Tente ajustar sua pesquisa ou verifique se o processo está em execução.</translation>
    </message>
    <message>
        <source>Apps optimized by Velquor will appear here</source>
        <translation>Os apps otimizados pelo Velquor aparecerão aqui</translation>
    </message>
    <message>
        <source>Other apps</source>
        <translation>Outros apps</translation>
    </message>
    <message>
        <source>Reset priorities to default</source>
        <translation>Redefinir prioridades para o padrão</translation>
    </message>
    <message>
        <source>This will reset the priorities of all applications to the default (secondary priority). Your settings in &apos;my priorities&apos; will be removed.</source>
        <translation>Isso redefinirá as prioridades de todos os aplicativos para o padrão (prioridade secundária). Suas configurações em &quot;Minhas prioridades&quot; serão removidas.</translation>
    </message>
    <message>
        <source>Do you want to continue?</source>
        <translation>Deseja continuar?</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Yes, reset</source>
        <translation>Sim, redefinir</translation>
    </message>
    <message>
        <source>Priorities reset to default!</source>
        <translation>Prioridades redefinidas para o padrão!</translation>
    </message>
    <message>
        <source>Your preferences have been removed.</source>
        <translation>Suas preferências foram removidas.</translation>
    </message>
    <message>
        <source>Bandwidth measurement</source>
        <translation>Medição da largura de banda</translation>
    </message>
    <message>
        <source>A speed test is required to apply traffic prioritization to your network.</source>
        <translation>É necessário um teste de velocidade para aplicar a priorização de tráfego na sua rede.</translation>
    </message>
    <message>
        <source>Ok, start test</source>
        <translation>Ok, iniciar teste</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Aplicar</translation>
    </message>
    <message numerus="yes">
        <source>My priorities (%n blocked app(s))</source>
        <translation>
            <numerusform>Minhas prioridades (%n app bloqueado)</numerusform>
            <numerusform>Minhas prioridades (%n apps bloqueados)</numerusform>
        </translation>
    </message>
    <message>
        <source>Traffic Shaper is not supported with packet capture</source>
        <translation>O Controle de tráfego não é compatível com a captura de pacotes</translation>
    </message>
    <message>
        <source>Switch to Process routing in &lt;a href=&quot;settings&quot;&gt;Redirection method&lt;/a&gt; in General Settings to use Traffic Shaper.</source>
        <translation>Mude para Roteamento por processo em &lt;a href=&quot;settings&quot;&gt;Método de redirecionamento&lt;/a&gt; nas Configurações gerais para usar o Controle de tráfego.</translation>
    </message>
    <message>
        <source>Priorities and blocks are not applied</source>
        <translation>As prioridades e os bloqueios não estão aplicados</translation>
    </message>
    <message>
        <source>No program&apos;s traffic is shaped now: Velquor sets up its traffic classes, through its helper, when it starts routing games by program, and that routing is not running.</source>
        <translation>Nenhum tráfego de programa está sendo controlado agora: o Velquor configura suas classes de tráfego, por meio do seu auxiliar, quando começa a rotear jogos por programa, e esse roteamento não está em execução.</translation>
    </message>
    <message>
        <source>Priority changed, but not saved</source>
        <translation>Prioridade alterada, mas não salva</translation>
    </message>
    <message>
        <source>Rule removed, but not saved</source>
        <translation>Regra removida, mas não salva</translation>
    </message>
    <message>
        <source>Rule not removed</source>
        <translation>Regra não removida</translation>
    </message>
    <message>
        <source>Priorities not reset</source>
        <translation>Prioridades não redefinidas</translation>
    </message>
    <message>
        <source>The system did not take this priority for the application&apos;s traffic.</source>
        <translation>O sistema não aceitou esta prioridade para o tráfego do aplicativo.</translation>
    </message>
    <message>
        <source>Velquor could not save its settings: the priority holds until it ends.</source>
        <translation>O Velquor não conseguiu salvar as configurações: a prioridade vale até ele ser fechado.</translation>
    </message>
    <message>
        <source>Not measured: ping spikes are looked for only in smart mode.</source>
        <translation>Não medido: os picos de ping só são procurados no modo inteligente.</translation>
    </message>
    <message>
        <source>Not measured: no game is routed now.</source>
        <translation>Não medido: nenhum jogo está sendo roteado agora.</translation>
    </message>
    <message>
        <source>Smart mode changed, but not saved</source>
        <translation>Modo inteligente alterado, mas não salvo</translation>
    </message>
    <message>
        <source>Velquor could not save its settings: smart mode holds until it ends.</source>
        <translation>O Velquor não conseguiu salvar suas configurações: o modo inteligente vale até ele ser fechado.</translation>
    </message>
    <message>
        <source>Velquor could not save its settings: these limits hold until it ends.</source>
        <translation>O Velquor não conseguiu salvar suas configurações: estes limites valem até ele ser fechado.</translation>
    </message>
</context>
<context>
    <name>TrafficShaperModel</name>
    <message>
        <source>Windows Process</source>
        <translation>Processo do Windows</translation>
    </message>
    <message>
        <source>System processes</source>
        <translation>Processos do sistema</translation>
    </message>
    <message>
        <source>Traffic Shaper is not running: the priority cannot be changed now.</source>
        <translation>O Traffic Shaper não está em execução: a prioridade não pode ser alterada agora.</translation>
    </message>
    <message>
        <source>Velquor could not save its settings: the priorities come back at its next start.</source>
        <translation>O Velquor não conseguiu salvar as configurações: as prioridades voltam na próxima inicialização.</translation>
    </message>
</context>
<context>
    <name>TurnOffButton</name>
    <message>
        <source>Turn off</source>
        <translation>Desativar</translation>
    </message>
</context>
<context>
    <name>TwoFactorAuthRect</name>
    <message>
        <source>A code has been sent.</source>
        <translation>Um código foi enviado.</translation>
    </message>
    <message>
        <source>The verification code entered is incorrect. Please try again.</source>
        <translation>O código de verificação informado está incorreto. Tente novamente.</translation>
    </message>
    <message>
        <source>The verification code is invalid or has expired. Please try again.</source>
        <translation>O código de verificação é inválido ou expirou. Tente novamente.</translation>
    </message>
    <message>
        <source>Something went wrong. Please try again.</source>
        <translation>Algo deu errado. Tente novamente.</translation>
    </message>
    <message>
        <source>A new code has been sent.</source>
        <translation>Um novo código foi enviado.</translation>
    </message>
    <message>
        <source>Please wait before requesting another code.</source>
        <translation>Aguarde antes de solicitar outro código.</translation>
    </message>
    <message>
        <source>Failed to resend the code. Please try again.</source>
        <translation>Falha ao reenviar o código. Tente novamente.</translation>
    </message>
    <message>
        <source>Something went wrong. Please try again. (Error: 2FA-RESEND-CHL-EXP)</source>
        <translation>Algo deu errado. Tente novamente. (Erro: 2FA-RESEND-CHL-EXP)</translation>
    </message>
    <message>
        <source>Something went wrong. Please try again. (Error: 2FA-RESEND-UNK)</source>
        <translation>Algo deu errado. Tente novamente. (Erro: 2FA-RESEND-UNK)</translation>
    </message>
    <message>
        <source>Verify it&apos;s you</source>
        <translation>Confirme que é você</translation>
    </message>
    <message>
        <source>Please enter the 6-digit code sent to your email (%1)</source>
        <translation>Digite o código de 6 dígitos enviado para seu e-mail (%1)</translation>
    </message>
    <message>
        <source>Resend code (%1s)</source>
        <translation>Reenviar código (%1s)</translation>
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
        <translation>Preencha todos os campos.</translation>
    </message>
    <message>
        <source>Don&apos;t have access to this email? &lt;font color=&apos;#EBECED&apos;&gt;&lt;a href=&apos;support&apos; style=&apos;text-decoration: underline; color: #EBECED;&apos;&gt; Talk with our Support&lt;/a&gt;&lt;/font&gt;</source>
        <translation>Não tem acesso a este e-mail? &lt;font color=&apos;#EBECED&apos;&gt;&lt;a href=&apos;support&apos; style=&apos;text-decoration: underline; color: #EBECED;&apos;&gt; Fale com nosso suporte&lt;/a&gt;&lt;/font&gt;</translation>
    </message>
</context>
<context>
    <name>VQHealthStatus</name>
    <message>
        <source>Unknown</source>
        <translation>Desconhecido</translation>
    </message>
    <message>
        <source>Excellent</source>
        <translation>Excelente</translation>
    </message>
    <message>
        <source>Stable</source>
        <translation>Estável</translation>
    </message>
    <message>
        <source>Unstable</source>
        <translation>Instável</translation>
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
        <translation>Processando</translation>
    </message>
</context>
<context>
    <name>VQRamCleanerListener</name>
    <message>
        <source>Something went wrong!</source>
        <translation>Algo deu errado!</translation>
    </message>
    <message>
        <source>Automatic cleanup couldn’t be completed.</source>
        <translation>Não foi possível concluir a limpeza automática.</translation>
    </message>
    <message>
        <source>Run now</source>
        <translation>Executar agora</translation>
    </message>
    <message>
        <source>%1 MB of RAM is now free.</source>
        <translation>%1 MB de RAM liberados.</translation>
    </message>
    <message>
        <source>Automatic cleanup just ran!</source>
        <translation>A limpeza automática acabou de ser executada!</translation>
    </message>
    <message>
        <source>Automatic cleanup completed!</source>
        <translation>Limpeza automática concluída!</translation>
    </message>
    <message>
        <source>Automatic cleanup couldn’t be completed: %1</source>
        <translation>Não foi possível concluir a limpeza automática: %1</translation>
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
        <translation>Novo</translation>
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
        <translation>Novo</translation>
    </message>
</context>
<context>
    <name>VezuveRoru</name>
    <message>
        <source>no letter or digit key is chosen for it</source>
        <translation>nenhuma tecla de letra ou dígito foi escolhida para ele</translation>
    </message>
</context>
<context>
    <name>WarningRoute</name>
    <message>
        <source>We don&apos;t recommend using only one route unless you have limited bandwidth. &lt;b&gt; Your game experience may suffer &lt;/b&gt;</source>
        <translation>Não recomendamos usar apenas uma rota, a menos que sua largura de banda seja limitada. &lt;b&gt; Sua experiência de jogo pode ser prejudicada &lt;/b&gt;</translation>
    </message>
</context>
<context>
    <name>WinpkFilterThread</name>
    <message>
        <source>Error</source>
        <translation>Erro</translation>
    </message>
</context>
<context>
    <name>ZodAvevaController</name>
    <message>
        <source>GNOME&apos;s keyboard settings (org.gnome.desktop.peripherals.keyboard, of gsettings-desktop-schemas), where this desktop keeps its key repeat, are not installed here.</source>
        <translation>As configurações de teclado do GNOME (org.gnome.desktop.peripherals.keyboard, de gsettings-desktop-schemas), onde esta área de trabalho guarda a repetição de teclas, não estão instaladas aqui.</translation>
    </message>
    <message>
        <source>This Wayland desktop keeps its key repeat neither in GNOME&apos;s settings nor in KDE&apos;s, where a program could change it: set the keyboard&apos;s repeat delay and rate in the desktop&apos;s own settings.</source>
        <translation>Esta área de trabalho Wayland não guarda a repetição de teclas nas configurações do GNOME nem nas do KDE, onde um programa poderia alterá-la: ajuste o atraso e a taxa de repetição do teclado nas configurações da própria área de trabalho.</translation>
    </message>
    <message>
        <source>Looking for the system&apos;s prefetch service…</source>
        <translation>Procurando o serviço de pré-carregamento do sistema…</translation>
    </message>
    <message>
        <source>No prefetch service runs here: Debian&apos;s preload daemon (preload.service), which this switch would stop, is not installed.</source>
        <translation>Nenhum serviço de pré-carregamento é executado aqui: o daemon preload do Debian (preload.service), que esta opção interromperia, não está instalado.</translation>
    </message>
    <message>
        <source>The desktop&apos;s file indexer was not switched off by this program, so it is left as it is: switch it on in the desktop&apos;s own settings.</source>
        <translation>Este programa não desativou o indexador de arquivos da área de trabalho, então ele fica como está: ative-o nas configurações da própria área de trabalho.</translation>
    </message>
    <message>
        <source>Looking for the desktop&apos;s file indexer…</source>
        <translation>Procurando o indexador de arquivos da área de trabalho…</translation>
    </message>
    <message>
        <source>No file indexer runs here: the desktop&apos;s indexer is switched off or not started, and this program leaves it as it is.</source>
        <translation>Nenhum indexador de arquivos é executado aqui: o indexador da área de trabalho está desativado ou não foi iniciado, e este programa o deixa como está.</translation>
    </message>
    <message>
        <source>No file indexer runs here: neither GNOME&apos;s (the Tracker miner, tracker-miner-fs) nor KDE&apos;s (Baloo) is installed.</source>
        <translation>Nenhum indexador de arquivos é executado aqui: nem o do GNOME (o minerador do Tracker, tracker-miner-fs) nem o do KDE (Baloo) está instalado.</translation>
    </message>
    <message>
        <source>This system has no file indexing service that this program can switch.</source>
        <translation>Este sistema não tem nenhum serviço de indexação de arquivos que este programa possa alternar.</translation>
    </message>
    <message>
        <source>Energy Efficient Ethernet (EEE) reduces power consumption during periods of low data activity, but leads to performance impact. But to disable EEE now, network adapters must be restarted and Internet-connections must be interrupted.</source>
        <translation>O Energy Efficient Ethernet (EEE) reduz o consumo de energia em períodos de pouca atividade de dados, mas afeta o desempenho. Para desativar o EEE agora, os adaptadores de rede precisam ser reiniciados e as conexões com a internet serão interrompidas.</translation>
    </message>
    <message>
        <source>Disable EEE and restart network adapters now?</source>
        <translation>Desativar o EEE e reiniciar os adaptadores de rede agora?</translation>
    </message>
    <message>
        <source>The settings of %1 were not found. Start the game once, then switch the booster on again.</source>
        <translation>As configurações de %1 não foram encontradas. Inicie o jogo uma vez e depois ative o booster novamente.</translation>
    </message>
    <message>
        <source>The settings file of %1 could not be read and was left as it is.</source>
        <translation>Não foi possível ler o arquivo de configurações de %1, e ele foi mantido como estava.</translation>
    </message>
    <message>
        <source>The settings file of %1 could not be read, so its values were not put back: the file and its backup were left as they are.</source>
        <translation>Não foi possível ler o arquivo de configurações de %1, então os valores não foram restaurados: o arquivo e o backup foram mantidos como estavam.</translation>
    </message>
    <message>
        <source>Unreal Engine Booster</source>
        <translation>Unreal Engine Booster</translation>
    </message>
    <message>
        <source>Password needed</source>
        <translation>Senha necessária</translation>
    </message>
    <message>
        <source>None of this computer&apos;s network adapters has Energy-Efficient Ethernet.</source>
        <translation>Nenhum adaptador de rede deste computador tem Energy-Efficient Ethernet.</translation>
    </message>
    <message>
        <source>Looking for a graphics card that can be tuned…</source>
        <translation>Procurando uma placa de vídeo que possa ser ajustada…</translation>
    </message>
    <message>
        <source>No graphics card here can be tuned: neither an NVIDIA card with its driver&apos;s management library (libnvidia-ml.so.1) nor a card of AMD&apos;s amdgpu driver was found.</source>
        <translation>Nenhuma placa de vídeo aqui pode ser ajustada: não foi encontrada nem uma placa NVIDIA com a biblioteca de gerenciamento do driver (libnvidia-ml.so.1) nem uma placa do driver amdgpu da AMD.</translation>
    </message>
    <message>
        <source>The graphics card&apos;s gaming profile was not applied.</source>
        <translation>O perfil de jogo da placa de vídeo não foi aplicado.</translation>
    </message>
    <message>
        <source>The graphics card&apos;s driver defaults were not restored.</source>
        <translation>Os padrões do driver da placa de vídeo não foram restaurados.</translation>
    </message>
    <message>
        <source>Asking the system&apos;s power profiles daemon for its profiles…</source>
        <translation>Perguntando ao daemon de perfis de energia do sistema quais perfis ele tem…</translation>
    </message>
    <message>
        <source>There is no system message bus here to reach the power profiles daemon (power-profiles-daemon) through.</source>
        <translation>Não há barramento de mensagens do sistema aqui para alcançar o daemon de perfis de energia (power-profiles-daemon).</translation>
    </message>
    <message>
        <source>The power profiles daemon (power-profiles-daemon), which switches this system&apos;s power profiles, is not running: install it, or start it with &quot;systemctl start power-profiles-daemon&quot;.</source>
        <translation>O daemon de perfis de energia (power-profiles-daemon), que troca os perfis de energia deste sistema, não está em execução: instale-o ou inicie-o com &quot;systemctl start power-profiles-daemon&quot;.</translation>
    </message>
    <message>
        <source>This computer offers no performance power profile: the power profiles daemon lists only %1.</source>
        <translation>Este computador não oferece um perfil de energia de desempenho: o daemon de perfis de energia lista apenas %1.</translation>
    </message>
    <message>
        <source>This system records no games in the background: there is no game capture to switch off.</source>
        <translation>Este sistema não grava jogos em segundo plano: não há captura de jogos para desligar.</translation>
    </message>
    <message>
        <source>This system&apos;s kernel parks no processor cores: every core that is online takes work.</source>
        <translation>O kernel deste sistema não estaciona núcleos do processador: todo núcleo ativo recebe trabalho.</translation>
    </message>
    <message>
        <source>This system keeps no performance counters running in the background: its kernel counts only for a program that asks.</source>
        <translation>Este sistema não mantém contadores de desempenho rodando em segundo plano: o kernel só conta para um programa que pede.</translation>
    </message>
    <message>
        <source>This system&apos;s file systems write a file&apos;s last access time at most once a day already (relatime); leaving it out altogether (noatime) is a mount option in the administrator&apos;s /etc/fstab.</source>
        <translation>Os sistemas de arquivos deste sistema já gravam o horário do último acesso de um arquivo no máximo uma vez por dia (relatime); deixá-lo de fora por completo (noatime) é uma opção de montagem no /etc/fstab do administrador.</translation>
    </message>
    <message>
        <source>This system has no prefetch service: its kernel keeps recently used files in memory by itself and gives that memory to the programs that need it.</source>
        <translation>Este sistema não tem serviço de pré-carregamento: o kernel mantém sozinho na memória os arquivos usados recentemente e cede essa memória aos programas que precisam dela.</translation>
    </message>
    <message>
        <source>There is no X display here whose keyboard repeat could be changed.</source>
        <translation>Não há aqui um display X cuja repetição de teclado possa ser alterada.</translation>
    </message>
    <message>
        <source>This X display has no keyboard extension (XKB) to change the keyboard repeat with.</source>
        <translation>Este display X não tem a extensão de teclado (XKB) para alterar a repetição do teclado.</translation>
    </message>
    <message>
        <source>Ultimate performance mode was on when Velquor last ran, and the system did not hold the performance power profile again at this start.</source>
        <translation>O modo de desempenho máximo estava ativado na última execução do Velquor, e o sistema não manteve novamente o perfil de energia de desempenho nesta inicialização.</translation>
    </message>
    <message>
        <source>The reason: %1.</source>
        <translation>O motivo: %1.</translation>
    </message>
</context>
</TS>
