#pragma once
// Names of the messages that game objects send each other, grouped by topic. One constant per
// name: inline constexpr eng::Message<T> Name{"Name"};
#include "engine/message.hpp"
