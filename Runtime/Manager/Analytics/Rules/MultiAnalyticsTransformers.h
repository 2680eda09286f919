/*
 * Lets a list of transformers stand in for a single one. The template owns the list and walks it,
 * while each subclass only names the interface method to call; a null object serves where nothing
 * should change. Arguments travel by reference, so what one transformer rewrites is what the next
 * receives.
 */
#pragma once

#include <algorithm>
#include <memory>
#include <utility>
#include <vector>

#include "Runtime/Manager/Analytics/Rules/IAnalyticsTransformers.h"

namespace Zorvane::Internal {

/// Applies transformers in order, until one drops the item.
template <class Transformer>
class MultiAnalyticsTransformer : public Transformer {
public:
    explicit MultiAnalyticsTransformer(std::vector<std::unique_ptr<Transformer>> items) : _items(std::move(items)) {}

protected:
    bool Apply(auto method, auto&... arguments) const {
        // `all_of` stops at the first false, so later transformers do not see a dropped item,
        // though earlier ones may already have rewritten it. An empty list answers true and keeps
        // the item. Calling through the member pointer still dispatches virtually.
        return std::ranges::all_of(_items, [&](const auto& item) { return (*item.*method)(arguments...); });
    }

private:
    // `Apply` dereferences each entry, so none may be null.
    std::vector<std::unique_ptr<Transformer>> _items;
};

class MultiAnalyticsEventTransformer : public MultiAnalyticsTransformer<IAnalyticsEventTransformer> {
public:
    using MultiAnalyticsTransformer::MultiAnalyticsTransformer;

    bool TransformEvent(std::string& name) const override {
        return Apply(&IAnalyticsEventTransformer::TransformEvent, name);
    }
};

class MultiAnalyticsParameterTransformer : public MultiAnalyticsTransformer<IAnalyticsParameterTransformer> {
public:
    using MultiAnalyticsTransformer::MultiAnalyticsTransformer;

    bool TransformParameter(std::string& key, AnalyticsValue& value) const override {
        return Apply(&IAnalyticsParameterTransformer::TransformParameter, key, value);
    }
};

class MultiAnalyticsPropertyTransformer : public MultiAnalyticsTransformer<IAnalyticsPropertyTransformer> {
public:
    using MultiAnalyticsTransformer::MultiAnalyticsTransformer;

    bool TransformProperty(std::string& key, std::string& value) const override {
        return Apply(&IAnalyticsPropertyTransformer::TransformProperty, key, value);
    }
};

/// Keeps everything as it is.
class NullAnalyticsTransformer : public IAnalyticsEventTransformer,
                                 public IAnalyticsParameterTransformer,
                                 public IAnalyticsPropertyTransformer {
public:
    bool TransformEvent(std::string&) const override { return true; }
    bool TransformParameter(std::string&, AnalyticsValue&) const override { return true; }
    bool TransformProperty(std::string&, std::string&) const override { return true; }
};

}  // namespace Zorvane::Internal
