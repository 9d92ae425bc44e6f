.pragma library

// Three messages for the developer's full-screen queue. Pictures come from the program's own
// resources and the link goes to this machine: showing them reaches no network.

function mockMessages() {
    var picture = "qrc:/qt/qml/velquor/content/assets/images/pageHeros/1440x810/";
    return [
        {
            "id": 509,
            "title": "Testing the image first template",
            "subtitle": "Im just testing the image first template",
            "bodyText": "this is the body text",
            "image": picture + "MultiInternet.png",
            "icon": "important",
            "iconSource": "",
            "ctaText": "",
            "primaryAction": { "type": "no_action" },
            "dismissAction": null,
            "secondaryCtaText": "",
            "templateSlug": "desktop-rich-message-image-first"
        },
        {
            "id": 507,
            "title": "Testing the image last template",
            "subtitle": "Im just testing the image last template",
            "bodyText": "this is the body text",
            "image": picture + "Profile.png",
            "icon": "important",
            "iconSource": "",
            "ctaText": "",
            "primaryAction": { "type": "open_url", "url": "https://127.0.0.1/release-notes", "authenticated_path": "external" },
            "dismissAction": null,
            "secondaryCtaText": "",
            "templateSlug": "desktop-rich-message-image-last"
        },
        {
            "id": 505,
            "title": "Update Available 🚀",
            "subtitle": "A new app update is now available with performance improvements and important bug fixes.",
            "bodyText": "Update Available\n\n"
                        + "### ***A new app update is now available with performance improvements and important bug fixes.***\n\n"
                        + "- ***Faster route selection***\n"
                        + "- *Steadier pings on busy networks*\n"
                        + "- *Lower memory use in the background*\n"
                        + "- *Fixes for the in-game overlay*\n\n"
                        + "*Restart the program to finish the update.*\n\n"
                        + "~~The previous version stays available for a week.~~\n\n"
                        + "~~Older installers are no longer offered.~~  \n\n"
                        + "### **Data de lançamento:** 19/12/2026\n\n"
                        + "**Versão:** 4.2.0\n\n"
                        + "Obrigado por jogar com a gente! 🎮",
            "image": picture + "PerformanceBoost.png",
            "icon": "17",
            "iconSource": "image://appicon/17",
            "ctaText": "See update",
            "primaryAction": { "type": "no_action" },
            "dismissAction": null,
            "secondaryCtaText": "Close",
            "templateSlug": ""
        }
    ];
}
