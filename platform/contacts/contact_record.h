#pragma once
// One contact as a contact source yields it: its three numbers and its display name.

#include <string>

struct ContactRecord {
  std::u16string mobile;
  std::u16string business;
  std::u16string home;
  std::u16string fileAs;

  friend bool operator==(const ContactRecord&, const ContactRecord&) = default;
};
