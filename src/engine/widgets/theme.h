#pragma once

#include "engine/math/color.h"

/// The look of the whole interface. Lengths are canvas units: pixels of a 1920 x 1080 screen.
namespace kavit::theme {

// Surfaces, from back to front.
constexpr Color kScrim = Color::Hex(0x0b0d12, 0.62f);  ///< Dims what lies behind a dialog.
constexpr Color kShadow = Color::Hex(0x000000, 0.35f);
constexpr Color kWell = Color::Hex(0x12151b);  ///< Sunk into a panel: fields and tracks.
constexpr Color kPanel = Color::Hex(0x1b1f27);
constexpr Color kCard = Color::Hex(0x242a35);
constexpr Color kControl = Color::Hex(0x2e3542);
constexpr Color kLine = Color::Hex(0x4a5466);
constexpr Color kEdge = Color::Hex(0xdde3ec, 0.09f);  ///< The hairline round panels and buttons.

// Ink.
constexpr Color kText = Color::Hex(0xdde3ec);
constexpr Color kMutedText = Color::Hex(0xa3aebf);
constexpr Color kFaintText = Color::Hex(0x717d92);
constexpr Color kTextOnAccent = Color::Hex(0x1b1f27);
constexpr Color kTextOnDanger = Color::Hex(0xffffff);
constexpr Color kAccent = Color::Hex(0xf08c28);
constexpr Color kDanger = Color::Hex(0xe0483e);

// States, laid over a control's own colour.
constexpr Color kHoverWash = Color::Hex(0xffffff, 0.10f);
constexpr Color kPressedWash = Color::Hex(0x000000, 0.28f);
constexpr Color kSelectedWash = Color::Hex(0xf08c28, 0.20f);
constexpr Color kTextSelection = Color::Hex(0xf08c28, 0.45f);
constexpr float kSelectedRing = 3;
constexpr float kDisabledAlpha = 0.4f;
constexpr float kStateSeconds = 0.09f;  ///< From one state's look to the next.

// The grid.
constexpr float kSmallGap = 8;
constexpr float kGap = 16;
constexpr float kLargeGap = 24;
constexpr float kMargin = 16;  ///< Between a docked widget and its parent's edge.
constexpr float kPanelPadding = 24;
constexpr float kDialogPadding = 32;
constexpr float kHairline = 2;
constexpr float kRadius = 12;
constexpr float kPanelRadius = 20;
constexpr float kPanelShadow = 24;

// Controls.
constexpr float kControlHeight = 64;
constexpr float kIconButtonSize = 72;
constexpr float kSmallControl = 48;
constexpr float kIconSize = 40;
constexpr float kInlineIconSize = 32;  ///< Beside a text.
constexpr float kFieldWidth = 320;
constexpr float kNumberFieldWidth = 144;
constexpr float kDialogWidth = 720;
constexpr float kTileWidth = 152;
constexpr float kTileHeight = 160;
constexpr float kTrackThickness = 10;
constexpr float kKnobSize = 32;
constexpr float kScrollBarThickness = 8;

// Type.
constexpr float kTitleSize = 40;
constexpr float kHeadingSize = 30;
constexpr float kBodySize = 26;
constexpr float kCaptionSize = 22;
constexpr float kLineHeight = 1.3f;  ///< In font sizes.

}  // namespace kavit::theme
