#pragma once

// Reading the system's font configuration is a good part of the start-up and
// needs nothing of the toolkit: it runs on a thread of its own while the
// application object is made and the app library is loaded, and the host
// waits for it before the app starts (fontconfig keeps one configuration per
// process, so the app's first font query then finds it read).

namespace font_warmup {

// Starts reading the font configuration on a thread; call once, before the
// application object exists.
void start();
// Returns once the reading is done (at once when it never started); called
// from the thread that started it, before anything queries fonts.
void finish();

} // namespace font_warmup
