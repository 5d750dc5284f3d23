#pragma once
// The program's localised texts. Each reads the text table afresh on every call, so a text is
// as current as its last read; the language "" means the user's language.

#include <QString>

namespace Module1 {

// Score card row titles.
/// Otsi: title. Title of score card row 0; the other titles follow in row order.
QString kOtsiYkkoset(const QString& language = QString());
QString kOtsiKakkoset(const QString& language = QString());
QString kOtsiKolmoset(const QString& language = QString());
QString kOtsiNeloset(const QString& language = QString());
QString kOtsiViitoset(const QString& language = QString());
QString kOtsiKuutoset(const QString& language = QString());
/// Title of the bonus row.
QString kOtsiBonus(const QString& language = QString());
/// Yläkerta: upper section; title of the upper total row.
QString kOtsiYlakerta(const QString& language = QString());
QString kOtsiPari(const QString& language = QString());
/// Paria: pairs.
QString kOtsi2Paria(const QString& language = QString());
/// Kolmiluku: three of a kind.
QString kOtsiKolmiluku(const QString& language = QString());
/// Neliluku: four of a kind.
QString kOtsiNeliluku(const QString& language = QString());
/// P(ikku) suora: small straight.
QString kOtsiPSuora(const QString& language = QString());
/// S(uuri) suora: large straight.
QString kOtsiSSuora(const QString& language = QString());
/// Mökki: cottage, the full house.
QString kOtsiMokki(const QString& language = QString());
/// Sattuma: chance.
QString kOtsiSattuma(const QString& language = QString());
/// Title of the five-of-a-kind row.
QString kOtsiZorvo(const QString& language = QString());
/// Yhteensä: in total; title of the grand total row.
QString kOtsiYhteensa(const QString& language = QString());

// Menu titles and items.
/// Ends in one ellipsis character.
QString kMenuAbout(const QString& language = QString());
QString kMenuFile(const QString& language = QString());
/// Uusi peli: new game.
QString kMenuUusiPeli(const QString& language = QString());
/// Lopeta: quit.
QString kMenuLopeta(const QString& language = QString());
QString kMenuEdit(const QString& language = QString());
/// Peru: undo.
QString kMenuPeru(const QString& language = QString());
/// Leikkaa: cut.
QString kMenuLeikkaa(const QString& language = QString());
/// Kopioi: copy.
QString kMenuKopioi(const QString& language = QString());
/// Sijoita: put, paste.
QString kMenuSijoita(const QString& language = QString());
/// Poista: remove, clear.
QString kMenuPoista(const QString& language = QString());
/// Näytä tuloslista: show the high-score list.
QString kMenuNaytaTuloslista(const QString& language = QString());
/// Anna vihje: give a hint.
QString kMenuAnnaVihje(const QString& language = QString());
/// Apuvalikko: the Extra menu's title.
QString kMenuApuValikko(const QString& language = QString());
/// Zorvon ohjeet: Zorvo's instructions, the help command.
QString kMenuZorvonOhjeet(const QString& language = QString());
/// Sijoita suosituksen mukaan: place as recommended.
QString kMenuSijoitaSuosituksenMukaan(const QString& language = QString());
/// Sulje ikkuna: close window.
QString kMenuSuljeIkkuna(const QString& language = QString());

// Prompts, labels and messages.
/// Teksti: text. Pelaajamäärä: number of players.
QString kTekstiPelaajamaara(const QString& language = QString());
/// Pelaaja: player.
QString kTekstiPelaaja(const QString& language = QString());
/// Pelit: plays; caption over the row titles.
QString kTekstiPelit(const QString& language = QString());
/// Heitto: roll.
QString kTekstiHeitto1(const QString& language = QString());
QString kTekstiHeitto2(const QString& language = QString());
QString kTekstiHeitto3(const QString& language = QString());
/// Valitse pidettävät: choose the ones to keep.
QString kTekstiValitsePidettavat(const QString& language = QString());
/// Valitse mihin sijoitat: choose where you place.
QString kTekstiValitseMihinSijoitat(const QString& language = QString());
/// Peli loppui: the game ended.
QString kTekstiPeliLoppui(const QString& language = QString());
/// Voitti: won.
QString kTekstiVoitti(const QString& language = QString());
/// Onnittelut: congratulations.
QString kTekstiOnnittelut(const QString& language = QString());
/// Väärä paikka: wrong place.
QString kTekstiVaaraPaikka(const QString& language = QString());
/// Heitä ensin: roll first.
QString kTekstiHeitaEnsin(const QString& language = QString());
/// Pidossa: held; the hold labels' text.
QString kTekstiPidossa(const QString& language = QString());
/// Milloin tulos kirjattu: when the score was written down.
QString kTekstiMilloinTulosKirjattu(const QString& language = QString());
/// Noppien lukkojen näppäinoikotiet: keyboard shortcuts of the dice holds.
QString kTekstiNoppienLukkojenNappainoikotiet(const QString& language = QString());
/// Anna pelaajalle: give the player. Start of the rename prompt; ends in a blank.
QString kTekstiAnnapelaajalle(const QString& language = QString());
/// Uusi nimi: new name. End of the rename prompt; begins with a blank.
QString kTekstiUusiNimi(const QString& language = QString());
/// Macintosh pelaa: the computer plays this player.
QString kTekstiMacintoshpelaa(const QString& language = QString());
/// Tasapeli: tie.
QString kTekstiTasapeli(const QString& language = QString());

// Window titles.
/// Ikkuna: window. Tulokset: scores.
QString kIkkunaTulokset(const QString& language = QString());

// The rest.
/// Anna pelaajalle nimi: give the player a name.
QString kAnnaPelaajalleNimi(const QString& language = QString());
/// Ohjetiedoston nimi: file name of the help document.
QString kOhjeTiedostonNimi(const QString& language = QString());
/// Ohjetiedosto ei käytettävissä: help document not available.
QString kOhjetiedostoEiKaytettavissa(const QString& language = QString());
/// Pain(ike) keskeytä: pause button; file name of its picture.
QString kpainKeskeyta(const QString& language = QString());
/// Caption of the rename dialog's cancel button.
QString kCaptionCancel(const QString& language = QString());
/// Kieliversio: language version; "Fi" picks the Finnish button pictures.
QString kKieliversio(const QString& language = QString());

// Players' data: what went wrong with the settings file, told in a message box.
/// Sivuun: aside. At start: the settings file could not be read (%1: the reason) and was kept as %2.
QString kTekstiAsetuksetSivuun(const QString& language = QString());
/// At start: the settings file %1 could not be read (%2) nor moved aside (%3).
QString kTekstiAsetuksetEiSivuun(const QString& language = QString());
/// Tiellä: in the way. At quit: the unreadable settings file %1 still could not be moved aside (%2).
QString kTekstiAsetuksetTiella(const QString& language = QString());
/// Ei tallennettu: not saved. At quit: the settings could not be written to %1 (%2: the reason).
QString kTekstiAsetuksetEiTallennettu(const QString& language = QString());
/// Jo käynnissä: already running. A second start whose running copy did not answer; %1 is the lock file.
QString kTekstiZorvoJoKaynnissa(const QString& language = QString());

} // namespace Module1
