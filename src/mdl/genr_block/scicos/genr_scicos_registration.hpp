// Genr_scicos_registration: the start-up of the traditional Scicos generators: the descriptions and
// toolkits first, then every generator's registration, the not-yet-translated placeholder first.
#pragma once

namespace quillon::Genr_scicos_registration {

// Once per run, before the driver replays the registrations.
void start_up();

}  // namespace quillon::Genr_scicos_registration
