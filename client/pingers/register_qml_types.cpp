#include "client/pingers/register_qml_types.h"

#include "client/pingers/ping_for_games_model.h"
#include "client/pingers/pinger.h"
#include "client/ui/qml_registration.h"

void register_pingers_qml_types() {
  register_uncreatable_qml_type<pingforgames::PingForGamesModel>("PingForGames",
                                                                 "PingForGamesModel");
  register_uncreatable_qml_type<Pinger>("Pinger", "Pinger");
}
