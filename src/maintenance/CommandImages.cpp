/*
 * Holds the drawing of each command as a fragment of SVG and hands it out by number.
 * CommandImageSvg takes a CommandImage value as an index into the table and lets IconSvg turn the
 * fragment into a complete picture. Table and enumeration are tied together by position alone, so
 * a new picture has to be inserted at the same place in both.
 */
#include "maintenance/CommandImages.h"

#include <iterator>

#include "platform/ui/ImageList.h"

namespace tessor {
namespace {

// Each entry holds only shapes, without an enclosing svg element. Coordinates stay within the 18
// units of kCommandImageSize. Shapes that name no fill or stroke, such as the second path of the
// edit picture, depend on what IconSvg sets around them.
constexpr const char* kShapes[] = {
    // add
    R"(<path d="M3.5 1.5h7l3 3v12h-10z" fill="#fff"/><circle cx="13" cy="13" r="4.6" fill="#2e9e4f" stroke="none"/>
       <path d="M13 10.5v5M10.5 13h5" stroke="#fff" stroke-width="1.6"/>)",
    // query
    R"(<circle cx="7.5" cy="7.5" r="5" fill="#dcecfb" stroke="#1f6fc0" stroke-width="1.6"/>
       <path d="M11.5 11.5l4.5 4.5" stroke="#1f6fc0" stroke-width="2.4"/>)",
    // edit
    R"(<path d="M2.5 15.5l1-4 9-9 3 3-9 9z" fill="#f6c343"/><path d="M10.8 4.2l3 3M3.5 11.5l3 3"/>)",
    // delete
    R"(<g stroke="#c0392b"><path d="M4.5 4.5l.8 12h7.4l.8-12" fill="#fbe3e0"/>
       <path d="M2.5 4.5h13M6.5 4.5v-2.5h5v2.5M7.5 7.5v6M10.5 7.5v6"/></g>)",
    // print
    R"(<path d="M4.5 6.5v-5h9v5" fill="#fff"/><rect x="1.5" y="6.5" width="15" height="7" rx="1" fill="#b8c4d1"/>
       <path d="M4.5 10.5h9v6h-9z" fill="#fff"/><path d="M6.5 13.5h5"/>)",
    // first, prior, next, last
    R"(<path d="M14 3.5v11l-7.5-5.5zM4 3.5h1v11h-1z" fill="#1f6fc0" stroke="#1f6fc0"/>)",
    R"(<path d="M12.5 3.5v11l-7.5-5.5z" fill="#1f6fc0" stroke="#1f6fc0"/>)",
    R"(<path d="M5.5 3.5v11l7.5-5.5z" fill="#1f6fc0" stroke="#1f6fc0"/>)",
    R"(<path d="M4 3.5v11l7.5-5.5zM13 3.5h1v11h-1z" fill="#1f6fc0" stroke="#1f6fc0"/>)",
    // refresh
    R"(<path d="M14.6 11a6 6 0 1 1-.6-5.2M14.8 2v4.2h-4.2" stroke="#2e9e4f" stroke-width="1.8"/>)",
    // save
    R"(<path d="M2.5 9.5l4.2 4.5 8.8-10" stroke="#2e9e4f" stroke-width="2.6"/>)",
    // cancel
    R"(<path d="M4 4l10 10M14 4l-10 10" stroke="#c0392b" stroke-width="2.6"/>)",
    // calculator
    R"(<rect x="3.5" y="1.5" width="11" height="15" rx="1" fill="#e8edf2"/><path d="M5.5 3.5h7v3h-7z" fill="#cfe8cf"/>
       <path d="M5 9h2v2h-2zM8 9h2v2h-2zM11 9h2v2h-2zM5 12.5h2v2h-2zM8 12.5h2v2h-2zM11 12.5h2v2h-2z"
             fill="#44546a" stroke="none"/>)",
    // colour filter
    R"(<g stroke="none"><path d="M1.5 2.5h15l-2.6 3.3h-9.8z" fill="#e2574c"/><path d="M4.1 5.8h9.8l-2.9 3.7h-4z" fill="#f6c343"/>
       <path d="M7 9.5h4v7l-4-2z" fill="#3d9be9"/></g><path d="M1.5 2.5h15l-5.5 7v7l-4-2v-5z"/>)",
    // options
    R"(<path d="M2 4.5h14M2 9.5h14M2 14.5h14"/>
       <g fill="#dcecfb" stroke="#1f6fc0"><circle cx="6" cy="4.5" r="1.9"/><circle cx="12" cy="9.5" r="1.9"/>
       <circle cx="8" cy="14.5" r="1.9"/></g>)",
    // ascending, descending
    R"(<path d="M3 13h12l-6-9z" fill="#44546a" stroke="none"/>)",
    R"(<path d="M3 5h12l-6 9z" fill="#44546a" stroke="none"/>)",
};
// kDescendingImage is 16, so the table must have 17 entries. This catches a picture added on one
// side only, but not two entries in the wrong order.
static_assert(std::size(kShapes) == kDescendingImage + 1);

}  // namespace

// The index isn't checked: image must lie between 0 and kDescendingImage.
QByteArray CommandImageSvg(int image) {
    return IconSvg(kShapes[image]);
}

}  // namespace tessor
