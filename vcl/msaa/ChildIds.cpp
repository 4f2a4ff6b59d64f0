// The child ids, both ways, for the objects that were told of and are there.
#include "vcl/msaa/ChildIds.h"

#include <unordered_map>

namespace {

// Two maps kept as mirrors, each pair in ids having its reverse in objects; last is the most
// recent id given, counting down from 0.
struct TChildIds {
    std::unordered_map<TAccessible*, long> ids;
    std::unordered_map<long, TAccessible*> objects;
    long last = 0;
};

TChildIds& Ids()
{
    static TChildIds ids;
    return ids;
}

}   // namespace

long ChildIdOf(TAccessible& object)
{
    TChildIds& all = Ids();
    auto [place, made] = all.ids.try_emplace(&object, 0);
    if (made) {
        // Pre-decrement makes the first id -1, the next -2, and so on; ids are never reused
        // because last only moves down.
        place->second = --all.last;
        all.objects.emplace(place->second, &object);
    }
    return place->second;
}

TAccessible* ObjectOfChildId(long id)
{
    const auto place = Ids().objects.find(id);
    return place != Ids().objects.end() ? place->second : nullptr;
}

long ForgetChildId(TAccessible& object)
{
    TChildIds& all = Ids();
    const auto place = all.ids.find(&object);
    if (place == all.ids.end()) {
        return 0;
    }
    const long id = place->second;
    all.objects.erase(id);
    all.ids.erase(place);
    return id;
}
