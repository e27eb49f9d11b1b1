/*
 * Keeps a fixed cast table next to two pieces of per-game state, an affinity map and a set of met
 * ids. Affinity entries appear lazily: Entry creates one from the character's initial value on the
 * first change, while GetAffinity falls back to the same value without storing it. A first meeting
 * takes two calls: TryIntroduceNpc raises the signal, and a later MarkAsMet stops it from being
 * raised again. The Load methods replace the whole container and raise nothing.
 */
#include "core/NPCManager.h"

#include <algorithm>
#include <cstdint>
#include <unordered_map>

#include "engine/IntConversions.h"
#include "engine/Text.h"

namespace game {
namespace {

// Takes the sum in 64 bits so that old value plus delta cannot overflow an int before the limits
// apply: 95 + 10 becomes 100, and 3 - 5 becomes 0.
int ClampAffinity(std::int64_t value) { return engine::ClampToInt(value, NPCManager::MIN_AFFINITY, NPCManager::MAX_AFFINITY); }

}  // namespace

// The studio's people, and three met outside it (npc108 to npc110).
const std::vector<NpcDef> NPCManager::Defs = {
    {"npc100", "林小满", "初级策划",
     "和你同一天入职的新人，工位就在隔壁。笔记本上记满了想做的玩法，却总在评审会上把话咽回去。午饭永远点同一家麻辣烫，说这样能省下纠结的力气。",
     "Npc_npc100", 0},
    {"npc101", "周启航", "CEO / 制作人",
     "公司的创始人，办公室的门从来不关。嘴上说做游戏要慢工出细活，日程表却按半小时切块。抽屉里收着公司第一款游戏的光盘，那款游戏只卖出了三百份。",
     "Npc_npc101", 0},
    {"npc102", "梁叙", "主策划",
     "做了十年策划，写的文档比小说还厚。开会时习惯转笔，转得越快说明方案越危险。总劝新人别熬夜，自己的消息却常在凌晨两点亮起。",
     "Npc_npc102", 10},
    {"npc103", "顾立诚", "技术总监",
     "写了二十年代码，桌上摆着一台老式游戏机。嘴上说策划的需求都不靠谱，却总是第一个把原型做出来。最大的心愿是退休后开一家只卖手冲咖啡的小店。",
     "Npc_npc103", 5},
    {"npc104", "许念安", "美术总监",
     "对颜色极其挑剔，一眼就能看出两个像素的偏差。每天早上在楼下给流浪猫画速写，画本已经攒了十一本。嘴上说商业美术不谈情怀，改起稿来却从不将就。",
     "Npc_npc104", 5},
    {"npc105", "唐书遥", "剧情策划",
     "随身带着一本写满人物小传的牛皮本，梦想是出版一部自己的长篇小说。写的剧情常被砍成三行对白，她说没关系，回家后却会悄悄把删掉的部分续写完。",
     "Npc_npc105", 10},
    {"npc106", "苗一禾", "角色原画师",
     "画过上百个角色，最喜欢给配角多点一颗痣。耳机里永远放着白噪音，说这样才听得见画里的人说话。梦想是有一天在漫展上遇见有人扮成自己画的角色。",
     "Npc_npc106", 0},
    {"npc107", "孟凡", "客户端程序员",
     "话很少，键盘声却是整层楼最响的。每修好一个缺陷就往桌上的玻璃罐里投一颗糖，罐子已经满过三次。嘴上说最讨厌加班，却总是最后一个关灯离开。",
     "Npc_npc107", 0},
    {"npc108", "江暖", "康复治疗师",
     "在公司附近的诊所上班，治好过半个园区程序员的颈椎和腰。总是一边按着你的肩一边念叨早点睡，自己却是夜班的常客。周末会去公园教老人做拉伸。",
     "Npc_npc108", 0},
    {"npc109", "方可乐", "潮玩店店长",
     "在商场一楼开了家潮玩店，店里每个盲盒的来历都说得出来。自称从不玩游戏，收银台下却藏着一台掌机。最大的愿望是把自己设计的玩偶摆上货架。",
     "Npc_npc109", 0},
    {"npc110", "夏知蝉", "学生 / 自由插画师",
     "美术学院大三的学生，课余在网上接插画约稿补贴生活。常在公园长椅上写生，画板背面贴满了游戏公司的招聘启事。她说毕业前一定要做出一款自己的小游戏。",
     "Npc_npc110", 0},
    {"npc111", "杜衡", "数值策划",
     "表格里的公式能写满一整屏，生活里却连记账都坚持不了三天。相信一切都能用期望值解释，抽卡前却会偷偷去洗手。梦想是设计一套没有玩家骂的经济系统。",
     "Npc_npc111", 0},
    {"npc112", "邵峰", "关卡策划",
     "习惯用方格纸画关卡草图，抽屉里攒了厚厚一叠。每天换一条路线上班，说是在给城市做寻路测试。最怕别人说他的关卡太难，其实自己也常常卡关。",
     "Npc_npc112", 0},
    {"npc113", "霍刚", "战斗策划",
     "看起来像健身教练，其实连跑步都嫌累。每天中午对着镜子比画出招动作，说是为了调手感。他说好的打击感能让人忘掉一切，可他自己连闹钟都听不见。",
     "Npc_npc113", 0},
    {"npc114", "谢远", "系统策划",
     "显示器边上贴满了彩色便签，每一张都是一个还没来得及做的系统。说话喜欢分第一第二第三，连吵架也不例外。心愿是做一个让玩家心甘情愿每天上线的签到系统。",
     "Npc_npc114", 0},
    {"npc115", "蒋晓东", "客户端程序员",
     "去年才从别的行业转行过来，代码里的注释比代码还多。工位上养着一盆仙人掌，说它和自己一样耐旱。下班后还在自学图形学，梦想是写出属于自己的渲染器。",
     "Npc_npc115", 0},
    {"npc116", "马骁", "服务器程序员",
     "手机里装着十几个监控软件，半夜告警一响总是第一个回复。口头禅是服务器没挂就是好日子。最大的爱好却是周末去深山里徒步，因为那里没有信号。",
     "Npc_npc116", 0},
    {"npc117", "季小棠", "界面设计师",
     "对按钮圆角的弧度有执念，能为两个像素和程序争上半小时。每天带一束路边采的小花插在工位上。她说最好的界面是让人感觉不到界面，可她自己的桌面总是乱成一团。",
     "Npc_npc117", 0},
    {"npc118", "乔山", "场景美术",
     "画过无数座虚构的城市，现实里却是个路痴，出门必开导航。背包里总放着一本速写本，走到哪画到哪。梦想是走遍地图上所有的古镇，再把它们一座座搬进游戏里。",
     "Npc_npc118", 0},
};

// The result points into Defs, which never changes, so callers may keep it. The lookup is built
// only once, so the first call must come after Defs is constructed, not from another file's static
// initializer.
const NpcDef* NPCManager::GetDef(const std::string& npcId)
{
    // Built on the first lookup; a later entry with the same id would win.
    static const std::unordered_map<std::string, const NpcDef*> _defLookup = [] {
        std::unordered_map<std::string, const NpcDef*> lookup;
        for (const NpcDef& def : Defs) lookup[def.npcId] = &def;
        return lookup;
    }();
    const auto it = _defLookup.find(npcId);
    return it == _defLookup.end() ? nullptr : it->second;
}

// Does not consult the cast: an unknown id also counts as a first meeting until it is marked, and
// TryIntroduceNpc filters such ids out through GetDef.
bool NPCManager::IsFirstMeeting(const std::string& npcId) const
{
    return !npcId.empty() && !_metNpcs.contains(npcId);
}

void NPCManager::MarkAsMet(const std::string& npcId)
{
    if (!npcId.empty()) _metNpcs.insert(npcId);
}

void NPCManager::TryIntroduceNpc(const std::string& npcId)
{
    if (!IsFirstMeeting(npcId)) return;
    const NpcDef* def = GetDef(npcId);
    if (def == nullptr) return;
    // try_emplace leaves an existing entry alone. If a relation already took npc102 from 10 to 15
    // before the meeting, it stays at 15.
    _affinity.try_emplace(npcId, def->initialAffinity);
    // Not marked as met here: an introduction closed before MarkAsMet is shown again.
    OnNpcFirstMeeting.Emit(*def);
}

std::vector<NpcRelationPair> NPCManager::ParseNpcRelationPairs(std::string_view relationString)
{
    std::vector<NpcRelationPair> pairs;
    for (const engine::text::KeyNumber& item : engine::text::ParseKeyNumbers(relationString)) {
        // The key is copied into a string of its own, so the pairs stay usable after the text
        // behind relationString is gone.
        pairs.push_back({std::string(item.key), item.number});
    }
    return pairs;
}

// The reference stays valid while other entries are added, because a std::map does not move its
// nodes; LoadAffinity, which replaces the map, ends it.
int& NPCManager::Entry(const std::string& npcId)
{
    const NpcDef* def = GetDef(npcId);
    return _affinity.try_emplace(npcId, def != nullptr ? def->initialAffinity : 0).first->second;
}

void NPCManager::ModifyAffinity(const std::string& npcId, int delta)
{
    if (npcId.empty()) return;
    int& entry = Entry(npcId);
    // Copied before the write, since entry refers to the stored value itself. Listeners get the
    // clamped result, so the difference may be smaller than delta: 98 with +5 is reported as 98
    // and 100.
    const int oldValue = entry;
    const int newValue = ClampAffinity(std::int64_t{oldValue} + delta);
    entry = newValue;
    OnAffinityChanged.Emit(npcId, oldValue, newValue);
}

void NPCManager::ApplyNpcRelation(std::string_view relationString)
{
    // Each pair is clamped before the next is applied, so order matters when an id repeats: from
    // 10, "npc102:95;npc102:-10" goes to 100 and then 90, not 95.
    for (const NpcRelationPair& pair : ParseNpcRelationPairs(relationString)) {
        int& entry = Entry(pair.npcId);
        entry = ClampAffinity(std::int64_t{entry} + pair.delta);
    }
}

int NPCManager::GetAffinity(const std::string& npcId) const
{
    if (const auto it = _affinity.find(npcId); it != _affinity.end()) return it->second;
    const NpcDef* def = GetDef(npcId);
    return def != nullptr ? def->initialAffinity : 0;
}

// A value outside the limits lasts until the next change: after 150 is set, ModifyAffinity with a
// delta of 0 brings it to 100.
void NPCManager::ForceSetAffinity(const std::string& npcId, int value) { Entry(npcId) = value; }

void NPCManager::LoadAffinity(std::optional<AffinityMap> data)
{
    // No data means an empty map, which puts every character back at the initial affinity. Loaded
    // values are not clamped.
    _affinity = data ? std::move(*data) : AffinityMap{};
}

std::vector<std::string> NPCManager::SaveMetNpcs() const { return {_metNpcs.begin(), _metNpcs.end()}; }

void NPCManager::LoadMetNpcs(const std::optional<std::vector<std::string>>& list)
{
    _metNpcs = list ? std::set<std::string>(list->begin(), list->end()) : std::set<std::string>{};
}

}  // namespace game
