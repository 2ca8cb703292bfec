#pragma once

// The views layer is a static library: its icons are registered before a window of it first needs them.
void vnInitViewsResources();
