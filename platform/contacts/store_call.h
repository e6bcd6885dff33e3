#pragma once
// Every call a client can make on the contact store, as a store probe sees it.

enum class StoreCall {
  CoInitializeEx,
  CoCreateInstance,
  QueryInterface,
  AddRef,
  Release,
  Logon,
  Logoff,
  GetDefaultFolder,
  GetItems,
  GetCount,
  Item,
  GetMobileTelephoneNumber,
  GetBusinessTelephoneNumber,
  GetHomeTelephoneNumber,
  GetFileAs,
};
