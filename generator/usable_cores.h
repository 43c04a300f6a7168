// How many cores this process may run on.
#pragma once

namespace tessarim {

// The processors the process's affinity mask allows, where the system says (Linux); otherwise
// the hardware's count. At least 1.
int UsableCores();

}  // namespace tessarim
