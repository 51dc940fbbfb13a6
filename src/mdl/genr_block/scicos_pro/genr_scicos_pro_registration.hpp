// Genr_scicos_pro_registration: the start-up of the kbr generators: the placeholder first, then
// every generator in the bytewise order of its module name. The toolkits must be built.
#pragma once

namespace quillon::Genr_scicos_pro_registration {

// Once per run, after the traditional Scicos start-up, before the driver replays the registrations.
void start_up();

}  // namespace quillon::Genr_scicos_pro_registration
