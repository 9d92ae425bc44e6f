# vq_library_dataset(<out-file> <server-count> [<generated-game-count>])
# Writes a testbed data set: the core's (its account, bridges, four games and a community server)
# with games of every category of the library, markup in two names, initials of every kind, two
# games more for each of twenty initials, and
# <server-count> community servers of those games and of one game the catalogue lacks. Their
# pictures are the testbed's ("testbed:NAME"): thumb-0.png ... thumb-5.png and logo-0.png ...
# logo-2.png, which a suite stores; "missing.png" is never stored (404) and "thumb-0.png?cut=1"
# is cut halfway. Websites include addresses that must open nothing. With a generated game count,
# that many games more ("<letter> Generated Game N", ids from 10000) join the catalogue.
function(vq_library_dataset out count)
  set(source ${CMAKE_SOURCE_DIR}/tools/testbed/data/core.json)
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${source}
               ${CMAKE_CURRENT_FUNCTION_LIST_FILE})
  file(READ ${source} json)

  # id|category|name|tag
  set(apps
    "6001|Game|Apex Racer|racing cars"
    "6002|Game|apex lowercase|"
    "6003|Game|Battle <b>Bold</b>|war"
    "6004|Game|<img src=x onerror=alert(1)> Arena|"
    "6005|Game|7 Days Siege|survival"
    "6006|Browser|Quiet Browser|web"
    "6007|Voice|Voice Hub|chat talk"
    "6008|Launcher|Launch Pad|store"
    "6009|Streaming|Stream Deck Live|broadcast"
    "6010|Emulator|Retro Emu|classic consoles"
    "6011|Game|Zeta Strike|shooter"
    "6012|Game|Karting Stars|racing")
  # Two more games for each of twenty initials, so that the grid has rows to scroll through.
  set(filler_id 6100)
  foreach(initial B C D F G H J K L M N O P S T U W X Y Q)
    foreach(n 1 2)
      list(APPEND apps "${filler_id}|Game|${initial}-Wing ${n}|")
      math(EXPR filler_id "${filler_id} + 1")
    endforeach()
  endforeach()
  if(ARGC GREATER 2 AND ARGV2 GREATER 0)
    set(categories Game Game Game Browser Voice Launcher Streaming Emulator)
    set(initials A B C D E F G H I J K L M N O P Q R S T U V W X Y Z)
    math(EXPR last_generated "${ARGV2} - 1")
    foreach(n RANGE 0 ${last_generated})
      math(EXPR generated_id "10000 + ${n}")
      math(EXPR c "${n} % 8")
      list(GET categories ${c} generated_category)
      math(EXPR l "${n} % 26")
      list(GET initials ${l} initial)
      list(APPEND apps "${generated_id}|${generated_category}|${initial} Generated Game ${n}|")
    endforeach()
  endif()
  string(JSON app_array GET "${json}" catalogue sorted_apps)
  string(REGEX REPLACE "\\][ \t\r\n]*$" "" app_array "${app_array}")
  set(app_names_5000 "Demo Arena")
  set(app_names_5001 "Rule Arena")
  set(app_names_5003 "Relay Arena")
  foreach(entry IN LISTS apps)
    string(REPLACE "|" ";" fields "${entry}")
    list(GET fields 0 id)
    list(GET fields 1 category)
    list(GET fields 2 name)
    list(LENGTH fields n)
    set(tag "")
    if(n GREATER 3)
      list(GET fields 3 tag)
    endif()
    set(app_names_${id} "${name}")
    string(APPEND app_array ",{\"id\":${id},\"name\":\"${name}\",\"category\":\"${category}\","
      "\"tag\":\"${tag}\",\"protocol\":\"APP_PROTOCOL_UDP\",\"allowed_fs_ids\":[100],"
      "\"datacenter_ids\":[10],\"created_at_timestamp\":${id}000,\"regions\":[{\"id\":1,"
      "\"name\":\"Europe\",\"continent\":\"CONTINENT_EUROPE\",\"allowed_fs_ids\":[100],"
      "\"datacenter_ids\":[10]}]}")
  endforeach()
  string(APPEND app_array "]")
  string(JSON json SET "${json}" catalogue sorted_apps "${app_array}")

  # The servers' games in turn; 9999 is a game the catalogue lacks.
  set(games 5001 6001 6003 6005 6011 6012 9999 5003)
  set(app_names_9999 "Lost Game")
  list(LENGTH games game_count)
  set(adjectives Crimson Silent Frozen Golden Hidden Rapid Iron Neon Lunar Wild Ancient Stormy)
  set(nouns Outpost Harbor Citadel Arena Valley Station Fortress Haven Bastion Frontier)
  set(genres FPS Shooter RPG Racing Sandbox Survivor MMORPG Moba Horror CoOp Strategy VR)
  set(websites "https://server-@i@.example/join" "javascript:alert(1)" "file:///etc/passwd" ""
    "HTTPS://UPPER-@i@.example" "ftp://files-@i@.example" "https://" "https://play-@i@.example")
  list(LENGTH websites website_count)
  set(servers "[")
  math(EXPR last "${count} - 1")
  foreach(i RANGE 0 ${last})
    math(EXPR id "2000 + ${i}")
    math(EXPR game_index "${i} % ${game_count}")
    list(GET games ${game_index} game)
    math(EXPR a "${i} % 12")
    math(EXPR b "(${i} / 12) % 10")
    list(GET adjectives ${a} adjective)
    list(GET nouns ${b} noun)
    set(name "${adjective} ${noun} ${i}")
    if(i EQUAL 0)
      set(name "Server <b>Bold</b> & <img src=x onerror=alert(1)>")
    elseif(i EQUAL 1)
      set(name "Server Name Of 26 Letters!")
    elseif(i EQUAL 2)
      set(name "Name Of Exactly 25 Chars!")
    endif()
    math(EXPR g1 "${i} % 12")
    math(EXPR g2 "(${i} * 5 + 3) % 12")
    list(GET genres ${g1} genre1)
    list(GET genres ${g2} genre2)
    # Creation times in milliseconds, shuffled, above 32 bits like every real one.
    math(EXPR created "1700000000000 + ((${i} * 7919) % ${count}) * 3600000")
    math(EXPR offline "${i} % 7")
    set(status "COMMUNITY_SERVER_STATUS_ONLINE")
    if(offline EQUAL 6)
      set(status "COMMUNITY_SERVER_STATUS_OFFLINE")
    endif()
    math(EXPR thumb "${i} % 6")
    set(pictures ",\"thumb\":{\"url\":\"testbed:thumb-${thumb}.png\"}")
    math(EXPR plain "${i} % 11")
    if(i EQUAL 3)
      set(pictures ",\"thumb\":{\"url\":\"testbed:missing.png\"}")
    elseif(i EQUAL 4)
      set(pictures ",\"thumb\":{\"url\":\"testbed:thumb-0.png?cut=1\"}")
    elseif(plain EQUAL 5)
      set(pictures "")
    endif()
    math(EXPR logo "${i} % 3")
    if(i EQUAL 3)
      string(APPEND pictures ",\"partner_logo\":{\"url\":\"testbed:missing.png\"}")
    elseif(NOT logo EQUAL 2)
      string(APPEND pictures ",\"partner_logo\":{\"url\":\"testbed:logo-${logo}.png\"}")
    endif()
    math(EXPR w "${i} % ${website_count}")
    list(GET websites ${w} website)
    string(REPLACE "@i@" "${i}" website "${website}")
    if(i EQUAL 7)
      # The address without a host again, for a server of a game the catalogue has.
      set(website "https://")
    endif()
    math(EXPR port "27015 + ${i}")
    set(game_name "${app_names_${game}}")
    if(i GREATER 0)
      string(APPEND servers ",")
    endif()
    string(APPEND servers "{\"id\":${id},\"original_app_id\":${game},\"name\":\"${name}\","
      "\"description\":\"A community server of ${game_name}\",\"game_name\":\"${game_name}\","
      "\"category\":\"Game\",\"allowed_fs_ids\":[100],\"datacenter_ids\":[10],"
      "\"proxy_rules\":\"proxify udp { remote_port: ${port}; }\",\"status\":\"${status}\","
      "\"ipv4\":3405803786,\"port\":${port},\"created_at_timestamp\":${created},"
      "\"genre_names\":[\"${genre1}\",\"${genre2}\"],\"partner_name\":\"Provider ${logo}\","
      "\"partner_home_url\":\"${website}\"${pictures}}")
  endforeach()
  string(APPEND servers "]")
  string(JSON json SET "${json}" catalogue sorted_community_servers "${servers}")
  file(WRITE ${out} "${json}")
endfunction()
