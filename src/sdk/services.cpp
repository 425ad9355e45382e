#include "sdk/services.h"

namespace ember::sdk {

Services::~Services() { Shutdown(); }

void Services::Shutdown() {
  // Reverse of a typical start: the store's dialog and the loggers go last.
  remote_.reset();
  secondary_.reset();
  review_.reset();
  store_.reset();
  attribution_.reset();
  analytics_.reset();
  crashes_.reset();
  deliveries_.Clear();
}

}  // namespace ember::sdk
