.pragma library

// The service's support channels as the home page's help card and the help page link to them:
// the knowledge base and the support tickets on the web site (its address is the caller's
// `base`, without a trailing slash) and the invite to the community server.

var discordInvite = "https://discord.gg/velquor";

function faq(base) {
    return base + "/knowledgebase?utm_source=Software_V5&utm_medium=General&utm_campaign=stay_in_blog_post&utm_content=alwayson";
}

function chat(base) {
    return base + "/supporttickets?utm_source=Software&utm_medium=knowledgebase&utm_campaign=help_center_chat&utm_content=versao_5";
}

function discord() {
    return discordInvite + "?utm_source=Software_V5&utm_medium=General&utm_campaign=button_discord&utm_content=alwayson";
}
