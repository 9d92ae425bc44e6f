#pragma once

#include <QByteArray>
#include <QString>

#include <vector>

// The texts of the web APIs: JSON member names, fixed values, HTTP header names and values and
// request tags, shared by every client of those APIs. Built before main, read-only afterwards.
// The six byte strings go into HTTP headers and request attributes.
namespace WebApiKeys {
extern const QByteArray accept;
extern const QString app_id;
extern const QByteArray authorization;
extern const QString authenticated_path;
extern const QString available_locales;
extern const QByteArray banners;
extern const QString body_image_url;
extern const QString body_text;
extern const QString categories;
extern const QString client_id;
extern const QString client_version;
extern const QString color;
extern const QString connection_id;
extern const QByteArray content_type;
extern const QString cta_text;
extern const QString data;
extern const QString default_cta_text;
extern const QString default_locale;
extern const QString device_type;
extern const QString desktop;
extern const QString dismiss_action;
extern const QString dismiss_button_action;
extern const QString dismiss_cta_text;
extern const QString dismiss_text;
extern const QString emitter;
extern const QString desktop_client;
extern const QString event;
extern const QString event_name;
extern const QString event_params;
extern const QString fallback_target;
extern const QString fallback_url;
extern const QString first_published_at;
extern const QString form_id;
extern const QString group_name;
extern const QString user_behaviors;
extern const QString icon;
extern const QString icon_source;
extern const QString id;
extern const QString rcm_survey_dismiss_submit;
extern const QString rcm_survey_skip_submit;
extern const QString rcm_survey_response_submit;
extern const QString image;
extern const QByteArray application_json;
extern const QString key_schema_fill;
extern const QString locale;
extern const QString metadata;
extern const QString name;
extern const QString form;
extern const QString no_action;
extern const QString open_url;
extern const QString os_name;
extern const QString windows;
extern const QString os_version;
extern const QString page;
extern const QString page_params;
extern const QString page_size;
extern const QString primary_action;
extern const QString primary_action_text;
extern const QString primary_button_action;
extern const QString primary_cta_text;
extern const QString priority;
extern const QString props;
extern const QString props_ver;
extern const QString v1;
extern const QString question_id;
extern const QString questions;
extern const QString response;
extern const QString results;
extern const QString row_count;
extern const QString score;
extern const QString send_type_channel;
extern const QString send_type_slug;
extern const QString session_id;
extern const QString csat_app_categories;
extern const QString csat_defer_when_backgrounded;
extern const QString dont_show_again_checkbox_visible;
extern const QString csat_min_session_duration_in_seconds;
extern const QString response_text_field_char_limit;
extern const QString response_text_field_visible;
extern const QString csat_trigger_delay_in_seconds;
extern const QString settings;
extern const QString short_description;
extern const QString slug;
extern const QString slug_type;
extern const QString csat;
extern const QString nps;
extern const QString start_tutorial;
extern const QString starts_at;
extern const QString subscription_state;
extern const QString survey_id;
extern const QString survey_slug;
extern const QByteArray surveys;
extern const QString switch_page;
extern const QString target;
extern const QString target_params;
extern const QString template_slug;
extern const QString timestamp;
extern const QString title;
extern const QString tutorial;
extern const QString type;
extern const QString url;
extern const QString user_city;
extern const QString user_country;
extern const QString user_country_name;
extern const QString user_ip;
extern const QString user_isp_asn;
extern const QString user_isp_name;
extern const QString user_state;

// Every text of the table in its order, for checks of the table itself.
std::vector<QByteArray> all_texts();
}  // namespace WebApiKeys
