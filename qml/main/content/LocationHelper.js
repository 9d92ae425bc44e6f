.pragma library

// The interface languages that the language pickers offer and the names of the continents by
// their two-letter codes. Tables are built at each call, so a change of language shows at once.

function getLanguages() {
    return [
        { acronym: "en_US", description: "English (EN-US)", countryCode: "US" },
        { acronym: "pt_BR", description: "Portugu\u00eas (PT-BR)", countryCode: "BR" },
        { acronym: "es_ES", description: "Espa\u00f1ol (ES-ES)", countryCode: "ES" },
        { acronym: "ru_RU", description: "\u0420\u0443\u0441\u0441\u043a\u0438\u0439 (RU-RU)", countryCode: "RU" },
        { acronym: "zh_CN", description: "\u4e2d\u6587 - \u7b80\u4f53 (ZH-CN)", countryCode: "CN" },
        { acronym: "zh_TW", description: "\u4e2d\u6587 - \u7e41\u9ad4 (ZH-TW)", countryCode: "TW" },
        { acronym: "vi_VN", description: "Ti\u1ebfng Vi\u1ec7t (VI-VN)", countryCode: "VN" },
        // Led by a left-to-right mark, so that the entry reads name then code as the others do:
        // the Arabic name alone makes the line read from the right, the code first.
        { acronym: "ar_SA", description: "\u200e\u0627\u0644\u0639\u0631\u0628\u064a\u0629 (AR-SA)", countryCode: "SA" }
    ];
}

function codeToContinentName(code) {
    var names = {
        "WD": qsTranslate("LocationHelper", "All Regions"),
        "NA": qsTranslate("LocationHelper", "North America"),
        "SA": qsTranslate("LocationHelper", "South America"),
        "EU": qsTranslate("LocationHelper", "Europe"),
        "AS": qsTranslate("LocationHelper", "Asia"),
        "AF": qsTranslate("LocationHelper", "Africa"),
        "OC": qsTranslate("LocationHelper", "Oceania"),
        "AN": qsTranslate("LocationHelper", "Antarctica")
    };
    if (typeof code === "string" && code !== "" && names.hasOwnProperty(code))
        return names[code];
    return qsTranslate("LocationHelper", "Unknown");
}
