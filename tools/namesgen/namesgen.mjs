// SPDX-License-Identifier: GPL-3.0-or-later
// Writes quiz/names.cpp: each language's question line and map caption for every country of
// both editions, the names taken from CLDR's territory names and the grammar written here; the
// capitals and the rules' few sentences, which CLDR does not have, are written here by hand.
//   cd tools/namesgen && npm ci && node namesgen.mjs
// French is not written here: its rows are the design's own table in quiz/countries.cpp.
import { readFileSync, writeFileSync } from 'node:fs';
import { dirname, join } from 'node:path';
import { fileURLToPath } from 'node:url';

const here = dirname(fileURLToPath(import.meta.url));
const out = join(here, '../../quiz/names.cpp');

// Country numbers 1..54 and their ISO 3166 codes, in the order of the country table.
const codes = 'NE BW ML NA CF LR NG GM ZA CI KE TD CD SD DZ AO EG LY DJ TZ BI RW MA LS GQ ZW ZM MW SZ MG MZ SO ER ET UG MR CM TN CG GW GN SL GA TG GH BJ BF SN ST KM SC MU CV SS'.split(' ');
const kSwaziland = 29;

// The French captions, read from the country table: a translated caption takes as many lines
// as the French one where it has the words, and more where it is much wider than it.
const frenchCaptions = {};
for (const m of readFileSync(join(here, '../../quiz/countries.cpp'), 'utf8').matchAll(/\{ *(\d+), "[^"]*", "([^"]*)"/g))
    frenchCaptions[Number(m[1])] ??= m[2].split('\\r');
function lineCount(n, name) {
    const french = frenchCaptions[n] ?? [name];
    const widest = Math.max(...french.map(l => l.length));
    return Math.max(french.length, Math.ceil(name.length / (widest * 1.5)));
}

function territories(locale, parent) {
    const read = l => JSON.parse(readFileSync(join(here, 'node_modules/cldr-localenames-full/main', l, 'territories.json'), 'utf8'))
        .main[l].localeDisplayNames.territories;
    return parent ? { ...read(parent), ...read(locale) } : read(locale);
}

// Each language may give a caption of its own (Burkina Faso is "Burkina" on the map, as in the
// French table) and a label place of its own where the French place does not fit its name: the
// Central African Republic's two lines would reach South Sudan's name, and Mauritius' Arabic
// name past the window's edge.
// Where CLDR's plain name is not the one a map of Africa uses in class: the French table's
// choices are followed (the Congo and the Democratic Republic of the Congo, each on its own),
// an ampersand is spelt out, and Swaziland or Eswatini follows the edition (CLDR's variant
// form is the older name).
const languages = [
    {
        key: 'en', name: 'English', cldr: territories('en'),
        names: { CD: 'Democratic Republic of the Congo', CG: 'Congo', ST: 'São Tomé and Príncipe' },
        captions: { BF: 'Burkina' },
        places: { CF: [322, 216] },
        // "Where is the Gambia?", "Where are the Comoros?"
        question(code, name) {
            const the = ['CF', 'CD', 'CG', 'GM', 'KM', 'SC'].includes(code) ? 'the ' : '';
            const verb = ['KM', 'SC'].includes(code) ? 'are' : 'is';
            return `Where ${verb} ${the}${name}?`;
        },
        capitals: 'Niamey|Gaborone|Bamako|Windhoek|Bangui|Monrovia|Abuja|Banjul|Pretoria|Yamoussoukro|Nairobi|N’Djamena|Kinshasa|Khartoum|Algiers|Luanda|Cairo|Tripoli|Djibouti|Dodoma|Bujumbura|Kigali|Rabat|Maseru|Malabo|Harare|Lusaka|Lilongwe|Mbabane|Antananarivo|Maputo|Mogadishu|Asmara|Addis Ababa|Kampala|Nouakchott|Yaoundé|Tunis|Brazzaville|Bissau|Conakry|Freetown|Libreville|Lomé|Accra|Porto-Novo|Ouagadougou|Dakar|São Tomé|Moroni|Victoria|Port Louis|Praia|Juba',
        gitega: 'Gitega',
        capitalQuestion(code, name) { return `Where is ${name}?`; },
        phrases: {
            start: '&Start', restart: 'Re&start', over: 'The game is over.', end: 'End',
            gameCount: 'game no. ', flagQuestion: 'Where is the country of this flag?',
            flagText: 'the country of this flag?',
        },
    },
    {
        // European Portuguese, as taught in Angola, Mozambique, Guinea-Bissau and Cabo Verde.
        key: 'pt', name: 'Português', cldr: territories('pt-PT', 'pt'),
        names: { CD: 'República Democrática do Congo', CG: 'Congo', CI: 'Costa do Marfim' },
        captions: { BF: 'Burquina' },
        places: { CF: [322, 216] },
        // "Onde fica o Níger?", "Onde ficam as Comores?": the article each name takes, none for
        // the names used without one.
        question(code, name, today) {
            const articles = {
                o: 'NE BW ML KE TD SD EG DJ BI RW LS ZW MW UG CG GA TG GH BJ BF SN SS'.split(' '),
                a: 'NA CF LR NG GM ZA CI CD DZ LY TZ GQ ZM SO ER ET MR TN GW GN SL MU'.split(' '),
                os: ['CM'],
                as: ['KM', 'SC'],
            };
            // Eswatini is masculine, Swaziland (Suazilândia) feminine.
            const article = code === 'SZ' ? (today ? 'o' : 'a') : Object.keys(articles).find(a => articles[a].includes(code));
            const verb = article === 'os' || article === 'as' ? 'ficam' : 'fica';
            return `Onde ${verb} ${article ? article + ' ' : ''}${name}?`;
        },
        capitals: 'Niamei|Gaborone|Bamaco|Windhoek|Bangui|Monróvia|Abuja|Banjul|Pretória|Iamussucro|Nairóbi|N’Djamena|Kinshasa|Cartum|Argel|Luanda|Cairo|Trípoli|Djibuti|Dodoma|Bujumbura|Kigali|Rabat|Maseru|Malabo|Harare|Lusaca|Lilongwe|Mbabane|Antananarivo|Maputo|Mogadíscio|Asmara|Adis Abeba|Campala|Nouakchott|Iaundé|Tunes|Brazzaville|Bissau|Conacri|Freetown|Libreville|Lomé|Acra|Porto Novo|Uagadugu|Dacar|São Tomé|Moroni|Vitória|Port Louis|Praia|Juba',
        gitega: 'Gitega',
        // "Onde fica Luanda?", but "Onde fica o Cairo?"
        capitalQuestion(code, name) { return `Onde fica ${code === 'EG' ? 'o ' : ''}${name}?`; },
        phrases: {
            start: '&Começar', restart: 'Re&começar', over: 'O jogo terminou.', end: 'Fim',
            gameCount: 'jogo n.º ', flagQuestion: 'Onde fica o país desta bandeira?',
            flagText: 'o país desta bandeira?',
        },
    },
    {
        key: 'ar', name: 'العربية', cldr: territories('ar'),
        names: { CD: 'جمهورية الكونغو الديمقراطية', CG: 'الكونغو' },
        captions: { BF: 'بوركينا' },
        places: { CF: [322, 216], MU: [617, 437] },
        // "أين تقع النيجر؟": the feminine verb suits every country's name, islands included.
        question(code, name) { return `أين تقع ${name}؟`; },
        capitals: 'نيامي|غابورون|باماكو|ويندهوك|بانغي|مونروفيا|أبوجا|بانجول|بريتوريا|ياموسوكرو|نيروبي|نجامينا|كينشاسا|الخرطوم|الجزائر|لواندا|القاهرة|طرابلس|جيبوتي|دودوما|بوجمبورا|كيغالي|الرباط|ماسيرو|مالابو|هراري|لوساكا|ليلونغوي|مباباني|أنتاناناريفو|مابوتو|مقديشو|أسمرة|أديس أبابا|كمبالا|نواكشوط|ياوندي|تونس|برازافيل|بيساو|كوناكري|فريتاون|ليبرفيل|لومي|أكرا|بورتو نوفو|واغادوغو|داكار|ساو تومي|موروني|فيكتوريا|بورت لويس|برايا|جوبا',
        gitega: 'جيتيغا',
        capitalQuestion(code, name) { return `أين تقع ${name}؟`; },
        // The start button's access letter is its first letter, as in the other languages.
        phrases: {
            start: '&ابدأ', restart: '&ابدأ من جديد', over: 'انتهت اللعبة.', end: 'النهاية',
            gameCount: 'اللعبة رقم ', flagQuestion: 'أين يقع بلد هذا العلم؟',
            flagText: 'بلد هذا العلم؟',
        },
    },
];

// The capitals, written by hand in each language's usual form (its encyclopaedias' lists of
// national capitals: "List of national capitals", "Lista de capitais nacionais", "قائمة عواصم
// الدول"), in the order of the codes; the seats are the French table's (quiz/capitals.cpp):
// Pretoria, Yamoussoukro, Dodoma, Porto-Novo, Abuja. Burundi's is Bujumbura on the design's
// map and Gitega on today's, as there.
const kBurundi = 21;
function capitalOf(lang, n, today) {
    return today && n === kBurundi ? lang.gitega : lang.capitals.split('|')[n - 1];
}

// A name split into lines of balanced length at its spaces, at most `lines` of them.
function caption(name, lines) {
    const words = name.split(' ');
    if (lines <= 1 || words.length < 2)
        return name;
    lines = Math.min(lines, words.length);
    const target = name.length / lines;
    const out = [];
    let line = '';
    for (const w of words) {
        if (line && out.length < lines - 1 && line.length + w.length / 2 >= target) {
            out.push(line);
            line = w;
        } else {
            line = line ? `${line} ${w}` : w;
        }
    }
    out.push(line);
    return out.join('\r');
}

function cString(s) {
    return '"' + s.replace(/\\/g, '\\\\').replace(/"/g, '\\"').replace(/\r/g, '\\r') + '"';
}

function rows(lang, today) {
    const list = [];
    codes.forEach((code, i) => {
        const n = i + 1;
        let name = lang.names[code] ?? lang.cldr[code];
        if (n === kSwaziland && !today)
            name = lang.cldr[`${code}-alt-variant`];
        if (!name)
            throw new Error(`${lang.key}: no name for ${code}`);
        if (n === codes.length && !today)
            return; // South Sudan is today's alone
        if (today && n !== kSwaziland && n !== kBurundi && n !== codes.length)
            return; // today's rows differ from the design's edition only there
        const shown = lang.captions[code] ?? caption(name, lineCount(n, name));
        const [left, top] = lang.places[code] ?? [0, 0];
        const seat = capitalOf(lang, n, today);
        list.push(`    {${n}, ${cString(lang.question(code, name, today))}, ${cString(shown)}, ${left}, ${top}, ` +
                  `${cString(seat)}, ${cString(lang.capitalQuestion(code, seat))}},`);
    });
    return list.join('\n');
}

let text = `// SPDX-License-Identifier: GPL-3.0-or-later AND Unicode-3.0
// Written by tools/namesgen/namesgen.mjs from CLDR's territory names (Unicode licence) and the
// grammar written there: run it again rather than editing this file.
#include "names.h"

namespace quiz {
namespace {
`;
for (const lang of languages) {
    text += `
// ${lang.name}: the design's edition, then today's rows where they differ.
constexpr LocalName k_${lang.key}[] = {
${rows(lang, false)}
};
constexpr LocalName k_${lang.key}_today[] = {
${rows(lang, true)}
};
constexpr Phrases k_${lang.key}_phrases = {
${Object.values(lang.phrases).map(cString).join(', ')},
};
`;
}
text += `
} // namespace

std::span<const LocalName> localNames(Language language, Edition edition)
{
    switch (language) {
${languages.map(l => `    case Language::${{ en: 'English', pt: 'Portuguese', ar: 'Arabic' }[l.key]}:
        return edition == Edition::Today ? std::span<const LocalName>(k_${l.key}_today) : std::span<const LocalName>(k_${l.key});`).join('\n')}
    case Language::French:
        break;
    }
    return {};
}

const Phrases *localPhrases(Language language)
{
    switch (language) {
${languages.map(l => `    case Language::${{ en: 'English', pt: 'Portuguese', ar: 'Arabic' }[l.key]}:
        return &k_${l.key}_phrases;`).join('\n')}
    case Language::French:
        break;
    }
    return nullptr;
}

} // namespace quiz
`;
writeFileSync(out, text);
console.log(`wrote ${out}`);
