// Queueing and encoding analytics event pages through the SDK (queue, install-channel stamp,
// pages of LogBatchSize, the SDK's MessagePack formatter) against msgpack-cxx packing the same
// records straight into the same layout. Both sides make their records afresh every pass, as
// the game does.
#include <benchmark/benchmark.h>

#include <msgpack.hpp>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "sdk/Constants.h"
#include "sdk/EventBackgroundService.h"
#include "sdk/RovaCore.h"
#include "sdk/msgpack/MessagePackSerializer.h"

namespace {

using Rova::Models::EventItem;
using Rova::Models::Parameter;

// A resource event as the game's wrapper makes it, stamped as the SDK stamps it (with room for
// the install channel, as the event API leaves).
EventItem Make(int i) {
    EventItem e("resource_log");
    e.parameters.reserve(12);
    e.parameters.insert(e.parameters.end(),
                        {{"sdkVersion", "1.2.3.9"}, {"targetLevel", std::to_string(i % 40)}, {"flowType", "1"},
                         {"currency", "gold"}, {"source", "PlayGame"}, {"sourceDetail", "KillEnemy"},
                         {"amount", std::to_string(i * 25)}, {"group", ""}, {"subGroup", ""}, {"userType", "normal"},
                         {"utcTime", "639028656000000000"}});
    return e;
}

struct Rig {
    Rig() {
        engine::Log::SetEchoLevel(99);
        Rova::Core::RovaCore::Initialize();
        core = eng.CreateObject("RovaObject")->AddComponent<Rova::Core::RovaCore>();
        core->SetInstallChannel("store");
    }
    engine::Engine eng;
    Rova::Core::RovaCore* core = nullptr;
};

void BM_SdkQueueAndPages(benchmark::State& state) {
    Rig rig;
    const int count = int(state.range(0));
    size_t bytes = 0;
    for (auto _ : state) {
        for (int i = 0; i < count; ++i) Rova::Core::RovaBehaviour::AddLogRequestToQueue(Make(i));
        for (auto& page : Rova::Services::EventBackgroundService::TakePages(*rig.core)) {
            auto body = MessagePack::MessagePackSerializer::Serialize(page);
            bytes += body.size();
            benchmark::DoNotOptimize(body.data());
        }
    }
    state.SetItemsProcessed(int64_t(state.iterations()) * count);
    state.counters["bytes/pass"] = double(bytes) / double(state.iterations());
}

void PackString(msgpack::packer<msgpack::sbuffer>& pk, const std::string& s) {
    pk.pack_str(uint32_t(s.size()));
    pk.pack_str_body(s.data(), uint32_t(s.size()));
}

void BM_DirectMsgpackPages(benchmark::State& state) {
    const int count = int(state.range(0));
    const size_t pageSize = size_t(Rova::Utilities::Constants::LogBatchSize());
    const std::string channel = "store";
    size_t bytes = 0;
    for (auto _ : state) {
        std::vector<EventItem> fresh;
        fresh.reserve(size_t(count));
        for (int i = 0; i < count; ++i) fresh.push_back(Make(i));
        for (size_t at = 0; at < fresh.size(); at += pageSize) {
            const size_t end = std::min(fresh.size(), at + pageSize);
            msgpack::sbuffer buffer;
            msgpack::packer<msgpack::sbuffer> pk(buffer);
            pk.pack_array(uint32_t(end - at));
            for (size_t i = at; i < end; ++i) {
                const EventItem& e = fresh[i];
                pk.pack_array(2);
                PackString(pk, e.eventName);
                pk.pack_array(uint32_t(e.parameters.size() + 1));
                for (const auto& p : e.parameters) {
                    pk.pack_array(2);
                    PackString(pk, p.name);
                    PackString(pk, p.value);
                }
                pk.pack_array(2);
                PackString(pk, "installChannel");
                PackString(pk, channel);
            }
            bytes += buffer.size();
            benchmark::DoNotOptimize(buffer.data());
        }
    }
    state.SetItemsProcessed(int64_t(state.iterations()) * count);
    state.counters["bytes/pass"] = double(bytes) / double(state.iterations());
}

}  // namespace

BENCHMARK(BM_SdkQueueAndPages)->Arg(10)->Arg(100)->Arg(1000);
BENCHMARK(BM_DirectMsgpackPages)->Arg(10)->Arg(100)->Arg(1000);

BENCHMARK_MAIN();
