#pragma once

// The doors through which a feature reaches one that it may not include. They are defined in app/routes/.

namespace talvero {

class BaseView;

// ---- login ----

// ---- home ----

// ---- battle ----

// ---- world ----

// ---- pack ----

// ---- summon ----

// ---- creatures ----

// ---- tutorial ----

// ---- tower ----

// ---- arena ----

// ---- social ----

// ---- guild ----

/// Asks for the player's guild. The answer opens it, or the screen to found or join one.
void openGuild();

// ---- shop ----

// ---- activities ----

}  // namespace talvero
