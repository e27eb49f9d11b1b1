#pragma once
// The small notice over the game that tells the designer what a reload of the tables did.
// Made in code on top of the scene's widgets, so no scene file carries it; a scene reload
// takes it away with the rest of the tree. Taps pass through it to the game below.

#include <string>

namespace engine {
class Scene;
}

namespace app {

inline constexpr const char* RELOAD_NOTICE = "reloadNotice";
inline constexpr const char* RELOAD_NOTICE_TEXT = "reloadNoticeText";
inline constexpr const char* RELOAD_NOTICE_MARK = "reloadNoticeMark";

// Whether the reload went as asked, or something is refused or gone: the notice's mark.
enum class NoticeTone { Done, Trouble };

// Shows `text` for a few seconds; a newer text takes its place and its time.
void ShowReloadNotice(engine::Scene& scene, const std::string& text, NoticeTone tone);

}  // namespace app
