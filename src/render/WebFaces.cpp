// The browser has no fontconfig: the build packs the cut-down faces into /fonts.
#include "render/FontLibrary.h"

namespace render {

FaceSet PlatformFaces() { return BundledFaces("/fonts"); }

}  // namespace render
