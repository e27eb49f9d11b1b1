#pragma once
// The game on the shipped day screen, driven line by line with a fixture events table; reads
// the named widgets and the saved game the way a tool or a content designer would.

#include <sqlite3.h>

#include <fstream>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "core/SaveManager.h"
#include "data/SaveData.h"
#include "engine/Json.h"
#include "engine/SqlitePreferenceStore.h"
#include "support/GameProcess.h"
#include "support/TempFolder.h"

namespace test {

class DayScreenDriver {
public:
    using json = nlohmann::json;

    enum class Start { FirstCard, MainMenu };
    // The profile folder of one phone: sessions that share it are launches of the game one
    // after the other, each finding what the last one stored.
    using Profile = std::shared_ptr<TempFolder>;

    static Profile NewProfile() { return std::make_shared<TempFolder>("rd-day"); }

    // A game saved on `day` at the given time with `eventId` on screen, its character in good
    // health; a test changes what its case needs.
    static game::SaveData SavedOn(int day, int hour, int minute, const std::string& eventId, const std::string& site)
    {
        game::SaveData save;
        save.currentDay = day;
        save.currentHour = hour;
        save.currentMinute = minute;
        save.weather = "晴";
        save.money = 500;
        save.health = save.spirit = save.power = 60;
        save.daySalary = 100;
        save.salary = 8000;
        save.hadLunchToday = true;
        save.currentSite = site;
        save.currentEventId = eventId;
        return save;
    }

    // Writes to the profile's store before a session starts, as games played earlier on that
    // phone would have left it.
    static void Store(const Profile& profile, const std::function<void(engine::PreferenceStore&)>& write)
    {
        engine::SqlitePreferenceStore prefs(*profile / "prefs.sqlite3");
        write(prefs);
        ASSERT_TRUE(prefs.Flush());
    }
    static void StoreSave(const Profile& profile, const game::SaveData& save,
                          const std::string& key = game::SaveManager::SAVE_KEY)
    {
        Store(profile, [&](engine::PreferenceStore& prefs) { prefs.SetString(key, engine::json::Write(save)); });
    }

    // `fixture` names a folder of test content ("day", "bad"). By default the session starts a
    // new game from the menu, skips the introduction and closes the first calendar page.
    explicit DayScreenDriver(const std::string& fixture, Start start = Start::FirstCard,
                             Profile profile = NewProfile())
        : _profile(std::move(profile)),
          _game({RD_GAME_EXE, "--drive", "--seed", "7", "--content", std::string(RD_UI_FIXTURE_CONTENT) + "/" + fixture,
                 "--profile", _profile->Path().string()})
    {
        if (start == Start::FirstCard) StartNewGameFromTheMenu();
    }

    void StartNewGameFromTheMenu()
    {
        EXPECT_TRUE(Tap("btnStartGame"));
        EXPECT_TRUE(Tap("btnSkipCG"));
        EXPECT_TRUE(Tap("btnCalendarClose"));
    }

    // Continues the stored game from the menu, through the automatic slot of the load panel.
    void ContinueFromTheMenu()
    {
        EXPECT_TRUE(Tap("btnContinue"));
        EXPECT_TRUE(Tap("slotAutoBtn"));
    }

    // Answers the card with `answer`, closes its result panel and lets the choice go through.
    void Answer(const std::string& answer = "btnYes")
    {
        EXPECT_TRUE(Tap(answer));
        EXPECT_TRUE(Tap(Visible("specialResultPanel") ? "btnCloseSpecialResult" : "btnCloseResult"));
        Frames(1);
    }

    json Send(const json& request)
    {
        const auto line = _game.Ask(request.dump());
        if (!line) {
            ADD_FAILURE() << "no answer to " << request.dump();
            return json::object();
        }
        return json::parse(*line);
    }

    json Read(const std::string& name) { return Send({{"cmd", "read"}, {"name", name}}); }
    std::string Text(const std::string& name) { return Read(name).value("plainText", std::string("<none>")); }
    std::string RichText(const std::string& name) { return Read(name).value("text", std::string("<none>")); }
    bool Visible(const std::string& name) { return Read(name).value("visible", false); }
    bool Interactable(const std::string& name) { return Read(name).value("interactable", false); }
    std::size_t Children(const std::string& name) { return Read(name).value("childCount", std::size_t{0}); }

    // The names on the rows of a change list, top to bottom.
    std::vector<std::string> RowNames(const std::string& container) { return Texts(container, "attrName"); }

    // What every label called `label` under `container` reads, top to bottom (a card's title
    // on each card of a grid).
    std::vector<std::string> Texts(const std::string& container, const std::string& label)
    {
        std::vector<std::string> names;
        const json tree = Send({{"cmd", "tree"}, {"name", container}});
        std::function<void(const json&)> walk = [&](const json& n) {
            if (n.value("name", std::string()) == label) names.push_back(n.value("plainText", std::string()));
            if (n.contains("children")) {
                for (const json& c : n["children"]) walk(c);
            }
        };
        for (const json& root : tree.value("widgets", json::array())) walk(root);
        return names;
    }

    // A tap through the real hit test; false when it clicked nothing (hidden, covered, disabled).
    bool Tap(const std::string& name)
    {
        return Clicked(Send({{"cmd", "tap"}, {"name", name}})) == name;
    }
    // The button a key clicked, or empty.
    std::string Key(const std::string& key) { return Clicked(Send({{"cmd", "key"}, {"key", key}})); }
    void Frames(int n) { Send({{"cmd", "frames"}, {"n", n}}); }

    json Screenshot(const std::string& file, int width, int height)
    {
        return Send({{"cmd", "screenshot"}, {"path", (*_profile / file).string()}, {"width", width}, {"height", height}});
    }
    json Tree() { return Send({{"cmd", "tree"}}); }

    // The saved game's text as the store holds it; empty when there is none.
    std::string SavedGame() const { return Stored(game::SaveManager::SAVE_KEY); }

    // A value of the store as text, read beside the running game; empty when there is none.
    std::string Stored(const std::string& key) const
    {
        sqlite3* db = nullptr;
        std::string value;
        const std::string path = (*_profile / "prefs.sqlite3").string();
        if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
            sqlite3_stmt* st = nullptr;
            if (sqlite3_prepare_v2(db, "SELECT value FROM prefs WHERE key = ?", -1, &st, nullptr) == SQLITE_OK) {
                sqlite3_bind_text(st, 1, key.c_str(), -1, SQLITE_TRANSIENT);
                if (sqlite3_step(st) == SQLITE_ROW) {
                    if (const unsigned char* t = sqlite3_column_text(st, 0)) value = reinterpret_cast<const char*>(t);
                }
            }
            sqlite3_finalize(st);
        }
        sqlite3_close(db);
        return value;
    }

    // Ends the session and returns everything it logged.
    std::string FinishAndReadLog()
    {
        const Finished f = _game.Finish();
        EXPECT_EQ(f.exitCode, 0) << f.err;
        std::ifstream in(*_profile / "rookie-designer.log");
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }

    // Ends the session with SIGKILL, as a phone ends an app it needs the memory of.
    void Kill() { _game.Kill(); }

    const TempFolder& profile() const { return *_profile; }
    const Profile& sharedProfile() const { return _profile; }

private:
    static std::string Clicked(const json& answer)
    {
        const auto it = answer.find("clicked");
        return it != answer.end() && it->is_string() ? it->get<std::string>() : std::string();
    }

    Profile _profile;
    GameProcess _game;
};

}  // namespace test
