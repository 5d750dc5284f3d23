#pragma once

#include "framework/Picture.h"

// The program's named pictures. Each is loaded from the resources on first use and the very
// same picture object is handed out ever after: a die's face is recognised by that identity.
// nop = die (noppa), pain = button (painike): Arvonta = roll, Uusipeli = new game,
// Keskeyta = pause, Jatka = continue; PikkuIkoni = small icon.

fw::PicturePtr nop1a();
fw::PicturePtr nop2a();
fw::PicturePtr nop3a();
fw::PicturePtr nop4a();
fw::PicturePtr nop5a();
fw::PicturePtr nop6a();
fw::PicturePtr painArvontaFi();
fw::PicturePtr painArvontaEn();
fw::PicturePtr painUusipeliFi();
fw::PicturePtr painUusipeliEn();
fw::PicturePtr painKeskeytaFi();
fw::PicturePtr painKeskeytaEn();
fw::PicturePtr painJatkaFi();
fw::PicturePtr painJatkaEn();
fw::PicturePtr PikkuIkoni();

/// The Finnish or the English form of a button picture, by the language code of the texts.
bool UsesFinnishPictures();
