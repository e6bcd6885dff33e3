#pragma once
// Objects decoded from a module's resources are made once and shared: the
// module keeps them until it is freed, so callers never delete them.

#include <map>
#include <memory>
#include <span>

#include "platform/base/types.h"
#include "platform/resources/resource_module.h"

// `decode` turns the resource's bytes into the object's one member, or nullopt
// when they are malformed (then nothing is kept and null is returned).
template <typename Object, typename Decode>
Object* sharedResourceObject(std::map<HRSRC, std::unique_ptr<Object>>& cache, HRSRC resource, Decode decode) {
  if (resource == nullptr) return nullptr;
  auto found = cache.find(resource);
  if (found != cache.end()) return found->second.get();
  auto decoded = decode(resource->data);
  if (!decoded) return nullptr;
  auto object = std::make_unique<Object>(Object{std::move(*decoded)});
  return cache.emplace(resource, std::move(object)).first->second.get();
}
