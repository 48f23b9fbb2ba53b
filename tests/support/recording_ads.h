#pragma once
// A stand-in for the two advertising services that writes down every call, keeps the
// manager's identifier table like the real one (an identifier serves once per run) and lets
// a test decide when an advertisement arrives.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/services/ads.h"

namespace test {

class RecordingAds : public eng::AdManager, public eng::AdNetwork {
 public:
  struct Ad : eng::ManagedInterstitial, eng::NetworkInterstitial, eng::ManagedBanner {
    Ad(RecordingAds& owner, std::string id) : owner(owner), id(std::move(id)) {}
    void setAdUnitId(const std::string& unit) override { owner.calls.push_back("unit " + id + " " + unit); }
    void create() override { owner.calls.push_back("create " + id); }
    void load() override {
      owner.calls.push_back("load " + id);
      arrived = false;
    }
    void load(const eng::AdRequest&) override { load(); }
    bool loaded() const override { return arrived; }
    void show() override {
      owner.calls.push_back("show " + id);
      arrived = false;
    }
    void setStyle(const eng::BannerStyle& s) override {
      style = s;
      owner.calls.push_back("style " + id);
    }
    RecordingAds& owner;
    std::string id;
    bool arrived = false;
    eng::BannerStyle style;
  };

  eng::ManagedInterstitial* prepareInterstitial(const std::string& id) override { return prepare(id); }
  eng::ManagedInterstitial* interstitial(const std::string& id) override {
    auto it = table.find(id);
    return it == table.end() ? nullptr : it->second.get();
  }
  eng::ManagedBanner* prepareBanner(const std::string& id) override { return prepare(id); }
  void loadBanner(const std::string& id) override { calls.push_back("load banner " + id); }
  std::unique_ptr<eng::NetworkInterstitial> newInterstitial(const std::string& adUnit) override {
    calls.push_back("network " + adUnit);
    auto ad = std::make_unique<Ad>(*this, "network");
    network.push_back(ad.get());
    return ad;
  }

  // The advertisement under `id` arrives (it reports loaded until shown).
  void arrive(const std::string& id) { table.at(id)->arrived = true; }

  std::vector<std::string> calls;
  std::map<std::string, std::unique_ptr<Ad>> table;
  std::vector<Ad*> network;  // owned by the components that asked for them

 private:
  Ad* prepare(const std::string& id) {
    if (table.count(id) != 0) {
      calls.push_back("refused " + id);
      return nullptr;
    }
    calls.push_back("prepare " + id);
    auto& slot = table[id];
    slot = std::make_unique<Ad>(*this, id);
    return slot.get();
  }
};

}  // namespace test
