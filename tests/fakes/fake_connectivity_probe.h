/*
 * Connectivity probe whose answer is the public online flag, offline until a test sets it.
 */
#pragma once

#include "register/register_settings.h"

namespace kelvane::testing {

class FakeConnectivityProbe final : public reg::ConnectivityProbe {
 public:
  bool connected() const override { return online; }
  bool online = false;
};

}  // namespace kelvane::testing
