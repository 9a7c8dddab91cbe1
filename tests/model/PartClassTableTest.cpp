/*
 * Checks the table that ties a stored part class name to a catalogue index, a run-time class and a
 * creator. Hand-kept lists serve as the reference: lookups by name and index are compared with
 * them in one direction and a walk over the whole table in the other, so a missing row and a
 * surplus one both fail. The registration tests then write to the same process-wide table and to
 * the class registry, which is why they share a fixture: a test calls Remember before its first
 * registration, and TearDown puts the saved class and creator back.
 */
#include "framework/PartClassTable.h"
#include "framework/Catalogue.h"
#include "framework/Part.h"
#include "platform/Object.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace
{

// A row pairs a name with the index its table entry must report. It serves both lists, and the
// list a row stands in tells whether the entry must be a factory one.
struct SClassRow
{
    const char* name;
    // Gaps between neighbouring rows are intended: C019a has 69 and C019b 71, because 70 belongs
    // to a component without a class of its own. -1 marks an entry that no index leads to.
    int index;
};

// The stored class names are part of the file format: these lists are the
// reference the table is checked against, spelled exactly as files hold them.

// clang-format off
// The classes the factory builds, each with the catalogue index it is built for,
// by family and in catalogue order within each family.
const SClassRow kFactoryClasses[] = {
    // Strips, girders and brackets
    {"C001", 0}, {"C001a", 1}, {"C001b", 2}, {"C001c", 3}, {"C001d", 4}, {"C001e", 5},
    {"C001f", 6}, {"C001g", 7}, {"C001h", 8}, {"C001k", 9}, {"C002", 10}, {"C002a", 11},
    {"C002c", 12}, {"C003", 13}, {"C003a", 14}, {"C004", 15}, {"C005", 16}, {"C006", 17},
    {"C006a", 18}, {"C006b", 19}, {"C006n", 20}, {"C007", 21}, {"C007a", 22}, {"C007b", 23},
    {"C007c", 24}, {"C007d", 25}, {"C008", 26}, {"C008a", 27}, {"C008b", 28}, {"C008c", 29},
    {"C008d", 30}, {"C008e", 31}, {"C008f", 32}, {"C008g", 33}, {"C009", 34}, {"C009a", 35},
    {"C009b", 36}, {"C009c", 37}, {"C009d", 38}, {"C009e", 39}, {"C009f", 40}, {"C009l", 41},
    {"C010", 42}, {"C011", 43}, {"C011a", 44}, {"C011b", 45}, {"C012", 46}, {"C012a", 47},
    {"C012b", 48}, {"C012c", 49}, {"C012d", 50}, {"C044", 250}, {"C045", 251}, {"C045a", 252},
    {"C046", 253}, {"C046a", 254}, {"C047", 255}, {"C047a", 256}, {"C048", 257}, {"C048a", 258},
    {"C048b", 259}, {"C048c", 260}, {"C048d", 261}, {"C048e", 262}, {"C050", 263}, {"C055", 283},
    {"C055a", 284}, {"C055b", 285}, {"C062", 296}, {"C062a", 298}, {"C062b", 300}, {"C097", 391},
    {"C097_2", 392}, {"C097_3", 393}, {"C097a", 394}, {"C098", 395}, {"C098_2", 396}, {"C098_3", 397},
    {"C099", 398}, {"C099_2", 399}, {"C099_3", 400}, {"C099a", 401}, {"C099a_2", 402}, {"C099a_3", 403},
    {"C099b", 404}, {"C099b_2", 405}, {"C099b_3", 406}, {"C099c", 407}, {"C099d", 408}, {"C099e", 409},
    {"C100", 410}, {"C100_2", 411}, {"C100_3", 412}, {"C100a", 413}, {"C100a_2", 414}, {"C100a_3", 415},
    {"C100b", 416}, {"C102", 417}, {"C103", 418}, {"C103a", 419}, {"C103b", 420}, {"C103c", 421},
    {"C103d", 422}, {"C103e", 423}, {"C103f", 424}, {"C103g", 425}, {"C103h", 426}, {"C103k", 427},
    {"C103l", 428}, {"C103m", 429}, {"C103n", 430}, {"C103p", 431}, {"C103q", 432}, {"C103r", 433},
    {"C103s", 434}, {"C103t", 435}, {"C103u", 436}, {"C110", 446}, {"C110a", 447}, {"C116", 470},
    {"C119", 475}, {"C124", 484}, {"C125", 485}, {"C127", 488}, {"C128", 489}, {"C143a_2", 532},
    {"C143c", 534}, {"C154a", 558}, {"C154b", 559}, {"C161", 566}, {"C161a", 567}, {"C161b", 568},
    {"C161c", 569}, {"C161d", 570}, {"C161e", 571}, {"C161f", 572}, {"C161g", 573}, {"C161h", 574},
    {"C161k", 575}, {"C161l", 576}, {"C161m", 577}, {"C161n", 578}, {"C161p", 579}, {"C161q", 580},
    {"C161r", 581}, {"C161s", 582}, {"C161t", 583}, {"C161u", 584}, {"C215", 736}, {"C215a", 737},
    {"C235", 750}, {"C235a", 751}, {"C235b", 752}, {"C235c", 753}, {"C235d", 754}, {"C235e", 755},
    {"C235f", 756}, {"C235g", 757}, {"C235h", 758}, {"C235k", 759}, {"C235l", 760}, {"C235m", 761},
    {"C235n", 762}, {"C235p", 763}, {"C235q", 764}, {"C235r", 765}, {"C235s", 766}, {"C235t", 767},
    {"C236a", 769}, {"C236b", 770}, {"C236c", 771}, {"C236d", 772}, {"C236e", 773}, {"C236f", 774},
    {"C236g", 775}, {"C236h", 776}, {"C242", 777}, {"C242a", 778}, {"C242b", 779}, {"C242c", 780},
    {"C242d", 781}, {"C242e", 782}, {"C242f", 783}, {"C242g", 784}, {"C242h", 785}, {"C242k", 786},
    {"C242l", 787}, {"C242m", 788}, {"C242n", 789}, {"C242p", 790}, {"C242q", 791}, {"C242r", 792},
    {"C242s", 793}, {"C242t", 794}, {"C242u", 795}, {"C266", 804}, {"C275", 805}, {"C275a", 806},
    {"C275b", 807}, {"C275c", 808}, {"C275d", 809}, {"C275e", 810}, {"C275f", 811}, {"C275g", 812},
    {"C275h", 813}, {"C275j", 814}, {"C275k", 815}, {"C275l", 816}, {"C275m", 817}, {"C275n", 818},
    {"C275p", 819}, {"C275q", 820}, {"C275r", 821}, {"C275s", 822}, {"C275t", 823}, {"C275u", 824},
    {"C280", 825}, {"C280a", 826}, {"C280b", 827}, {"C280c", 828}, {"C280d", 829}, {"C280e", 830},
    {"C280f", 831}, {"C280g", 832}, {"C280h", 833}, {"C280j", 834}, {"C280k", 835}, {"C280l", 836},
    {"C280m", 837}, {"C280n", 838}, {"C280p", 839}, {"C280q", 840}, {"C280r", 841}, {"C280s", 842},
    {"C280t", 843}, {"C280u", 844}, {"C501", 857}, {"C502", 858}, {"C503", 859}, {"C507", 860},
    {"C508", 861}, {"C513", 864}, {"C529", 883}, {"C530", 884}, {"C531", 885}, {"C532", 886},
    {"C533", 887}, {"C534", 888}, {"C806b", 933}, {"C811", 934}, {"C811a", 935}, {"C812b", 936},
    {"C812d", 937}, {"C825", 938}, {"C825a", 939}, {"C846a", 940}, {"CB205", 953}, {"CB572", 955},
    {"CB584", 959}, {"CB698", 963}, {"CC329", 967}, {"CC330", 968}, {"CC331", 969}, {"CC371", 971},
    {"CC483", 972},
    // Rods, fasteners, springs, wheels, pulleys and bosses
    {"C013", 51}, {"C013a", 52}, {"C013b", 53}, {"C013c", 54}, {"C013d", 55}, {"C014", 56},
    {"C014a", 57}, {"C015", 58}, {"C015a", 59}, {"C015b", 60}, {"C016", 61}, {"C016a", 62},
    {"C016b", 63}, {"C017", 64}, {"C018a", 65}, {"C018b", 66}, {"C018c", 67}, {"C018d", 68},
    {"C019a", 69}, {"C019b", 71}, {"C019c", 73}, {"C019g", 75}, {"C019h", 77}, {"C019s", 78},
    {"C020", 79}, {"C020a", 81}, {"C020b", 83}, {"C020c", 85}, {"C021", 86}, {"C021a", 88},
    {"C021p3p", 89}, {"C022", 90}, {"C022a", 92}, {"C022b3p", 93}, {"C022c3p", 94}, {"C023b", 95},
    {"C023a", 96}, {"C023", 98}, {"C023b3p", 99}, {"C023c", 100}, {"C024", 101}, {"C024a", 103},
    {"C024b", 104}, {"C024c", 106}, {"C024d", 107}, {"C035", 236}, {"C036c", 237}, {"C037a", 238},
    {"C037b", 239}, {"C037bh", 240}, {"C037c", 241}, {"C037h", 242}, {"C038", 243}, {"C038a", 244},
    {"C038b", 245}, {"C038d", 246}, {"C043", 249}, {"C059", 292}, {"C059a", 293}, {"C059a_2", 294},
    {"C059b", 295}, {"C063", 302}, {"C063b", 303}, {"C063c", 304}, {"C063d", 305}, {"C064", 306},
    {"C064a", 307}, {"C065", 308}, {"C069", 309}, {"C069a", 310}, {"C069b", 311}, {"C069c", 312},
    {"C078", 359}, {"CP078", 360}, {"C078a", 361}, {"C078c", 362}, {"C079", 363}, {"C079a", 364},
    {"C080", 365}, {"C080a", 366}, {"C080b", 367}, {"C080c", 368}, {"C080d", 369}, {"C080e", 370},
    {"C081", 371}, {"C081a", 372}, {"C081b", 373}, {"C082", 374}, {"C106", 437}, {"C109", 439},
    {"C109a", 441}, {"C109a_2", 442}, {"C109b", 444}, {"C111", 449}, {"Ca111", 450}, {"C111a", 451},
    {"Ca111a", 452}, {"C111b", 453}, {"C111c", 454}, {"Ca111c", 455}, {"C111d", 456}, {"Ca111d", 457},
    {"C111e", 458}, {"Ca111e", 459}, {"C111f", 460}, {"C111g", 461}, {"C111h", 462}, {"C115", 466},
    {"C115_A", 467}, {"C115a", 468}, {"C115a_A", 469}, {"C120b", 476}, {"C120c", 477}, {"C120df", 478},
    {"C120dm", 479}, {"C120dr", 480}, {"C120e", 481}, {"C123", 482}, {"C132", 502}, {"C134", 509},
    {"C136", 510}, {"C136a", 511}, {"C137", 512}, {"C140y", 519}, {"C140z", 520}, {"C142", 521},
    {"C142a", 522}, {"C142b", 523}, {"C142c", 524}, {"C142d", 525}, {"C142j", 526}, {"C142l", 527},
    {"C142m", 528}, {"C142r", 529}, {"C144c", 539}, {"C147b", 545}, {"C147b_A", 546}, {"C147d", 548},
    {"C147d_A", 549}, {"C147f", 550}, {"C147f_A", 551}, {"C147g", 552}, {"C147g_A", 553}, {"C147h", 554},
    {"C147h_A", 555}, {"C155", 560}, {"C157", 561}, {"C171", 605}, {"C173a", 606}, {"C179", 613},
    {"C185", 617}, {"C185a", 620}, {"C187", 623}, {"C187_2", 626}, {"C187a", 629}, {"C187b", 630},
    {"C187e", 634}, {"C187g", 635}, {"C187m", 636}, {"C230", 745}, {"C230a", 746}, {"C230b", 747},
    {"C230c", 748}, {"C231", 749}, {"C251", 796}, {"C252", 797}, {"C260d", 802}, {"C315", 845},
    {"C315a", 846}, {"C315b", 847}, {"C316", 848}, {"C316a", 849}, {"C316b", 850}, {"C317", 851},
    {"C318c", 852}, {"C321", 853}, {"C321a", 854}, {"C331n", 855}, {"C452", 856}, {"C514", 865},
    {"C516", 867}, {"C518", 869}, {"C543", 911}, {"C544", 912}, {"C545", 913}, {"C548", 914},
    {"C549", 915}, {"C550", 916}, {"C551", 917}, {"C555", 921}, {"C563", 925}, {"Ca045", 941},
    {"CB634", 961},
    // Plates and bent parts
    {"C051", 265}, {"C051a", 266}, {"C051b", 267}, {"C051c", 268}, {"C051d", 269}, {"C051e", 270},
    {"C051f", 271}, {"C051g", 272}, {"C052", 273}, {"C052a", 274}, {"C052b", 275}, {"C052c", 276},
    {"C052d", 277}, {"C052f", 278}, {"C052g", 279}, {"C053", 280}, {"C053a", 281}, {"C054", 282},
    {"C057", 286}, {"C057a", 287}, {"C057b", 288}, {"C057b_2", 289}, {"C057c", 290}, {"C057c_2", 291},
    {"C070", 313}, {"C070a", 314}, {"C070b", 315}, {"C070c", 316}, {"C070d", 317}, {"C070e", 318},
    {"C071", 319}, {"C071a", 320}, {"C071b", 321}, {"C071c", 322}, {"C071d", 323}, {"C071e", 324},
    {"C072", 325}, {"C073", 326}, {"C073a", 327}, {"C073b", 328}, {"C073c", 329}, {"C073d", 330},
    {"C073e", 331}, {"C073f", 332}, {"C073g", 333}, {"C073h", 334}, {"C073k", 335}, {"C073l", 336},
    {"C073m", 337}, {"C073n", 338}, {"C073p", 339}, {"C074", 340}, {"C074a", 341}, {"C074b", 342},
    {"C074c", 343}, {"C074d", 344}, {"C074e", 345}, {"C074f", 346}, {"C074g", 347}, {"C074h", 348},
    {"C074k", 349}, {"C074l", 350}, {"C074m", 351}, {"C074n", 352}, {"C075", 353}, {"C075a", 354},
    {"C075b", 355}, {"C075c", 356}, {"C076", 357}, {"C077", 358}, {"C089", 375}, {"C089a", 376},
    {"C089b", 377}, {"C090", 378}, {"C090a", 379}, {"C108", 438}, {"C110c", 448}, {"C113", 463},
    {"C116a", 472}, {"C126", 486}, {"C126a", 487}, {"C133", 505}, {"C133a", 506}, {"C133b", 507},
    {"C133c", 508}, {"C139", 513}, {"C139a", 514}, {"C145", 540}, {"C146", 541}, {"C146a", 542},
    {"C160", 563}, {"C160d", 564}, {"C160g", 565}, {"C162b", 586}, {"C163", 587}, {"C166", 593},
    {"C176", 607}, {"C177a", 610}, {"C188", 637}, {"C188a", 638}, {"C188b", 639}, {"C189", 640},
    {"C190", 641}, {"C190a", 642}, {"C191", 643}, {"C192", 644}, {"C193", 645}, {"C193a", 646},
    {"C193b", 647}, {"C193c", 648}, {"C193d", 649}, {"C193e", 650}, {"C193f", 651}, {"C193g", 652},
    {"C194", 653}, {"C194a", 654}, {"C194b", 655}, {"C194c", 656}, {"C194d", 657}, {"C194e", 658},
    {"C195", 659}, {"C195a", 660}, {"C195b", 661}, {"C195c", 662}, {"C195d", 663}, {"C195e", 664},
    {"C196", 665}, {"C196a", 666}, {"C196f", 667}, {"C196g", 668}, {"C197", 669}, {"C197d", 670},
    {"C199", 673}, {"C200", 674}, {"C201", 675}, {"C212", 728}, {"C212a", 729}, {"C213", 730},
    {"C213a", 731}, {"C213b", 732}, {"C216", 738}, {"C221", 739}, {"C222", 740}, {"C223", 741},
    {"C224", 742}, {"C225", 743}, {"C226", 744}, {"C236", 768}, {"C510", 862}, {"C511", 863},
    {"CA173", 942}, {"CB480", 954}, {"CB581", 956}, {"CB582", 957}, {"CB583", 958}, {"CB608", 960},
    {"CB665", 962}, {"CB709", 964}, {"CB864", 965}, {"CB865", 966}, {"CC369", 970},
    // Gears and drives
    {"C025", 109}, {"C025a", 111}, {"C025b", 113}, {"C025b3p", 115}, {"C025c", 116}, {"C025c_2", 118},
    {"C025d3p", 120}, {"C025f", 121}, {"C025g", 123}, {"C025h", 125}, {"C025k", 127}, {"C025l", 129},
    {"C025m", 131}, {"C025n", 133}, {"C025p", 135}, {"C025q", 137}, {"C025r", 139}, {"C025s", 141},
    {"C025t", 143}, {"C025u", 145}, {"C025v", 147}, {"C026", 149}, {"C026a", 151}, {"C026b", 153},
    {"C026c", 155}, {"C026d", 157}, {"C026e", 159}, {"C026f", 161}, {"C026g", 163}, {"C026h", 165},
    {"C026k", 167}, {"C026l", 169}, {"C026m", 171}, {"C026n", 173}, {"C026p", 175}, {"C026p3p", 177},
    {"C026q", 178}, {"C026r", 180}, {"C026s", 182}, {"C026t", 184}, {"C026x", 186}, {"C026y", 188},
    {"C027", 190}, {"C027a", 192}, {"C027a3p", 194}, {"C027ao", 195}, {"C027b", 197}, {"C027c", 199},
    {"C027d", 201}, {"C027e", 203}, {"C027f", 205}, {"C027g", 207}, {"C027h", 209}, {"C027j_2", 211},
    {"C027k", 213}, {"C027p", 215}, {"C027r", 217}, {"C027j", 219}, {"C028", 221}, {"C028p3p", 223},
    {"C029", 224}, {"C030", 226}, {"C030a", 228}, {"C030c", 230}, {"C031", 232}, {"C032", 234},
    {"C095", 380}, {"C095a", 382}, {"C095b", 384}, {"C096", 386}, {"CP096", 388}, {"C096a", 389},
    {"C129", 491}, {"C131", 498}, {"C131a", 500}, {"C144a", 537}, {"C144b", 538}, {"C147a", 543},
    {"C147c", 547}, {"C148", 556}, {"C167a", 595}, {"C167a_2", 596}, {"C167c", 599}, {"C168b", 602},
    {"C180", 614}, {"C180a", 615}, {"C180b", 616}, {"C187c", 633}, {"C211a", 676}, {"C211al", 678},
    {"C211b", 680}, {"C211bl", 682}, {"C211c", 684}, {"C211cl", 686}, {"C211d", 688}, {"C211dl", 690},
    {"C211e", 692}, {"C211el", 694}, {"C211f", 696}, {"C211fl", 698}, {"C211g", 700}, {"C211gl", 702},
    {"C211h", 704}, {"C211hl", 706}, {"C211k", 708}, {"C211kl", 710}, {"C211m", 712}, {"C211ml", 714},
    {"C211n", 716}, {"C211nl", 718}, {"C211p", 720}, {"C211pl", 722}, {"C211q", 724}, {"C211ql", 726},
    {"C213d3p", 734}, {"C542", 910},
    // Composite, electrical, motor and mesh parts
    {"C041", 247}, {"C114", 464}, {"C118", 474}, {"C130", 492}, {"C130a", 495}, {"C140", 515},
    {"C143", 530}, {"C143a", 531}, {"C143b", 533}, {"C143m", 535}, {"C143n", 536}, {"C162a", 585},
    {"C164", 588}, {"C165", 589}, {"C167b", 598}, {"C168a", 601}, {"C168c", 603}, {"C168d", 604},
    {"C177", 608}, {"C178", 611}, {"C198", 671}, {"C214", 735}, {"C258", 798}, {"C260a", 799},
    {"C260b", 800}, {"C260c", 801}, {"C260f", 803}, {"C520", 871}, {"C522", 875}, {"C525", 879},
    {"C526", 880}, {"C527", 881}, {"C528", 882}, {"C537", 889}, {"C538", 891}, {"C539", 892},
    {"C540c", 894}, {"C540j", 898}, {"C540r", 902}, {"C540v", 906}, {"C554", 920}, {"C556", 922},
    {"C561", 923}, {"C562", 924}, {"C564", 926}, {"C700", 927}, {"C760", 929}, {"C770", 931},
    {"CA652", 943}, {"CA652_3V", 948}, {"CM1", 973}, {"CM2", 979}, {"CM2_2", 988}, {"CM3", 997},
    {"CM5", 1002}, {"CMk2", 1008}, {"CMR", 1013},
};

// The sub-part classes of the multi-piece parts with the index each answers:
// its own entry, else its master's; -1 for the base classes of the lamps.
const SClassRow kSubPartClasses[] = {
    {"C114_A", 464}, {"C114_B", 465}, {"C118_A", 474}, {"C118_B", 474}, {"C130_A", 492}, {"C130_B", 493},
    {"C130_C", 494}, {"C130a_A", 495}, {"C130a_B", 496}, {"C130a_C", 497}, {"C140_A", 515}, {"C140_B", 517},
    {"C140_C", 518}, {"C143_A", 530}, {"C143_B", 530}, {"C143a_A", 531}, {"C143a_B", 531}, {"C143b_A", 533},
    {"C143b_B", 533}, {"C143m_A", 535}, {"C143m_B", 535}, {"C143n_A", 536}, {"C143n_B", 536}, {"C162a_A", 585},
    {"C162a_B", 585}, {"C162a_C", 585}, {"C164_A", 588}, {"C164_B", 588}, {"C165_A", 589}, {"C165_B", 591},
    {"C165_C", 592}, {"C167b_A", 598}, {"C167b_B", 598}, {"C198_A", 671}, {"C198_B", 672}, {"C520_A", 871},
    {"C520_B", 873}, {"C520_C", 874}, {"C522_A", 875}, {"C522_B", 877}, {"C522_C", 878}, {"C540", -1},
    {"C540c_A", 894}, {"C540c_B", 896}, {"C540c_C", 897}, {"C540j_A", 898}, {"C540j_B", 900}, {"C540j_C", 901},
    {"C540r_A", 902}, {"C540r_B", 904}, {"C540r_C", 905}, {"C540v_A", 906}, {"C540v_B", 908}, {"C540v_C", 909},
    {"C540_A", -1}, {"C540_B", -1}, {"C540_C", -1}, {"C700_A", 927}, {"C700_B", 928}, {"C760_A", 929},
    {"C760_B", 930}, {"C770_A", 931}, {"C770_B", 932}, {"CA652_3V_A", 948}, {"CA652_3V_B", 950}, {"CA652_3V_C", 951},
    {"CA652_3V_D", 952}, {"CA652_A", 943}, {"CA652_B", 945}, {"CA652_C", 946}, {"CA652_D", 947}, {"CM1_A", 973},
    {"CM1_B", 973}, {"CM1_C", 974}, {"CM1_D", 976}, {"CM1_E", 975}, {"CM1_F", 977}, {"CM1_G", 978},
    {"CM2_2_A", 988}, {"CM2_2_B", 989}, {"CM2_2_C", 990}, {"CM2_2_D", 991}, {"CM2_2_E", 992}, {"CM2_2_F", 993},
    {"CM2_2_G", 994}, {"CM2_2_H", 996}, {"CM2_A", 979}, {"CM2_B", 980}, {"CM2_C", 981}, {"CM2_D", 982},
    {"CM2_E", 983}, {"CM2_F", 984}, {"CM2_G", 985}, {"CM2_H", 987}, {"CM3_A", 997}, {"CM3_B", 998},
    {"CM3_C", 1001}, {"CM3_D", 999}, {"CM3_E", 1000}, {"CM5_A", 1002}, {"CM5_B", 1004}, {"CM5_C", 1005},
    {"CM5_D", 1006}, {"CM5_E", 1007}, {"CMk2_A", 1008}, {"CMk2_B", 1010}, {"CMk2_C", 1011}, {"CMk2_D", 1012},
    {"CMR_A", 1013}, {"CMR_B", 1015}, {"CMR_C", 1016},
};

// The catalogue indexes that count as insertable, ascending. Neighbours say nothing about each
// other: 360 (CP078) is left out between 359 and 361, and the nut 467 between 466 and 468. Each
// index here also has a row in the second family of kFactoryClasses.
const int kInsertable[] = {
    51, 52, 53, 54, 55, 56, 57, 58, 59, 60, 61, 62, 63, 64, 65, 66,
    67, 68, 75, 77, 78, 237, 239, 240, 308, 309, 310, 311, 312, 359, 361, 362,
    363, 364, 365, 366, 367, 368, 369, 370, 371, 372, 373, 374, 449, 450, 451, 452,
    453, 454, 455, 456, 457, 458, 459, 460, 461, 462, 466, 468, 481, 509, 510, 520,
    545, 548, 550, 552, 554, 606, 613, 745, 746, 747, 748, 749, 796, 797, 802, 845,
    846, 847, 848, 849, 850, 851, 852, 911, 912, 913, 914, 915, 916, 921, 925, 961,
};
// clang-format on

TEST(PartClassTable, EveryFactoryClassIsListedWithItsIndex)
{
    for (const SClassRow& row : kFactoryClasses)
    {
        // Adds the class name to a failure in this pass, where a mismatch of two indexes would
        // print only numbers.
        SCOPED_TRACE(row.name);
        const SPartClass* byName = FindPartClassByName(row.name);
        // A missing name has to end the test here, because the lines below read through the
        // pointer. The rows after it then go unchecked.
        ASSERT_NE(byName, nullptr);
        EXPECT_STREQ(byName->name, row.name);
        EXPECT_EQ(byName->index, row.index);
        EXPECT_TRUE(byName->factory);
        // Both lookups must give the same entry, compared by address. Two factory rows under one
        // index would fail here for one of them, as the index can lead to only one entry.
        EXPECT_EQ(FindPartClassByIndex(row.index), byName);
    }
}

TEST(PartClassTable, EverySubPartClassIsListedWithItsIndex)
{
    for (const SClassRow& row : kSubPartClasses)
    {
        SCOPED_TRACE(row.name);
        const SPartClass* entry = FindPartClassByName(row.name);
        ASSERT_NE(entry, nullptr);
        EXPECT_STREQ(entry->name, row.name);
        EXPECT_EQ(entry->index, row.index);
        EXPECT_FALSE(entry->factory);
        EXPECT_FALSE(entry->insertable);
        // A sub-part can share its index with a factory class, and the index then leads to that
        // class: 464 belongs to both C114 and C114_A, and the lookup gives C114. For C114_B the
        // lookup of 465 gives null, which passes too. Rows with -1 have no index to try.
        if (row.index >= 0)
        {
            EXPECT_NE(FindPartClassByIndex(row.index), entry);
        }
    }
}

TEST(PartClassTable, HoldsNoOtherClassesInCatalogueOrder)
{
    std::set<std::string> reference;
    for (const SClassRow& row : kFactoryClasses)
        reference.insert(row.name);
    for (const SClassRow& row : kSubPartClasses)
        reference.insert(row.name);
    // The set drops duplicates, so equal sizes prove that no name stands twice in a list or in
    // both lists. Without this, a repeated row would lower the count expected of the table.
    ASSERT_EQ(reference.size(), std::size(kFactoryClasses) + std::size(kSubPartClasses));

    auto all = AllPartClasses();
    // Equal size and membership of each entry still allow a table with one name twice and another
    // absent. The two tests above, which look up every reference name, rule that out, so together
    // they pin the table to exactly these names.
    EXPECT_EQ(all.size(), reference.size());
    int last = -1;
    for (const SPartClass& entry : all)
    {
        EXPECT_EQ(reference.count(entry.name), 1u) << entry.name;
        // The -1 entries are left out, as they have no place in the order and would break the
        // comparison. Equal neighbours are allowed because sub-parts share an index: C143, C143_A
        // and C143_B all hold 530.
        if (entry.index >= 0)
        {
            EXPECT_GE(entry.index, last) << entry.name;
            last = entry.index;
        }
    }
    // Names are case-sensitive and whole.
    EXPECT_EQ(FindPartClassByName("c001"), nullptr);
    // A prefix of C001 and the same name with a trailing blank must both miss, so a lookup can't
    // compare only the first characters. CPart, the base class of the parts, has no entry.
    EXPECT_EQ(FindPartClassByName("C00"), nullptr);
    EXPECT_EQ(FindPartClassByName("C001 "), nullptr);
    EXPECT_EQ(FindPartClassByName(""), nullptr);
    EXPECT_EQ(FindPartClassByName("CPart"), nullptr);
}

TEST(PartClassTable, FactoryIndexes)
{
    std::set<int> withClass;
    // Runs from -2 to kCatalogueSize + 1, so indexes outside the catalogue are asked for too. One
    // that found a class would raise the count below.
    for (int i = -2; i < kCatalogueSize + 2; ++i)
        if (FindPartClassByIndex(i) != nullptr)
            withClass.insert(i);
    // Holds only if no two factory classes share an index and no further index leads to a class.
    // With the first test, which finds each listed class by its index, the set equals the listed
    // indexes.
    EXPECT_EQ(withClass.size(), std::size(kFactoryClasses));

    // Every part that can be added has a class; beyond them only the nuts of the
    // threaded pins and pivot bolts, which can also be built alone.
    const std::set<int> nuts = {467, 469, 546, 549, 551, 553, 555};
    // Checks both directions: an index with a class must be a catalogue part or a nut, and a
    // catalogue part or nut must have a class. For example 466 passes as a part, and 467, C115_A,
    // through the nut list.
    for (int i = 0; i < kCatalogueSize; ++i)
        EXPECT_EQ(withClass.count(i) == 1, IsCataloguePartIndex(i) || nuts.count(i) == 1) << i;

    // Components, sub-part entries and indexes outside the catalogue have none.
    for (int i : {-1, 70, 72, 235, 248, 465, 597, 672, 944, 1012, 1014, 1015, 1016, kCatalogueSize})
        EXPECT_EQ(FindPartClassByIndex(i), nullptr) << i;

    // The table, not the class name, decides.
    EXPECT_STREQ(FindPartClassByIndex(95)->name, "C023b");
    // Sorting the names would give another order: C023b at 95 comes before C023 at 98, and C027j_2
    // at 211 before C027j at 219.
    EXPECT_STREQ(FindPartClassByIndex(98)->name, "C023");
    EXPECT_STREQ(FindPartClassByIndex(211)->name, "C027j_2");
    EXPECT_STREQ(FindPartClassByIndex(219)->name, "C027j");
    EXPECT_STREQ(FindPartClassByIndex(1013)->name, "CMR");
}

TEST(PartClassTable, InsertableKinds)
{
    const std::set<int> insertable(std::begin(kInsertable), std::end(kInsertable));
    for (int i = -1; i <= kCatalogueSize; ++i)
    {
        EXPECT_EQ(IsInsertableIndex(i), insertable.count(i) == 1) << i;
        // The flag in the entry repeats what the function answers, so both have to change
        // together. Only indexes that lead to a class have an entry to compare.
        if (const SPartClass* entry = FindPartClassByIndex(i))
        {
            EXPECT_EQ(entry->insertable, insertable.count(i) == 1) << i;
        }
    }
    // Bolts go into holes; nuts only onto bolts.
    EXPECT_TRUE(IsInsertableIndex(239));
    EXPECT_TRUE(IsInsertableIndex(240));
    EXPECT_FALSE(IsInsertableIndex(238));
    EXPECT_FALSE(IsInsertableIndex(241));
    // Ties the last insertable index to its name, so a shifted catalogue would fail here by name
    // and not just by number.
    EXPECT_STREQ(FindPartClassByIndex(961)->name, "CB634");
    EXPECT_TRUE(IsInsertableIndex(961));
}

// Gives the tests a creator that isn't null and whose address they can compare. It builds nothing,
// so a class left registered with it can't produce a part.
CPart* CreateNothing(CModel*)
{
    return nullptr;
}

// Registration changes process-wide tables. The test restores a class that was
// registered before it; a class it registers first keeps a creator that builds
// nothing, as if it were not registered.
class PartClassRegistration : public ::testing::Test
{
protected:
    // The registration state of one entry as copied values. A pointer to the entry would not do,
    // because the entry itself changes when a class is registered.
    struct SSaved
    {
        const char* name;
        // Null if no class was registered when the entry was remembered; TearDown then leaves the
        // entry alone.
        const CRuntimeClass* cls;
        PartCreator create;
    };

    // Must run before the first registration of the name: later, it would save the test's own
    // class, and TearDown would put that back. The ASSERT returns from this helper only, so after
    // an unknown name the test goes on with nothing saved for it.
    void Remember(const char* name)
    {
        const SPartClass* entry = FindPartClassByName(name);
        ASSERT_NE(entry, nullptr);
        m_saved.push_back({name, entry->cls, entry->create});
    }

    // GoogleTest runs this after a failed ASSERT in the test body too, so a test that ends early
    // still restores its entries.
    void TearDown() override
    {
        // An entry without a class can't be put back, because RegisterPartClass refuses a null
        // class; it keeps what the test registered. For the others, restoring relies on a second
        // registration replacing the first.
        for (const SSaved& s : m_saved)
            if (s.cls != nullptr)
                RegisterPartClass(s.name, s.cls, s.create);
    }

    std::vector<SSaved> m_saved;
};

TEST_F(PartClassRegistration, EntersTheClassRegistry)
{
    // Static because the table and the registry hold the address, which stays there after the test
    // if no class was registered before. A plain local would leave them with a dangling pointer.
    static const CRuntimeClass factoryClass = {"C846a", 0, kVersionableSchema, nullptr, nullptr};
    static const CRuntimeClass subPartClass = {"CMR_C", 0, kVersionableSchema, nullptr, nullptr};
    Remember("C846a");
    Remember("CMR_C");

    ASSERT_TRUE(RegisterPartClass("C846a", &factoryClass, &CreateNothing));
    // One call must reach both stores: the table entry, found here by its index 940, and the class
    // registry, asked by name.
    const SPartClass* entry = FindPartClassByIndex(940);
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->cls, &factoryClass);
    EXPECT_EQ(entry->create, &CreateNothing);
    EXPECT_EQ(CClassRegistry::Instance().Find("C846a"), &factoryClass);

    // Sub-parts are built by their parents and need no creator.
    ASSERT_TRUE(RegisterPartClass("CMR_C", &subPartClass, nullptr));
    // CMR_C has index 1016, but a lookup by that index gives null, so the entry has to be found by
    // name.
    EXPECT_EQ(FindPartClassByName("CMR_C")->cls, &subPartClass);
    EXPECT_EQ(CClassRegistry::Instance().Find("CMR_C"), &subPartClass);
}

TEST_F(PartClassRegistration, RejectsWhatTheTableDoesNotHold)
{
    static const CRuntimeClass unknown = {"C999z", 0, kVersionableSchema, nullptr, nullptr};
    static const CRuntimeClass misnamed = {"C001x", 0, kVersionableSchema, nullptr, nullptr};
    static const CRuntimeClass strip = {"C001", 0, kVersionableSchema, nullptr, nullptr};
    // The calls below must all fail. The entry is remembered so that one wrongly accepted doesn't
    // carry over into other tests.
    Remember("C001");
    // A copy, not a pointer, so that it keeps the old class and creator if a refused call should
    // change the entry.
    const SPartClass before = *FindPartClassByName("C001");

    EXPECT_FALSE(RegisterPartClass("C999z", &unknown, &CreateNothing));
    // A refused call must leave no trace in the registry either, or the unknown name would stay
    // findable for the rest of the process.
    EXPECT_EQ(CClassRegistry::Instance().Find("C999z"), nullptr);
    // A run-time class of another name than the entry's.
    EXPECT_FALSE(RegisterPartClass("C001", &misnamed, &CreateNothing));
    EXPECT_EQ(CClassRegistry::Instance().Find("C001x"), nullptr);
    // A class the factory builds needs a creator, and every entry a class.
    EXPECT_FALSE(RegisterPartClass("C001", &strip, nullptr));
    EXPECT_FALSE(RegisterPartClass("C001", nullptr, &CreateNothing));
    EXPECT_FALSE(RegisterPartClass(nullptr, &strip, &CreateNothing));

    // After five refusals the entry must still hold the class and creator it had before, whether
    // null or not.
    const SPartClass* after = FindPartClassByName("C001");
    EXPECT_EQ(after->cls, before.cls);
    EXPECT_EQ(after->create, before.create);
}

// Stand-ins under table names: one answers its row's index, one another, as a
// class file with a stale GetCatalogueIndex would.
class C846a : public CPart
{
    // The unnamed namespace keeps this class from clashing at link time with another C846a. The
    // name has to be one the table holds, since registration finds the row by it.
    TV_DECLARE_SERIAL(C846a)

public:
    C846a() = default;
    explicit C846a(CModel*) {}
    int GetCatalogueIndex() override { return 940; }
};
TV_IMPLEMENT_SERIAL(C846a, CPart, kVersionableSchema)

class C001 : public CPart
{
    TV_DECLARE_SERIAL(C001)

public:
    C001() = default;
    explicit C001(CModel*) {}
    // The row of C001 has index 0, while 5 is the index of C001e. The test below needs this
    // mismatch to see the class refused.
    int GetCatalogueIndex() override { return 5; }
};
TV_IMPLEMENT_SERIAL(C001, CPart, kVersionableSchema)

TEST_F(PartClassRegistration, RefusesAClassAnsweringAnotherIndexThanItsRow)
{
    // Carries the right name, so that the index passed to RegisterPartClass is the only thing
    // wrong in the first call.
    static const CRuntimeClass strip = {"C001", 0, kVersionableSchema, nullptr, nullptr};
    Remember("C001");
    Remember("C846a");
    const SPartClass before = *FindPartClassByName("C001");

    // The last argument is the index the class is said to answer, 5 against 0 in the row. The
    // tests above leave it out, and their valid calls are accepted without it.
    EXPECT_FALSE(RegisterPartClass("C001", &strip, &CreateNothing, 5));
    // Here no index is passed by hand; the mismatch comes from C001 itself, whose
    // GetCatalogueIndex answers 5.
    EXPECT_FALSE(RegisterCatalogueClasses<C001>());
    // One refused class fails the list, and the others are still entered.
    EXPECT_FALSE((RegisterCatalogueClasses<C001, C846a>()));
    const SPartClass* after = FindPartClassByName("C001");
    EXPECT_EQ(after->cls, before.cls);
    EXPECT_EQ(after->create, before.create);
    // C846a follows the refused C001 in the type list, so its class in row 940 shows that the list
    // isn't left at the first refusal.
    EXPECT_EQ(FindPartClassByIndex(940)->cls, TV_RUNTIME_CLASS(C846a));

    // C846a was already entered by the call above. Entering it again must succeed, which TearDown
    // relies on too.
    EXPECT_TRUE(RegisterCatalogueClasses<C846a>());
    EXPECT_EQ(FindPartClassByIndex(940)->create, &CreatePartOf<C846a>);
    // The same class and creator as in the first refused call are accepted with index 0, so that
    // refusal came from the index alone.
    EXPECT_TRUE(RegisterPartClass("C001", &strip, &CreateNothing, 0));
    EXPECT_EQ(FindPartClassByName("C001")->cls, &strip);
}

} // namespace
