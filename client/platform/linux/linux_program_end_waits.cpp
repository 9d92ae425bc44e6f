/*
 * Passes one request to stop waiting on to each facility that may still be waiting for an answer
 * when the program ends.
 */
#include "client/platform/linux/linux_program_end_waits.h"

#include <utility>

#include "client/platform/linux/desktop_file_indexers.h"
#include "client/platform/linux/helper_link.h"
#include "client/platform/linux/process_command_runner.h"
#include "client/platform/linux/resolved_adapter_dns.h"
#include "client/platform/linux/resolved_dns_cache.h"
#include "client/platform/power_plans.h"

// The helper link and the cache are co-owned, so they live at least as long as this object; the
// others are borrowed.
LinuxProgramEndWaits::LinuxProgramEndWaits(std::shared_ptr<HelperLink> helper,
                                           ResolvedAdapterDns& adapters,
                                           std::shared_ptr<ResolvedDnsCache> cache,
                                           ProcessCommandRunner& runs, PowerPlans* power,
                                           DesktopFileIndexers* indexers)
    : helper_(std::move(helper)),
      adapters_(adapters),
      cache_(std::move(cache)),
      runs_(runs),
      power_(power),
      indexers_(indexers) {}

// The helper, the cache, the power plans and the indexers may be null and are skipped then.
void LinuxProgramEndWaits::call_off() {
  if (helper_) helper_->call_off_waits();
  adapters_.call_off_waits();
  if (cache_) cache_->call_off_waits();
  runs_.call_off_runs();
  if (indexers_) indexers_->call_off_waits();
  // Only the holds under way: the program's own hold is still given back at its end.
  if (power_) power_->cancel_waits();
}
