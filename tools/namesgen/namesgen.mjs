// SPDX-License-Identifier: GPL-3.0-or-later
// Writes quiz/nametables.cpp: each language's question line and map caption for every country of
// both editions, the names taken from CLDR's territory names and the grammar written here; the
// capitals, the rules' few sentences and the flags' descriptions, which CLDR does not have, are
// written here by hand.
//   cd tools/namesgen && npm ci && node namesgen.mjs
// French is not written here: its rows are the design's own table in quiz/countries.cpp.
import { readFileSync, writeFileSync } from 'node:fs';
import { dirname, join } from 'node:path';
import { fileURLToPath } from 'node:url';

const here = dirname(fileURLToPath(import.meta.url));
const out = join(here, '../../quiz/nametables.cpp');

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

// Each language may give a caption of its own where the full name would not do, and a label
// place of its own where the French place does not fit its name: the Central African Republic's
// two lines would reach South Sudan's name, the Republic of the Congo's the Democratic Republic's,
// and Mauritius' Arabic name past the window's edge.
// Where CLDR's plain name is not the one a map of Africa uses in class: the two Congos are named
// in full, lest "the Congo" be either,
// an ampersand is spelt out, and Swaziland or Eswatini follows the edition (CLDR's variant
// form is the older name).
const languages = [
    {
        key: 'en', name: 'English', cldr: territories('en'),
        names: { CD: 'Democratic Republic of the Congo', CG: 'Republic of the Congo', ST: 'São Tomé and Príncipe' },
        captions: { CG: 'Republic of\rthe Congo' },
        places: { CF: [322, 216], CG: [310, 259] },
        // "Where is the Gambia?", "Where are the Comoros?"
        question(code, name) {
            const the = ['CF', 'CD', 'CG', 'GM', 'KM', 'SC'].includes(code) ? 'the ' : '';
            const verb = ['KM', 'SC'].includes(code) ? 'are' : 'is';
            return `Where ${verb} ${the}${name}?`;
        },
        capitals: 'Niamey|Gaborone|Bamako|Windhoek|Bangui|Monrovia|Abuja|Banjul|Pretoria|Yamoussoukro|Nairobi|N’Djamena|Kinshasa|Khartoum|Algiers|Luanda|Cairo|Tripoli|Djibouti|Dodoma|Bujumbura|Kigali|Rabat|Maseru|Malabo|Harare|Lusaka|Lilongwe|Mbabane|Antananarivo|Maputo|Mogadishu|Asmara|Addis Ababa|Kampala|Nouakchott|Yaoundé|Tunis|Brazzaville|Bissau|Conakry|Freetown|Libreville|Lomé|Accra|Porto-Novo|Ouagadougou|Dakar|São Tomé|Moroni|Victoria|Port Louis|Praia|Juba',
        gitega: 'Gitega',
        // The city of Djibouti is asked so, lest it read as the country's question.
        capitalQuestion(code, name) { return code === 'DJ' ? 'Where is Djibouti City?' : `Where is ${name}?`; },
        phrases: {
            start: '&Start', restart: 'Re&start', over: 'The game is over.', end: 'End',
            gameCount: 'game no. ', flagQuestion: 'Where is the country with this flag?',
            flagText: 'the country with this flag?',
        },
        // The flags' descriptions, as the French table's (quiz/flags.cpp): from the flagpole (left),
        // their colours and figures in order, never a name that gives the country away.
        flags: [
            "three horizontal bands: orange, white, green; an orange disc in the centre",
            "light blue; across the middle, a black horizontal band edged with white",
            "three vertical bands: green, yellow, red",
            "a broad red diagonal band edged with white, from bottom left to top right; at the top left, blue with a yellow sun; at the bottom right, green",
            "four horizontal bands: blue, white, green, yellow; a red vertical band in the middle; a yellow star at the top left",
            "eleven horizontal stripes, red and white; at the top left, a dark blue square with a white star",
            "three vertical bands: green, white, green",
            "three horizontal bands: red, blue, green, separated by two thin white stripes",
            "a green Y on its side edged with white, opening to the left onto a black triangle edged with yellow; red at the top, blue at the bottom",
            "three vertical bands: orange, white, green",
            "three horizontal bands: black, red, green, separated by two thin white stripes; in the centre, a red, black and white shield over two crossed spears",
            "three vertical bands: dark blue, yellow, red",
            "sky blue; a red diagonal band edged with yellow, from bottom left to top right; a yellow star at the top left",
            "three horizontal bands: red, white, black; a green triangle by the flagpole",
            "two vertical bands: green, white; in the centre, a red crescent and star",
            "two horizontal bands: red, black; in the centre, in yellow, half a cogwheel, a machete and a star",
            "three horizontal bands: red, white, black; a golden eagle in the centre",
            "three horizontal bands: red, black (the widest), green; in the centre, a white crescent and star",
            "two horizontal bands: light blue, green; a white triangle by the flagpole, with a red star",
            "a black diagonal band edged with yellow, from bottom left to top right; green at the top left, blue at the bottom right",
            "a white diagonal cross; red at the top and bottom, green on the left and right; in the centre, a white disc with three red stars edged with green",
            "three horizontal bands: sky blue (the widest), yellow, green; a yellow sun at the top right",
            "red; in the centre, a green five-pointed star drawn as one interlaced line",
            "three horizontal bands: blue, white (the widest), green; a black pointed hat in the centre",
            "three horizontal bands: green, white, red; a blue triangle by the flagpole; in the centre, a coat of arms with a tree and six stars",
            "seven horizontal stripes: green, yellow, red, black, red, yellow, green; a white triangle edged with black by the flagpole, with a red star and a yellow bird",
            "green; at the bottom right, three vertical bands: red, black, orange; above them, an orange eagle with spread wings",
            "three horizontal bands: black, red, green; a red rising sun on the black",
            "horizontal bands: blue, yellow, a broad red band, yellow, blue; in the centre, a black and white shield lying across two spears",
            "a white vertical band by the flagpole; two horizontal bands: red, green",
            "three horizontal bands: green, black, yellow, separated by two thin white stripes; a red triangle by the flagpole, with a yellow star, a book, a rifle and a hoe",
            "sky blue; a large white star in the centre",
            "a red triangle from the flagpole to a point on the right; green at the top, light blue at the bottom; in the triangle, a golden wreath of leaves and a branch",
            "three horizontal bands: green, yellow, red; in the centre, a blue disc with a yellow star and rays",
            "six horizontal stripes: black, yellow, red, black, yellow, red; in the centre, a white disc with a crested bird, a crane",
            "green, edged at the top and bottom with a red band; in the centre, a yellow crescent opening upwards beneath a yellow star",
            "three vertical bands: green, red, yellow; a yellow star in the centre",
            "red; in the centre, a white disc with a red crescent and star",
            "a yellow diagonal band, from bottom left to top right; green at the top left, red at the bottom right",
            "a red vertical band by the flagpole, with a black star; two horizontal bands: yellow, green",
            "three vertical bands: red, yellow, green",
            "three horizontal bands: green, white, blue",
            "three horizontal bands: green, yellow, blue",
            "five horizontal stripes, green and yellow; at the top left, a red square with a white star",
            "three horizontal bands: red, yellow, green; a black star in the centre",
            "a green vertical band by the flagpole; two horizontal bands: yellow, red",
            "two horizontal bands: red, green; a yellow star in the centre",
            "three vertical bands: green, yellow, red; a green star in the centre",
            "three horizontal bands: green, yellow (the widest), green; a red triangle by the flagpole; two black stars on the yellow",
            "four horizontal bands: yellow, white, red, blue; a green triangle by the flagpole, with a white crescent and four white stars",
            "five rays spreading from the bottom left corner: blue, yellow, red, white, green",
            "four horizontal bands: red, blue, yellow, green",
            "dark blue; below the middle, three thin horizontal stripes: white, red, white; a circle of ten yellow stars, towards the left",
            "three horizontal bands: black, red, green, separated by two thin white stripes; a blue triangle by the flagpole, with a yellow star",
        ],
    },
    {
        // European Portuguese, as taught in Angola, Mozambique, Guinea-Bissau and Cabo Verde.
        key: 'pt', name: 'Português', cldr: territories('pt-PT', 'pt'),
        names: { CD: 'República Democrática do Congo', CG: 'Congo', CI: 'Costa do Marfim' },
        captions: {},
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
        capitals: 'Niamei|Gaborone|Bamaco|Windhoek|Bangui|Monróvia|Abuja|Banjul|Pretória|Iamussucro|Nairóbi|N’Djamena|Kinshasa|Cartum|Argel|Luanda|Cairo|Trípoli|Jibuti|Dodoma|Bujumbura|Kigali|Rabat|Maseru|Malabo|Harare|Lusaca|Lilongwe|Mbabane|Antananarivo|Maputo|Mogadíscio|Asmara|Adis Abeba|Campala|Nouakchott|Iaundé|Tunes|Brazzaville|Bissau|Conacri|Freetown|Libreville|Lomé|Acra|Porto Novo|Uagadugu|Dacar|São Tomé|Moroni|Vitória|Port Louis|Praia|Juba',
        gitega: 'Gitega',
        // "Onde fica Luanda?", but "Onde fica o Cairo?"; Praia and Jibuti are asked as cities, since
        // "Onde fica Praia?" reads as a beach and Jibuti is the country's name too.
        capitalQuestion(code, name) {
            if (code === 'CV') return 'Onde fica a cidade da Praia?';
            if (code === 'DJ') return 'Onde fica a cidade de Jibuti?';
            return `Onde fica ${code === 'EG' ? 'o ' : ''}${name}?`;
        },
        phrases: {
            start: '&Começar', restart: 'Re&começar', over: 'O jogo terminou.', end: 'Fim',
            gameCount: 'jogo n.º ', flagQuestion: 'Onde fica o país desta bandeira?',
            flagText: 'o país desta bandeira?',
        },
        // The flags' descriptions, as the French ones.
        flags: [
            "três faixas horizontais: laranja, branco, verde; um disco laranja ao centro",
            "azul-claro; ao meio, uma faixa horizontal preta orlada de branco",
            "três faixas verticais: verde, amarelo, vermelho",
            "uma larga faixa diagonal vermelha orlada de branco, de baixo à esquerda para cima à direita; em cima à esquerda, azul com um sol amarelo; em baixo à direita, verde",
            "quatro faixas horizontais: azul, branco, verde, amarelo; uma faixa vertical vermelha ao meio; uma estrela amarela em cima à esquerda",
            "onze listas horizontais, vermelhas e brancas; em cima à esquerda, um quadrado azul-escuro com uma estrela branca",
            "três faixas verticais: verde, branco, verde",
            "três faixas horizontais: vermelho, azul, verde, separadas por duas faixas brancas estreitas",
            "um Y deitado verde orlado de branco, aberto para a esquerda sobre um triângulo preto orlado de amarelo; vermelho em cima, azul em baixo",
            "três faixas verticais: laranja, branco, verde",
            "três faixas horizontais: preto, vermelho, verde, separadas por duas faixas brancas estreitas; ao centro, um escudo vermelho, preto e branco sobre duas lanças cruzadas",
            "três faixas verticais: azul-escuro, amarelo, vermelho",
            "azul-celeste; uma faixa diagonal vermelha orlada de amarelo, de baixo à esquerda para cima à direita; uma estrela amarela em cima à esquerda",
            "três faixas horizontais: vermelho, branco, preto; um triângulo verde junto à haste",
            "duas faixas verticais: verde, branco; ao centro, um crescente e uma estrela vermelhos",
            "duas faixas horizontais: vermelho, preto; ao centro, a amarelo, meia roda dentada, uma catana e uma estrela",
            "três faixas horizontais: vermelho, branco, preto; uma águia dourada ao centro",
            "três faixas horizontais: vermelho, preto (a mais larga), verde; ao centro, um crescente e uma estrela brancos",
            "duas faixas horizontais: azul-claro, verde; um triângulo branco junto à haste, com uma estrela vermelha",
            "uma faixa diagonal preta orlada de amarelo, de baixo à esquerda para cima à direita; verde em cima à esquerda, azul em baixo à direita",
            "uma cruz branca em diagonal; vermelho em cima e em baixo, verde à esquerda e à direita; ao centro, um disco branco com três estrelas vermelhas orladas de verde",
            "três faixas horizontais: azul-celeste (a mais larga), amarelo, verde; um sol amarelo em cima à direita",
            "vermelho; ao centro, uma estrela verde de cinco pontas, de traço entrelaçado",
            "três faixas horizontais: azul, branco (a mais larga), verde; um chapéu pontiagudo preto ao centro",
            "três faixas horizontais: verde, branco, vermelho; um triângulo azul junto à haste; ao centro, um brasão com uma árvore e seis estrelas",
            "sete faixas horizontais: verde, amarelo, vermelho, preto, vermelho, amarelo, verde; um triângulo branco orlado de preto junto à haste, com uma estrela vermelha e uma ave amarela",
            "verde; em baixo à direita, três faixas verticais: vermelho, preto, laranja; por cima, uma águia laranja de asas abertas",
            "três faixas horizontais: preto, vermelho, verde; um sol nascente vermelho sobre o preto",
            "faixas horizontais: azul, amarelo, uma larga faixa vermelha, amarelo, azul; ao centro, um escudo preto e branco deitado sobre duas lanças",
            "uma faixa vertical branca junto à haste; duas faixas horizontais: vermelho, verde",
            "três faixas horizontais: verde, preto, amarelo, separadas por duas faixas brancas estreitas; um triângulo vermelho junto à haste, com uma estrela amarela, um livro, uma espingarda e uma enxada",
            "azul-celeste; uma grande estrela branca ao centro",
            "um triângulo vermelho da haste até à ponta direita; verde em cima, azul-claro em baixo; no triângulo, uma coroa de folhas e um ramo dourados",
            "três faixas horizontais: verde, amarelo, vermelho; ao centro, um disco azul com uma estrela amarela e raios",
            "seis faixas horizontais: preto, amarelo, vermelho, preto, amarelo, vermelho; ao centro, um disco branco com uma ave de crista, um grou",
            "verde, orlado em cima e em baixo por uma faixa vermelha; ao centro, um crescente amarelo aberto para cima sob uma estrela amarela",
            "três faixas verticais: verde, vermelho, amarelo; uma estrela amarela ao centro",
            "vermelho; ao centro, um disco branco com um crescente e uma estrela vermelhos",
            "uma faixa diagonal amarela, de baixo à esquerda para cima à direita; verde em cima à esquerda, vermelho em baixo à direita",
            "uma faixa vertical vermelha junto à haste, com uma estrela preta; duas faixas horizontais: amarelo, verde",
            "três faixas verticais: vermelho, amarelo, verde",
            "três faixas horizontais: verde, branco, azul",
            "três faixas horizontais: verde, amarelo, azul",
            "cinco faixas horizontais, verdes e amarelas; em cima à esquerda, um quadrado vermelho com uma estrela branca",
            "três faixas horizontais: vermelho, amarelo, verde; uma estrela preta ao centro",
            "uma faixa vertical verde junto à haste; duas faixas horizontais: amarelo, vermelho",
            "duas faixas horizontais: vermelho, verde; uma estrela amarela ao centro",
            "três faixas verticais: verde, amarelo, vermelho; uma estrela verde ao centro",
            "três faixas horizontais: verde, amarelo (a mais larga), verde; um triângulo vermelho junto à haste; duas estrelas pretas sobre o amarelo",
            "quatro faixas horizontais: amarelo, branco, vermelho, azul; um triângulo verde junto à haste, com um crescente branco e quatro estrelas brancas",
            "cinco raios que partem do canto inferior esquerdo: azul, amarelo, vermelho, branco, verde",
            "quatro faixas horizontais: vermelho, azul, amarelo, verde",
            "azul-escuro; abaixo do meio, três faixas horizontais estreitas: branco, vermelho, branco; um círculo de dez estrelas amarelas, para a esquerda",
            "três faixas horizontais: preto, vermelho, verde, separadas por duas faixas brancas estreitas; um triângulo azul junto à haste, com uma estrela amarela",
        ],
    },
    {
        key: 'ar', name: 'العربية', cldr: territories('ar'),
        names: { CD: 'جمهورية الكونغو الديمقراطية', CG: 'جمهورية الكونغو' },
        captions: {},
        places: { CF: [322, 216], CG: [310, 259], MU: [617, 437] },
        // "أين تقع النيجر؟" but "أين يقع المغرب؟": the verb takes the name's gender. Most countries'
        // names are feminine; these are masculine by use (السودان، المغرب، الصومال) or by their
        // head noun (ساحل، الرأس، جنوب).
        question(code, name) {
            const masculine = ['CI', 'SD', 'MA', 'SO', 'CV', 'SS', 'ZA'].includes(code);
            return `أين ${masculine ? 'يقع' : 'تقع'} ${name}؟`;
        },
        capitals: 'نيامي|غابورون|باماكو|ويندهوك|بانغي|مونروفيا|أبوجا|بانجول|بريتوريا|ياموسوكرو|نيروبي|نجامينا|كينشاسا|الخرطوم|الجزائر|لواندا|القاهرة|طرابلس|جيبوتي|دودوما|بوجمبورا|كيغالي|الرباط|ماسيرو|مالابو|هراري|لوساكا|ليلونغوي|مباباني|أنتاناناريفو|مابوتو|مقديشو|أسمرة|أديس أبابا|كمبالا|نواكشوط|ياوندي|تونس|برازافيل|بيساو|كوناكري|فريتاون|ليبرفيل|لومي|أكرا|بورتو نوفو|واغادوغو|داكار|ساو تومي|موروني|فيكتوريا|بورت لويس|برايا|جوبا',
        gitega: 'جيتيغا',
        // A city is feminine; Algiers, Tunis and Djibouti share their countries' names, so they
        // are asked as cities.
        capitalQuestion(code, name) {
            return ['DZ', 'TN', 'DJ'].includes(code) ? `أين تقع مدينة ${name}؟` : `أين تقع ${name}؟`;
        },
        // The start button's access letter is its first letter, as in the other languages.
        phrases: {
            start: '&بدء', restart: '&بدء من جديد', over: 'انتهت اللعبة.', end: 'النهاية',
            gameCount: 'اللعبة رقم ', flagQuestion: 'أين يقع بلد هذا العلم؟',
            flagText: 'بلد هذا العلم؟',
        },
        // The flags' descriptions, as the French ones; left and right are the drawing's, not the text's.
        flags: [
            "ثلاثة أشرطة أفقية: برتقالي، أبيض، أخضر؛ قرص برتقالي في الوسط",
            "أزرق فاتح؛ في المنتصف شريط أفقي أسود بحافتين بيضاوين",
            "ثلاثة أشرطة عمودية: أخضر، أصفر، أحمر",
            "شريط قطري أحمر عريض بحافتين بيضاوين، من أسفل اليسار إلى أعلى اليمين؛ في الأعلى على اليسار أزرق مع شمس صفراء؛ في الأسفل على اليمين أخضر",
            "أربعة أشرطة أفقية: أزرق، أبيض، أخضر، أصفر؛ شريط عمودي أحمر في المنتصف؛ نجمة صفراء في الأعلى على اليسار",
            "أحد عشر شريطًا أفقيًا، حمراء وبيضاء؛ في الأعلى على اليسار مربع أزرق داكن فيه نجمة بيضاء",
            "ثلاثة أشرطة عمودية: أخضر، أبيض، أخضر",
            "ثلاثة أشرطة أفقية: أحمر، أزرق، أخضر، يفصل بينها شريطان أبيضان رفيعان",
            "حرف Y أخضر مستلقٍ بحافة بيضاء، مفتوح نحو اليسار على مثلث أسود بحافة صفراء؛ أحمر في الأعلى، أزرق في الأسفل",
            "ثلاثة أشرطة عمودية: برتقالي، أبيض، أخضر",
            "ثلاثة أشرطة أفقية: أسود، أحمر، أخضر، يفصل بينها شريطان أبيضان رفيعان؛ في الوسط درع أحمر وأسود وأبيض فوق رمحين متقاطعين",
            "ثلاثة أشرطة عمودية: أزرق داكن، أصفر، أحمر",
            "أزرق سماوي؛ شريط قطري أحمر بحافتين صفراوين، من أسفل اليسار إلى أعلى اليمين؛ نجمة صفراء في الأعلى على اليسار",
            "ثلاثة أشرطة أفقية: أحمر، أبيض، أسود؛ مثلث أخضر عند السارية",
            "شريطان عموديان: أخضر، أبيض؛ في الوسط هلال ونجمة باللون الأحمر",
            "شريطان أفقيان: أحمر، أسود؛ في الوسط، باللون الأصفر، نصف عجلة مسننة وساطور ونجمة",
            "ثلاثة أشرطة أفقية: أحمر، أبيض، أسود؛ نسر ذهبي في الوسط",
            "ثلاثة أشرطة أفقية: أحمر، أسود (الأعرض)، أخضر؛ في الوسط هلال ونجمة باللون الأبيض",
            "شريطان أفقيان: أزرق فاتح، أخضر؛ مثلث أبيض عند السارية فيه نجمة حمراء",
            "شريط قطري أسود بحافتين صفراوين، من أسفل اليسار إلى أعلى اليمين؛ أخضر في الأعلى على اليسار، أزرق في الأسفل على اليمين",
            "صليب أبيض قطري؛ أحمر في الأعلى والأسفل، أخضر على اليسار واليمين؛ في الوسط قرص أبيض فيه ثلاث نجوم حمراء بحواف خضراء",
            "ثلاثة أشرطة أفقية: أزرق سماوي (الأعرض)، أصفر، أخضر؛ شمس صفراء في الأعلى على اليمين",
            "أحمر؛ في الوسط نجمة خضراء خماسية مرسومة بخط متشابك",
            "ثلاثة أشرطة أفقية: أزرق، أبيض (الأعرض)، أخضر؛ قبعة سوداء مدببة في الوسط",
            "ثلاثة أشرطة أفقية: أخضر، أبيض، أحمر؛ مثلث أزرق عند السارية؛ في الوسط شعار فيه شجرة وست نجوم",
            "سبعة أشرطة أفقية: أخضر، أصفر، أحمر، أسود، أحمر، أصفر، أخضر؛ مثلث أبيض بحافة سوداء عند السارية، فيه نجمة حمراء وطائر أصفر",
            "أخضر؛ في الأسفل على اليمين ثلاثة أشرطة عمودية: أحمر، أسود، برتقالي؛ وفوقها نسر برتقالي باسط جناحيه",
            "ثلاثة أشرطة أفقية: أسود، أحمر، أخضر؛ شمس حمراء مشرقة على الأسود",
            "أشرطة أفقية: أزرق، أصفر، شريط أحمر عريض، أصفر، أزرق؛ في الوسط درع أسود وأبيض ممدود فوق رمحين",
            "شريط عمودي أبيض عند السارية؛ شريطان أفقيان: أحمر، أخضر",
            "ثلاثة أشرطة أفقية: أخضر، أسود، أصفر، يفصل بينها شريطان أبيضان رفيعان؛ مثلث أحمر عند السارية فيه نجمة صفراء وكتاب وبندقية ومعزقة",
            "أزرق سماوي؛ نجمة بيضاء كبيرة في الوسط",
            "مثلث أحمر يمتد من السارية حتى رأسه على اليمين؛ أخضر في الأعلى، أزرق فاتح في الأسفل؛ في المثلث إكليل من الأوراق وغصن باللون الذهبي",
            "ثلاثة أشرطة أفقية: أخضر، أصفر، أحمر؛ في الوسط قرص أزرق فيه نجمة صفراء وأشعة",
            "ستة أشرطة أفقية: أسود، أصفر، أحمر، أسود، أصفر، أحمر؛ في الوسط قرص أبيض فيه طائر ذو عُرف، هو الكركي",
            "أخضر، يحده من الأعلى والأسفل شريط أحمر؛ في الوسط هلال أصفر مفتوح إلى الأعلى تحت نجمة صفراء",
            "ثلاثة أشرطة عمودية: أخضر، أحمر، أصفر؛ نجمة صفراء في الوسط",
            "أحمر؛ في الوسط قرص أبيض فيه هلال ونجمة باللون الأحمر",
            "شريط قطري أصفر، من أسفل اليسار إلى أعلى اليمين؛ أخضر في الأعلى على اليسار، أحمر في الأسفل على اليمين",
            "شريط عمودي أحمر عند السارية فيه نجمة سوداء؛ شريطان أفقيان: أصفر، أخضر",
            "ثلاثة أشرطة عمودية: أحمر، أصفر، أخضر",
            "ثلاثة أشرطة أفقية: أخضر، أبيض، أزرق",
            "ثلاثة أشرطة أفقية: أخضر، أصفر، أزرق",
            "خمسة أشرطة أفقية، خضراء وصفراء؛ في الأعلى على اليسار مربع أحمر فيه نجمة بيضاء",
            "ثلاثة أشرطة أفقية: أحمر، أصفر، أخضر؛ نجمة سوداء في الوسط",
            "شريط عمودي أخضر عند السارية؛ شريطان أفقيان: أصفر، أحمر",
            "شريطان أفقيان: أحمر، أخضر؛ نجمة صفراء في الوسط",
            "ثلاثة أشرطة عمودية: أخضر، أصفر، أحمر؛ نجمة خضراء في الوسط",
            "ثلاثة أشرطة أفقية: أخضر، أصفر (الأعرض)، أخضر؛ مثلث أحمر عند السارية؛ نجمتان سوداوان على الأصفر",
            "أربعة أشرطة أفقية: أصفر، أبيض، أحمر، أزرق؛ مثلث أخضر عند السارية فيه هلال أبيض وأربع نجوم بيضاء",
            "خمسة أشعة تنطلق من الزاوية السفلى اليسرى: أزرق، أصفر، أحمر، أبيض، أخضر",
            "أربعة أشرطة أفقية: أحمر، أزرق، أصفر، أخضر",
            "أزرق داكن؛ تحت المنتصف ثلاثة أشرطة أفقية رفيعة: أبيض، أحمر، أبيض؛ دائرة من عشر نجوم صفراء نحو اليسار",
            "ثلاثة أشرطة أفقية: أسود، أحمر، أخضر، يفصل بينها شريطان أبيضان رفيعان؛ مثلث أزرق عند السارية فيه نجمة صفراء",
        ],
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

// The flags' descriptions in country-number order, one for each country.
function flagRows(lang) {
    if (lang.flags.length !== codes.length || lang.flags.some(f => !f))
        throw new Error(`${lang.key}: ${lang.flags.length} flag descriptions for ${codes.length} countries`);
    return lang.flags.map(f => `    ${cString(f)},`).join('\n');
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
constexpr const char *k_${lang.key}_flags[] = {
${flagRows(lang)}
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

std::span<const char *const> localFlagDescriptions(Language language)
{
    switch (language) {
${languages.map(l => `    case Language::${{ en: 'English', pt: 'Portuguese', ar: 'Arabic' }[l.key]}:
        return k_${l.key}_flags;`).join('\n')}
    case Language::French:
        break;
    }
    return {};
}

} // namespace quiz
`;
writeFileSync(out, text);
console.log(`wrote ${out}`);

// ---------------------------------------------------------------- the names in use
// quiz/namevariants.cpp: for each language, every name in use of each country and of its capital,
// with the editions it belongs to, for judging a written answer: the tables' own names, CLDR's
// forms (its short forms and variants; Portuguese from both norms, pt-PT and pt) and the names
// written by hand in variants.json (abbreviations, former names).
const variantsOut = join(here, '../../quiz/namevariants.cpp');
const curated = JSON.parse(readFileSync(join(here, 'variants.json'), 'utf8'));
const kDesign = 1, kToday = 2, kBoth = 3;
const editionBits = { '1993-2011': kDesign, today: kToday };

// The French rows: the country table's questions ("le Niger ?") and captions, the capitals' table.
function frenchRows() {
    const countries = { [kDesign]: {}, [kToday]: {} };
    let seen = 0;
    for (const m of readFileSync(join(here, '../../quiz/countries.cpp'), 'utf8').matchAll(/\{ *(\d+), "([^"]*)", "([^"]*)"/g)) {
        const n = Number(m[1]);
        const row = { question: m[2].replace(/ \?$/, ''), caption: m[3].split('\\r').join(' ') };
        if (seen++ < 53) {
            countries[kDesign][n] = row;
            countries[kToday][n] = row;
        } else {
            countries[kToday][n] = row;
        }
    }
    const capitals = { [kDesign]: {}, [kToday]: {} };
    seen = 0;
    for (const m of readFileSync(join(here, '../../quiz/capitals.cpp'), 'utf8').matchAll(/\{(\d+|kSouthSudan), "([^"]*)", -?[\d.]+/g)) {
        const n = m[1] === 'kSouthSudan' ? codes.length : Number(m[1]);
        if (seen++ < 53)
            capitals[kDesign][n] = capitals[kToday][n] = m[2];
        else
            capitals[kToday][n] = m[2];
    }
    return { countries, capitals };
}

// "le Niger" -> "Niger", "l'Algérie" -> "Algérie": the name as a list writes it.
function withoutFrenchArticle(s) {
    return s.replace(/^(le |la |les |l')/, '');
}

function variantRows(key) {
    const found = new Map(); // "capital|n|name" -> editions
    const add = (n, capital, name, bits) => {
        if (!name)
            return;
        const k = `${capital ? 1 : 0}|${n}|${name}`;
        found.set(k, (found.get(k) ?? 0) | bits);
    };
    const editionsOf = n => (n === codes.length ? kToday : kBoth);
    const french = key === 'fr' ? frenchRows() : null;
    const lang = languages.find(l => l.key === key);
    const cldr = key === 'fr' ? [territories('fr')] : key === 'pt' ? [territories('pt-PT', 'pt'), territories('pt')] : [territories(key)];
    codes.forEach((code, i) => {
        const n = i + 1;
        for (const [bits, today] of [[kDesign, false], [kToday, true]]) {
            if (!(editionsOf(n) & bits))
                continue;
            if (french) {
                const row = french.countries[bits][n];
                add(n, false, withoutFrenchArticle(row.question), bits);
                add(n, false, row.caption, bits);
                add(n, true, french.capitals[bits][n], bits);
            } else {
                let name = lang.names[code] ?? lang.cldr[code];
                if (n === kSwaziland && !today)
                    name = lang.cldr[`${code}-alt-variant`];
                add(n, false, name, bits);
                add(n, false, (lang.captions[code] ?? name).split('\r').join(' '), bits);
                add(n, true, capitalOf(lang, n, today), bits);
            }
        }
        for (const table of cldr) {
            add(n, false, table[code], editionsOf(n));
            add(n, false, table[`${code}-alt-short`], editionsOf(n));
            // CLDR's variant of Eswatini is its former name, Swaziland: the design's edition's.
            add(n, false, table[`${code}-alt-variant`], n === kSwaziland ? kDesign : editionsOf(n));
        }
        for (const [kind, capital] of [['countries', false], ['capitals', true]])
            for (const v of curated[key]?.[kind]?.[code] ?? []) {
                const { name, edition } = typeof v === 'string' ? { name: v } : v;
                add(n, capital, name, edition ? editionBits[edition] : editionsOf(n));
            }
    });
    // CLDR's "Côte d’Ivoire (Costa do Marfim)" is two names in one: each is in the list already.
    return [...found].filter(([k]) => !/[()]/.test(k) || !k.includes('Costa do Marfim')).map(([k, bits]) => {
        const [capital, n, name] = k.split('|');
        return { n: Number(n), capital: capital === '1', bits, name };
    }).sort((a, b) => a.n - b.n || a.capital - b.capital || a.name.localeCompare(b.name));
}

let variants = `// SPDX-License-Identifier: GPL-3.0-or-later AND Unicode-3.0
// Written by tools/namesgen/namesgen.mjs from CLDR's territory names (Unicode licence), the
// program's own tables and tools/namesgen/variants.json: run it again rather than editing this file.
#include "namevariants.h"

namespace quiz {
namespace {
`;
const variantKeys = { fr: 'French', en: 'English', pt: 'Portuguese', ar: 'Arabic' };
for (const key of Object.keys(variantKeys)) {
    variants += `
// ${variantKeys[key]}: number, a capital's name, editions (1 1993-2011, 2 today), the name.
constexpr NameVariant k_${key}_variants[] = {
${variantRows(key).map(r => `    {${r.n}, ${r.capital}, ${r.bits}, ${cString(r.name)}},`).join('\n')}
};
`;
}
variants += `
} // namespace

std::span<const NameVariant> nameVariants(Language language)
{
    switch (language) {
${Object.entries(variantKeys).map(([k, v]) => `    case Language::${v}:
        return k_${k}_variants;`).join('\n')}
    }
    return {};
}

} // namespace quiz
`;
writeFileSync(variantsOut, variants);
console.log(`wrote ${variantsOut}`);
