.pragma library

// Decides whether remote content (a banner, a survey, a pop-over) is meant for the user: its
// `metadata` carries audience rules, the caller passes the user's audience facts. A rule of
// another type than expected places no condition, so unreadable metadata shows the content.

function _listExcludes(rule, value) {
    if (!Array.isArray(rule))
        return false;
    for (var i = 0; i < rule.length; ++i) {
        if (rule[i] === value)
            return false;
    }
    return true;
}

function _flagDiffers(rule, value) {
    return typeof rule === "boolean" && rule !== value;
}

function isVisible(metadata, context) {
    if (!metadata || typeof metadata !== "object")
        return true;
    var ctx = context || {};
    if (_listExcludes(metadata.plan, ctx.plan))
        return false;
    if (_listExcludes(metadata.previous_plan, ctx.previousPlan))
        return false;
    if (_listExcludes(metadata.subscription_type, ctx.billingCycle))
        return false;
    if (_listExcludes(metadata.plan_type, ctx.productType))
        return false;
    if (_flagDiffers(metadata.affiliate, ctx.isAffiliate))
        return false;
    if (_listExcludes(metadata.country, ctx.country))
        return false;
    if (_flagDiffers(metadata.onboarding_done, ctx.onboardingDone))
        return false;
    return true;
}

function filterVisible(items, context) {
    var kept = [];
    if (!items)
        return kept;
    for (var i = 0; i < items.length; ++i) {
        var item = items[i];
        if (isVisible(item ? item.metadata : undefined, context))
            kept.push(item);
    }
    return kept;
}
