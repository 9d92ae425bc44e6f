#include "client/common/json_keys.h"

namespace WebApiKeys {

const QByteArray accept("accept");
const QString app_id = QString::fromUtf8("app_id");
const QByteArray authorization("Authorization");
const QString authenticated_path = QString::fromUtf8("authenticated_path");
const QString available_locales = QString::fromUtf8("available_locales");
const QByteArray banners("banners");
const QString body_image_url = QString::fromUtf8("body_image_url");
const QString body_text = QString::fromUtf8("body_text");
const QString categories = QString::fromUtf8("categories");
const QString client_id = QString::fromUtf8("client_id");
const QString client_version = QString::fromUtf8("client_version");
const QString color = QString::fromUtf8("color");
const QString connection_id = QString::fromUtf8("connection_id");
const QByteArray content_type("Content-Type");
const QString cta_text = QString::fromUtf8("cta_text");
const QString data = QString::fromUtf8("data");
const QString default_cta_text = QString::fromUtf8("default_cta_text");
const QString default_locale = QString::fromUtf8("default_locale");
const QString device_type = QString::fromUtf8("device_type");
const QString desktop = QString::fromUtf8("desktop");
const QString dismiss_action = QString::fromUtf8("dismiss_action");
const QString dismiss_button_action = QString::fromUtf8("dismiss_button_action");
const QString dismiss_cta_text = QString::fromUtf8("dismiss_cta_text");
const QString dismiss_text = QString::fromUtf8("dismiss_text");
const QString emitter = QString::fromUtf8("emitter");
const QString desktop_client = QString::fromUtf8("desktop_client");
const QString event = QString::fromUtf8("event");
const QString event_name = QString::fromUtf8("event_name");
const QString event_params = QString::fromUtf8("event_params");
const QString fallback_target = QString::fromUtf8("fallback_target");
const QString fallback_url = QString::fromUtf8("fallback_url");
const QString first_published_at = QString::fromUtf8("first_published_at");
const QString form_id = QString::fromUtf8("form_id");
const QString group_name = QString::fromUtf8("group_name");
const QString user_behaviors = QString::fromUtf8("user_behaviors");
const QString icon = QString::fromUtf8("icon");
const QString icon_source = QString::fromUtf8("icon_source");
const QString id = QString::fromUtf8("id");
const QString rcm_survey_dismiss_submit = QString::fromUtf8("rcm_survey.dismiss.submit");
const QString rcm_survey_skip_submit = QString::fromUtf8("rcm_survey.skip.submit");
const QString rcm_survey_response_submit = QString::fromUtf8("rcm_survey.response.submit");
const QString image = QString::fromUtf8("image");
const QByteArray application_json("application/json");
const QString key_schema_fill = QString::fromUtf8("key_schema_fill");
const QString locale = QString::fromUtf8("locale");
const QString metadata = QString::fromUtf8("metadata");
const QString name = QString::fromUtf8("name");
const QString form = QString::fromUtf8("form");
const QString no_action = QString::fromUtf8("no_action");
const QString open_url = QString::fromUtf8("open_url");
const QString os_name = QString::fromUtf8("os_name");
const QString windows = QString::fromUtf8("Windows");
const QString os_version = QString::fromUtf8("os_version");
const QString page = QString::fromUtf8("page");
const QString page_params = QString::fromUtf8("page_params");
const QString page_size = QString::fromUtf8("page_size");
const QString primary_action = QString::fromUtf8("primary_action");
const QString primary_action_text = QString::fromUtf8("primary_action_text");
const QString primary_button_action = QString::fromUtf8("primary_button_action");
const QString primary_cta_text = QString::fromUtf8("primary_cta_text");
const QString priority = QString::fromUtf8("priority");
const QString props = QString::fromUtf8("props");
const QString props_ver = QString::fromUtf8("props_ver");
const QString v1 = QString::fromUtf8("v1");
const QString question_id = QString::fromUtf8("question_id");
const QString questions = QString::fromUtf8("questions");
const QString response = QString::fromUtf8("response");
const QString results = QString::fromUtf8("results");
const QString row_count = QString::fromUtf8("row_count");
const QString score = QString::fromUtf8("score");
const QString send_type_channel = QString::fromUtf8("send_type_channel");
const QString send_type_slug = QString::fromUtf8("send_type_slug");
const QString session_id = QString::fromUtf8("session_id");
const QString csat_app_categories = QString::fromUtf8("csat_app_categories");
const QString csat_defer_when_backgrounded = QString::fromUtf8("csat_defer_when_backgrounded");
const QString dont_show_again_checkbox_visible =
    QString::fromUtf8("dont_show_again_checkbox_visible");
const QString csat_min_session_duration_in_seconds =
    QString::fromUtf8("csat_min_session_duration_in_seconds");
const QString response_text_field_char_limit = QString::fromUtf8("response_text_field_char_limit");
const QString response_text_field_visible = QString::fromUtf8("response_text_field_visible");
const QString csat_trigger_delay_in_seconds = QString::fromUtf8("csat_trigger_delay_in_seconds");
const QString settings = QString::fromUtf8("settings");
const QString short_description = QString::fromUtf8("short_description");
const QString slug = QString::fromUtf8("slug");
const QString slug_type = QString::fromUtf8("slug_type");
const QString csat = QString::fromUtf8("csat");
const QString nps = QString::fromUtf8("nps");
const QString start_tutorial = QString::fromUtf8("start_tutorial");
const QString starts_at = QString::fromUtf8("starts_at");
const QString subscription_state = QString::fromUtf8("subscription_state");
const QString survey_id = QString::fromUtf8("survey_id");
const QString survey_slug = QString::fromUtf8("survey_slug");
const QByteArray surveys("surveys");
const QString switch_page = QString::fromUtf8("switch_page");
const QString target = QString::fromUtf8("target");
const QString target_params = QString::fromUtf8("target_params");
const QString template_slug = QString::fromUtf8("template_slug");
const QString timestamp = QString::fromUtf8("timestamp");
const QString title = QString::fromUtf8("title");
const QString tutorial = QString::fromUtf8("tutorial");
const QString type = QString::fromUtf8("type");
const QString url = QString::fromUtf8("url");
const QString user_city = QString::fromUtf8("user_city");
const QString user_country = QString::fromUtf8("user_country");
const QString user_country_name = QString::fromUtf8("user_country_name");
const QString user_ip = QString::fromUtf8("user_ip");
const QString user_isp_asn = QString::fromUtf8("user_isp_asn");
const QString user_isp_name = QString::fromUtf8("user_isp_name");
const QString user_state = QString::fromUtf8("user_state");

std::vector<QByteArray> all_texts() {
  return {
      accept,
      app_id.toUtf8(),
      authorization,
      authenticated_path.toUtf8(),
      available_locales.toUtf8(),
      banners,
      body_image_url.toUtf8(),
      body_text.toUtf8(),
      categories.toUtf8(),
      client_id.toUtf8(),
      client_version.toUtf8(),
      color.toUtf8(),
      connection_id.toUtf8(),
      content_type,
      cta_text.toUtf8(),
      data.toUtf8(),
      default_cta_text.toUtf8(),
      default_locale.toUtf8(),
      device_type.toUtf8(),
      desktop.toUtf8(),
      dismiss_action.toUtf8(),
      dismiss_button_action.toUtf8(),
      dismiss_cta_text.toUtf8(),
      dismiss_text.toUtf8(),
      emitter.toUtf8(),
      desktop_client.toUtf8(),
      event.toUtf8(),
      event_name.toUtf8(),
      event_params.toUtf8(),
      fallback_target.toUtf8(),
      fallback_url.toUtf8(),
      first_published_at.toUtf8(),
      form_id.toUtf8(),
      group_name.toUtf8(),
      user_behaviors.toUtf8(),
      icon.toUtf8(),
      icon_source.toUtf8(),
      id.toUtf8(),
      rcm_survey_dismiss_submit.toUtf8(),
      rcm_survey_skip_submit.toUtf8(),
      rcm_survey_response_submit.toUtf8(),
      image.toUtf8(),
      application_json,
      key_schema_fill.toUtf8(),
      locale.toUtf8(),
      metadata.toUtf8(),
      name.toUtf8(),
      form.toUtf8(),
      no_action.toUtf8(),
      open_url.toUtf8(),
      os_name.toUtf8(),
      windows.toUtf8(),
      os_version.toUtf8(),
      page.toUtf8(),
      page_params.toUtf8(),
      page_size.toUtf8(),
      primary_action.toUtf8(),
      primary_action_text.toUtf8(),
      primary_button_action.toUtf8(),
      primary_cta_text.toUtf8(),
      priority.toUtf8(),
      props.toUtf8(),
      props_ver.toUtf8(),
      v1.toUtf8(),
      question_id.toUtf8(),
      questions.toUtf8(),
      response.toUtf8(),
      results.toUtf8(),
      row_count.toUtf8(),
      score.toUtf8(),
      send_type_channel.toUtf8(),
      send_type_slug.toUtf8(),
      session_id.toUtf8(),
      csat_app_categories.toUtf8(),
      csat_defer_when_backgrounded.toUtf8(),
      dont_show_again_checkbox_visible.toUtf8(),
      csat_min_session_duration_in_seconds.toUtf8(),
      response_text_field_char_limit.toUtf8(),
      response_text_field_visible.toUtf8(),
      csat_trigger_delay_in_seconds.toUtf8(),
      settings.toUtf8(),
      short_description.toUtf8(),
      slug.toUtf8(),
      slug_type.toUtf8(),
      csat.toUtf8(),
      nps.toUtf8(),
      start_tutorial.toUtf8(),
      starts_at.toUtf8(),
      subscription_state.toUtf8(),
      survey_id.toUtf8(),
      survey_slug.toUtf8(),
      surveys,
      switch_page.toUtf8(),
      target.toUtf8(),
      target_params.toUtf8(),
      template_slug.toUtf8(),
      timestamp.toUtf8(),
      title.toUtf8(),
      tutorial.toUtf8(),
      type.toUtf8(),
      url.toUtf8(),
      user_city.toUtf8(),
      user_country.toUtf8(),
      user_country_name.toUtf8(),
      user_ip.toUtf8(),
      user_isp_asn.toUtf8(),
      user_isp_name.toUtf8(),
      user_state.toUtf8(),
  };
}

}  // namespace WebApiKeys
