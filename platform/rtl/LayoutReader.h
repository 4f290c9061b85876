#pragma once
// The reader of the form-layout text format:
//
//   object FormTotp: TFormTotp
//     Caption = 'TOTP Demo'
//     Font.Name = 'Tahoma'
//     object btnCreate: TButton
//       OnClick = btnCreateClick
//     end
//   end
//
// The outer object is the root, an existing component of the named class. Each nested object is
// created by class name (a class of one of the root's published fields, else a registered class),
// owned by the root, handed its enclosing component as parent component, named, stored in the
// root's field of that name if there is one, and given its properties in the order written. An
// event property names a published method of the root with the event's signature. A component
// reference names a component that the root owns, possibly one written further down: references
// are set once everything is read, in the order written. Then each component's Loaded runs in
// reading order, the root's first.
//
// Errors raise EReadError naming the line: an unknown class, property, method or component, a
// method of another signature than its event, a component of another class than its reference,
// a component nested in one that it cannot be placed in (TComponent::CanBePlacedIn: "Bar cannot
// be placed in Menu", at the line of its object), a value of the wrong kind or out of range, a
// duplicate name, a missing or misplaced keyword, a text that ends early, objects nested more
// than kMaxLayoutNesting deep (the root is the first level), a malformed text. A property whose
// value is refused keeps the value it had. Exceptions that a component's construction or a
// property writer raise pass through unchanged. Reading time grows with the number of objects,
// not with its square.

#include "platform/rtl/Classes.h"

#include <string_view>

inline constexpr int kMaxLayoutNesting = 256;

void ReadLayout(TComponent& root, std::string_view text);
