# vq_connections_bar_dataset(<out-file>)
# Writes a testbed data set for the connection bar: the core's (its account, bridges and four
# games) with eight games more, ids 7001 to 7008, so that a user can have ten recent games and
# more than a bar's row of them. One name needs more than two lines of a card, one is markup.
function(vq_connections_bar_dataset out)
  set(source ${CMAKE_SOURCE_DIR}/tools/testbed/data/core.json)
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${source}
               ${CMAKE_CURRENT_FUNCTION_LIST_FILE})
  file(READ ${source} json)
  # id|category|name
  set(apps
    "7001|Game|Bar Racer"
    "7002|Game|Bar Siege"
    "7003|Game|Bar Tactics"
    "7004|Game|Bar Legends Of The Very Long Name That Needs Three Lines Of A Card"
    "7005|Game|Bar <b>Bold</b> Arena"
    "7006|Voice|Bar Voice"
    "7007|Launcher|Bar Launcher"
    "7008|Game|Bar Kart")
  string(JSON app_array GET "${json}" catalogue sorted_apps)
  string(REGEX REPLACE "\\][ \t\r\n]*$" "" app_array "${app_array}")
  foreach(entry IN LISTS apps)
    string(REPLACE "|" ";" fields "${entry}")
    list(GET fields 0 id)
    list(GET fields 1 category)
    list(GET fields 2 name)
    string(APPEND app_array ",{\"id\":${id},\"name\":\"${name}\",\"category\":\"${category}\","
      "\"protocol\":\"APP_PROTOCOL_UDP\",\"allowed_fs_ids\":[100],\"datacenter_ids\":[10],"
      "\"created_at_timestamp\":${id}000,\"regions\":[{\"id\":1,\"name\":\"Europe\","
      "\"continent\":\"CONTINENT_EUROPE\",\"allowed_fs_ids\":[100],\"datacenter_ids\":[10]}]}")
  endforeach()
  string(APPEND app_array "]")
  string(JSON json SET "${json}" catalogue sorted_apps "${app_array}")
  file(WRITE ${out} "${json}")
endfunction()
