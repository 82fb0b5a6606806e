/*
 * Keeps the three derived label formats as constant data, each listing its languages in the same
 * order.
 */
#include "inventory/labels.h"

namespace wq::inventory {
namespace {

constexpr DerivedLabels kDerived{
    {"Атака: {}", "Attack: {}", "Ataque: {}", "Ataque: {}"},
    {"Защита: {}", "Defense: {}", "Proteção: {}", "Proteccion: {}"},
    {"Здоровье: {}", "Health: {}", "Saúde: {}", "Salud: {}"},
};

}  // namespace

const DerivedLabels& derived_labels() { return kDerived; }

}  // namespace wq::inventory
