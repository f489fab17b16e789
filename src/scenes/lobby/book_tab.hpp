#pragma once
// The book tab's content: the weapon book with its detail page, the zombie book, and the skin book
// with the skin sets and the bonuses they give. The cells' reward buttons pay through the lobby's
// book handlers on the main screen's object.
//
//   scenes::lobby::register_book_tab();   // once, before the lobby is built
namespace eng {
class Object;
}

namespace scenes::lobby {

void register_book_tab();
void build_book_pages(eng::Object& body);

}  // namespace scenes::lobby
