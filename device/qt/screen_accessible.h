#pragma once
// The phone's screen for screen readers and switches: the view's accessible
// object holds one per element of the snapshot it shows (screen_elements.h),
// each with its role, name, states and place on the desktop. Buttons, list
// lines and menu items are pressed by the same tap a finger gives; edits are
// written through their own messages, so a number field still takes digits
// only and stops at its limit. When a new snapshot differs, the changes are
// announced: focus, names, text, states, elements come and gone.
// Everything here runs on the view's thread.

class PhoneScreenView;

// Once, with the application: gives every PhoneScreenView its accessible tree.
void installScreenAccessibility();
// After the view took a new snapshot, or the program ended: the tree follows,
// once someone has asked for it.
void followScreenAccessibility(PhoneScreenView& view);
